#include "menus/selection_commands.h"

#include <QImage>
#include <algorithm>

#include "commands/commands.h"
#include "editing/crop.h"
#include "editing/rgba_clip.h"
#include "files/dialogs.h"
#include "history/area_step.h"
#include "session/editor_session.h"

TSelectionCommands::TSelectionCommands(TEditorSession& session, TDialogs& dialogs, TCommands& commands)
    : QObject(&commands), FSession(session), FDialogs(dialogs) {
  setObjectName("SelectionCommands");
  commands.Bind(THandler::MiSelectAllClick, [this](QObject* sender) { MiSelectAllClick(sender); });
  commands.Bind(THandler::MiDeselectClick, [this](QObject* sender) { MiDeselectClick(sender); });
  commands.Bind(THandler::MiCropClick, [this](QObject* sender) { MiCropClick(sender); });
  commands.Bind(THandler::MiTrimClick, [this](QObject* sender) { MiTrimClick(sender); });
  commands.Bind(THandler::MiPasteImageClick, [this](QObject* sender) { MiPasteImageClick(sender); });
}

void TSelectionCommands::MiSelectAllClick(QObject*) {
  const TDocumentSettings& s = FSession.Settings();
  FSession.Select({0, 0, s.Width, s.Height});
}

void TSelectionCommands::MiDeselectClick(QObject*) { FSession.Deselect(); }

void TSelectionCommands::Crop(const char* text, TCellRect rect) {
  const TDocumentSettings& s = FSession.Settings();
  const int bits = BitsPerByte(s.Format.ByteMode);
  const int width = std::min((rect.Width + bits - 1) / bits * bits, MaxSide);
  if (rect.X == 0 && rect.Y == 0 && width == s.Width && rect.Height == s.Height) return;
  FSession.Execute(MakeCropStep(text, rect), std::nullopt);
}

void TSelectionCommands::MiCropClick(QObject*) {
  if (const std::optional<TCellRect> selected = FSession.Selection()) Crop("Crop to selection", *selected);
}

void TSelectionCommands::MiTrimClick(QObject*) {
  const std::optional<TCellRect> rect = TrimRect(FSession.Document());
  if (!rect) {
    FDialogs.ShowInformation(QStringLiteral("Nothing to trim: no frame has a set sprite pixel or a clear mask pixel."),
                             QStringLiteral("Trim"));
    return;
  }
  Crop("Trim", *rect);
}

// The image's pixels read as Import image reads them, floating at the selection's top left (or
// the plane's) for the select tool to move and put down. An image larger than the sprite area
// is cut to it, and the user is told.
void TSelectionCommands::MiPasteImageClick(QObject*) {
  const std::optional<QImage> pasted = FDialogs.ClipboardImage();
  if (!pasted || pasted->isNull()) {
    FDialogs.ShowError(QStringLiteral("The clipboard holds no image."), QStringLiteral("Paste image"));
    return;
  }
  const TDocumentSettings& s = FSession.Settings();
  const std::optional<TCellRect>& selected = FSession.Selection();
  const int x = selected ? selected->X : 0, y = selected ? selected->Y : 0;
  // Cut to the sprite's size: the floating pixels may lie partly outside until they are moved.
  const int width = std::min(pasted->width(), s.Width), height = std::min(pasted->height(), s.Height);
  const QImage image = pasted->copy(0, 0, width, height).convertToFormat(QImage::Format_RGBA8888);
  TFloating floating;
  floating.Pixels = ClipFromRgba(image.constBits(), width, height, std::size_t(image.bytesPerLine()), s.Format.Masked);
  floating.Planes = s.Format.Masked ? TRegionPlanes::Both : TRegionPlanes::Sprite;
  floating.X = x;
  floating.Y = y;
  floating.Text = "Paste image";
  FSession.SetTool(dtSelect);
  FSession.Float(std::move(floating));
  if (width < pasted->width() || height < pasted->height())
    FDialogs.ShowInformation(QStringLiteral("The image is %1 x %2 pixels, larger than the sprite: only its top-left "
                                            "%3 x %4 were pasted.")
                                 .arg(pasted->width())
                                 .arg(pasted->height())
                                 .arg(width)
                                 .arg(height),
                             QStringLiteral("Paste image"));
}
