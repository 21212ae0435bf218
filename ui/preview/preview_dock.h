#pragma once
// The preview: a dockable panel that plays the frames in use as the target machine shows
// them, over a chosen background, at 1x to 8x the real size: the largest that fits the panel
// until the user picks one. Paused, it shows the current frame. It reads the document whenever it paints, so Refresh after a change is enough.

#include <QDockWidget>
#include <QImage>
#include <QTimer>
#include <functional>

#include "editing/preview_frame.h"
#include "preview/preview_player.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TSpinEdit;

// What the preview needs of the editor, read when it paints.
struct TPreviewDocument {
  const TSpriteStore* Store = nullptr;
  int FrameCount = 1;
  int CurrentFrame = 0;  // 0-based
  int Width = 12;
  int Height = 24;
  bool Masked = true;
};

// The preview's own choices, kept between runs.
struct TPreviewOptions {
  int Fps = 10;  // 1 .. 50
  TPlayMode Mode = pmLoop;
  int Scale = 0;  // 1 .. PreviewMaxScale as picked; 0 until one is: the largest that fits
  TPreviewBackground Background = pbBlack;
};

// The picture: exactly the size of the scaled sprite area.
class TPreviewBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPreviewBox(QWidget* parent = nullptr);
  void SetFrameSource(std::function<TPreviewFrame()> source) { FFrameSource = std::move(source); }
  // Renders the picture into the kept image and returns it (shared, no copy).
  const QImage& Render();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<TPreviewFrame()> FFrameSource;
  QImage FImage;
};

class TPreviewDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit TPreviewDock(QWidget* parent = nullptr);

  // Where the preview reads the document, whenever it paints.
  void SetDocumentSource(std::function<TPreviewDocument()> source) { FDocumentSource = std::move(source); }

  // The document or the editor's frame changed: repaint, when the panel is shown.
  void Refresh();
  bool Playing() const { return FTimer.isActive(); }
  // The largest scale at which the whole sprite fits the picture area without scroll bars; 1
  // when none does.
  int FitScale() const;
  // The timer of the frames played, for a caller that sets its pace.
  QTimer& Timer() { return FTimer; }
  // The frame the picture shows: while playing the player's, paused the current frame.
  int ShownFrame() const;
  TPreviewFrame PictureFrame() const;

  TPreviewOptions Options() const;
  void SetOptions(const TPreviewOptions& options);

  void BtnPlayClick();
  void PreviewTimerTick();
 signals:
  // The background the picture is drawn over changed.
  void BackgroundChanged();

 public:
  void SpinEditFpsChange();

 private:
  TPreviewDocument Document() const;

  std::function<TPreviewDocument()> FDocumentSource;
  TPlayPosition FPosition;
  TPreviewBox* PreviewBox = nullptr;
  QScrollArea* ScrollBoxPreview = nullptr;
  QPushButton* BtnPlay = nullptr;
  QLabel* LblFps = nullptr;
  TSpinEdit* SpinEditFps = nullptr;
  QLabel* LblPlayMode = nullptr;
  QComboBox* CbPlayMode = nullptr;
  QLabel* LblPreviewScale = nullptr;
  QComboBox* CbPreviewScale = nullptr;
  QLabel* LblPreviewBackground = nullptr;
  QComboBox* CbPreviewBackground = nullptr;
  QTimer FTimer;
  bool FScaleChosen = false;  // the user picked the scale
  QSize FFittedSize;          // the sprite size the scale was last chosen for
};
