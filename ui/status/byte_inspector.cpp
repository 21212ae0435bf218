#include "status/byte_inspector.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "exchange/pixel_location.h"
#include "session/editor_session.h"

// "byte 37 of 96 ($25): $A5 %10100101, bit 3": the offset in decimal and in hex, the value
// in hex and in binary. The hex offset has as many digits as the block's last offset needs,
// at least two, as the value has: "$01" in a block of 96 bytes, "$0001" in one of 19,200.
QString ByteInfoText(const TPixelLocation& location, std::uint8_t value) {
  const int digits = std::max(2, int(QString::number(std::max(location.BlockSize - 1, 0), 16).size()));
  const QString offsetHex = QStringLiteral("%1").arg(location.Offset, digits, 16, QLatin1Char('0')).toUpper();
  const QString valueHex = QStringLiteral("%1").arg(unsigned(value), 2, 16, QLatin1Char('0')).toUpper();
  const QString valueBinary = QStringLiteral("%1").arg(unsigned(value), 8, 2, QLatin1Char('0'));
  return QStringLiteral("byte ") + QString::number(location.Offset) + QStringLiteral(" of ") +
         QString::number(location.BlockSize) + QStringLiteral(" ($") + offsetHex + QStringLiteral("): $") + valueHex +
         QStringLiteral(" %") + valueBinary + QStringLiteral(", bit ") + QString::number(location.Bit);
}

TByteInspector::TByteInspector(TEditorSession& session, QStatusBar* bar)
    : QObject(bar), FSession(session), LblByteInfo(new QLabel(bar)) {
  setObjectName("ByteInspector");
  bar->setObjectName("StatusBar");
  bar->setSizeGripEnabled(false);
  LblByteInfo->setObjectName("LblByteInfo");
  LblByteInfo->setProperty("Tag", 0);
  LblByteInfo->setToolTip(
      tr("Where the pixel under the pointer lands in the current frame's block of the raw "
         "export: the byte's offset and the block's size, the byte's value, and the pixel's "
         "bit (7 = $80 ... 0 = $01)."));
  bar->addWidget(LblByteInfo, 1);
  connect(&session, &TEditorSession::DocumentChanged, this, &TByteInspector::UpdateByteInfo);
}

void TByteInspector::InspectCell(bool onMask, int x, int y) {
  FInspectOnMask = onMask;
  FInspectX = x;
  FInspectY = y;
  UpdateByteInfo();
}

void TByteInspector::UpdateByteInfo() {
  const TDocumentSettings& s = FSession.Settings();
  const std::optional<TPixelLocation> location =
      LocatePixel(s.Format, s.Width, s.Height, FInspectOnMask, FInspectX, FInspectY);
  QString text;
  if (location && ValidFrame(s.CurrentFrame))
    text = ByteInfoText(*location,
                        PixelByte(FSession.Document().Store, s.Format, s.CurrentFrame, FInspectOnMask, FInspectX, FInspectY));
  if (text != LblByteInfo->text()) LblByteInfo->setText(text);
}
