#include "settings/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <string>

#include "canvas/zoom_levels.h"
#include "editing/preview_frame.h"

namespace {

// Each read takes the value only when it is there, of its type and in its range.
class TReader {
 public:
  explicit TReader(const QSettings& settings) : FSettings(settings) {}

  int Int(const char* key, int min, int max, int fallback) const {
    bool ok = false;
    const QVariant value = FSettings.value(QLatin1String(key));
    const qlonglong number = value.toLongLong(&ok);
    return ok && number >= min && number <= max ? int(number) : fallback;
  }
  bool Bool(const char* key, bool fallback) const {
    const QString text = FSettings.value(QLatin1String(key)).toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return fallback;
  }
  std::uint32_t Colour(const char* key, std::uint32_t fallback) const {
    bool ok = false;
    const uint value = FSettings.value(QLatin1String(key)).toString().toUInt(&ok, 16);
    return ok && value <= 0xFFFFFFu ? value : fallback;
  }
  QString String(const char* key, qsizetype maxLength) const {
    const QVariant value = FSettings.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString) return {};
    const QString text = value.toString();
    return text.size() <= maxLength ? text : QString();
  }
  QByteArray Bytes(const char* key) const {
    const QVariant value = FSettings.value(QLatin1String(key));
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
  }
  QStringList List(const char* key) const {
    const QVariant value = FSettings.value(QLatin1String(key));
    if (value.typeId() == QMetaType::QString) return {value.toString()};
    return value.typeId() == QMetaType::QStringList ? value.toStringList() : QStringList();
  }

 private:
  const QSettings& FSettings;
};

QString Hex(std::uint32_t colour) { return QStringLiteral("%1").arg(colour, 6, 16, QLatin1Char('0')); }

const char* const FolderKeys[FileKindCount] = {"folders/project", "folders/data", "folders/source", "folders/image"};

void ReadView(const TReader& r, TViewState& view) {
  view.Zoom = r.Int("view/zoom", SmallestFitZoom, ZoomLevels.back(), view.Zoom);
  view.Grid.Shown = r.Bool("view/grid", view.Grid.Shown);
  view.Grid.X = r.Int("view/gridX", 2, 16, view.Grid.X);
  view.Grid.Y = r.Int("view/gridY", 2, 16, view.Grid.Y);
  view.OnionSkin = r.Bool("view/onionSkin", view.OnionSkin);
  view.Mirror = TMirrorMode(r.Int("view/mirror", mmNone, mmBoth, view.Mirror));
  view.Tool = TDrawTool(r.Int("view/tool", dtPencil, dtSelect, view.Tool));
}

void ReadPreview(const TReader& r, TPreviewOptions& preview) {
  preview.Fps = r.Int("preview/fps", 1, 50, preview.Fps);
  preview.Mode = TPlayMode(r.Int("preview/mode", pmLoop, pmBackAndForth, preview.Mode));
  preview.Scale = r.Int("preview/scale", 0, PreviewMaxScale, preview.Scale);
  preview.Background = TPreviewBackground(r.Int("preview/background", pbBlack, pbChecker, preview.Background));
}

void ReadFiles(const TReader& r, TFileMemory& files) {
  TSourceOptions& source = files.Source;
  const std::string dialect = r.String("source/dialect", 16).toStdString();
  if (const auto known = DialectByName(dialect)) source.Dialect = *known;
  source.Label = r.String("source/label", 256).toStdString();
  source.ValuesPerLine = r.Int("source/valuesPerLine", 1, 256, source.ValuesPerLine);
  source.Base = TNumberBase(r.Int("source/base", int(TNumberBase::Hex), int(TNumberBase::Binary), int(source.Base)));
  source.HeaderComment = r.Bool("source/headerComment", source.HeaderComment);
  source.FrameComments = r.Bool("source/frameComments", source.FrameComments);
  source.FrameLabels = r.Bool("source/frameLabels", source.FrameLabels);
  source.BasicFirstLine = r.Int("source/basicFirstLine", 0, 63999, source.BasicFirstLine);
  source.BasicStep = r.Int("source/basicStep", 1, 1000, source.BasicStep);

  TImageExportChoice& out = files.ImageExport;
  const QString format = r.String("imageExport/format", 8);
  if (format == QLatin1String("gif")) out.Format = TImageFormat::Gif;
  if (format == QLatin1String("png")) out.Format = TImageFormat::Png;
  out.Png.Layout = TImageLayout(r.Int("imageExport/layout", 0, 1, int(out.Png.Layout)));
  out.Png.Sheet.Columns = r.Int("imageExport/columns", 0, 128, out.Png.Sheet.Columns);
  out.Png.Sheet.Spacing = r.Int("imageExport/spacing", 0, MaxSheetSpacing, out.Png.Sheet.Spacing);
  out.Png.OneFilePerFrame = r.Bool("imageExport/oneFilePerFrame", out.Png.OneFilePerFrame);
  out.Png.Ink = r.Colour("imageExport/ink", out.Png.Ink);
  out.Gif.DelayCentiseconds = r.Int("imageExport/gifDelay", 1, 1000, out.Gif.DelayCentiseconds);
  out.Gif.Scale = r.Int("imageExport/gifScale", 1, MaxGifScale, out.Gif.Scale);
  out.Gif.Background = r.Colour("imageExport/gifBackground", out.Gif.Background);
  out.Gif.Ink = r.Colour("imageExport/gifInk", out.Gif.Ink);

  TPngImportOptions& in = files.ImageImport;
  in.Layout = TImageLayout(r.Int("imageImport/layout", 0, 1, int(in.Layout)));
  in.CellWidth = r.Int("imageImport/cellWidth", 0, 4096, in.CellWidth);
  in.CellHeight = r.Int("imageImport/cellHeight", 0, 4096, in.CellHeight);
  in.Spacing = r.Int("imageImport/spacing", 0, MaxSheetSpacing, in.Spacing);
  in.DarkInk = r.Bool("imageImport/darkInk", in.DarkInk);

  // A folder that is gone leaves its dialog where it would start without one.
  for (std::size_t kind = 0; kind < FileKindCount; ++kind) {
    const QString folder = r.String(FolderKeys[kind], 4096);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) files.Folders[kind] = folder;
  }
  files.Recent = r.List("recent/files");
}

}  // namespace

QString DefaultSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.ini");
}

TRememberedSettings ReadSettingsFile(const QString& path) {
  TRememberedSettings remembered;
  if (!QFileInfo(path).isFile()) return remembered;
  const QSettings settings(path, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return remembered;
  const TReader r(settings);
  const QVariant version = settings.value("version");
  if (r.Int("version", 1, 1, 0) != 1) {
    remembered.Foreign = version.isValid();
    return remembered;
  }
  remembered.FirstStart = false;
  remembered.Geometry = r.Bytes("window/geometry");
  remembered.DockState = r.Bytes("window/docks");
  ReadView(r, remembered.View);
  ReadPreview(r, remembered.Preview);
  ReadFiles(r, remembered.Files);
  return remembered;
}

bool WriteSettingsFile(const QString& path, const TRememberedSettings& remembered) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSettings s(path, QSettings::IniFormat);
  s.clear();
  s.setValue("version", 1);
  s.setValue("window/geometry", remembered.Geometry);
  s.setValue("window/docks", remembered.DockState);

  const TViewState& view = remembered.View;
  s.setValue("view/zoom", view.Zoom);
  s.setValue("view/grid", view.Grid.Shown);
  s.setValue("view/gridX", view.Grid.X);
  s.setValue("view/gridY", view.Grid.Y);
  s.setValue("view/onionSkin", view.OnionSkin);
  s.setValue("view/mirror", int(view.Mirror));
  s.setValue("view/tool", int(view.Tool));

  const TPreviewOptions& preview = remembered.Preview;
  s.setValue("preview/fps", preview.Fps);
  s.setValue("preview/mode", int(preview.Mode));
  s.setValue("preview/scale", preview.Scale);
  s.setValue("preview/background", int(preview.Background));

  const TFileMemory& files = remembered.Files;
  const TSourceOptions& source = files.Source;
  s.setValue("source/dialect", QString::fromLatin1(DialectName(source.Dialect)));
  s.setValue("source/label", QString::fromStdString(source.Label));
  s.setValue("source/valuesPerLine", source.ValuesPerLine);
  s.setValue("source/base", int(source.Base));
  s.setValue("source/headerComment", source.HeaderComment);
  s.setValue("source/frameComments", source.FrameComments);
  s.setValue("source/frameLabels", source.FrameLabels);
  s.setValue("source/basicFirstLine", source.BasicFirstLine);
  s.setValue("source/basicStep", source.BasicStep);

  const TImageExportChoice& out = files.ImageExport;
  s.setValue("imageExport/format", out.Format == TImageFormat::Gif ? QStringLiteral("gif") : QStringLiteral("png"));
  s.setValue("imageExport/layout", int(out.Png.Layout));
  s.setValue("imageExport/columns", out.Png.Sheet.Columns);
  s.setValue("imageExport/spacing", out.Png.Sheet.Spacing);
  s.setValue("imageExport/oneFilePerFrame", out.Png.OneFilePerFrame);
  s.setValue("imageExport/ink", Hex(out.Png.Ink));
  s.setValue("imageExport/gifDelay", out.Gif.DelayCentiseconds);
  s.setValue("imageExport/gifScale", out.Gif.Scale);
  s.setValue("imageExport/gifBackground", Hex(out.Gif.Background));
  s.setValue("imageExport/gifInk", Hex(out.Gif.Ink));

  const TPngImportOptions& in = files.ImageImport;
  s.setValue("imageImport/layout", int(in.Layout));
  s.setValue("imageImport/cellWidth", in.CellWidth);
  s.setValue("imageImport/cellHeight", in.CellHeight);
  s.setValue("imageImport/spacing", in.Spacing);
  s.setValue("imageImport/darkInk", in.DarkInk);

  for (std::size_t kind = 0; kind < FileKindCount; ++kind) s.setValue(FolderKeys[kind], files.Folders[kind]);
  s.setValue("recent/files", files.Recent);
  s.sync();
  if (s.status() == QSettings::NoError) return true;
  qWarning("Deduzu Sprite Editor: the settings could not be written to %s", qPrintable(path));
  return false;
}
