#include "tools/pictograms.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// A black pictogram on 16 x 16 pixels, drawn at twice that for sharp edges on dense screens.
QIcon PictogramIcon(TPictogram kind) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(2, 2);
  const QColor ink(0x20, 0x20, 0x20);
  p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  switch (kind) {
    case pgPencil: {
      QPainterPath body;  // a pencil lying from the bottom left to the top right
      body.moveTo(2, 14);
      body.lineTo(3.5, 9.5);
      body.lineTo(11, 2);
      body.lineTo(14, 5);
      body.lineTo(6.5, 12.5);
      body.closeSubpath();
      p.drawPath(body);
      p.drawLine(QPointF(3.5, 9.5), QPointF(6.5, 12.5));
      p.setBrush(ink);
      p.drawPolygon(QPolygonF({QPointF(2, 14), QPointF(2.8, 11.6), QPointF(4.4, 13.2)}));
      break;
    }
    case pgLine:
      p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
      p.setBrush(ink);
      p.drawRect(QRectF(1.5, 12, 2.5, 2.5));
      p.drawRect(QRectF(12, 1.5, 2.5, 2.5));
      break;
    case pgRectangle:
      p.drawRect(QRectF(2.5, 3.5, 11, 9));
      break;
    case pgFilledRectangle:
      p.setBrush(ink);
      p.drawRect(QRectF(2.5, 3.5, 11, 9));
      break;
    case pgEllipse:
      p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
      break;
    case pgFilledEllipse:
      p.setBrush(ink);
      p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
      break;
    case pgSelect: {
      // A dashed rectangle: the marching outline of a selection.
      QPen dashed(ink, 1.5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
      dashed.setDashPattern({2, 1.5});
      p.setPen(dashed);
      p.drawRect(QRectF(2.5, 2.5, 11, 11));
      break;
    }
    case pgFill: {
      // A tipped bucket pouring a drop.
      p.save();
      p.translate(7, 8);
      p.rotate(-35);
      p.drawRect(QRectF(-4, -4, 8, 8));
      p.restore();
      p.setBrush(ink);
      QPainterPath drop;
      drop.moveTo(13, 8);
      drop.cubicTo(15.5, 11.5, 15.5, 14, 13, 14);
      drop.cubicTo(10.5, 14, 10.5, 11.5, 13, 8);
      p.drawPath(drop);
      break;
    }
    case pgMirrorLeftRight:
    case pgMirrorTopBottom: {
      if (kind == pgMirrorTopBottom) {  // the same picture turned a quarter
        p.translate(16, 0);
        p.rotate(90);
      }
      p.setBrush(ink);
      p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(6, 13), QPointF(1.5, 8)}));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(QPolygonF({QPointF(10, 3), QPointF(10, 13), QPointF(14.5, 8)}));
      p.setPen(QPen(ink, 1, Qt::DashLine));
      p.drawLine(QPointF(8, 1), QPointF(8, 15));
      break;
    }
    case pgOnionSkin: {
      // The frame before, dimmed, behind the frame shown.
      p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1.5, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
      p.drawRect(QRectF(1.5, 1.5, 9, 9));
      p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 5.5, 9, 9));
      break;
    }
    case pgPreview: {
      // A screen playing: a frame with the play triangle in it.
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      p.setBrush(ink);
      p.drawPolygon(QPolygonF({QPointF(6, 5.5), QPointF(6, 10.5), QPointF(10.5, 8)}));
      break;
    }
  }
  p.end();
  pixmap.setDevicePixelRatio(2);
  return QIcon(pixmap);
}
