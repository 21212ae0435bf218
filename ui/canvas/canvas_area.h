#pragma once
// The canvas area: the paint box in its black scroll box with the panes' labels above it, the
// pointer on it and the tool that draws with it, the zoom by Ctrl + wheel and Fit, and the
// repaints. A canvas smaller than the area sits in its middle. Whatever the session says has
// changed becomes a redraw request; the requests are drained into the paint box when the event
// loop is about to wait, so that a burst of changes is one repaint.

#include <QObject>
#include <QPoint>
#include <memory>
#include <utility>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/redraw_queue.h"
#include "tools/draw_tool.h"
#include "tools/tool.h"

class QAction;
class QKeyEvent;
class QTimer;
class QLabel;
class QMainWindow;
class QScrollArea;
class TEditorSession;
struct TDocumentChange;
enum class TViewAspect;

class TCanvasArea : public QObject, private TToolContext {
  Q_OBJECT

 public:
  TCanvasArea(TEditorSession& session, QMainWindow* window);
  ~TCanvasArea() override;

  QWidget* Widget() const;

  // --- the pointer on the paint box, in paint-box pixels ---
  void PaintBoxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void PaintBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void PaintBoxMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void PaintBoxMouseLeave();
  // A shape under way is dropped (Escape); else floating pixels go back where they came from.
  void CancelShape();
  bool Shaping() const;
  // What the pointer is doing: a gesture under way (and whether it clears), the pane under it,
  // the cell it was last over (outside the sprite area too).
  bool Drawing() const;
  bool Erasing() const { return FStroke.Value == 0; }
  bool OnMask() const { return FOnMask; }
  TCell PointerCell() const { return FPointer; }

  // --- scrolling and zooming ---
  void FormResize();
  // The wheel over the window scrolls the canvas: Shift or a sideways wheel across.
  void FormMouseWheel(Qt::KeyboardModifiers Shift, int WheelDelta, bool& Handled);
  // Ctrl + wheel over the canvas at `at` (viewport pixels): one zoom level a notch, the cell
  // under the pointer kept under it. False when the wheel did not move.
  bool CanvasWheelZoom(int WheelDelta, const QPoint& at);
  void ScrollBoxScroll();
  // Back to the canvas's top left (a new document).
  void ScrollToOrigin();
  // The largest zoom, up to the largest level, at which the whole canvas with its labels fits
  // the area without scroll bars; SmallestFitZoom when none does.
  int FitZoom() const;
  // View > Fit: the session's zoom becomes FitZoom.
  void Fit();

  // --- painting ---
  // What the paint box shows now.
  TCanvasView CanvasView() const;
  const TRedrawQueue& PendingRedraws() const { return FRedrawQueue; }
  // Requests as they stand in the queue, well-formed or not: a cell token waits for its
  // coordinates, and what is no token is dropped when the queue is drained.
  void QueueRedraws(const std::vector<std::int32_t>& entries);
  // The outline of a shape being dragged, as the canvas shows it.
  const TShapeOverlay& ShapeOverlay() const { return FOutline; }
  void ApplicationEventsIdle();
  void ProcessRedrawQueue();

 signals:
  // The pointer is over cell (x, y) of the sprite or mask pane; -1 for none.
  void PointerOver(bool onMask, int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // TToolContext
  TEditorSession& Session() override { return FSession; }
  const TShapeOverlay& Outline() const override { return FOutline; }
  void ShowOutline(TShapeOverlay outline) override;

  void DocumentChanged(const TDocumentChange& change);
  void SelectionChanged();
  // The cells the selection and floating pixels show on: the outline's rectangle, the hole
  // and the floating rectangle.
  TCellRect SelectionExtent() const;
  void QueueCells(const TCellRect& cells);
  void March();
  // Keys while the paint box has the focus: the arrows move the selection's pixels, Enter puts
  // them down. False for a key it does not take.
  bool CanvasKey(const QKeyEvent* event);
  void ViewChanged(TViewAspect aspect);
  void EndPointerDrawing();
  void ChooseTool();
  void SizePaintBox();
  // The paint box and the labels at their places in the scrolled area, as large as the
  // viewport at least: centred where the canvas fits, 8 pixels in from the edge where it
  // scrolls.
  void PlaceCanvas();
  int LabelStrip() const;
  void QueueFull();
  void QueueCell(bool mask, int x, int y);
  int PaneHitTest(int X);
  TCell StrokeCell(int X, int Y) const;
  bool UpdatePosition(bool onMask, int x, int y);

  TEditorSession& FSession;
  QScrollArea* ScrollBox;
  QWidget* ScrollBoxContent;  // the scrolled area: the paint box plus its margin
  TPaintBox* PaintBox;
  QLabel* LblSpritePane;
  QLabel* LblMaskPane;
  QAction* TbCancelShape;     // Escape while a shape is dragged or pixels float; on no bar
  QTimer* FMarchTimer;        // moves the selection's outline along while there is one
  int FMarchPhase = 0;
  TCellRect FShownExtent;     // what SelectionExtent was when it was last repainted
  bool FFloatingShown = false;
  std::vector<std::pair<TDrawTool, std::unique_ptr<TTool>>> FTools;
  TTool* FTool = nullptr;  // the one chosen
  TRedrawQueue FRedrawQueue;
  bool FFullLast = false;  // the newest request is a full repaint
  // What of the settings the canvas shows: the sprite area and whether the mask pane is there.
  struct TShownArea {
    int Width = 0;
    int Height = 0;
    bool Masked = false;
    friend bool operator==(const TShownArea&, const TShownArea&) = default;
  };
  TShownArea FShownArea;
  TShapeOverlay FOutline;
  bool FOnMask = false;        // the pane under the pointer
  bool FStrokeOnMask = false;  // the pane the gesture under way started in
  TToolStroke FStroke;         // what the last press started
  TCell FPointer{-1, -1};
  bool FPressed = false;       // a drawing button holds the pointer
  int FWheelZoomDelta = 0;     // wheel units towards the next zoom level with Ctrl held
};
