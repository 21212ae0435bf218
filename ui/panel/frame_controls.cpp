#include "panel/frame_controls.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolTip>

#include "commands/commands.h"
#include "history/document_change.h"
#include "history/frame_move_step.h"
#include "history/settings_step.h"
#include "session/editor_session.h"
#include "widgets/panel.h"
#include "widgets/spin_edit.h"

namespace {

QLabel* FrameLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w = -1) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setProperty("Tag", 0);
  label->move(x, y);
  label->resize(w < 0 ? label->sizeHint().width() : w, label->sizeHint().height());
  return label;
}

QPushButton* FrameButton(QWidget* parent, const char* name, int tag, const QString& caption, const QString& hint,
                         int x, int y) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setProperty("Tag", tag);
  button->setToolTip(hint);
  button->setGeometry(x, y, 20, 25);
  return button;
}

// A 16 x 16 picture of a frame as a card, with `mark` drawn beside it or over it; the move
// marks are an arrow from the picture's middle into a card at that side.
enum TFrameMark { fmPlus, fmCopy, fmCross, fmMoveLeft, fmMoveRight };

QIcon FrameIcon(TFrameMark mark, const QColor& ink) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(ink);
  p.setBrush(Qt::white);
  if (mark == fmMoveRight) {  // the other's picture mirrored
    p.end();
    return QIcon(QPixmap::fromImage(FrameIcon(fmMoveLeft, ink).pixmap(16, 16).toImage().mirrored(true, false)));
  }
  if (mark == fmMoveLeft) {
    p.drawRect(0, 2, 6, 11);
    p.setPen(QPen(ink, 2));
    p.drawLine(15, 8, 6, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(8, 4), QPoint(8, 12)}));
  } else if (mark == fmCopy) {
    p.drawRect(1, 1, 8, 10);
    p.drawRect(6, 4, 8, 10);
  } else {
    p.drawRect(1, 2, 7, 11);
    p.setPen(QPen(ink, 2));
    if (mark == fmPlus) {
      p.drawLine(12, 5, 12, 11);
      p.drawLine(10, 8, 15, 8);
    } else {
      p.drawLine(11, 6, 15, 10);
      p.drawLine(11, 10, 15, 6);
    }
  }
  return QIcon(pixmap);
}

QPushButton* CommandButton(QWidget* parent, const char* name, TFrameMark mark, const QString& hint, int x) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setProperty("Tag", 0);
  button->setIcon(FrameIcon(mark, parent->palette().color(QPalette::ButtonText)));
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  button->setGeometry(x, 0, 24, 25);
  return button;
}

}  // namespace

TFrameControls::TFrameControls(TEditorSession& session, TCommands& commands, QWidget* parent)
    : QObject(parent), FSession(session) {
  setObjectName("FrameControls");
  // Made on their own, like the settings panel they are docked in.
  BuildFramePanel(nullptr);
  BuildFrameCommands(commands, nullptr);
  connect(SliderFrame, &QSlider::valueChanged, this, [this] { SliderFrameChange(SliderFrame); });
  connect(SliderFrame, &QSlider::sliderMoved, this, &TFrameControls::ShowSliderPosition);
  connect(SliderFrame, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
  connect(SpinEditTotalFrames, &QSpinBox::valueChanged, this, [this] { SpinEditTotalFramesChange(SpinEditTotalFrames); });
  SpinEditTotalFrames->SetKeyHandlers(
      [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) { SpinEditKeyDown(sender, key, shift); },
      [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) { SpinEditKeyDown(sender, key, shift); });
  for (QPushButton* button : {BtnPrev, BtnNext})
    connect(button, &QPushButton::clicked, this, [this, button] { BtnFrameClick(button); });
  for (QPushButton* button : {BtnMoveLeft, BtnMoveRight})
    connect(button, &QPushButton::clicked, this, [this, button] { BtnMoveClick(button); });
  connect(&session, &TEditorSession::DocumentChanged, this, &TFrameControls::DocumentChanged);
  ShowFrames();
}

QWidget* TFrameControls::Panel() const { return PanelFrames; }

std::vector<QWidget*> TFrameControls::TabChain() const {
  return {BtnMoveLeft, BtnMoveRight, SpinEditTotalFrames, SliderFrame,
          BtnPrev,     BtnNext,      BtnInsertFrame,      BtnDuplicateFrame, BtnDeleteFrame};
}

// A row of its own, right-aligned just above the frame panel and moving with it. Each button
// runs its Frame menu item, and is enabled when the item is.
void TFrameControls::BuildFrameCommands(TCommands& commands, QWidget* parent) {
  PanelFrameCommands = new QWidget(parent);
  PanelFrameCommands->setObjectName("PanelFrameCommands");
  PanelFrameCommands->setProperty("Tag", 0);
  PanelFrameCommands->setFixedSize(84, 27);
  BtnInsertFrame = CommandButton(PanelFrameCommands, "BtnInsertFrame", fmPlus, tr("Insert frame"), 0);
  BtnDuplicateFrame = CommandButton(PanelFrameCommands, "BtnDuplicateFrame", fmCopy, tr("Duplicate frame"), 25);
  BtnDeleteFrame = CommandButton(PanelFrameCommands, "BtnDeleteFrame", fmCross, tr("Delete frame"), 50);
  const std::pair<QPushButton*, const char*> items[] = {
      {BtnInsertFrame, "MiInsertFrame"}, {BtnDuplicateFrame, "MiDuplicateFrame"}, {BtnDeleteFrame, "MiDeleteFrame"}};
  for (const auto& [button, name] : items) {
    QAction* item = commands.Action(name);
    connect(button, &QPushButton::clicked, item, &QAction::trigger);
    connect(item, &QAction::changed, button, [button, item] { button->setEnabled(item->isEnabled()); });
    button->setEnabled(item->isEnabled());
  }
}

void TFrameControls::BuildFramePanel(QWidget* parent) {
  PanelFrames = new TPanel(TPanel::bvLowered, parent);
  PanelFrames->setObjectName("PanelFrames");
  PanelFrames->setProperty("Tag", 0);
  PanelFrames->setFixedHeight(65);
  QPalette face = PanelFrames->palette();
  face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  PanelFrames->setPalette(face);

  const QString left = QStringLiteral("\u25C4");
  const QString right = QStringLiteral("\u25BA");
  LblFrame = FrameLabel(PanelFrames, "LblFrame", tr("Frame:"), 17, 8);
  LblFrameNum = FrameLabel(PanelFrames, "LblFrameNum", QStringLiteral("1"), 57, 8, 32);
  LblMove = FrameLabel(PanelFrames, "LblMove", tr("Move:"), 92, 8);
  // The move buttons move the picture, not the view: a picture of their own, and apart from
  // each other and from the step buttons' arrows.
  const QColor ink = PanelFrames->palette().color(QPalette::ButtonText);
  BtnMoveLeft = FrameButton(PanelFrames, "BtnMoveLeft", -1, QString(),
                            tr("Move this frame's picture to the previous frame (the two frames swap pictures)"),
                            128, 3);
  BtnMoveRight = FrameButton(PanelFrames, "BtnMoveRight", 1, QString(),
                             tr("Move this frame's picture to the next frame (the two frames swap pictures)"),
                             154, 3);
  BtnMoveLeft->setIcon(FrameIcon(fmMoveLeft, ink));
  BtnMoveRight->setIcon(FrameIcon(fmMoveRight, ink));
  for (QPushButton* button : {BtnMoveLeft, BtnMoveRight}) {
    button->resize(24, 25);
    button->setAccessibleName(button->toolTip());
  }
  LblTotal = FrameLabel(PanelFrames, "LblTotal", tr("Total:"), 184, 8);

  SpinEditTotalFrames = new TSpinEdit(PanelFrames);
  SpinEditTotalFrames->setObjectName("SpinEditTotalFrames");
  SpinEditTotalFrames->setProperty("Tag", 7);
  SpinEditTotalFrames->setRange(1, MaxFrames);
  SpinEditTotalFrames->setValue(1);
  SpinEditTotalFrames->setGeometry(221, 4, 48, 22);

  SliderFrame = new QSlider(Qt::Horizontal, PanelFrames);
  SliderFrame->setObjectName("SliderFrame");
  SliderFrame->setProperty("Tag", 0);
  SliderFrame->setRange(1, 1);
  SliderFrame->setValue(1);
  SliderFrame->setSingleStep(1);
  SliderFrame->setPageStep(1);
  SliderFrame->setTickPosition(QSlider::TicksBothSides);
  SliderFrame->setTickInterval(1);
  SliderFrame->setGeometry(8, 24, 217, 38);

  BtnPrev = FrameButton(PanelFrames, "BtnPrev", -1, left, tr("Previous frame"), 233, 31);
  BtnNext = FrameButton(PanelFrames, "BtnNext", 1, right, tr("Next frame"), 249, 31);
}

// While the thumb is dragged its position shows in a tool tip above it.
void TFrameControls::ShowSliderPosition(int position) {
  const int thumb = SliderFrame->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, SliderFrame);
  const int x = QStyle::sliderPositionFromValue(SliderFrame->minimum(), SliderFrame->maximum(), position,
                                                SliderFrame->width() - thumb) +
                thumb / 2;
  QToolTip::showText(SliderFrame->mapToGlobal(QPoint(x, -8)), QString::number(position), SliderFrame);
}

void TFrameControls::DocumentChanged(const TDocumentChange& change) {
  if (change.Settings || change.CurrentFrame) ShowFrames();
}

void TFrameControls::ShowFrames() {
  const TDocumentSettings& s = FSession.Settings();
  const QSignalBlocker blocks[] = {QSignalBlocker(SliderFrame), QSignalBlocker(SpinEditTotalFrames)};
  SpinEditTotalFrames->setValue(s.FrameCount);
  SliderFrame->setMaximum(s.FrameCount);
  SliderFrame->setValue(s.CurrentFrame + 1);
  LblFrameNum->setText(QString::number(s.CurrentFrame + 1));
  const bool first = s.CurrentFrame == 0;
  const bool last = s.CurrentFrame == s.FrameCount - 1;
  BtnPrev->setEnabled(!first);
  BtnNext->setEnabled(!last);
  BtnMoveLeft->setEnabled(!first);
  BtnMoveRight->setEnabled(!last);
}

// Stepping between frames is no step of the history, yet the project file keeps the frame.
void TFrameControls::SliderFrameChange(QObject*) { FSession.SetCurrentFrame(SliderFrame->value() - 1); }

void TFrameControls::BtnFrameClick(QObject* Sender) {
  if (Sender == BtnPrev || Sender == BtnNext) FSession.SetCurrentFrame(FSession.Settings().CurrentFrame + TagOf(Sender));
}

void TFrameControls::BtnMoveClick(QObject* Sender) {
  if (Sender != BtnMoveLeft && Sender != BtnMoveRight) return;
  const int a = FSession.Settings().CurrentFrame;
  const int b = a + TagOf(Sender);
  // The buttons are disabled at the ends; a call from elsewhere must not reach a frame
  // outside the document.
  if (b < 0 || b >= FSession.Settings().FrameCount) return;
  // The step shows frame b: the current frame follows the moved picture.
  FSession.Execute(MakeFrameMoveStep(a, b));
}

// A lower count moves the current frame down to the last frame.
void TFrameControls::SpinEditTotalFramesChange(QObject*) {
  const TDocumentSettings before = FSession.Settings();
  TDocumentSettings after = before;
  after.FrameCount = SpinEditTotalFrames->value();
  after = Normalized(after);
  if (after == before) {
    ShowFrames();
    return;
  }
  FSession.Execute(MakeSettingsStep("Change total frames", before, after));
}

void TFrameControls::SpinEditKeyDown(QObject* Sender, int&, Qt::KeyboardModifiers Shift) {
  if (Sender == SpinEditTotalFrames) ShiftStep(SpinEditTotalFrames, 1, 10, Shift);
}
