#pragma once
// The window tests' one way into the editor window. A probe makes a window of its own and
// keeps it while it lives; the tests reach the window only through it:
// - its controls, menu items, tool bar and docks, found by object name and offered under the
//   names and types the window gives them;
// - what the user and the files see of its state, read through functions;
// - setting a case up where no user action would (a document as Open gives it, a project
//   path, the saved state);
// - the handlers the tests call directly, under their own names.
// When the window's insides change, only this probe follows them; the tests stay as they are.

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QListView>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QString>
#include <QToolBar>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/shape_overlay.h"
#include "document/data_format.h"
#include "canvas/redraw_queue.h"
#include "editing/clip.h"
#include "document/sprite_document.h"
#include "files/dialogs.h"
#include "files/recovery.h"
#include "history/history.h"
#include "preview/preview_dock.h"
#include "tools/draw_tool.h"
#include "widgets/panel.h"
#include "widgets/radio_group.h"
#include "widgets/spin_edit.h"

class TCanvasArea;
class TEditorSession;
class TFileCommands;
class TSpriteEditor;

// The integer "Tag" property of a control or menu item, as the window's handlers read it; -1
// without a sender.
int TagOf(const QObject* sender);


class TEditorProbe {
  // The window comes first: the controls below are found in it as the probe is made.
  std::unique_ptr<TSpriteEditor> FEditor;
  QMainWindow* FWindow;

  // The window's descendant of type T named `name`; a missing one ends the test program.
  template <class T>
  T* Child(const char* name) const {
    T* child = FWindow->findChild<T*>(QLatin1String(name));
    if (child == nullptr) qFatal("The window has no %s named %s", T::staticMetaObject.className(), name);
    return child;
  }
  // The group an action belongs to; the window's action groups carry no object name.
  static QActionGroup* GroupOf(QAction* item);
  // The parts of the window the probe reads and calls.
  TEditorSession& Session() const;
  TCanvasArea& Canvas() const;
  TFileCommands& Files() const;
  std::vector<QAction*> FMaskActions;  // the items enabled only while the sprite is masked

 public:
  // Without `dialogs` the window talks to the user through real message boxes and dialogs.
  explicit TEditorProbe(std::unique_ptr<TDialogs> dialogs = nullptr);
  ~TEditorProbe();
  TEditorProbe(const TEditorProbe&) = delete;
  TEditorProbe& operator=(const TEditorProbe&) = delete;

  // The window itself, for what QMainWindow and QWidget offer (show, close, windowTitle,
  // findChild, grab, ...).
  QMainWindow& Window() const { return *FWindow; }

  // --- controls: the settings panel ---
  TPanel* const PanelSettings = Child<TPanel>("PanelSettings");
  TRadioGroup* const RadioGroupMode = Child<TRadioGroup>("RadioGroupMode");
  QGroupBox* const GroupBoxSize = Child<QGroupBox>("GroupBoxSize");
  QLabel* const LblWidth = Child<QLabel>("LblWidth");
  TSpinEdit* const SpinEditWidth = Child<TSpinEdit>("SpinEditWidth");
  QLabel* const LblHeight = Child<QLabel>("LblHeight");
  TSpinEdit* const SpinEditHeight = Child<TSpinEdit>("SpinEditHeight");
  QGroupBox* const GroupBoxGrid = Child<QGroupBox>("GroupBoxGrid");
  QCheckBox* const CheckBoxGrid = Child<QCheckBox>("CheckBoxGrid");
  QLabel* const LblGridX = Child<QLabel>("LblGridX");
  TSpinEdit* const SpinEditGridX = Child<TSpinEdit>("SpinEditGridX");
  QLabel* const LblGridY = Child<QLabel>("LblGridY");
  TSpinEdit* const SpinEditGridY = Child<TSpinEdit>("SpinEditGridY");
  QGroupBox* const GroupBoxFormat = Child<QGroupBox>("GroupBoxFormat");
  QLabel* const LblSpriteAlignment = Child<QLabel>("LblSpriteAlignment");
  QComboBox* const CbSpriteAlignment = Child<QComboBox>("CbSpriteAlignment");
  QCheckBox* const CheckBoxMasked = Child<QCheckBox>("CheckBoxMasked");
  QComboBox* const CbMaskAlignment = Child<QComboBox>("CbMaskAlignment");
  QLabel* const LblAttrMask = Child<QLabel>("LblAttrMask");
  QComboBox* const CbAttrMask = Child<QComboBox>("CbAttrMask");
  QLabel* const LblBinDataSize = Child<QLabel>("LblBinDataSize");
  QLabel* const LblBinDataSizeVal = Child<QLabel>("LblBinDataSizeVal");
  QLabel* const LblPosIn = Child<QLabel>("LblPosIn");
  QLabel* const LblPos = Child<QLabel>("LblPos");
  QLabel* const LblPosX = Child<QLabel>("LblPosX");
  QLabel* const LblPosY = Child<QLabel>("LblPosY");

  // --- controls: the frame panel and the frame command buttons ---
  TPanel* const PanelFrames = Child<TPanel>("PanelFrames");
  QLabel* const LblFrame = Child<QLabel>("LblFrame");
  QLabel* const LblFrameNum = Child<QLabel>("LblFrameNum");
  QLabel* const LblMove = Child<QLabel>("LblMove");
  QPushButton* const BtnMoveLeft = Child<QPushButton>("BtnMoveLeft");
  QPushButton* const BtnMoveRight = Child<QPushButton>("BtnMoveRight");
  QLabel* const LblTotal = Child<QLabel>("LblTotal");
  TSpinEdit* const SpinEditTotalFrames = Child<TSpinEdit>("SpinEditTotalFrames");
  QSlider* const SliderFrame = Child<QSlider>("SliderFrame");
  QPushButton* const BtnPrev = Child<QPushButton>("BtnPrev");
  QPushButton* const BtnNext = Child<QPushButton>("BtnNext");
  QWidget* const PanelFrameCommands = Child<QWidget>("PanelFrameCommands");
  QPushButton* const BtnInsertFrame = Child<QPushButton>("BtnInsertFrame");
  QPushButton* const BtnDuplicateFrame = Child<QPushButton>("BtnDuplicateFrame");
  QPushButton* const BtnDeleteFrame = Child<QPushButton>("BtnDeleteFrame");

  // --- controls: the canvas ---
  QScrollArea* const ScrollBox = Child<QScrollArea>("ScrollBox");
  TPaintBox* const PaintBox = Child<TPaintBox>("PaintBox");
  QLabel* const LblSpritePane = Child<QLabel>("LblSpritePane");  // above the sprite pane
  QLabel* const LblMaskPane = Child<QLabel>("LblMaskPane");

  // --- controls: the File menu ---
  QMenu* const MenuFile = Child<QMenu>("MenuFile");
  QAction* const MiNew = Child<QAction>("MiNew");
  QAction* const MiOpen = Child<QAction>("MiOpen");
  QAction* const MiSave = Child<QAction>("MiSave");
  QAction* const MiSaveAs = Child<QAction>("MiSaveAs");
  QAction* const N3 = Child<QAction>("N3");
  QAction* const MiImport = Child<QAction>("MiImport");
  QAction* const MiExport = Child<QAction>("MiExport");
  QAction* const MiExportSource = Child<QAction>("MiExportSource");
  QAction* const MiImportImage = Child<QAction>("MiImportImage");
  QAction* const MiExportImage = Child<QAction>("MiExportImage");
  QAction* const N1 = Child<QAction>("N1");
  QAction* const MiExit = Child<QAction>("MiExit");

  // --- controls: the Edit menu and its Shift, Flip, Rotate and Clipboard submenus ---
  QMenu* const MenuEdit = Child<QMenu>("MenuEdit");
  QAction* const MiUndo = Child<QAction>("MiUndo");
  QAction* const MiRedo = Child<QAction>("MiRedo");
  QAction* const N6 = Child<QAction>("N6");
  QAction* const MiCopySprite = Child<QAction>("MiCopySprite");
  QAction* const MiCopyMask = Child<QAction>("MiCopyMask");
  QAction* const MiPasteSprite = Child<QAction>("MiPasteSprite");
  QAction* const MiPasteMask = Child<QAction>("MiPasteMask");
  QAction* const MiPasteImage = Child<QAction>("MiPasteImage");
  QAction* const MiSelectAll = Child<QAction>("MiSelectAll");
  QAction* const MiDeselect = Child<QAction>("MiDeselect");
  QAction* const MiCrop = Child<QAction>("MiCrop");
  QAction* const MiTrim = Child<QAction>("MiTrim");
  QAction* const MiMergeSprite = Child<QAction>("MiMergeSprite");
  QAction* const MiMergeMask = Child<QAction>("MiMergeMask");
  QAction* const MiClearSprite = Child<QAction>("MiClearSprite");
  QAction* const MiClearMask = Child<QAction>("MiClearMask");
  QAction* const MiInvertSprite = Child<QAction>("MiInvertSprite");
  QAction* const MiInvertMask = Child<QAction>("MiInvertMask");
  QAction* const N4 = Child<QAction>("N4");
  QMenu* const MiShiftSprite = Child<QMenu>("MiShiftSprite");
  QAction* const MiShiftSprite1 = Child<QAction>("MiShiftSprite1");
  QAction* const MiShiftMask1 = Child<QAction>("MiShiftMask1");
  QAction* const MiShiftSprite2 = Child<QAction>("MiShiftSprite2");
  QAction* const MiShiftMask2 = Child<QAction>("MiShiftMask2");
  QAction* const MiShiftSprite3 = Child<QAction>("MiShiftSprite3");
  QAction* const MiShiftMask3 = Child<QAction>("MiShiftMask3");
  QAction* const MiShiftSprite4 = Child<QAction>("MiShiftSprite4");
  QAction* const MiShiftMask4 = Child<QAction>("MiShiftMask4");
  QAction* const N8 = Child<QAction>("N8");
  QAction* const MiShiftBoth1 = Child<QAction>("MiShiftBoth1");
  QAction* const MiShiftBoth2 = Child<QAction>("MiShiftBoth2");
  QAction* const MiShiftBoth3 = Child<QAction>("MiShiftBoth3");
  QAction* const MiShiftBoth4 = Child<QAction>("MiShiftBoth4");
  QMenu* const MiFlip = Child<QMenu>("MiFlip");
  QAction* const MiFlipSpriteHorizontal = Child<QAction>("MiFlipSpriteHorizontal");
  QAction* const MiFlipMaskHorizontal = Child<QAction>("MiFlipMaskHorizontal");
  QAction* const MiFlipSpriteVertical = Child<QAction>("MiFlipSpriteVertical");
  QAction* const MiFlipMaskVertical = Child<QAction>("MiFlipMaskVertical");
  QAction* const N9 = Child<QAction>("N9");
  QAction* const MiFlipBothHorizontal = Child<QAction>("MiFlipBothHorizontal");
  QAction* const MiFlipBothVertical = Child<QAction>("MiFlipBothVertical");
  QMenu* const MiRotate = Child<QMenu>("MiRotate");
  QAction* const MiRotateSprite90 = Child<QAction>("MiRotateSprite90");
  QAction* const MiRotateMask90 = Child<QAction>("MiRotateMask90");
  QAction* const MiRotateSprite180 = Child<QAction>("MiRotateSprite180");
  QAction* const MiRotateMask180 = Child<QAction>("MiRotateMask180");
  QAction* const N10 = Child<QAction>("N10");
  QAction* const MiRotateBoth90 = Child<QAction>("MiRotateBoth90");
  QAction* const MiRotateBoth180 = Child<QAction>("MiRotateBoth180");
  QAction* const N5 = Child<QAction>("N5");
  QMenu* const MiClipboard = Child<QMenu>("MiClipboard");
  QAction* const MiCopySpriteClip = Child<QAction>("MiCopySpriteClip");
  QAction* const MiCopyMaskClip = Child<QAction>("MiCopyMaskClip");
  QAction* const MiPasteSpriteClip = Child<QAction>("MiPasteSpriteClip");
  QAction* const MiPasteMaskClip = Child<QAction>("MiPasteMaskClip");
  QAction* const N2 = Child<QAction>("N2");
  QAction* const MiGenStdMask = Child<QAction>("MiGenStdMask");

  // --- controls: the Frame menu ---
  QMenu* const MenuFrame = Child<QMenu>("MenuFrame");
  QAction* const MiInsertFrame = Child<QAction>("MiInsertFrame");
  QAction* const MiDuplicateFrame = Child<QAction>("MiDuplicateFrame");
  QAction* const MiDeleteFrame = Child<QAction>("MiDeleteFrame");
  QAction* const N7 = Child<QAction>("N7");
  QAction* const MiCopyFrame = Child<QAction>("MiCopyFrame");
  QAction* const MiPasteFrame = Child<QAction>("MiPasteFrame");
  QAction* const N12 = Child<QAction>("N12");
  QAction* const MiPrevFrame = Child<QAction>("MiPrevFrame");
  QAction* const MiNextFrame = Child<QAction>("MiNextFrame");
  QAction* const MiFirstFrame = Child<QAction>("MiFirstFrame");
  QAction* const MiLastFrame = Child<QAction>("MiLastFrame");

  // --- controls: the View menu ---
  QMenu* const MenuView = Child<QMenu>("MenuView");
  QAction* const MiView025 = Child<QAction>("MiView025");
  QAction* const MiView050 = Child<QAction>("MiView050");
  QAction* const MiView100 = Child<QAction>("MiView100");
  QAction* const MiView200 = Child<QAction>("MiView200");
  QAction* const MiView400 = Child<QAction>("MiView400");
  QAction* const MiView800 = Child<QAction>("MiView800");
  QActionGroup* const ViewGroup = GroupOf(MiView100);  // the six zoom items
  QAction* const MiViewFit = Child<QAction>("MiViewFit");
  QAction* const N11 = Child<QAction>("N11");
  QAction* const MiFrames = Child<QAction>("MiFrames");  // shows and hides the frame strip
  QAction* const MiPreview = Child<QAction>("MiPreview");
  QAction* const MiOnionSkin = Child<QAction>("MiOnionSkin");

  // --- controls: the preview panel ---
  TPreviewDock* const DockPreview = Child<TPreviewDock>("DockPreview");
  TPreviewBox* const PreviewBox = Child<TPreviewBox>("PreviewBox");
  QScrollArea* const ScrollBoxPreview = Child<QScrollArea>("ScrollBoxPreview");
  QPushButton* const BtnPlay = Child<QPushButton>("BtnPlay");
  QLabel* const LblFps = Child<QLabel>("LblFps");
  TSpinEdit* const SpinEditFps = Child<TSpinEdit>("SpinEditFps");
  QLabel* const LblPlayMode = Child<QLabel>("LblPlayMode");
  QComboBox* const CbPlayMode = Child<QComboBox>("CbPlayMode");
  QLabel* const LblPreviewScale = Child<QLabel>("LblPreviewScale");
  QComboBox* const CbPreviewScale = Child<QComboBox>("CbPreviewScale");
  QLabel* const LblPreviewBackground = Child<QLabel>("LblPreviewBackground");
  QComboBox* const CbPreviewBackground = Child<QComboBox>("CbPreviewBackground");

  // --- controls: the frame strip ---
  QDockWidget* const DockFrames = Child<QDockWidget>("DockFrames");
  QListView* const FrameStrip = Child<QListView>("FrameStrip");
  QAction* const MiSelectAllFrames = Child<QAction>("MiSelectAllFrames");
  QAction* const MiFrameProperties = Child<QAction>("MiFrameProperties");
  QAction* const MiNewTag = Child<QAction>("MiNewTag");
  QWidget* const TagBar = Child<QWidget>("TagBar");  // the tags' bars above the thumbnails

  // --- controls: About, straight on the menu bar ---
  QAction* const MenuAbout = Child<QAction>("MenuAbout");

  // --- controls: the tool bar ---
  QToolBar* const ToolBarTools = Child<QToolBar>("ToolBarTools");
  QAction* const TbPencil = Child<QAction>("TbPencil");
  QAction* const TbLine = Child<QAction>("TbLine");
  QAction* const TbRectangle = Child<QAction>("TbRectangle");
  QAction* const TbFilledRectangle = Child<QAction>("TbFilledRectangle");
  QAction* const TbFill = Child<QAction>("TbFill");
  QAction* const TbSelect = Child<QAction>("TbSelect");
  QActionGroup* const ToolGroup = GroupOf(TbPencil);  // the tools
  QAction* const TbMirrorHorizontal = Child<QAction>("TbMirrorHorizontal");
  QAction* const TbMirrorVertical = Child<QAction>("TbMirrorVertical");
  QAction* const TbOnionSkin = Child<QAction>("TbOnionSkin");  // runs and shows MiOnionSkin
  QAction* const TbPreview = Child<QAction>("TbPreview");      // runs and shows MiPreview
  QAction* const TbCancelShape = Child<QAction>("TbCancelShape");  // Escape while a shape is dragged

  // --- controls: the status bar ---
  QStatusBar* const StatusBar = Child<QStatusBar>("StatusBar");
  QLabel* const LblByteInfo = Child<QLabel>("LblByteInfo");

  // --- the document and its files ---
  const TSpriteDocument& Document() const;
  const TSpriteStore& Store() const;
  // The copy buffer of Copy, Paste and Merge (a clear 240 x 240 plane until the first copy).
  const TClip& CopyBuffer() const;
  const TDocumentSettings& Settings() const;
  TDataFormat DataFormat() const;
  int FrameCount() const;
  const THistory& History() const;
  // Unsaved changes: the title's "*", Save enabled, Close asking.
  bool Modified() const;
  QString ProjectFileName() const;  // empty for an unnamed document
  QString DataFileName() const;     // the raw file Import and Export start from
  QString StartupFileName() const;  // the project still to open at start-up
  QString BaseCaption() const;      // the title without a file
  QString Version() const;          // the version About names
  // The choices Export source offers next.
  const TSourceOptions& SourceOptions() const;
  // How many lines of its text Export source previews.
  static const int SourcePreviewLines;
  // The recovery file's keeper; only after StartRecovery.
  const TRecovery& Recovery() const;

  // --- the view and the controls ---
  int Zoom() const;
  int Width() const;
  int Height() const;
  int PaneStride() const;  // cells from the sprite pane's left edge to the mask pane's
  int CurrentFrame() const;
  TDrawTool Tool() const;
  TMirrorMode Mirror() const;
  // The settings as the controls hold them now.
  TDocumentSettings SettingsFromControls() const;
  // The menu items that are enabled only while the sprite is masked.
  const std::vector<QAction*>& MaskActions() const;

  // --- the canvas and the pointer ---
  TCanvasView CanvasView() const;         // what the canvas paints, the shape dragged included
  const TRedrawQueue& PendingRedraws() const;  // the redraw requests not painted yet
  bool Drawing() const;  // a stroke is under way
  bool Erasing() const;  // ... with the button that clears
  bool OnMask() const;   // the pointer is over the mask pane
  int LastX() const;     // the cell the pointer was last over
  int LastY() const;
  bool Shaping() const;  // a line or rectangle is being dragged
  const TShapeOverlay& ShapeOverlay() const;
  // The selected cells (the outline's rectangle); none when nothing is selected.
  std::optional<TCellRect> Selection() const;
  // Pixels floating over the frame, not yet put down; null when none float.
  const TFloating* Floating() const;
  // The frames selected in the frame strip (0-based, sorted).
  std::vector<int> SelectedFrames() const;
  // Thumbnails the frame strip has drawn since the window was made.
  int ThumbnailsDrawn() const;
  // The bar of the tag named `name` above the strip, in the tag bar's pixels; empty for none.
  QRect TagBarOf(const std::string& name) const;
  // The selected thumbnails dragged and dropped before frame `before` of the strip.
  void DropSelectedFramesBefore(int before);

  // --- setting a case up ---
  // `change` makes the document what the case needs, and the window takes it as Open takes a
  // file: an empty history, no unsaved changes, the controls following its settings, the
  // canvas redrawn. The project path stays as it is.
  void SetUpDocument(const std::function<void(TSpriteDocument&)>& change);
  // The document is named `path` (the title follows), as after Save as; nothing is written.
  void SetProjectFileName(const QString& path);
  // Import and Export start from `path`, as after an export to it.
  void SetDataFileName(const QString& path);
  // The project named on the command line, opened when the window first shows.
  void SetStartupFileName(const QString& path);
  // The document as it is now counts as saved.
  void MarkSaved();
  // The copy buffer holds `clip`, as after a copy, without marking the document.
  void SetCopyBuffer(const TClip& clip);
  // Raw entries in the redraw queue, well-formed or not, as the queue's own tests need them.
  void PushRedraws(const std::vector<std::int32_t>& entries);
  // The recovery file written at once, as its timer would; false when it could not be.
  bool WriteRecoveryNow();
  // The recovery file removed, as when the document has no unsaved changes.
  void DiscardRecovery();

  // --- handlers, called as the window's events and controls call them ---
  void PaintBoxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void PaintBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void PaintBoxMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void PaintBoxMouseLeave();
  void ProcessRedrawQueue();
  void ApplicationEventsIdle();
  void MiUndoClick(QObject* Sender);
  void MiRedoClick(QObject* Sender);
  void MiSaveClick(QObject* Sender);
  void MiEditClick(QObject* Sender);
  void MiShiftClick(QObject* Sender);
  void MiFlipClick(QObject* Sender);
  void MiRotateClick(QObject* Sender);
  void MiClipboardClick(QObject* Sender);
  void MiGenStdMaskClick(QObject* Sender);
  void MiViewClick(QObject* Sender);
  void MiOnionSkinClick(QObject* Sender);
  void MiInsertFrameClick(QObject* Sender);
  void MiDuplicateFrameClick(QObject* Sender);
  void MiDeleteFrameClick(QObject* Sender);
  void BtnMoveClick(QObject* Sender);
  void MarkModified();
  void UpdateCaption(const QString& path);
  void LoadProject(const QString& path);
  bool ExportSource(const QString& path, TSourceOptions options);
  void FormActivate();
  void StartRecovery(const QString& folder);
  void UseSettingsFile(const QString& path, bool reset = false);
  void OfferRecovery();
};
