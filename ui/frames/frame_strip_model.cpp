#include "frames/frame_strip_model.h"

#include <QImage>
#include <algorithm>

#include "history/document_change.h"
#include "session/editor_session.h"

TFrameStripModel::TFrameStripModel(TEditorSession& session, std::function<TPreviewBackground()> background,
                                   QObject* parent)
    : QAbstractListModel(parent), FSession(session), FBackground(std::move(background)),
      FRows(session.Settings().FrameCount),
      FShown{session.Settings().Width, session.Settings().Height, session.Settings().Format.Masked} {}

int TFrameStripModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FRows; }

Qt::ItemFlags TFrameStripModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractListModel::flags(index) | Qt::ItemIsDropEnabled;
  return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

QVariant TFrameStripModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= FRows) return {};
  switch (role) {
    case Qt::DecorationRole: return Thumbnail(index.row());
    case Qt::DisplayRole:
      return QStringLiteral("%1\n%2 ms")
          .arg(index.row() + 1)
          .arg(FSession.Document().Animation.Durations[std::size_t(index.row())]);
    case Qt::ToolTipRole: return QStringLiteral("Frame %1").arg(index.row() + 1);
    default: return {};
  }
}

const QPixmap& TFrameStripModel::Thumbnail(int frame) const {
  std::optional<QPixmap>& kept = FThumbnails[std::size_t(frame)];
  if (kept) return *kept;
  const TDocumentSettings& s = FSession.Settings();
  const TThumbnailSize size = ThumbnailSize(s.Width, s.Height, ThumbnailBox);
  QImage image(size.Width, size.Height, QImage::Format_RGB32);
  const TPreviewFrame f{&FSession.Document().Store, frame, s.Width, s.Height, s.Format.Masked,
                        FBackground ? FBackground() : pbBlack, 1};
  if (!RenderPreviewThumbnail(f, size.Width, size.Height, reinterpret_cast<std::uint32_t*>(image.bits()),
                              image.bytesPerLine() / 4))
    image.fill(Qt::black);
  ++FDrawn;
  kept = QPixmap::fromImage(image);
  return *kept;
}

void TFrameStripModel::Forget(int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, MaxFrames - 1);
  for (int f = first; f <= last; ++f) FThumbnails[std::size_t(f)].reset();
  if (first <= std::min(last, FRows - 1)) emit dataChanged(index(first), index(std::min(last, FRows - 1)), {Qt::DecorationRole});
}

// A change of the settings draws every thumbnail again only when the picture changes with it:
// the sprite size or the masking; the format's order and arrangement show in no thumbnail.
void TFrameStripModel::DocumentChanged(const TDocumentChange& change) {
  const TDocumentSettings& s = FSession.Settings();
  if (change.Settings) {
    if (s.FrameCount > FRows) {
      beginInsertRows({}, FRows, s.FrameCount - 1);
      FRows = s.FrameCount;
      endInsertRows();
    } else if (s.FrameCount < FRows) {
      beginRemoveRows({}, s.FrameCount, FRows - 1);
      FRows = s.FrameCount;
      endRemoveRows();
    }
    const TShown shown{s.Width, s.Height, s.Format.Masked};
    if (shown != FShown) {
      FShown = shown;
      Forget(0, MaxFrames - 1);
    }
  }
  if (change.Animation && FRows > 0) emit dataChanged(index(0), index(FRows - 1), {Qt::DisplayRole});
  if (!change.HasPixels()) return;
  if (!s.Format.Masked && !change.Sprite) return;  // an unmasked sprite's picture has no mask
  if (change.Cells.Intersected({0, 0, s.Width, s.Height}).Empty()) return;  // hidden pixels only
  Forget(change.FirstFrame, change.LastFrame);
}

void TFrameStripModel::RedrawAll() { Forget(0, MaxFrames - 1); }
