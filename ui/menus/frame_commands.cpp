#include "menus/frame_commands.h"

#include <algorithm>

#include "commands/commands.h"
#include "editing/clip.h"
#include "history/frame_edit_step.h"
#include "history/frames_step.h"
#include "session/editor_session.h"

TFrameCommands::TFrameCommands(TEditorSession& session, TCommands& commands) : QObject(&commands), FSession(session) {
  setObjectName("FrameCommands");
  commands.Bind(THandler::MiInsertFrameClick, [this](QObject* sender) { MiInsertFrameClick(sender); });
  commands.Bind(THandler::MiDuplicateFrameClick, [this](QObject* sender) { MiDuplicateFrameClick(sender); });
  commands.Bind(THandler::MiDeleteFrameClick, [this](QObject* sender) { MiDeleteFrameClick(sender); });
  commands.Bind(THandler::MiCopyFrameClick, [this](QObject* sender) { MiCopyFrameClick(sender); });
  commands.Bind(THandler::MiPasteFrameClick, [this](QObject* sender) { MiPasteFrameClick(sender); });
  commands.Bind(THandler::MiPrevFrameClick, [this](QObject*) { GoToFrame(FSession.Settings().CurrentFrame - 1); });
  commands.Bind(THandler::MiNextFrameClick, [this](QObject*) { GoToFrame(FSession.Settings().CurrentFrame + 1); });
  commands.Bind(THandler::MiFirstFrameClick, [this](QObject*) { GoToFrame(0); });
  commands.Bind(THandler::MiLastFrameClick, [this](QObject*) { GoToFrame(FSession.Settings().FrameCount - 1); });
}

// As the step buttons and the slider step: no step of the history. A key can come while a
// button holds the pointer on the canvas; the stroke ends rather than go on in another frame.
void TFrameCommands::GoToFrame(int frame) {
  const TDocumentSettings& s = FSession.Settings();
  if (frame < 0 || frame >= s.FrameCount || frame == s.CurrentFrame) return;
  FSession.InterruptPointer();
  FSession.SetCurrentFrame(frame);
}

// A stroke under way ends and a shape is dropped before the frames move.
void TFrameCommands::RunFrameCommand(TFrameCommand command) {
  auto step = MakeFrameEditStep(FSession.Document(), command);
  if (!step) return;  // at the count limit: the item and the button are disabled
  FSession.InterruptPointer();
  FSession.Execute(std::move(step));
}

void TFrameCommands::MiInsertFrameClick(QObject*) { RunFrameCommand(TFrameCommand::Insert); }

void TFrameCommands::MiDuplicateFrameClick(QObject*) { RunOnSelectedFrames(TFrameCommand::Duplicate); }

void TFrameCommands::MiDeleteFrameClick(QObject*) { RunOnSelectedFrames(TFrameCommand::Delete); }

// With several frames selected in the frame strip, each of them, as one step: from the last
// one back, so that the frames still to do keep their numbers (a duplicate goes right after
// its frame). Deleting every frame keeps the first; duplicates stop at 128 frames.
void TFrameCommands::RunOnSelectedFrames(TFrameCommand command) {
  const std::vector<int> frames = FSession.SelectedFrames();
  if (frames.size() <= 1) {
    RunFrameCommand(command);
    return;
  }
  if (!FrameCommandAllowed(FSession.Settings(), command)) return;
  std::vector<TStepMaker> makers;
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
    makers.push_back([command, at = *frame](TSpriteDocument& document) {
      document.Settings.CurrentFrame = at;
      return MakeFrameEditStep(document, command);
    });
  FSession.InterruptPointer();
  FSession.Execute(MakeFramesStep(FrameStepText(command) + " (" + std::to_string(frames.size()) + " frames)",
                                  std::move(makers)));
}

// The frame buffer is no part of the document: copying changes nothing that is saved. With
// several frames selected in the frame strip, it holds each of them, in order.
void TFrameCommands::MiCopyFrameClick(QObject*) {
  const TSpriteDocument& document = FSession.Document();
  std::vector<TClip> clips;
  for (int frame : FSession.SelectedFrames())
    clips.push_back(TakeFrameClip(document.Store, frame, TCellRect::WholePlane()));
  FSession.SetFrameClips(std::move(clips));
}

// The frames copied, over the current frame and those after it, as far as the frames in use
// go; several as one step.
void TFrameCommands::MiPasteFrameClick(QObject*) {
  const std::vector<TClip>& clips = FSession.FrameClips();
  if (clips.empty()) return;
  FSession.InterruptPointer();
  const TDocumentSettings& s = FSession.Settings();
  const int first = s.CurrentFrame;
  const int count = std::min(int(clips.size()), s.FrameCount - first);
  if (count == 1) {
    FSession.Execute(MakeFramePasteStep(FSession.Document(), clips.front()));
    return;
  }
  std::vector<TStepMaker> makers;
  for (int i = 0; i < count; ++i)
    makers.push_back([frame = first + i, clip = clips[std::size_t(i)]](TSpriteDocument& document) {
      document.Settings.CurrentFrame = frame;
      return MakeFramePasteStep(document, clip);
    });
  FSession.Execute(MakeFramesStep("Paste frame (" + std::to_string(count) + " frames)", std::move(makers)));
}
