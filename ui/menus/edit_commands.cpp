#include "menus/edit_commands.h"

#include <QAction>

#include "commands/commands.h"
#include "editing/clip.h"
#include "exchange/clipboard_text.h"
#include "files/dialogs.h"
#include "history/both_planes_step.h"
#include "history/frames_step.h"
#include "history/plane_step.h"
#include "menus/region_commands.h"
#include "session/editor_session.h"

TEditCommands::TEditCommands(TEditorSession& session, TDialogs& dialogs, TCommands& commands)
    : QObject(&commands), FSession(session), FDialogs(dialogs) {
  setObjectName("EditCommands");
  commands.Bind(THandler::MiUndoClick, [this](QObject* sender) { MiUndoClick(sender); });
  commands.Bind(THandler::MiRedoClick, [this](QObject* sender) { MiRedoClick(sender); });
  commands.Bind(THandler::MiEditClick, [this](QObject* sender) { MiEditClick(sender); });
  commands.Bind(THandler::MiShiftClick, [this](QObject* sender) { MiShiftClick(sender); });
  commands.Bind(THandler::MiFlipClick, [this](QObject* sender) { MiFlipClick(sender); });
  commands.Bind(THandler::MiRotateClick, [this](QObject* sender) { MiRotateClick(sender); });
  commands.Bind(THandler::MiGenStdMaskClick, [this](QObject* sender) { MiGenStdMaskClick(sender); });
  commands.Bind(THandler::MiClipboardClick, [this](QObject* sender) { MiClipboardClick(sender); });
  // The Undo and Redo items name the step they take: "&Undo Rotate sprite 90°".
  // While pixels float, Undo takes back what made them float.
  const auto name = [&commands, &session] {
    const auto text = [](const char* prefix, const std::string& step) {
      QString s = QString::fromLatin1(prefix);
      if (!step.empty()) s += QLatin1Char(' ') + QString::fromStdString(step);
      return s;
    };
    const std::string undo = session.Floating() ? session.Floating()->Text : session.History().UndoText();
    commands.Action("MiUndo")->setText(text("&Undo", undo));
    commands.Action("MiRedo")->setText(text("&Redo", session.History().RedoText()));
  };
  connect(&session, &TEditorSession::HistoryChanged, this, name);
  connect(&session, &TEditorSession::SelectionChanged, this, name);
  name();
}

// A stroke under way ends: its next cells would not belong to this step.
void TEditCommands::MiUndoClick(QObject*) {
  if (!FSession.History().CanUndo() && !FSession.Floating()) return;
  FSession.InterruptPointer();
  FSession.Undo();
}

void TEditCommands::MiRedoClick(QObject*) {
  if (!FSession.History().CanRedo()) return;
  FSession.InterruptPointer();
  FSession.Redo();
}

void TEditCommands::MiEditClick(QObject* Sender) {
  const TCommandRow* row = RowOf(Sender);
  if (row == nullptr || row->Handler != THandler::MiEditClick) return;
  if (RunOnSelection(FSession, FDialogs, *row)) return;
  const bool mask = row->Planes == TPlanes::Mask;
  const TSpriteDocument& document = FSession.Document();
  switch (row->Operation) {
    case TEditOperation::Copy:
      // Copying fills the copy buffer only: no step, yet the document counts as edited.
      FSession.SetPlaneClip(TakeClip(document.Store, document.Settings.CurrentFrame, mask, TCellRect::WholePlane()));
      FSession.MarkModified();
      break;
    case TEditOperation::Paste:
      ExecutePlaneCommand(TPlaneCommand::Paste, row->Planes, *FSession.PlaneClip());
      break;
    case TEditOperation::Merge:
      ExecutePlaneCommand(TPlaneCommand::Merge, row->Planes, *FSession.PlaneClip());
      break;
    case TEditOperation::Clear:
      ExecutePlaneCommand(TPlaneCommand::Clear, row->Planes);
      break;
    case TEditOperation::Invert:
      ExecutePlaneCommand(TPlaneCommand::Invert, row->Planes);
      break;
    default:
      break;
  }
}

void TEditCommands::MiGenStdMaskClick(QObject*) { ExecutePlaneCommand(TPlaneCommand::StandardMask, TPlanes::Mask); }

// On the current frame, or on every frame selected in the frame strip as one step.
void TEditCommands::ExecutePlaneCommand(TPlaneCommand command, TPlanes planes, const TClip& clip) {
  const TSpriteDocument& document = FSession.Document();
  const bool mask = planes == TPlanes::Mask;
  const auto stepOn = [&](int frame) {
    return planes == TPlanes::Both ? MakeBothPlanesStepOn(document, frame, command)
                                   : MakePlaneStepOn(document, frame, command, mask, clip);
  };
  const std::vector<int>& frames = FSession.SelectedFrames();
  if (frames.size() <= 1) {
    FSession.Execute(stepOn(document.Settings.CurrentFrame));
    return;
  }
  std::vector<std::unique_ptr<TEditStep>> steps;
  for (int frame : frames) steps.push_back(stepOn(frame));
  const std::string text = planes == TPlanes::Both ? BothPlanesStepText(command) : PlaneStepText(command, mask);
  FSession.Execute(MakeFramesStep(text + " (" + std::to_string(frames.size()) + " frames)", std::move(steps)));
}

void TEditCommands::MiShiftClick(QObject* Sender) {
  if (const TCommandRow* row = RowOf(Sender); row != nullptr && row->Handler == THandler::MiShiftClick) Transform(Sender);
}

void TEditCommands::MiFlipClick(QObject* Sender) {
  if (const TCommandRow* row = RowOf(Sender); row != nullptr && row->Handler == THandler::MiFlipClick) Transform(Sender);
}

void TEditCommands::MiRotateClick(QObject* Sender) {
  if (const TCommandRow* row = RowOf(Sender); row != nullptr && row->Handler == THandler::MiRotateClick)
    Transform(Sender);
}

void TEditCommands::Transform(QObject* Sender) {
  const TCommandRow& row = *RowOf(Sender);
  if (RunOnSelection(FSession, FDialogs, row)) return;
  ExecutePlaneCommand(row.Command, row.Planes);
}

void TEditCommands::MiClipboardClick(QObject* Sender) {
  const TCommandRow* row = RowOf(Sender);
  if (row == nullptr || row->Handler != THandler::MiClipboardClick) return;
  if (RunOnSelection(FSession, FDialogs, *row)) return;
  const bool mask = row->Planes == TPlanes::Mask;
  if (row->Operation == TEditOperation::CopyToClipboard) {
    // Copying changes no pixel, yet counts as an edit.
    CopyToClipboard(mask);
    FSession.MarkModified();
  } else if (!PasteFromClipboard(mask)) {
    FDialogs.ShowError(QStringLiteral("Content of the Clipboard has invalid format!"),
                       QStringLiteral("Paste from Cliboard..."));
  }
}

void TEditCommands::CopyToClipboard(bool mask) {
  const TDocumentSettings& s = FSession.Settings();
  const std::string text = PlaneToClipboardText(FSession.Document().Store, s.CurrentFrame, mask, s.Width, s.Height,
                                                BitsPerByte(s.Format.ByteMode), s.Format.AttrChoice);
  FDialogs.SetClipboardText(QString::fromStdString(text));
}

// The block is written at the top left of the plane of the current frame.
bool TEditCommands::PasteFromClipboard(bool mask) {
  const std::optional<QString> text = FDialogs.ClipboardText();
  // A text longer than any plane's is refused by its length, before it is converted.
  if (!text || std::size_t(text->size()) > ClipboardTextMaxLength) return false;
  std::optional<TClip> block = ParseClipboardText(text->toStdString(), BitsPerByte(FSession.Settings().Format.ByteMode));
  if (!block) return false;
  FSession.Execute(MakePlaneStep(FSession.Document(), TPlaneCommand::ClipboardPaste, mask, *block));
  return true;
}
