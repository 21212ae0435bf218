#include "files/option_dialogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "image/export_checks.h"
#include "image/gif_export.h"
#include "image/png_export.h"

namespace {

// The room the Export image preview takes in its dialog.
constexpr QSize PreviewBox(360, 240);
// Transparent pixels between the frames of a GIF preview.
constexpr int GifPreviewGap = 4;

QSpinBox* Spin(int min, int max, int value) {
  auto* spin = new QSpinBox;
  spin->setRange(min, max);
  spin->setValue(value);
  return spin;
}

QCheckBox* Check(const QString& text, bool checked) {
  auto* box = new QCheckBox(text);
  box->setChecked(checked);
  return box;
}

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// A field and the label of its form row enabled or disabled together.
void EnableRow(QFormLayout* form, QWidget* field, bool enabled) {
  field->setEnabled(enabled);
  if (QWidget* label = form->labelForField(field)) label->setEnabled(enabled);
}

// A colour's "#RRGGBB" text beside a button that shows the colour and opens the colour picker.
// The text is what counts: the button follows it whenever it names a whole colour, and a
// colour picked is written into it. The button keeps the colour last shown as its "rgb".
struct TColorField {
  QWidget* Row;
  QLineEdit* Text;
  QPushButton* Button;
};

QIcon Swatch(std::uint32_t rgb) {
  QPixmap pixmap(32, 16);
  pixmap.fill(QColor(QRgb(rgb)));
  QPainter painter(&pixmap);
  painter.setPen(QColor(Qt::darkGray));
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

std::uint32_t FieldColor(const TColorField& field) { return field.Button->property("rgb").toUInt(); }

TColorField ColorField(std::uint32_t rgb, const QString& title, const char* name) {
  TColorField field{new QWidget, Named(new QLineEdit(ColorText(rgb)), name), new QPushButton};
  field.Button->setObjectName(QLatin1String(name) + QLatin1String("Button"));
  field.Text->setInputMask(QStringLiteral("\\#HHHHHH"));
  field.Button->setIconSize(QSize(32, 16));
  field.Button->setToolTip(QStringLiteral("Choose the colour"));
  field.Button->setAccessibleName(title);
  auto* layout = new QHBoxLayout(field.Row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field.Text, 1);
  layout->addWidget(field.Button);
  auto show = [button = field.Button](std::uint32_t value) {
    button->setProperty("rgb", value);
    button->setIcon(Swatch(value));
  };
  show(rgb);
  QObject::connect(field.Text, &QLineEdit::textChanged, field.Button,
                   [field, show](const QString& text) { show(ColorFromText(text, FieldColor(field))); });
  QObject::connect(field.Button, &QPushButton::clicked, field.Text, [field, title] {
    const QColor chosen = QColorDialog::getColor(QColor(QRgb(FieldColor(field))), field.Button->window(), title);
    if (chosen.isValid()) field.Text->setText(ColorText(chosen.rgb()));
  });
  return field;
}

// A checkerboard behind the preview, so that transparent pixels show as such.
QBrush Checker() {
  QPixmap tile(16, 16);
  tile.fill(QColor(0xC8, 0xC8, 0xC8));
  QPainter painter(&tile);
  painter.fillRect(0, 0, 8, 8, QColor(0x98, 0x98, 0x98));
  painter.fillRect(8, 8, 8, 8, QColor(0x98, 0x98, 0x98));
  return QBrush(tile);
}

// The image at a size that fits `box`: enlarged by the largest whole factor that fits, or made
// smaller to fit; nearest neighbour either way, so that each pixel stays a sharp block.
QImage FitPreview(const QImage& image, QSize box) {
  if (image.isNull()) return {};
  const int factor = std::min(box.width() / image.width(), box.height() / image.height());
  if (factor == 1) return image;
  if (factor > 1) return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
}

// How many of the first frames the preview exports: a short sheet whole, else whole rows of at
// most ImagePreviewFrames frames (of a first row that long, its first cells); one file per
// frame the first file; a GIF as many of its first ImagePreviewFrames frames as fit side by
// side in the preview at the file's size, at least one (a GIF of large frames scaled up is
// megabytes a frame, and would only be shrunk again).
int PreviewFrameCount(int frames, int width, const TImageExportChoice& choice) {
  if (choice.Format == TImageFormat::Gif) {
    const int cell = width * std::clamp(choice.Gif.Scale, 1, MaxGifScale) + GifPreviewGap;
    return std::clamp((PreviewBox.width() + GifPreviewGap) / cell, 1, std::min(frames, ImagePreviewFrames));
  }
  if (choice.Png.OneFilePerFrame) return 1;
  if (frames <= ImagePreviewFrames) return frames;
  const int columns = choice.Png.Sheet.Columns;
  if (columns > 0 && columns < ImagePreviewFrames) return ImagePreviewFrames / columns * columns;
  return ImagePreviewFrames;
}

QImage DecodedPng(const std::vector<std::uint8_t>& file) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
  return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
}

// The frames of a GIF as Qt decodes them, side by side with a transparent gap between.
QImage DecodedGifFrames(const std::vector<std::uint8_t>& file) {
  QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  std::vector<QImage> frames;
  for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
    frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
  if (frames.empty()) return {};
  const QSize cell = frames.front().size();
  QImage strip(int(frames.size()) * (cell.width() + GifPreviewGap) - GifPreviewGap, cell.height(),
               QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (std::size_t i = 0; i < frames.size(); ++i) painter.drawImage(int(i) * (cell.width() + GifPreviewGap), 0, frames[i]);
  return strip;
}

QString Frames(int shown) {
  return shown == 1 ? QStringLiteral("Frame 1") : QStringLiteral("Frames 1 to %1").arg(shown);
}

// Which frames the preview shows, and how they stand to the file.
QString PreviewCaption(const TImageExportChoice& choice, int shown, int frames) {
  if (choice.Format == TImageFormat::Gif)
    return shown < frames ? QStringLiteral("%1 of %2, side by side.").arg(Frames(shown)).arg(frames)
                          : QStringLiteral("%1, side by side.").arg(Frames(shown));
  if (choice.Png.OneFilePerFrame)
    return frames == 1 ? QStringLiteral("The one file: frame 1.")
                       : QStringLiteral("The first of %1 files: frame 1.").arg(frames);
  return shown < frames ? QStringLiteral("%1 of %2: the top left of the sheet.").arg(Frames(shown)).arg(frames)
                        : QStringLiteral("%1: the whole sheet.").arg(Frames(shown));
}

// OK and Cancel under the form; true when the dialog was accepted.
bool Run(QDialog& dialog, QVBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

QString ColorText(std::uint32_t rgb) { return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

std::uint32_t ColorFromText(const QString& text, std::uint32_t fallback) {
  bool ok = false;
  const std::uint32_t value = text.mid(1).toUInt(&ok, 16);
  return ok && text.size() == 7 ? value : fallback;
}

TImagePreviewFunction ImageExportPreview(const TSpriteDocument& document) {
  const TDocumentSettings settings = document.Settings;
  if (const std::string error = DocumentSettingsError(settings); !error.empty())
    return [error](const TImageExportChoice&) { return TImagePreview{{}, QString::fromStdString(error)}; };
  // The dialog is modal, so the document stays as it is while the preview is asked for: its
  // first frames are copied once, into a document of their own (the store's other pages are
  // never touched).
  auto first = std::make_shared<TSpriteDocument>();
  for (int f = 0; f < std::min(settings.FrameCount, ImagePreviewFrames); ++f)
    for (bool mask : {false, true}) first->Store.Plane(f, mask) = document.Store.Plane(f, mask);
  first->Settings = settings;
  first->Settings.CurrentFrame = 0;
  return [first, frames = settings.FrameCount](const TImageExportChoice& choice) {
    const int shown = PreviewFrameCount(frames, first->Settings.Width, choice);
    first->Settings.FrameCount = shown;
    std::string error;
    QImage image;
    if (choice.Format == TImageFormat::Gif) {
      const TGifExport gif = ExportGif(*first, choice.Gif);
      error = gif.Error;
      if (error.empty()) image = DecodedGifFrames(gif.File);
    } else {
      const TPngExport png = ExportPng(*first, choice.Png);
      error = png.Error;
      if (error.empty()) image = DecodedPng(png.Files.front());
    }
    if (!error.empty()) return TImagePreview{{}, QString::fromStdString(error)};
    if (image.isNull()) return TImagePreview{{}, QStringLiteral("The image could not be decoded for the preview.")};
    return TImagePreview{image, PreviewCaption(choice, shown, frames)};
  };
}

bool RunSourceOptionsDialog(QWidget* parent, TSourceOptions& options,
                            const std::function<QString(const TSourceOptions&)>& preview) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Export source..."));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  auto* dialect = Named(new QComboBox, "Dialect");
  for (TSourceDialect d : AllDialects) dialect->addItem(QString::fromLatin1(DialectName(d)));
  dialect->setCurrentIndex(int(options.Dialect));
  auto* label = Named(new QLineEdit(QString::fromStdString(options.Label)), "Label");
  label->setPlaceholderText(QStringLiteral("from the file name"));
  auto* perLine = Named(Spin(1, 256, options.ValuesPerLine), "ValuesPerLine");
  auto* base = Named(new QComboBox, "Numbers");
  base->addItems({QStringLiteral("Hexadecimal"), QStringLiteral("Decimal"), QStringLiteral("Binary")});
  base->setCurrentIndex(int(options.Base));
  base->setToolTip(QStringLiteral("BASIC writes its DATA in decimal whatever is chosen here."));
  auto* header = Named(Check(QStringLiteral("Comment block at the top"), options.HeaderComment), "HeaderComment");
  auto* frameComments =
      Named(Check(QStringLiteral("Comment before each frame"), options.FrameComments), "FrameComments");
  auto* frameLabels = Named(Check(QStringLiteral("Label before each frame"), options.FrameLabels), "FrameLabels");
  auto* firstLine = Named(Spin(0, MaxBasicLineNumber, options.BasicFirstLine), "BasicFirstLine");
  auto* step = Named(Spin(1, 1000, options.BasicStep), "BasicStep");
  form->addRow(QStringLiteral("Dialect:"), dialect);
  form->addRow(QStringLiteral("Label:"), label);
  form->addRow(QStringLiteral("Values per line:"), perLine);
  form->addRow(QStringLiteral("Numbers:"), base);
  form->addRow(header);
  form->addRow(frameComments);
  form->addRow(frameLabels);
  form->addRow(QStringLiteral("BASIC first line:"), firstLine);
  form->addRow(QStringLiteral("BASIC line step:"), step);

  // Long lines stay whole: the preview scrolls sideways to them.
  auto* shown = Named(new QPlainTextEdit, "Preview");
  shown->setReadOnly(true);
  shown->setLineWrapMode(QPlainTextEdit::NoWrap);
  shown->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  shown->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  shown->setMinimumSize(520, 200);
  layout->addWidget(shown);

  auto read = [&] {
    options.Dialect = AllDialects[std::size_t(std::max(0, dialect->currentIndex()))];
    options.Label = label->text().toStdString();
    options.ValuesPerLine = perLine->value();
    options.Base = TNumberBase(base->currentIndex());
    options.HeaderComment = header->isChecked();
    options.FrameComments = frameComments->isChecked();
    options.FrameLabels = frameLabels->isChecked();
    options.BasicFirstLine = firstLine->value();
    options.BasicStep = step->value();
    // What the dialect does not read is disabled, and keeps its value for another dialect.
    // BASIC numbers its lines and writes DATA in decimal; its label shows only in the REM
    // lines of the header comment and of the frame labels.
    const bool basic = options.Dialect == TSourceDialect::Basic;
    EnableRow(form, label, !basic || options.HeaderComment || options.FrameLabels);
    EnableRow(form, base, !basic);
    EnableRow(form, firstLine, basic);
    EnableRow(form, step, basic);
    shown->setPlainText(preview(options));
  };
  read();
  for (QComboBox* box : {dialect, base}) QObject::connect(box, &QComboBox::currentIndexChanged, &dialog, read);
  for (QSpinBox* spin : {perLine, firstLine, step}) QObject::connect(spin, &QSpinBox::valueChanged, &dialog, read);
  for (QCheckBox* box : {header, frameComments, frameLabels}) QObject::connect(box, &QCheckBox::toggled, &dialog, read);
  QObject::connect(label, &QLineEdit::textChanged, &dialog, read);
  const TSourceOptions kept = options;
  if (Run(dialog, layout)) return true;
  options = kept;
  return false;
}

bool RunImageExportDialog(QWidget* parent, TImageExportChoice& choice, const TImagePreviewFunction& preview) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Export image..."));
  auto* layout = new QVBoxLayout(&dialog);
  auto* sides = new QHBoxLayout;
  layout->addLayout(sides);
  auto* optionsSide = new QVBoxLayout;
  sides->addLayout(optionsSide);
  auto* format = Named(new QComboBox, "Format");
  format->addItems({QStringLiteral("PNG image"), QStringLiteral("Animated GIF")});
  format->setCurrentIndex(int(choice.Format));
  optionsSide->addWidget(format);
  auto* pages = new QStackedWidget;
  optionsSide->addWidget(pages);
  optionsSide->addStretch();

  auto* png = new QWidget;
  auto* pngForm = new QFormLayout(png);
  auto* imageLayout = Named(new QComboBox, "Layout");
  imageLayout->addItems({QStringLiteral("Planes: sprite and mask side by side"),
                         QStringLiteral("Alpha: the sprite as it appears")});
  imageLayout->setCurrentIndex(int(choice.Png.Layout));
  auto* columns = Named(Spin(0, 128, choice.Png.Sheet.Columns), "FramesPerRow");
  columns->setSpecialValueText(QStringLiteral("all in one row"));
  auto* spacing = Named(Spin(0, MaxSheetSpacing, choice.Png.Sheet.Spacing), "Spacing");
  auto* perFrame = Named(Check(QStringLiteral("One file per frame"), choice.Png.OneFilePerFrame), "OneFilePerFrame");
  const TColorField ink = ColorField(choice.Png.Ink, QStringLiteral("Ink"), "PngInk");
  ink.Text->setToolTip(QStringLiteral("The colour of set pixels in the alpha layout."));
  pngForm->addRow(QStringLiteral("Layout:"), imageLayout);
  pngForm->addRow(QStringLiteral("Frames per row:"), columns);
  pngForm->addRow(QStringLiteral("Spacing:"), spacing);
  pngForm->addRow(perFrame);
  pngForm->addRow(QStringLiteral("Ink:"), ink.Row);
  pages->addWidget(png);

  auto* gif = new QWidget;
  auto* gifForm = new QFormLayout(gif);
  auto* delay = Named(Spin(1, 1000, choice.Gif.DelayCentiseconds), "Delay");
  delay->setSuffix(QStringLiteral(" / 100 s"));
  auto* scale = Named(Spin(1, MaxGifScale, choice.Gif.Scale), "Scale");
  scale->setSuffix(QStringLiteral("x"));
  const TColorField background = ColorField(choice.Gif.Background, QStringLiteral("Background"), "GifBackground");
  const TColorField gifInk = ColorField(choice.Gif.Ink, QStringLiteral("Ink"), "GifInk");
  gifForm->addRow(QStringLiteral("Delay:"), delay);
  gifForm->addRow(QStringLiteral("Scale:"), scale);
  gifForm->addRow(QStringLiteral("Background:"), background.Row);
  gifForm->addRow(QStringLiteral("Ink:"), gifInk.Row);
  pages->addWidget(gif);

  // The preview: the image on a checkerboard, as large as whole pixels fit in the box.
  auto* previewGroup = new QGroupBox(QStringLiteral("Preview"));
  auto* previewLayout = new QVBoxLayout(previewGroup);
  auto* area = new QWidget;
  area->setFixedSize(PreviewBox);
  auto* areaLayout = new QVBoxLayout(area);
  areaLayout->setContentsMargins(0, 0, 0, 0);
  auto* picture = Named(new QLabel, "ImagePreview");
  picture->setAutoFillBackground(true);
  QPalette checker = picture->palette();
  checker.setBrush(QPalette::Window, Checker());
  picture->setPalette(checker);
  areaLayout->addWidget(picture, 0, Qt::AlignCenter);
  auto* caption = Named(new QLabel, "ImagePreviewCaption");
  caption->setWordWrap(true);
  caption->setFixedWidth(PreviewBox.width());
  previewLayout->addWidget(area);
  previewLayout->addWidget(caption);
  previewLayout->addStretch();
  sides->addWidget(previewGroup);

  auto read = [&] {
    TImageExportChoice c = choice;
    c.Format = TImageFormat(format->currentIndex());
    c.Png.Layout = TImageLayout(imageLayout->currentIndex());
    c.Png.Sheet.Columns = columns->value();
    c.Png.Sheet.Spacing = spacing->value();
    c.Png.OneFilePerFrame = perFrame->isChecked();
    c.Png.Ink = FieldColor(ink);
    c.Gif.DelayCentiseconds = delay->value();
    c.Gif.Scale = scale->value();
    c.Gif.Background = FieldColor(background);
    c.Gif.Ink = FieldColor(gifInk);
    return c;
  };
  auto update = [&] {
    const TImageExportChoice now = read();
    pages->setCurrentIndex(int(now.Format));
    // The ink colours only the alpha layout; a file per frame has no rows and no spacing.
    EnableRow(pngForm, ink.Row, now.Png.Layout == TImageLayout::Alpha);
    EnableRow(pngForm, columns, !now.Png.OneFilePerFrame);
    EnableRow(pngForm, spacing, !now.Png.OneFilePerFrame);
    const TImagePreview shown = preview(now);
    const QImage fitted = FitPreview(shown.Image, PreviewBox);
    picture->setPixmap(QPixmap::fromImage(fitted));
    picture->setFixedSize(fitted.size());
    picture->setVisible(!fitted.isNull());
    caption->setText(shown.Caption);
  };
  update();
  for (QComboBox* list : {format, imageLayout})
    QObject::connect(list, &QComboBox::currentIndexChanged, &dialog, update);
  for (QSpinBox* spin : {columns, spacing, delay, scale}) QObject::connect(spin, &QSpinBox::valueChanged, &dialog, update);
  QObject::connect(perFrame, &QCheckBox::toggled, &dialog, update);
  for (const TColorField& field : {ink, background, gifInk})
    QObject::connect(field.Text, &QLineEdit::textChanged, &dialog, update);

  if (!Run(dialog, layout)) return false;
  choice = read();
  return true;
}

bool RunImageImportDialog(QWidget* parent, TPngImportOptions& options) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Import image..."));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  auto* imageLayout = new QComboBox;
  imageLayout->addItems({QStringLiteral("Planes: sprite and mask side by side"),
                         QStringLiteral("Alpha: transparency is the mask")});
  imageLayout->setCurrentIndex(int(options.Layout));
  auto* cellWidth = Spin(0, 4096, options.CellWidth);
  cellWidth->setSpecialValueText(QStringLiteral("the whole image"));
  auto* cellHeight = Spin(0, 4096, options.CellHeight);
  cellHeight->setSpecialValueText(QStringLiteral("the whole image"));
  auto* spacing = Spin(0, 64, options.Spacing);
  auto* dark = Check(QStringLiteral("Dark pixels are the ink"), options.DarkInk);
  form->addRow(QStringLiteral("Layout:"), imageLayout);
  form->addRow(QStringLiteral("Cell width:"), cellWidth);
  form->addRow(QStringLiteral("Cell height:"), cellHeight);
  form->addRow(QStringLiteral("Spacing:"), spacing);
  form->addRow(dark);
  if (!Run(dialog, layout)) return false;
  options.Layout = TImageLayout(imageLayout->currentIndex());
  options.CellWidth = cellWidth->value();
  options.CellHeight = cellHeight->value();
  options.Spacing = spacing->value();
  options.DarkInk = dark->isChecked();
  return true;
}

TDialogs::TTagAnswer RunTagDialog(QWidget* parent, TTag& tag, bool existing, int frameCount) {
  QDialog dialog(parent);
  dialog.setObjectName("TagDialog");
  dialog.setWindowTitle(existing ? QStringLiteral("Tag") : QStringLiteral("New tag"));
  auto* form = new QFormLayout(&dialog);
  auto* name = new QLineEdit(QString::fromStdString(tag.Name));
  name->setObjectName("EditTagName");
  name->setMaxLength(MaxTagName);
  name->setToolTip(QStringLiteral("1 to 32 letters, digits or _, not starting with a digit; unique in the project"));
  auto* first = Named(Spin(1, frameCount, tag.First + 1), "SpinEditTagFirst");
  auto* last = Named(Spin(1, frameCount, tag.Last + 1), "SpinEditTagLast");
  auto* direction = new QComboBox;
  direction->setObjectName("CbTagDirection");
  direction->addItems({QStringLiteral("Forward"), QStringLiteral("Reverse"), QStringLiteral("Ping-pong")});
  direction->setCurrentIndex(int(tag.Direction));
  form->addRow(QStringLiteral("Name:"), name);
  form->addRow(QStringLiteral("First frame:"), first);
  form->addRow(QStringLiteral("Last frame:"), last);
  form->addRow(QStringLiteral("Direction:"), direction);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  bool remove = false;
  if (existing) {
    QPushButton* removeButton = buttons->addButton(QStringLiteral("&Remove"), QDialogButtonBox::DestructiveRole);
    QObject::connect(removeButton, &QPushButton::clicked, &dialog, [&] {
      remove = true;
      dialog.accept();
    });
  }
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return TDialogs::TTagAnswer::Cancel;
  if (remove) return TDialogs::TTagAnswer::Remove;
  tag.Name = name->text().toStdString();
  tag.First = std::min(first->value(), last->value()) - 1;
  tag.Last = std::max(first->value(), last->value()) - 1;
  tag.Direction = TTagDirection(std::max(0, direction->currentIndex()));
  return TDialogs::TTagAnswer::Ok;
}
