#pragma once
// The tool bar's pictograms, drawn rather than loaded.

#include <QIcon>

enum TPictogram {
  pgPencil,
  pgLine,
  pgRectangle,
  pgFilledRectangle,
  pgEllipse,
  pgFilledEllipse,
  pgFill,
  pgSelect,
  pgMirrorLeftRight,
  pgMirrorTopBottom,
  pgOnionSkin,
  pgPreview
};

QIcon PictogramIcon(TPictogram kind);
