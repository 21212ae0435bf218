#pragma once
// The frame strip's items: one per frame in use, its thumbnail (kept until its frame changes)
// and its number.

#include <QAbstractListModel>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

#include "document/sprite_store.h"
#include "editing/preview_frame.h"

class TEditorSession;
struct TDocumentChange;

// The side of the square a thumbnail fits in, in pixels.
constexpr int ThumbnailBox = 64;

class TFrameStripModel : public QAbstractListModel {
  Q_OBJECT

 public:
  TFrameStripModel(TEditorSession& session, std::function<TPreviewBackground()> background, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  // Thumbnails are dragged to move frames; the strip takes the drop itself.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  QVariant data(const QModelIndex& index, int role) const override;

  // What the change touched is drawn again when next shown; rows come and go with the count.
  void DocumentChanged(const TDocumentChange& change);
  // Every thumbnail drawn again (the preview's background changed).
  void RedrawAll();
  int ThumbnailsDrawn() const { return FDrawn; }

 private:
  const QPixmap& Thumbnail(int frame) const;
  void Forget(int first, int last);

  TEditorSession& FSession;
  std::function<TPreviewBackground()> FBackground;
  int FRows = 0;
  // What of the settings the thumbnails show: the sprite area and whether it is masked.
  struct TShown {
    int Width = 0;
    int Height = 0;
    bool Masked = false;
    friend bool operator==(const TShown&, const TShown&) = default;
  };
  TShown FShown;
  mutable std::array<std::optional<QPixmap>, MaxFrames> FThumbnails;
  mutable int FDrawn = 0;
};
