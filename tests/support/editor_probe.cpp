/*
 * Gives the probe its behaviour by reaching into the window that the probe's own TSpriteEditor
 * builds. Document and view state is read through the editor's session. Canvas, file, edit, view
 * and frame parts are found by type with findChild on each call, and each handler forwards to the
 * part that owns it. The constructor also collects the actions the command table marks as Masked.
 * The recovery functions end the program unless StartRecovery has run first.
 */
#include "support/editor_probe.h"

#include <algorithm>

#include "canvas/canvas_area.h"
#include "commands/command_table.h"
#include "commands/commands.h"
#include "document/program_version.h"
#include "frames/frame_strip.h"
#include "frames/tag_bar.h"
#include "menus/edit_commands.h"
#include "menus/file_commands.h"
#include "menus/frame_commands.h"
#include "menus/view_commands.h"
#include "panel/frame_controls.h"
#include "session/editor_session.h"
#include "window/caption.h"
#include "window/sprite_editor.h"

namespace {

// The part of the window of type T; a missing one ends the test program.
template <class T>
T& Part(const QMainWindow* window) {
  // findChild searches every descendant, not only direct children, so parts nested in docks or
  // panels are found as well.
  T* part = window->findChild<T*>();
  // qFatal does not return, so callers never receive a reference made from a null pointer.
  if (part == nullptr) qFatal("The window has no %s", T::staticMetaObject.className());
  return *part;
}

}  // namespace

// FWindow is set from FEditor.get(), which relies on FEditor being declared before FWindow. The
// Child lookups in the header's member initializers run later in declaration order, once FWindow
// is set.
TEditorProbe::TEditorProbe(std::unique_ptr<TDialogs> dialogs)
    : FEditor(std::make_unique<TSpriteEditor>(std::move(dialogs))), FWindow(FEditor.get()) {
  // Each row whose When is Masked must name an action in the window, because Child ends the
  // program for a name it cannot find.
  for (const TCommandRow& row : CommandTable())
    if (row.When == TWhen::Masked) FMaskActions.push_back(Child<QAction>(row.Name));
}

// The destructor is defaulted here, where TSpriteEditor is a complete type, because the header
// only forward-declares it and unique_ptr needs the complete type to delete.
TEditorProbe::~TEditorProbe() = default;

QActionGroup* TEditorProbe::GroupOf(QAction* item) {
  // The group is reached through one of its member actions, because the groups have no object name
  // to search by.
  if (item->actionGroup() == nullptr) qFatal("%s is in no action group", qPrintable(item->objectName()));
  return item->actionGroup();
}

TEditorSession& TEditorProbe::Session() const { return FEditor->Session(); }
TCanvasArea& TEditorProbe::Canvas() const { return Part<TCanvasArea>(FWindow); }
TFileCommands& TEditorProbe::Files() const { return Part<TFileCommands>(FWindow); }

// --- the document and its files ---

const TSpriteDocument& TEditorProbe::Document() const { return Session().Document(); }
const TSpriteStore& TEditorProbe::Store() const { return Session().Document().Store; }
const TClip& TEditorProbe::CopyBuffer() const { return *Session().PlaneClip(); }
const TDocumentSettings& TEditorProbe::Settings() const { return Session().Settings(); }
TDataFormat TEditorProbe::DataFormat() const { return Session().Settings().Format; }
int TEditorProbe::FrameCount() const { return Session().Settings().FrameCount; }
const THistory& TEditorProbe::History() const { return Session().History(); }
bool TEditorProbe::Modified() const { return Session().Modified(); }
QString TEditorProbe::ProjectFileName() const { return Session().ProjectPath(); }
QString TEditorProbe::DataFileName() const { return Session().DataPath(); }
QString TEditorProbe::StartupFileName() const { return Files().StartupFileName(); }
// The qualifier :: selects the global BaseCaption rather than this member function of the same
// name.
QString TEditorProbe::BaseCaption() const { return QString::fromLatin1(::BaseCaption); }
QString TEditorProbe::Version() const { return QString::fromUtf8(ProgramVersion()); }
const TSourceOptions& TEditorProbe::SourceOptions() const { return Files().SourceOptions(); }
// The probe copies the file commands' constant so that tests need not include file_commands.h.
const int TEditorProbe::SourcePreviewLines = TFileCommands::SourcePreviewLines;

const TRecovery& TEditorProbe::Recovery() const {
  // Ends the program rather than dereferencing an empty recovery keeper.
  if (!Files().Recovery()) qFatal("The window keeps no recovery file: StartRecovery first");
  return *Files().Recovery();
}

// --- the view and the controls ---

int TEditorProbe::Zoom() const { return Session().View().Zoom; }
int TEditorProbe::Width() const { return Session().Settings().Width; }
int TEditorProbe::Height() const { return Session().Settings().Height; }
// The mask pane starts one cell past the sprite's width: with Width 16, the mask pane's left edge
// is 17 cells from the sprite pane's left edge.
int TEditorProbe::PaneStride() const { return Session().Settings().Width + 1; }
int TEditorProbe::CurrentFrame() const { return Session().Settings().CurrentFrame; }
TDrawTool TEditorProbe::Tool() const { return Session().View().Tool; }
TMirrorMode TEditorProbe::Mirror() const { return Session().View().Mirror; }

// Builds the result from the widgets, not the session, so a test can compare it with Settings() to
// check that the controls follow the document.
TDocumentSettings TEditorProbe::SettingsFromControls() const {
  TDocumentSettings s;
  // Any radio index other than bmClassic8 becomes bm6BitReversed.
  s.Format.ByteMode = RadioGroupMode->ItemIndex() == bmClassic8 ? bmClassic8 : bm6BitReversed;
  // The combo index is cast straight to the enum, so the combo's item order must match
  // TDataOrder's enumerators; the same holds for CbMaskAlignment on the Arrangement line.
  s.Format.Order = TDataOrder(CbSpriteAlignment->currentIndex());
  s.Format.Masked = CheckBoxMasked->isChecked();
  s.Format.Arrangement = TMaskArrangement(CbMaskAlignment->currentIndex());
  s.Format.AttrChoice = CbAttrMask->currentIndex();
  s.Width = SpinEditWidth->value();
  s.Height = SpinEditHeight->value();
  s.FrameCount = SpinEditTotalFrames->value();
  // The slider counts from 1 while CurrentFrame counts from 0, so slider value 1 gives frame 0.
  s.CurrentFrame = SliderFrame->value() - 1;
  return s;
}

const std::vector<QAction*>& TEditorProbe::MaskActions() const { return FMaskActions; }

// --- the canvas and the pointer ---

TCanvasView TEditorProbe::CanvasView() const { return Canvas().CanvasView(); }
const TRedrawQueue& TEditorProbe::PendingRedraws() const { return Canvas().PendingRedraws(); }
bool TEditorProbe::Drawing() const { return Canvas().Drawing(); }
bool TEditorProbe::Erasing() const { return Canvas().Erasing(); }
bool TEditorProbe::OnMask() const { return Canvas().OnMask(); }
// LastX and LastY both read the canvas's PointerCell, the cell the pointer was last over.
int TEditorProbe::LastX() const { return Canvas().PointerCell().X; }
int TEditorProbe::LastY() const { return Canvas().PointerCell().Y; }
bool TEditorProbe::Shaping() const { return Canvas().Shaping(); }
const TShapeOverlay& TEditorProbe::ShapeOverlay() const { return Canvas().ShapeOverlay(); }
std::optional<TCellRect> TEditorProbe::Selection() const { return Session().Selection(); }
std::vector<int> TEditorProbe::SelectedFrames() const { return Session().SelectedFrames(); }
// Looks up the first TFrameStrip anew on each call; the probe keeps no pointer to it.
int TEditorProbe::ThumbnailsDrawn() const { return FWindow->findChild<TFrameStrip*>()->ThumbnailsDrawn(); }
// TagBar is held as a plain QWidget, so it is cast to TTagBar to reach BarOf.
QRect TEditorProbe::TagBarOf(const std::string& name) const { return static_cast<TTagBar*>(TagBar)->BarOf(name); }
void TEditorProbe::DropSelectedFramesBefore(int before) {
  FWindow->findChild<TFrameStrip*>()->MoveSelectedFramesBefore(before);
}
const TFloating* TEditorProbe::Floating() const {
  // Turns the session's optional into a pointer: the address of the contained value when one is
  // present, otherwise null.
  return Session().Floating() ? &*Session().Floating() : nullptr;
}

// --- setting a case up ---

// As Open replaces the document, without the file.
void TEditorProbe::SetUpDocument(const std::function<void(TSpriteDocument&)>& change) {
  // The change runs through the session's own replacement path, so the history, modified flag and
  // controls end up as the header describes.
  Session().ReplaceDocument(change, false);
}

void TEditorProbe::SetProjectFileName(const QString& path) { Session().SetProjectPath(path); }
void TEditorProbe::SetDataFileName(const QString& path) { Session().SetDataPath(path); }
void TEditorProbe::SetStartupFileName(const QString& path) { Files().SetStartupFileName(path); }
void TEditorProbe::MarkSaved() { Session().MarkSaved(); }
void TEditorProbe::SetCopyBuffer(const TClip& clip) { Session().SetPlaneClip(clip); }
// The entries reach the queue unchecked, which lets tests feed it malformed input.
void TEditorProbe::PushRedraws(const std::vector<std::int32_t>& entries) { Canvas().QueueRedraws(entries); }

bool TEditorProbe::WriteRecoveryNow() {
  // Same guard as Recovery(): WriteNow is reachable only once StartRecovery has created the
  // keeper.
  if (!Files().Recovery()) qFatal("The window keeps no recovery file: StartRecovery first");
  return Files().Recovery()->WriteNow();
}

void TEditorProbe::DiscardRecovery() {
  // Same guard before Discard.
  if (!Files().Recovery()) qFatal("The window keeps no recovery file: StartRecovery first");
  Files().Recovery()->Discard();
}

// --- handlers ---

void TEditorProbe::PaintBoxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
  Canvas().PaintBoxMouseDown(Button, Shift, X, Y);
}
void TEditorProbe::PaintBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y) {
  Canvas().PaintBoxMouseMove(Shift, X, Y);
}
void TEditorProbe::PaintBoxMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
  Canvas().PaintBoxMouseUp(Button, Shift, X, Y);
}
void TEditorProbe::PaintBoxMouseLeave() { Canvas().PaintBoxMouseLeave(); }
void TEditorProbe::ProcessRedrawQueue() { Canvas().ProcessRedrawQueue(); }
void TEditorProbe::ApplicationEventsIdle() { Canvas().ApplicationEventsIdle(); }
// Each menu handler looks up its commands part on every call instead of caching it.
void TEditorProbe::MiUndoClick(QObject* Sender) { Part<TEditCommands>(FWindow).MiUndoClick(Sender); }
void TEditorProbe::MiRedoClick(QObject* Sender) { Part<TEditCommands>(FWindow).MiRedoClick(Sender); }
void TEditorProbe::MiSaveClick(QObject* Sender) { Files().MiSaveClick(Sender); }
void TEditorProbe::MiEditClick(QObject* Sender) { Part<TEditCommands>(FWindow).MiEditClick(Sender); }
void TEditorProbe::MiShiftClick(QObject* Sender) { Part<TEditCommands>(FWindow).MiShiftClick(Sender); }
void TEditorProbe::MiFlipClick(QObject* Sender) { Part<TEditCommands>(FWindow).MiFlipClick(Sender); }
void TEditorProbe::MiRotateClick(QObject* Sender) { Part<TEditCommands>(FWindow).MiRotateClick(Sender); }
void TEditorProbe::MiClipboardClick(QObject* Sender) { Part<TEditCommands>(FWindow).MiClipboardClick(Sender); }
void TEditorProbe::MiGenStdMaskClick(QObject* Sender) { Part<TEditCommands>(FWindow).MiGenStdMaskClick(Sender); }
void TEditorProbe::MiViewClick(QObject* Sender) { Part<TViewCommands>(FWindow).MiViewClick(Sender); }
void TEditorProbe::MiOnionSkinClick(QObject* Sender) { Part<TViewCommands>(FWindow).MiOnionSkinClick(Sender); }
void TEditorProbe::MiInsertFrameClick(QObject* Sender) { Part<TFrameCommands>(FWindow).MiInsertFrameClick(Sender); }
void TEditorProbe::MiDuplicateFrameClick(QObject* Sender) {
  Part<TFrameCommands>(FWindow).MiDuplicateFrameClick(Sender);
}
void TEditorProbe::MiDeleteFrameClick(QObject* Sender) { Part<TFrameCommands>(FWindow).MiDeleteFrameClick(Sender); }
// The frame move buttons live on TFrameControls, not on the frame commands menu.
void TEditorProbe::BtnMoveClick(QObject* Sender) { Part<TFrameControls>(FWindow).BtnMoveClick(Sender); }
void TEditorProbe::MarkModified() { Session().MarkModified(); }
// The caption is updated only by setting the project path; the window title follows that path.
void TEditorProbe::UpdateCaption(const QString& path) { Session().SetProjectPath(path); }
void TEditorProbe::LoadProject(const QString& path) { Files().LoadProject(path); }
bool TEditorProbe::ExportSource(const QString& path, TSourceOptions options) {
  return Files().ExportSource(path, std::move(options));
}
void TEditorProbe::FormActivate() { Files().FormActivate(); }
// Recovery starts on the editor itself, yet Recovery(), WriteRecoveryNow and DiscardRecovery then
// read it back through the file commands part.
void TEditorProbe::StartRecovery(const QString& folder) { FEditor->StartRecovery(folder); }

// With reset false by default, the settings file at path is used as it stands.
void TEditorProbe::UseSettingsFile(const QString& path, bool reset) { FEditor->UseSettingsFile(path, reset); }
void TEditorProbe::OfferRecovery() { Files().OfferRecovery(); }
