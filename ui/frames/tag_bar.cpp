#include "frames/tag_bar.h"

#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "session/editor_session.h"

namespace {

constexpr int RowHeight = 18;

// A colour of its own for each name, the same every time.
QColor ColourOf(const std::string& name) {
  std::size_t hash = 0;
  for (const char c : name) hash = hash * 131 + std::size_t(static_cast<unsigned char>(c));
  return QColor::fromHsv(int(hash % 360), 140, 200);
}

}  // namespace

TTagBar::TTagBar(const TEditorSession& session, QListView* strip, QWidget* parent)
    : QWidget(parent), FSession(session), FStrip(strip) {
  setObjectName("TagBar");
  Refresh();
}

// In the order of the tags; each in the first row where it overlaps no bar before it.
std::vector<TTagBar::TBar> TTagBar::Bars() const {
  std::vector<TBar> bars;
  std::vector<int> rowEnds;  // the right edge of the last bar of each row
  const int count = FStrip->model() ? FStrip->model()->rowCount() : 0;
  // The thumbnails' places in this widget's pixels.
  const QPoint offset = mapFromGlobal(FStrip->viewport()->mapToGlobal(QPoint(0, 0)));
  for (const TTag& tag : FSession.Document().Animation.Tags) {
    if (tag.First >= count) continue;
    const QRect first = FStrip->visualRect(FStrip->model()->index(tag.First, 0));
    const QRect last = FStrip->visualRect(FStrip->model()->index(std::min(tag.Last, count - 1), 0));
    const int left = first.left() + offset.x(), right = last.right() + offset.x();
    std::size_t row = 0;
    while (row < rowEnds.size() && rowEnds[row] >= left) ++row;
    if (row == rowEnds.size()) rowEnds.push_back(right);
    rowEnds[row] = right;
    bars.push_back({tag.Name, QRect(left, int(row) * RowHeight + 1, right - left + 1, RowHeight - 2), ColourOf(tag.Name)});
  }
  return bars;
}

QRect TTagBar::BarOf(const std::string& name) const {
  for (const TBar& bar : Bars())
    if (bar.Name == name) return bar.Rect;
  return {};
}

void TTagBar::Refresh() {
  int rows = 1;  // one row even without tags, so that the strip does not jump
  for (const TBar& bar : Bars()) rows = std::max(rows, bar.Rect.bottom() / RowHeight + 1);
  setFixedHeight(rows * RowHeight);
  update();
}

void TTagBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const TBar& bar : Bars()) {
    painter.fillRect(bar.Rect, bar.Colour);
    painter.setPen(Qt::black);
    painter.drawText(bar.Rect.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(QString::fromStdString(bar.Name), Qt::ElideRight,
                                                      std::max(0, bar.Rect.width() - 6)));
  }
}

void TTagBar::mousePressEvent(QMouseEvent* event) {
  for (const TBar& bar : Bars())
    if (bar.Rect.contains(event->position().toPoint())) {
      emit TagClicked(QString::fromStdString(bar.Name));
      return;
    }
}
