#include "menus/frame_commands.h"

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

// The frame buffer is no part of the document: copying changes nothing that is saved.
void TFrameCommands::MiCopyFrameClick(QObject*) {
  const TSpriteDocument& document = FSession.Document();
  FSession.SetFrameClip(TakeFrameClip(document.Store, document.Settings.CurrentFrame, TCellRect::WholePlane()));
}

void TFrameCommands::MiPasteFrameClick(QObject*) {
  if (!FSession.FrameClip()) return;
  FSession.InterruptPointer();
  FSession.Execute(MakeFramePasteStep(FSession.Document(), *FSession.FrameClip()));
}
