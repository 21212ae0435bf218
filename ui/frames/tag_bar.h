#pragma once
// The tags above the frame strip: a coloured bar with its name over each tag's thumbnails, bars
// that would overlap in rows of their own. A click on a bar asks to change or remove its tag.

#include <QWidget>
#include <functional>
#include <string>

class QListView;
class TEditorSession;

class TTagBar : public QWidget {
  Q_OBJECT

 public:
  TTagBar(const TEditorSession& session, QListView* strip, QWidget* parent = nullptr);

  // The bar of the tag named `name` as painted, in the widget's pixels; empty for none.
  QRect BarOf(const std::string& name) const;
  // The tags changed, the frames moved or the strip scrolled: laid out and painted again.
  void Refresh();

 signals:
  void TagClicked(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct TBar {
    std::string Name;
    QRect Rect;
    QColor Colour;
  };
  std::vector<TBar> Bars() const;

  const TEditorSession& FSession;
  QListView* FStrip;
};
