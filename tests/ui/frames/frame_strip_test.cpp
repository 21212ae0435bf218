// The frame strip: one thumbnail a frame in use, drawn as the preview draws it; the current
// frame highlighted both ways; several frames selected with Shift and Ctrl; a thumbnail drawn
// again only when its frame changes.

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QListView>
#include <QMenu>
#include <QSlider>
#include <QtTest>

#include "editing/preview_frame.h"
#include "support/document_compare.h"
#include "support/editor_probe.h"
#include "support/scripted_dialogs.h"
#include "support/random_fill.h"
#include "widgets/spin_edit.h"

class TFrameStripTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void oneThumbnailAFrameDrawnAsThePreviewDrawsIt();
  void currentFrameFollowsBothWays();
  void shiftAndCtrlSelectSeveral();
  void thumbnailRedrawnOnlyWhenItsFrameChanges();
  void contextMenuAndViewItem();
  void planeCommandsActOnEverySelectedFrame();
  void droppedThumbnailsMoveTheirFrames();
  void deleteAndDuplicateEverySelectedFrame();
  void copyAndPasteSeveralFrames();
  void durationsSetForTheSelectedFramesAndSaved();
  void tagsFromTheSelectedFramesShownAndEdited();

 private:
  std::unique_ptr<TEditorProbe> FEditor;
  TEditorProbe& E() { return *FEditor; }
  QAbstractItemModel* Model() { return E().FrameStrip->model(); }
  // Every thumbnail fetched, as painting the strip fetches the visible ones.
  void FetchAll() {
    for (int row = 0; row < Model()->rowCount(); ++row) Model()->data(Model()->index(row, 0), Qt::DecorationRole);
  }
  QImage Thumbnail(int row) {
    return Model()->data(Model()->index(row, 0), Qt::DecorationRole).value<QPixmap>().toImage().convertToFormat(
        QImage::Format_RGB32);
  }
  // Clicks on a frame's thumbnail with the keys held.
  void Click(int row, Qt::KeyboardModifiers keys = {}) {
    const QRect r = E().FrameStrip->visualRect(Model()->index(row, 0));
    QTest::mouseClick(E().FrameStrip->viewport(), Qt::LeftButton, keys, r.center());
  }
};

void TFrameStripTest::init() {
  FEditor = std::make_unique<TEditorProbe>();
  E().SetUpDocument([](TSpriteDocument& d) {
    d.Settings.Width = 16;
    d.Settings.Height = 12;
    d.Settings.Format.ByteMode = bmClassic8;
    d.Settings.Format.Masked = true;
    d.Settings.FrameCount = 6;
    FillRandom(d.Store, 4, 8);
  });
  E().Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&E().Window()));
}

void TFrameStripTest::cleanup() { FEditor.reset(); }

void TFrameStripTest::oneThumbnailAFrameDrawnAsThePreviewDrawsIt() {
  QVERIFY(E().DockFrames->isVisible());
  QCOMPARE(Model()->rowCount(), 6);
  QCOMPARE(Model()->data(Model()->index(3, 0), Qt::DisplayRole).toString(), QStringLiteral("4\n100 ms"));
  for (const int background : {0, 2}) {  // black, checker: the preview's choice
    E().CbPreviewBackground->setCurrentIndex(background);
    for (int row = 0; row < 6; ++row) {
      // 16 x 12 fits the 64-pixel box four times over: the preview's picture at 4x.
      const TPreviewFrame f{&E().Store(), row, 16, 12, true, TPreviewBackground(background), 4};
      QImage expected(64, 48, QImage::Format_RGB32);
      QVERIFY(RenderPreviewFrame(f, reinterpret_cast<std::uint32_t*>(expected.bits()), expected.bytesPerLine() / 4));
      QCOMPARE(Thumbnail(row), expected);
    }
  }
  // The frame count follows "Total:".
  E().SpinEditTotalFrames->setValue(9);
  QCOMPARE(Model()->rowCount(), 9);
  E().MiUndo->trigger();
  QCOMPARE(Model()->rowCount(), 6);
}

void TFrameStripTest::currentFrameFollowsBothWays() {
  E().SliderFrame->setValue(4);
  QCOMPARE(E().FrameStrip->currentIndex().row(), 3);
  QCOMPARE(E().FrameStrip->selectionModel()->selectedIndexes().size(), 1);
  Click(1);
  QCOMPARE(E().CurrentFrame(), 1);
  QCOMPARE(E().SliderFrame->value(), 2);
  E().MiNextFrame->trigger();
  QCOMPARE(E().FrameStrip->currentIndex().row(), 2);
  QCOMPARE(E().SelectedFrames(), std::vector<int>({2}));
}

void TFrameStripTest::shiftAndCtrlSelectSeveral() {
  Click(1);
  Click(3, Qt::ShiftModifier);
  QCOMPARE(E().SelectedFrames(), std::vector<int>({1, 2, 3}));
  QCOMPARE(E().CurrentFrame(), 3);
  Click(5, Qt::ControlModifier);
  QCOMPARE(E().SelectedFrames(), std::vector<int>({1, 2, 3, 5}));
  // Stepping within the selection keeps it; stepping out of it selects the frame alone.
  E().SliderFrame->setValue(3);
  QCOMPARE(E().SelectedFrames(), std::vector<int>({1, 2, 3, 5}));
  E().SliderFrame->setValue(1);
  QCOMPARE(E().SelectedFrames(), std::vector<int>({0}));
  E().MiSelectAllFrames->trigger();
  QCOMPARE(E().SelectedFrames(), std::vector<int>({0, 1, 2, 3, 4, 5}));
  QCOMPARE(E().FrameStrip->selectionModel()->selectedIndexes().size(), 6);
  QCOMPARE(E().MiSelectAllFrames->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
  // Fewer frames: the selection keeps those still in use.
  E().SliderFrame->setValue(2);
  E().SpinEditTotalFrames->setValue(4);
  QCOMPARE(E().SelectedFrames(), std::vector<int>({0, 1, 2, 3}));
}

void TFrameStripTest::thumbnailRedrawnOnlyWhenItsFrameChanges() {
  FetchAll();
  int drawn = E().ThumbnailsDrawn();
  FetchAll();
  QCOMPARE(E().ThumbnailsDrawn(), drawn);  // kept
  // One cell of frame 3 drawn: its thumbnail alone, and it shows the cell.
  E().SliderFrame->setValue(3);
  const bool was = E().Store().Pixel(2, false, 4, 5);
  const QImage before = Thumbnail(2);
  E().PaintBoxMouseDown(was ? Qt::RightButton : Qt::LeftButton, {}, 4 * E().Zoom() + 1, 5 * E().Zoom() + 1);
  E().PaintBoxMouseUp(was ? Qt::RightButton : Qt::LeftButton, {}, 4 * E().Zoom() + 1, 5 * E().Zoom() + 1);
  QVERIFY(E().Store().Pixel(2, false, 4, 5) != was);
  FetchAll();
  QCOMPARE(E().ThumbnailsDrawn(), drawn + 1);
  QVERIFY(Thumbnail(2) != before);
  drawn = E().ThumbnailsDrawn();
  // Stepping between frames, a change of the byte order or of hidden pixels draws none.
  E().SliderFrame->setValue(5);
  E().CbSpriteAlignment->setCurrentIndex(2);
  E().SetCopyBuffer(ClearClip(MaxSide, MaxSide));
  FetchAll();
  QCOMPARE(E().ThumbnailsDrawn(), drawn);
  // The sprite's size or the preview's background: all of them.
  E().SpinEditHeight->setValue(13);
  FetchAll();
  QCOMPARE(E().ThumbnailsDrawn(), drawn + 6);
  E().CbPreviewBackground->setCurrentIndex(1);
  FetchAll();
  QCOMPARE(E().ThumbnailsDrawn(), drawn + 12);
}

void TFrameStripTest::contextMenuAndViewItem() {
  QCOMPARE(E().FrameStrip->contextMenuPolicy(), Qt::ActionsContextMenu);
  QCOMPARE(E().FrameStrip->actions(), E().MenuFrame->actions());
  QVERIFY(E().MiFrames->isChecked());
  E().MiFrames->trigger();
  QVERIFY(!E().DockFrames->isVisible());
  E().MiFrames->trigger();
  QVERIFY(E().DockFrames->isVisible());
}

// Invert, a shift of both planes and the standard mask on frames 2, 3 and 5: each one step,
// the other frames untouched, the frame shown kept; undo gives every frame back.
void TFrameStripTest::planeCommandsActOnEverySelectedFrame() {
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  Click(1);
  Click(2, Qt::ShiftModifier);
  Click(4, Qt::ControlModifier);
  QCOMPARE(E().SelectedFrames(), std::vector<int>({1, 2, 4}));
  QCOMPARE(E().CurrentFrame(), 4);
  const std::size_t steps = E().History().Count();
  E().MiInvertSprite->trigger();
  QCOMPARE(E().History().Count(), steps + 1);
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Invert sprite (3 frames)"));
  QCOMPARE(E().CurrentFrame(), 4);
  for (int f = 0; f < MaxFrames; ++f) {
    const bool inverted = f == 1 || f == 2 || f == 4;
    for (int x = 0; x < MaxSide; x += 7)
      for (int y = 0; y < MaxSide; y += 5) {
        QCOMPARE(E().Store().Pixel(f, false, x, y), std::uint8_t(before.Store.Pixel(f, false, x, y) ^ (inverted ? 1 : 0)));
        QCOMPARE(E().Store().Pixel(f, true, x, y), before.Store.Pixel(f, true, x, y));
      }
  }
  E().Window().findChild<QAction*>("MiShiftBoth3")->trigger();
  E().MiGenStdMask->trigger();
  QCOMPARE(E().History().Count(), steps + 3);
  for (int f : {0, 3, 5})
    for (bool mask : {false, true}) QVERIFY(E().Store().Plane(f, mask) == before.Store.Plane(f, mask));
  QCOMPARE(E().Store().Pixel(2, false, 0, 0), std::uint8_t(0));  // shifted right: a clear column came in
  for (int i = 0; i < 3; ++i) E().MiUndo->trigger();
  for (int f = 0; f < MaxFrames; ++f)
    for (bool mask : {false, true}) QVERIFY(E().Store().Plane(f, mask) == before.Store.Plane(f, mask));
  QCOMPARE(E().CurrentFrame(), 4);
}

void TFrameStripTest::droppedThumbnailsMoveTheirFrames() {
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  Click(0);
  Click(3, Qt::ControlModifier);  // frames 1 and 4, the 4th current
  E().DropSelectedFramesBefore(6);  // to the end
  // The order is 2 3 5 6 1 4: the pictures moved, the selection and the current frame with them.
  const int order[] = {1, 2, 4, 5, 0, 3};
  for (int i = 0; i < 6; ++i)
    for (bool mask : {false, true}) QVERIFY(E().Store().Plane(i, mask) == before.Store.Plane(order[i], mask));
  for (int f = 6; f < MaxFrames; ++f) QVERIFY(E().Store().Plane(f, false) == before.Store.Plane(f, false));
  QCOMPARE(E().SelectedFrames(), std::vector<int>({4, 5}));
  QCOMPARE(E().CurrentFrame(), 5);
  QCOMPARE(E().FrameStrip->currentIndex().row(), 5);
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Move frames"));
  E().MiUndo->trigger();
  for (int i = 0; i < MaxFrames; ++i) QVERIFY(E().Store().Plane(i, true) == before.Store.Plane(i, true));
  QCOMPARE(E().CurrentFrame(), 3);
  // Dropped where they are already: no step.
  const std::size_t steps = E().History().Count();
  Click(2);
  E().DropSelectedFramesBefore(2);
  E().DropSelectedFramesBefore(3);
  QCOMPARE(E().History().Count(), steps);
}

void TFrameStripTest::deleteAndDuplicateEverySelectedFrame() {
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  Click(1);
  Click(3, Qt::ShiftModifier);  // 2, 3, 4
  E().MiDuplicateFrame->trigger();
  QCOMPARE(E().FrameCount(), 9);
  const int duplicated[] = {0, 1, 1, 2, 2, 3, 3, 4, 5};
  for (int i = 0; i < 9; ++i) QVERIFY(E().Store().Plane(i, false) == before.Store.Plane(duplicated[i], false));
  QCOMPARE(E().History().Count(), std::size_t(1));
  E().MiUndo->trigger();
  QCOMPARE(E().FrameCount(), 6);
  for (int i = 0; i < MaxFrames; ++i) QVERIFY(E().Store().Plane(i, false) == before.Store.Plane(i, false));
  Click(1);
  Click(4, Qt::ControlModifier);  // 2 and 5
  E().MiDeleteFrame->trigger();
  QCOMPARE(E().FrameCount(), 4);
  const int kept[] = {0, 2, 3, 5};
  for (int i = 0; i < 4; ++i) QVERIFY(E().Store().Plane(i, true) == before.Store.Plane(kept[i], true));
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Delete frame (2 frames)"));
  E().MiUndo->trigger();
  QCOMPARE(E().FrameCount(), 6);
  QCOMPARE(E().CurrentFrame(), 4);
  for (int i = 0; i < MaxFrames; ++i) QVERIFY(E().Store().Plane(i, true) == before.Store.Plane(i, true));
  // Every frame selected: the first stays.
  E().MiSelectAllFrames->trigger();
  E().MiDeleteFrame->trigger();
  QCOMPARE(E().FrameCount(), 1);
  QVERIFY(E().Store().Plane(0, false) == before.Store.Plane(0, false));
}

// Frames 2 and 3 copied, pasted from frame 5 on: over 5 and 6; from frame 6 on, the last frame
// in use, over 6 alone.
void TFrameStripTest::copyAndPasteSeveralFrames() {
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  Click(1);
  Click(2, Qt::ShiftModifier);
  E().MiCopyFrame->trigger();
  Click(4);
  E().MiPasteFrame->trigger();
  QCOMPARE(E().History().Count(), std::size_t(1));
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Paste frame (2 frames)"));
  const int from[] = {0, 1, 2, 3, 1, 2};
  for (int i = 0; i < 6; ++i)
    for (bool mask : {false, true}) QVERIFY(E().Store().Plane(i, mask) == before.Store.Plane(from[i], mask));
  E().MiUndo->trigger();
  Click(5);
  E().MiPasteFrame->trigger();
  QVERIFY(E().Store().Plane(5, false) == before.Store.Plane(1, false));
  QVERIFY(E().Store().Plane(6, false) == before.Store.Plane(6, false));
  QCOMPARE(E().FrameCount(), 6);
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Paste frame"));
}

// Frame properties sets the duration of every selected frame as one step; the strip shows it;
// the project file keeps it (and a document without durations saves as it always did).
void TFrameStripTest::durationsSetForTheSelectedFramesAndSaved() {
  FEditor.reset();
  TScriptedEditor f;
  TEditorProbe& e = *f;
  TScriptedDialogs& d = *f.Dialogs;
  e.SetUpDocument([](TSpriteDocument& doc) {
    doc.Settings.FrameCount = 4;
    FillRandom(doc.Store, 6, 4);
  });
  QTemporaryDir dir;
  d.Paths = {dir.filePath("plain.sprite")};
  e.MiSaveAs->trigger();
  const QByteArray plain = [&] {
    QFile file(dir.filePath("plain.sprite"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  QVERIFY(!plain.isEmpty());
  QVERIFY(!plain.contains("DZXB"));

  e.SliderFrame->setValue(2);
  e.MiSelectAllFrames->trigger();
  d.DurationChoices = {std::optional<int>(40)};
  e.Window().findChild<QAction*>("MiFrameProperties")->trigger();
  QCOMPARE(d.OfferedDuration, 100);
  QCOMPARE(d.Shown.back().Text, QStringLiteral("4"));  // asked once for the four frames
  for (int frame = 0; frame < 4; ++frame) QCOMPARE(e.Document().Animation.Durations[std::size_t(frame)], 40);
  QCOMPARE(e.Document().Animation.Durations[4], 100);
  QCOMPARE(e.FrameStrip->model()->data(e.FrameStrip->model()->index(1, 0), Qt::DisplayRole).toString(),
           QStringLiteral("2\n40 ms"));
  QCOMPARE(e.History().Count(), std::size_t(1));
  // A double-click asks for the frames selected, offering the current frame's duration.
  e.SliderFrame->setValue(3);
  QCOMPARE(e.SelectedFrames(), std::vector<int>({0, 1, 2, 3}));
  d.DurationChoices = {std::nullopt};  // cancelled
  const QRect third = e.FrameStrip->visualRect(e.FrameStrip->model()->index(2, 0));
  QTest::mouseDClick(e.FrameStrip->viewport(), Qt::LeftButton, {}, third.center());
  QCOMPARE(d.Shown.back().Title, QStringLiteral("Frame properties"));
  QCOMPARE(e.History().Count(), std::size_t(1));
  // Saved and read back.
  d.Paths = {dir.filePath("timed.sprite")};
  e.MiSaveAs->trigger();
  e.MiUndo->trigger();
  QCOMPARE(e.Document().Animation.Durations[0], 100);
  d.Answers = {true};
  d.Paths = {dir.filePath("timed.sprite")};
  e.MiOpen->trigger();
  QCOMPARE(e.Document().Animation.Durations[3], 40);
  QCOMPARE(e.Document().Animation.Durations[4], 100);
  QCOMPARE(d.Unexpected, 0);
}

// Frame > New tag over the selected frames; its bar spans their thumbnails; a click on the bar
// changes or removes it; a name taken already is refused with a message; each one step; the
// project file keeps the tags; deleting a tag's frames shrinks it.
void TFrameStripTest::tagsFromTheSelectedFramesShownAndEdited() {
  FEditor.reset();
  TScriptedEditor f;
  TEditorProbe& e = *f;
  TScriptedDialogs& d = *f.Dialogs;
  e.SetUpDocument([](TSpriteDocument& doc) { doc.Settings.FrameCount = 6; });
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&e.Window()));
  const auto click = [&](int row, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(e.FrameStrip->viewport(), Qt::LeftButton, keys,
                      e.FrameStrip->visualRect(e.FrameStrip->model()->index(row, 0)).center());
  };
  click(1);
  click(3, Qt::ShiftModifier);
  d.TagChoices = {{TDialogs::TTagAnswer::Ok, TTag{"walk", 1, 3, TTagDirection::PingPong}}};
  e.MiNewTag->trigger();
  QCOMPARE(d.OfferedTag, (TTag{"tag1", 1, 3, TTagDirection::Forward}));
  QCOMPARE(e.Document().Animation.Tags, std::vector<TTag>({TTag{"walk", 1, 3, TTagDirection::PingPong}}));
  QCOMPARE(QString::fromStdString(e.History().UndoText()), QStringLiteral("Add tag"));
  // The bar lies over the thumbnails of frames 2 to 4.
  QCoreApplication::processEvents();
  const QRect bar = e.TagBarOf("walk");
  const auto thumbnailX = [&](int row) {
    const QRect r = e.FrameStrip->visualRect(e.FrameStrip->model()->index(row, 0));
    return e.TagBar->mapFromGlobal(e.FrameStrip->viewport()->mapToGlobal(r.topLeft())).x();
  };
  QCOMPARE(bar.left(), thumbnailX(1));
  QVERIFY(bar.right() > thumbnailX(3) && bar.right() < thumbnailX(4));
  // A second tag may not take the name.
  d.TagChoices = {{TDialogs::TTagAnswer::Ok, TTag{"walk", 0, 0, TTagDirection::Forward}}};
  e.MiNewTag->trigger();
  QCOMPARE(e.Document().Animation.Tags.size(), std::size_t(1));
  QCOMPARE(d.Shown.back().Kind, TShown::Error);
  // A click on the bar: renamed and reversed, then removed.
  d.TagChoices = {{TDialogs::TTagAnswer::Ok, TTag{"run", 1, 4, TTagDirection::Reverse}}};
  QTest::mouseClick(e.TagBar, Qt::LeftButton, {}, bar.center());
  QCOMPARE(d.OfferedTag.Name, std::string("walk"));
  QCOMPARE(e.Document().Animation.Tags, std::vector<TTag>({TTag{"run", 1, 4, TTagDirection::Reverse}}));
  QTemporaryDir dir;
  d.Paths = {dir.filePath("tags.sprite")};
  e.MiSaveAs->trigger();
  d.TagChoices = {{TDialogs::TTagAnswer::Remove, {}}};
  QTest::mouseClick(e.TagBar, Qt::LeftButton, {}, e.TagBarOf("run").center());
  QVERIFY(e.Document().Animation.Tags.empty());
  QVERIFY(e.TagBarOf("run").isEmpty());
  e.MiUndo->trigger();
  QCOMPARE(e.Document().Animation.Tags.size(), std::size_t(1));
  // Frames 2 and 3 deleted: the tag keeps its other pictures, now frames 2 to 3.
  click(1);
  click(2, Qt::ShiftModifier);
  e.MiDeleteFrame->trigger();
  QCOMPARE(e.Document().Animation.Tags, std::vector<TTag>({TTag{"run", 1, 2, TTagDirection::Reverse}}));
  // The saved file kept the tag as it was then.
  d.Answers = {true};
  d.Paths = {dir.filePath("tags.sprite")};
  e.MiOpen->trigger();
  QCOMPARE(e.Document().Animation.Tags, std::vector<TTag>({TTag{"run", 1, 4, TTagDirection::Reverse}}));
  QCOMPARE(d.Unexpected, 0);
}

QTEST_MAIN(TFrameStripTest)
#include "frame_strip_test.moc"
