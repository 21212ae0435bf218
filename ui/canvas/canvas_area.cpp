#include "canvas/canvas_area.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/zoom_levels.h"
#include "history/document_change.h"
#include "session/editor_session.h"
#include "tools/tool_table.h"

namespace {

constexpr int WheelNotch = 120;
// Black around the canvas where it scrolls, left of it and above its labels.
constexpr int CanvasMargin = 8;
constexpr int LabelGap = 2;  // between a label and its pane
// More changed cells than this repaint the whole canvas rather than cell by cell.
constexpr int MostCellsRepainted = 2048;

// The cell of a canvas coordinate. Positions left of or above the canvas, which arrive
// while a button holds the mouse, lie in no cell rather than in cell 0.
int CellOf(int coordinate, int zoom) { return coordinate >= 0 ? coordinate / zoom : -1; }

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool IsDrawingButton(Qt::MouseButton button) {
  return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

// A sideways wheel scrolls sideways, as the vertical wheel does with Shift.
void WheelOf(const QWheelEvent* event, Qt::KeyboardModifiers& shift, int& delta) {
  const QPoint angle = event->angleDelta();
  shift = event->modifiers();
  delta = angle.y();
  if (delta == 0 && angle.x() != 0) {
    delta = angle.x();
    shift |= Qt::ShiftModifier;
  }
}

}  // namespace

TCanvasArea::TCanvasArea(TEditorSession& session, QMainWindow* window)
    : QObject(window),
      FSession(session),
      ScrollBox(new QScrollArea),
      ScrollBoxContent(new QWidget),
      PaintBox(new TPaintBox(ScrollBoxContent)),
      LblSpritePane(new QLabel(tr("Sprite"), ScrollBoxContent)),
      LblMaskPane(new QLabel(tr("Mask"), ScrollBoxContent)),
      TbCancelShape(new QAction(tr("Cancel shape"), window)),
      FMarchTimer(new QTimer(this)) {
  setObjectName("CanvasArea");
  QPalette black = window->palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::Base, Qt::black);
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->setProperty("Tag", 0);
  ScrollBox->setFrameShape(QFrame::NoFrame);
  ScrollBox->setMinimumWidth(320);
  ScrollBox->setWidgetResizable(false);
  ScrollBox->viewport()->setPalette(black);
  ScrollBox->viewport()->setBackgroundRole(QPalette::Window);
  ScrollBox->viewport()->setAutoFillBackground(true);
  ScrollBoxContent->setPalette(black);
  ScrollBoxContent->setAutoFillBackground(true);
  PaintBox->setObjectName("PaintBox");
  PaintBox->setProperty("Tag", 0);
  QPalette caption = black;
  caption.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
  for (QLabel* label : {LblSpritePane, LblMaskPane}) {
    label->setPalette(caption);
    label->setProperty("Tag", 0);
    label->setProperty("Caption", label->text());  // the whole caption; the label may show less
  }
  LblSpritePane->setObjectName("LblSpritePane");
  LblMaskPane->setObjectName("LblMaskPane");
  PaintBox->SetViewSource([this] { return CanvasView(); });
  ScrollBox->setWidget(ScrollBoxContent);

  TbCancelShape->setObjectName("TbCancelShape");
  TbCancelShape->setShortcut(QKeySequence(Qt::Key_Escape));
  TbCancelShape->setEnabled(false);
  window->addAction(TbCancelShape);
  connect(TbCancelShape, &QAction::triggered, this, &TCanvasArea::CancelShape);

  // Clicked, the canvas takes the keyboard: the arrow keys then move a selection's pixels.
  PaintBox->setFocusPolicy(Qt::ClickFocus);
  PaintBox->installEventFilter(this);
  FMarchTimer->setObjectName("MarchTimer");
  FMarchTimer->setInterval(150);
  connect(FMarchTimer, &QTimer::timeout, this, &TCanvasArea::March);
  connect(PaintBox, &TPaintBox::MouseDown, this, &TCanvasArea::PaintBoxMouseDown);
  connect(PaintBox, &TPaintBox::MouseMove, this, &TCanvasArea::PaintBoxMouseMove);
  connect(PaintBox, &TPaintBox::MouseUp, this, &TCanvasArea::PaintBoxMouseUp);
  connect(PaintBox, &TPaintBox::MouseLeave, this, &TCanvasArea::PaintBoxMouseLeave);
  connect(ScrollBox->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TCanvasArea::ScrollBoxScroll);
  connect(ScrollBox->verticalScrollBar(), &QScrollBar::valueChanged, this, &TCanvasArea::ScrollBoxScroll);
  // The wheel over the canvas area scrolls by the window's rule, not the scroll area's.
  for (QWidget* w : {static_cast<QWidget*>(ScrollBox->viewport()), static_cast<QWidget*>(ScrollBox->horizontalScrollBar()),
                     static_cast<QWidget*>(ScrollBox->verticalScrollBar())})
    w->installEventFilter(this);
  // The canvas paints the queued requests whenever the event loop is about to wait.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &TCanvasArea::ApplicationEventsIdle);

  connect(&session, &TEditorSession::DocumentChanged, this, &TCanvasArea::DocumentChanged);
  connect(&session, &TEditorSession::ViewChanged, this, &TCanvasArea::ViewChanged);
  connect(&session, &TEditorSession::PointerInterrupted, this, &TCanvasArea::EndPointerDrawing);
  connect(&session, &TEditorSession::SelectionChanged, this, &TCanvasArea::SelectionChanged);
  // One of each tool for the window's life, so that each keeps its count of strokes.
  for (const TToolRow& row : ToolTable()) FTools.push_back({row.Kind, row.Make(*this)});
  ChooseTool();
  const TDocumentSettings& s = session.Settings();
  FShownArea = {s.Width, s.Height, s.Format.Masked};
  SizePaintBox();
  QueueFull();
}

TCanvasArea::~TCanvasArea() = default;

QWidget* TCanvasArea::Widget() const { return ScrollBox; }

// --- what the canvas shows ---

TCanvasView TCanvasArea::CanvasView() const {
  const TDocumentSettings& s = FSession.Settings();
  const TViewState& v = FSession.View();
  TCanvasView view;
  view.Store = &FSession.Document().Store;
  view.Frame = s.CurrentFrame;
  view.Width = s.Width;
  view.Height = s.Height;
  view.Zoom = v.Zoom;
  view.PaneStride = s.Width + 1;
  view.Masked = s.Format.Masked;
  view.Grid = v.Grid.Shown;
  view.GridX = v.Grid.X;
  view.GridY = v.Grid.Y;
  if (!FOutline.Cells.empty()) view.Overlay = &FOutline;
  view.OnionSkin = v.OnionSkin;
  if (const std::optional<TFloating>& floating = FSession.Floating()) {
    view.Floating = &*floating;
    view.Marquee = floating->Cells();
  } else if (FSession.Selection()) {
    view.Marquee = *FSession.Selection();
  }
  view.MarchPhase = FMarchPhase;
  return view;
}

void TCanvasArea::SizePaintBox() {
  PaintBox->resize(CanvasSize(CanvasView()));
  PlaceCanvas();
  PaintBox->update();
}

int TCanvasArea::LabelStrip() const { return LblSpritePane->sizeHint().height() + LabelGap; }

void TCanvasArea::PlaceCanvas() {
  const QSize canvas = PaintBox->size();
  const int strip = LabelStrip();
  const QSize room = ScrollBox->viewport()->size();
  const QSize needed(CanvasMargin + canvas.width(), CanvasMargin + strip + canvas.height());
  const int x = needed.width() <= room.width() ? (room.width() - canvas.width()) / 2 : CanvasMargin;
  const int y = needed.height() <= room.height() ? (room.height() - strip - canvas.height()) / 2 + strip
                                                 : CanvasMargin + strip;
  ScrollBoxContent->resize(needed.expandedTo(room));
  PaintBox->move(x, y);
  // Each label over its pane, cut to the pane's width when the pane is narrower.
  const TDocumentSettings& s = FSession.Settings();
  const int zoom = FSession.View().Zoom;
  const int paneWidth = s.Width * zoom;
  for (QLabel* label : {LblSpritePane, LblMaskPane}) {
    const bool mask = label == LblMaskPane;
    label->setVisible(!mask || s.Format.Masked);
    const QString caption = label->property("Caption").toString();
    const int width = std::min(label->fontMetrics().horizontalAdvance(caption), paneWidth);
    label->setText(label->fontMetrics().elidedText(caption, Qt::ElideRight, width));
    label->setGeometry(x + (mask ? (s.Width + 1) * zoom : 0), y - strip, std::max(width, 1), strip - LabelGap);
  }
}

int TCanvasArea::FitZoom() const {
  const QSize room = ScrollBox->contentsRect().size();  // the viewport without scroll bars
  TCanvasView view = CanvasView();
  for (int zoom = ZoomLevels.back(); zoom > SmallestFitZoom; --zoom) {
    view.Zoom = zoom;
    const QSize canvas = CanvasSize(view);
    if (CanvasMargin + canvas.width() <= room.width() && CanvasMargin + LabelStrip() + canvas.height() <= room.height())
      return zoom;
  }
  return SmallestFitZoom;
}

void TCanvasArea::Fit() { FSession.SetZoom(FitZoom()); }

// Requests in the order of the changes; a full repaint is not asked for twice in a row. The
// paint box's own updates gather them into one paint a pass of the event loop.
void TCanvasArea::QueueFull() {
  if (!FFullLast) FRedrawQueue.push_back(rtFull);
  FFullLast = true;
}

void TCanvasArea::QueueCell(bool mask, int x, int y) {
  FFullLast = false;
  FRedrawQueue.push_back(mask ? rtMaskCell : rtSpriteCell);
  FRedrawQueue.push_back(x);
  FRedrawQueue.push_back(y);
}

// The cells a change touched in the frame shown (and, under the onion skin, in the frame
// before it) are repainted; a change of the settings or of the frame shown repaints all.
void TCanvasArea::DocumentChanged(const TDocumentChange& change) {
  const TDocumentSettings& s = FSession.Settings();
  if (change.Settings) {
    if (!s.Format.Masked) FOnMask = false;  // the mask pane has gone
    // The data format's order, arrangement and attribute bits change nothing the canvas shows.
    const TShownArea area{s.Width, s.Height, s.Format.Masked};
    if (area != FShownArea) {
      FShownArea = area;
      SizePaintBox();
      QueueFull();
    }
  }
  if (change.CurrentFrame) {
    QueueFull();
    return;
  }
  if (change.Settings) {
    // Pixels of the frame shown moved with the settings (a crop to the same size).
    if (change.PixelsOf(s.CurrentFrame)) QueueFull();
    return;
  }
  const int frame = s.CurrentFrame;
  if (FSession.View().OnionSkin && frame > 0 && change.PixelsOf(frame - 1)) {
    QueueFull();
    return;
  }
  if (!change.PixelsOf(frame)) return;
  const TCellRect& r = change.Cells;
  const int planes = (change.Sprite ? 1 : 0) + (change.Mask && s.Format.Masked ? 1 : 0);
  const bool wholeArea = r.X <= 0 && r.Y <= 0 && r.X + r.Width >= s.Width && r.Y + r.Height >= s.Height;
  if (wholeArea || r.Width * r.Height * planes > MostCellsRepainted) {
    QueueFull();
    return;
  }
  for (const bool mask : {false, true}) {
    if (!(mask ? change.Mask && s.Format.Masked : change.Sprite)) continue;
    for (int x = r.X; x < r.X + r.Width; ++x)
      for (int y = r.Y; y < r.Y + r.Height; ++y) QueueCell(mask, x, y);
  }
}

TCellRect TCanvasArea::SelectionExtent() const {
  TCellRect extent = FSession.Selection().value_or(TCellRect{});
  if (const std::optional<TFloating>& floating = FSession.Floating())
    extent = extent.United(floating->From).United(floating->Cells());
  return extent.Intersected({0, 0, FShownArea.Width, FShownArea.Height});
}

void TCanvasArea::QueueCells(const TCellRect& r) {
  const int planes = FShownArea.Masked ? 2 : 1;
  if (r.Empty()) return;
  if (r.Width * r.Height * planes > MostCellsRepainted) {
    QueueFull();
    return;
  }
  for (int p = 0; p < planes; ++p)
    for (int x = r.X; x < r.X + r.Width; ++x)
      for (int y = r.Y; y < r.Y + r.Height; ++y) QueueCell(p == 1, x, y);
}

// What the selection showed on before and shows on now is repainted. A selection without
// floating pixels changes only its outline: those strips are repainted, not the cells inside.
void TCanvasArea::SelectionChanged() {
  const TCellRect extent = SelectionExtent();
  const bool floating = FSession.Floating().has_value();
  if (floating || FFloatingShown) {
    QueueCells(FShownExtent.United(extent));
  } else {
    PaintBox->InvalidateMarquee(FShownExtent);
    PaintBox->InvalidateMarquee(extent);
  }
  FFloatingShown = floating;
  FShownExtent = extent;
  TbCancelShape->setEnabled(FTool->Dragging() || floating);
  if (extent.Empty())
    FMarchTimer->stop();
  else if (!FMarchTimer->isActive())
    FMarchTimer->start();
}

void TCanvasArea::March() {
  FMarchPhase = (FMarchPhase + 1) % (2 * DashLength);
  const TCanvasView view = CanvasView();
  PaintBox->InvalidateMarquee(view.Marquee);
}

// With the select tool only: another tool leaves the arrows to the scroll area.
bool TCanvasArea::CanvasKey(const QKeyEvent* event) {
  if (FSession.View().Tool != dtSelect || (!FSession.Selection() && !FSession.Floating())) return false;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return FSession.PutDown();
  int dx = 0, dy = 0;
  switch (key) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return false;
  }
  if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return false;
  if (FTool->Busy()) return true;  // a drag under way keeps the pixels under the pointer
  const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? BitsPerByte(FSession.Settings().Format.ByteMode) : 1;
  if (!FSession.LiftSelection()) return false;
  const TFloating& floating = *FSession.Floating();
  FSession.MoveFloating(std::clamp(floating.X + dx * step, -2 * MaxSide, 2 * MaxSide),
                        std::clamp(floating.Y + dy * step, -2 * MaxSide, 2 * MaxSide));
  return true;
}

void TCanvasArea::ViewChanged(TViewAspect aspect) {
  switch (aspect) {
    case TViewAspect::Zoom:
      SizePaintBox();
      QueueFull();
      break;
    case TViewAspect::Grid:
    case TViewAspect::OnionSkin:
      QueueFull();
      break;
    case TViewAspect::Mirror:
      FTool->MirrorChanged();
      break;
    case TViewAspect::Tool:
      // A change of tool ends the stroke or shape under way; a shape is not written.
      FTool->Cancel();
      ChooseTool();
      break;
  }
}

void TCanvasArea::ChooseTool() {
  for (const auto& [kind, tool] : FTools)
    if (kind == FSession.View().Tool) FTool = tool.get();
}

// Shows `next` instead of the outline shown now, repainting the cells that change.
void TCanvasArea::ShowOutline(TShapeOverlay next) {
  std::vector<TCell> gone, added;  // in the pane of the outline now, and of the next one
  const TShapeOverlay& now = FOutline;
  if (now.Mask != next.Mask || now.Value != next.Value) {
    gone = now.Cells;
    added = next.Cells;
  } else {
    std::vector<std::uint8_t> mark(std::size_t(PlanePixels), 0);  // 1 shown now, 2 in both
    for (const TCell& c : now.Cells) mark[std::size_t(c.X * MaxSide + c.Y)] = 1;
    for (const TCell& c : next.Cells) {
      std::uint8_t& m = mark[std::size_t(c.X * MaxSide + c.Y)];
      if (m == 0) added.push_back(c);
      m = 2;
    }
    for (const TCell& c : now.Cells)
      if (mark[std::size_t(c.X * MaxSide + c.Y)] == 1) gone.push_back(c);
  }
  const bool goneMask = now.Mask;
  FOutline = std::move(next);
  TbCancelShape->setEnabled(FTool && (FTool->Dragging() || FSession.Floating()));
  if (gone.size() + added.size() > std::size_t(MostCellsRepainted)) {
    QueueFull();
    return;
  }
  for (const TCell& c : gone) QueueCell(goneMask, c.X, c.Y);
  for (const TCell& c : added) QueueCell(FOutline.Mask, c.X, c.Y);
}

// --- the pointer ---

// Decides the pane under X and returns X measured from that pane's left edge.
int TCanvasArea::PaneHitTest(int X) {
  const TDocumentSettings& s = FSession.Settings();
  if (!s.Format.Masked) return X;
  const int maskLeft = (s.Width + 1) * FSession.View().Zoom;
  FOnMask = X >= maskLeft;
  return FOnMask ? X - maskLeft : X;
}

// The cell under a paint-box position in the pane the stroke started in, wherever the pointer
// is: left of that pane or above the canvas the cell numbers are negative.
TCell TCanvasArea::StrokeCell(int X, int Y) const {
  const int zoom = FSession.View().Zoom;
  const int left = FStrokeOnMask ? (FSession.Settings().Width + 1) * zoom : 0;
  return {FloorDiv(X - left, zoom), FloorDiv(Y, zoom)};
}

bool TCanvasArea::UpdatePosition(bool onMask, int x, int y) {
  emit PointerOver(onMask, x, y);
  const TDocumentSettings& s = FSession.Settings();
  return x >= 0 && x < s.Width && y >= 0 && y < s.Height;
}

// A press during a shape drops it and starts nothing. Otherwise a press inside the sprite area
// starts the tool's gesture in that pane: the left button sets, the right button clears.
void TCanvasArea::PaintBoxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  if (!IsDrawingButton(Button)) return;
  if (FTool->Dragging()) {
    CancelShape();
    return;
  }
  FTool->Cancel();
  const bool erasing = Button == Qt::RightButton;
  X = PaneHitTest(X);
  const int zoom = FSession.View().Zoom;
  const TCell cell{CellOf(X, zoom), CellOf(Y, zoom)};
  FPointer = cell;
  if (!UpdatePosition(FOnMask, cell.X, cell.Y)) {  // outside the sprite area: no stroke
    FSession.PutDown();                            // a click outside puts floating pixels down
    return;
  }
  FStrokeOnMask = FOnMask;
  FStroke = {FStrokeOnMask, std::uint8_t(erasing ? 0 : 1)};
  // Another tool draws on the frame as it is with floating pixels put down.
  if (FSession.View().Tool != dtSelect) FSession.PutDown();
  FTool->Press(FStroke, cell);
}

void TCanvasArea::PaintBoxMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  const TCell pointer = StrokeCell(X, Y);
  X = PaneHitTest(X);
  const int zoom = FSession.View().Zoom;
  UpdatePosition(FOnMask, CellOf(X, zoom), CellOf(Y, zoom));
  FTool->Move(pointer);
}

// The release of any button ends the stroke, or writes the shape being dragged with its far
// end where the button went up.
void TCanvasArea::PaintBoxMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  FTool->Release(StrokeCell(X, Y));
}

// Leaving the paint box ends a stroke. A shape stays under way: it follows the pointer, held by
// the button, outside the paint box too, and the release writes it.
void TCanvasArea::PaintBoxMouseLeave() {
  UpdatePosition(false, -1, -1);
  FOnMask = false;
  FTool->Leave();
}

void TCanvasArea::CancelShape() {
  if (FTool->Dragging()) {
    FTool->Cancel();
  } else if (FSession.Floating()) {
    FTool->Cancel();
    FSession.DropFloating();
  }
}

bool TCanvasArea::Shaping() const { return FTool->Dragging(); }

bool TCanvasArea::Drawing() const { return FTool->Busy(); }

// Before a command that moves frames or replaces the document: a stroke under way ends and a
// shape under way is dropped, so that neither goes on in a frame it did not start in.
void TCanvasArea::EndPointerDrawing() { FTool->Cancel(); }

// --- scrolling and zooming ---

void TCanvasArea::FormResize() { QueueFull(); }

void TCanvasArea::FormMouseWheel(Qt::KeyboardModifiers Shift, int WheelDelta, bool& Handled) {
  Handled = WheelDelta != 0;
  if (!Handled) return;
  QScrollBar* bar = Shift.testFlag(Qt::ShiftModifier) ? ScrollBox->horizontalScrollBar() : ScrollBox->verticalScrollBar();
  bar->setValue(bar->value() - WheelDelta);  // the bar keeps it within its range
  QueueFull();
}

// Scrolling by the scroll bars, by the wheel or by the program repaints the canvas.
void TCanvasArea::ScrollBoxScroll() { QueueFull(); }

void TCanvasArea::ScrollToOrigin() {
  ScrollBox->verticalScrollBar()->setValue(0);
  ScrollBox->horizontalScrollBar()->setValue(0);
}

// One zoom level a notch of 120 units, smaller deltas added up until they make one; away from
// the user zooms in. The canvas scrolls so that the point under the pointer stays there, as
// far as the scroll range allows.
bool TCanvasArea::CanvasWheelZoom(int WheelDelta, const QPoint& at) {
  if (WheelDelta == 0) return false;
  if ((FWheelZoomDelta < 0) != (WheelDelta < 0)) FWheelZoomDelta = 0;  // turned the other way: start afresh
  FWheelZoomDelta += WheelDelta;
  const int notches = FWheelZoomDelta / WheelNotch;
  if (notches == 0) return true;
  FWheelZoomDelta -= notches * WheelNotch;
  const int current = FSession.View().Zoom;
  // From a zoom between the levels (after Fit) the first notch goes to the level next to it.
  int level = int(std::lower_bound(ZoomLevels.begin(), ZoomLevels.end(), current) - ZoomLevels.begin());
  if (notches > 0 && !IsZoomLevel(current)) --level;
  const int zoom = ZoomLevels[std::clamp(level + notches, 0, int(ZoomLevels.size()) - 1)];
  if (zoom == current || (zoom > current) != (notches > 0)) {
    FWheelZoomDelta = 0;  // at the end of the range nothing is saved up for later
    return true;
  }
  // Canvas pixels grow in proportion to the zoom, both panes and every row alike; the canvas
  // may move in the scrolled area as it grows or shrinks past the viewport.
  QScrollBar* horizontal = ScrollBox->horizontalScrollBar();
  QScrollBar* vertical = ScrollBox->verticalScrollBar();
  const QPointF pointed = PaintBox->mapFrom(ScrollBox->viewport(), QPointF(at));
  FSession.SetZoom(zoom);
  const QPointF target = QPointF(PaintBox->pos()) + pointed * (double(zoom) / current) - QPointF(at);
  horizontal->setValue(int(std::lround(target.x())));
  vertical->setValue(int(std::lround(target.y())));
  return true;
}

bool TCanvasArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PaintBox) {
    if (event->type() == QEvent::KeyPress && CanvasKey(static_cast<QKeyEvent*>(event))) return true;
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Resize && watched == ScrollBox->viewport()) PlaceCanvas();
  if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (watched == ScrollBox->viewport() && wheel->modifiers().testFlag(Qt::ControlModifier)) {
    CanvasWheelZoom(wheel->angleDelta().y(), wheel->position().toPoint());
    wheel->accept();  // Ctrl + wheel over the canvas zooms and never scrolls
    return true;
  }
  Qt::KeyboardModifiers shift;
  int delta = 0;
  WheelOf(wheel, shift, delta);
  bool handled = false;
  FormMouseWheel(shift, delta, handled);
  if (handled) wheel->accept();  // or it would travel on to the parents and scroll again
  return handled;
}

// --- the repaints ---

void TCanvasArea::QueueRedraws(const std::vector<std::int32_t>& entries) {
  FRedrawQueue.insert(FRedrawQueue.end(), entries.begin(), entries.end());
  FFullLast = false;
}

void TCanvasArea::ApplicationEventsIdle() { ProcessRedrawQueue(); }

void TCanvasArea::ProcessRedrawQueue() {
  FFullLast = false;
  while (!FRedrawQueue.empty()) {
    const std::int32_t token = FRedrawQueue.front();
    if (token == rtSpriteCell || token == rtMaskCell) {
      if (FRedrawQueue.size() < 3) return;  // its coordinates are not queued yet
      FRedrawQueue.pop_front();
      const int x = FRedrawQueue.front();
      FRedrawQueue.pop_front();
      const int y = FRedrawQueue.front();
      FRedrawQueue.pop_front();
      PaintBox->InvalidateCell(token == rtMaskCell, x, y);
    } else {
      FRedrawQueue.pop_front();
      if (token == rtFull) PaintBox->update();  // anything else is no request and is dropped
    }
  }
}
