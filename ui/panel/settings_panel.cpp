#include "panel/settings_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "document/data_format.h"
#include "exchange/raw_layout.h"
#include "history/document_change.h"
#include "history/settings_step.h"
#include "session/editor_session.h"
#include "widgets/named.h"
#include "widgets/panel.h"
#include "widgets/radio_group.h"

TSettingsPanel::TSettingsPanel(TEditorSession& session, QWidget* parent) : QObject(parent), FSession(session) {
  setObjectName("SettingsPanel");
  Build();
  Connect();
  connect(&session, &TEditorSession::DocumentChanged, this, &TSettingsPanel::DocumentChanged);
  connect(&session, &TEditorSession::ViewChanged, this, [this](TViewAspect aspect) {
    if (aspect == TViewAspect::Grid) ShowGrid();
  });
  ShowSettings();
  ShowGrid();
}

QWidget* TSettingsPanel::Widget() const { return PanelSettings; }

// --- building ---

// The panel is made on its own and placed in the window afterwards: its controls take their
// natural sizes in the application's font, as the fixed places expect.
void TSettingsPanel::Build() {
  PanelSettings = Named(new TPanel(TPanel::bvRightEdge), "PanelSettings");
  QPalette white = PanelSettings->palette();
  white.setColor(QPalette::Window, Qt::white);
  PanelSettings->setPalette(white);
  PanelSettings->setFixedWidth(281);
  PanelSettings->setMinimumHeight(450);

  RadioGroupMode = Named(new TRadioGroup(tr("Byte mode:"),
                                         {QString::fromUtf8(ByteModeItems[0]), QString::fromUtf8(ByteModeItems[1])},
                                         PanelSettings),
                         "RadioGroupMode", 0);
  RadioGroupMode->SetItemIndex(0);
  RadioGroupMode->setGeometry(8, 8, 261, 65);
  BuildSizeAndGrid();
  BuildFormatGroup();
  BuildPositionReadout();
}

// The frame panel is docked to the bottom, inside the two-pixel bevel on the right, with
// the frame command buttons right above it.
void TSettingsPanel::DockAtBottom(QWidget* commands, QWidget* frames) {
  commands->setParent(PanelSettings);
  frames->setParent(PanelSettings);
  auto* dock = new QVBoxLayout(PanelSettings);
  dock->setContentsMargins(0, 0, 2, 0);
  dock->setSpacing(0);
  dock->addStretch(1);
  dock->addWidget(commands, 0, Qt::AlignRight);
  dock->addWidget(frames);
}

std::vector<QWidget*> TSettingsPanel::TabChain() const {
  return {RadioGroupMode, SpinEditWidth,     SpinEditHeight, CheckBoxGrid,    SpinEditGridX,
          SpinEditGridY,  CbSpriteAlignment, CheckBoxMasked, CbMaskAlignment, CbAttrMask};
}

void TSettingsPanel::BuildSizeAndGrid() {
  GroupBoxSize = Named(new QGroupBox(tr("Sprite size:"), PanelSettings), "GroupBoxSize");
  GroupBoxSize->setGeometry(8, 79, 120, 82);
  LblWidth = MakeLabel(GroupBoxSize, "LblWidth", tr("Width:"), 12, 25, 49, 13);
  SpinEditWidth = MakeSpinEdit(GroupBoxSize, "SpinEditWidth", 1, 54, 21, 6, MaxSide, 12);
  SpinEditWidth->setSingleStep(6);
  LblHeight = MakeLabel(GroupBoxSize, "LblHeight", tr("Height:"), 12, 53, 49, 13);
  SpinEditHeight = MakeSpinEdit(GroupBoxSize, "SpinEditHeight", 2, 54, 49, 1, MaxSide, 24);

  // The grid check box lies over the group box's title place.
  GroupBoxGrid = Named(new QGroupBox(QStringLiteral(" "), PanelSettings), "GroupBoxGrid");
  GroupBoxGrid->setGeometry(148, 79, 120, 82);
  CheckBoxGrid = MakeCheckBox(PanelSettings, "CheckBoxGrid", 4, tr("&Grid"), 155, 79, 41, 17, false);
  CheckBoxGrid->setBackgroundRole(QPalette::Window);  // hides the group box frame behind it
  CheckBoxGrid->setAutoFillBackground(true);
  LblGridX = MakeLabel(GroupBoxGrid, "LblGridX", tr("X:"), 12, 25);
  SpinEditGridX = MakeSpinEdit(GroupBoxGrid, "SpinEditGridX", 5, 34, 21, 2, 16, 6);
  LblGridY = MakeLabel(GroupBoxGrid, "LblGridY", tr("Y:"), 12, 53);
  SpinEditGridY = MakeSpinEdit(GroupBoxGrid, "SpinEditGridY", 6, 34, 49, 2, 16, 6);
}

void TSettingsPanel::BuildFormatGroup() {
  GroupBoxFormat = Named(new QGroupBox(tr("Data format:"), PanelSettings), "GroupBoxFormat");
  GroupBoxFormat->setGeometry(8, 167, 261, 174);
  LblSpriteAlignment = MakeLabel(GroupBoxFormat, "LblSpriteAlignment", tr("Sprite data order sequence:"), 12, 20);
  CbSpriteAlignment = MakeDropDown(GroupBoxFormat, "CbSpriteAlignment", DataOrderItems, 12, 40, 237);
  CheckBoxMasked = MakeCheckBox(GroupBoxFormat, "CheckBoxMasked", 3, tr("Masked sprite"), 12, 69, 81, 17, true);
  CbMaskAlignment = MakeDropDown(GroupBoxFormat, "CbMaskAlignment", MaskArrangementItems, 12, 92, 237);
  LblAttrMask = MakeLabel(GroupBoxFormat, "LblAttrMask", tr("Mask for attributes:"), 12, 124);
  CbAttrMask = MakeDropDown(GroupBoxFormat, "CbAttrMask", AttrChoiceItems, 117, 121, 132);
  LblBinDataSize = MakeLabel(GroupBoxFormat, "LblBinDataSize", tr("Binary data size:"), 12, 151);
  // Wide enough for the largest size, "2457600 bytes".
  LblBinDataSizeVal = MakeLabel(GroupBoxFormat, "LblBinDataSizeVal", tr("0 bytes"), 117, 151, 132);
}

// Until the pointer has been over the canvas it names no cell, as when it has left.
void TSettingsPanel::BuildPositionReadout() {
  LblPosIn = MakeLabel(PanelSettings, "LblPosIn", tr("Position in"), 8, 350, 55, 13);
  LblPos = MakeLabel(PanelSettings, "LblPos", tr("Mask:"), 64, 350, 36, 13);
  // Room for three digits each.
  LblPosX = MakeLabel(PanelSettings, "LblPosX", tr("X=00"), 100, 350, 46);
  LblPosY = MakeLabel(PanelSettings, "LblPosY", tr("Y=00"), 146, 350, 46);
  ShowPosition(false, -1, -1);
}

void TSettingsPanel::Connect() {
  connect(RadioGroupMode, &TRadioGroup::ItemIndexChanged, this, [this] { ValueChange(RadioGroupMode); });
  for (TSpinEdit* spin : {SpinEditWidth, SpinEditHeight, SpinEditGridX, SpinEditGridY})
    connect(spin, &QSpinBox::valueChanged, this, [this, spin] { ValueChange(spin); });
  for (QCheckBox* box : {CheckBoxMasked, CheckBoxGrid})
    connect(box, &QCheckBox::toggled, this, [this, box] { ValueChange(box); });
  for (QComboBox* list : {CbSpriteAlignment, CbMaskAlignment, CbAttrMask})
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] { CbFormatChange(list); });
  auto keyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) { SpinEditKeyDown(sender, key, shift); };
  auto keyUp = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) { SpinEditKeyUp(sender, key, shift); };
  for (TSpinEdit* spin : {SpinEditWidth, SpinEditHeight, SpinEditGridX, SpinEditGridY})
    spin->SetKeyHandlers(keyDown, keyUp);
}

// --- what the user changes ---

// Byte mode, width, height and masking belong to the document; the grid does not.
void TSettingsPanel::ValueChange(QObject* Sender) {
  if (Sender == CheckBoxGrid || Sender == SpinEditGridX || Sender == SpinEditGridY)
    FSession.SetGrid({CheckBoxGrid->isChecked(), SpinEditGridX->value(), SpinEditGridY->value()});
  else if (Sender == RadioGroupMode || Sender == SpinEditWidth || Sender == SpinEditHeight || Sender == CheckBoxMasked)
    RecordSettings(Sender);
}

// The order sequence, the mask arrangement and the attribute bits are kept in the project file
// too, so choosing another item is a step like any other setting.
void TSettingsPanel::CbFormatChange(QObject* Sender) {
  if (Sender == CbSpriteAlignment || Sender == CbMaskAlignment || Sender == CbAttrMask) RecordSettings(Sender);
}

// A width off the byte mode's bytes is brought down to them, as Normalized brings it.
void TSettingsPanel::RecordSettings(QObject* Sender) {
  const TDocumentSettings before = FSession.Settings();
  TDocumentSettings after = before;
  const char* text = "";
  if (Sender == RadioGroupMode) {
    after.Format.ByteMode = RadioGroupMode->ItemIndex() == bmClassic8 ? bmClassic8 : bm6BitReversed;
    text = "Change byte mode";
  } else if (Sender == SpinEditWidth) {
    after.Width = SpinEditWidth->value();
    text = "Change width";
  } else if (Sender == SpinEditHeight) {
    after.Height = SpinEditHeight->value();
    text = "Change height";
  } else if (Sender == CheckBoxMasked) {
    after.Format.Masked = CheckBoxMasked->isChecked();
    text = "Change masking";
  } else if (Sender == CbSpriteAlignment) {
    after.Format.Order = TDataOrder(CbSpriteAlignment->currentIndex());
    text = "Change order sequence";
  } else if (Sender == CbMaskAlignment) {
    after.Format.Arrangement = TMaskArrangement(CbMaskAlignment->currentIndex());
    text = "Change mask arrangement";
  } else if (Sender == CbAttrMask) {
    after.Format.AttrChoice = CbAttrMask->currentIndex();
    text = "Change attribute bits";
  }
  after = Normalized(after);
  if (after == before) {
    ShowSettings();
    return;
  }
  FSession.Execute(MakeSettingsStep(text, before, after));
}

void TSettingsPanel::SpinEditKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
  SpinEditKeyUp(Sender, Key, Shift);
}

// The grid spacings keep their step of 1.
void TSettingsPanel::SpinEditKeyUp(QObject* Sender, int&, Qt::KeyboardModifiers Shift) {
  const int b = BitsPerByte(FSession.Settings().Format.ByteMode);
  if (Sender == SpinEditWidth) ShiftStep(SpinEditWidth, b, 2 * b, Shift);
  if (Sender == SpinEditHeight) ShiftStep(SpinEditHeight, 1, 8, Shift);
}

// --- what the panel shows ---

void TSettingsPanel::DocumentChanged(const TDocumentChange& change) {
  if (change.Settings) ShowSettings();
}

// A new byte mode gives the width its steps of one byte; a hidden grid's spacings that are no
// whole bytes become one byte, while a shown grid keeps its own.
void TSettingsPanel::ShowSettings() {
  const TDocumentSettings& s = FSession.Settings();
  const int b = BitsPerByte(s.Format.ByteMode);
  const QSignalBlocker blocks[] = {QSignalBlocker(RadioGroupMode), QSignalBlocker(SpinEditWidth),
                                   QSignalBlocker(SpinEditHeight), QSignalBlocker(CheckBoxMasked),
                                   QSignalBlocker(CbSpriteAlignment), QSignalBlocker(CbMaskAlignment),
                                   QSignalBlocker(CbAttrMask)};
  RadioGroupMode->SetItemIndex(s.Format.ByteMode);
  if (b != FShownBits) {
    SpinEditWidth->setSingleStep(b);
    SpinEditWidth->setMinimum(b);
    const TGrid grid = FSession.View().Grid;
    if (FShownBits != 0 && !grid.Shown)
      FSession.SetGrid({false, grid.X % b == 0 ? grid.X : b, grid.Y % b == 0 ? grid.Y : b});
    FShownBits = b;
  }
  SpinEditWidth->setValue(s.Width);
  SpinEditHeight->setValue(s.Height);
  CbSpriteAlignment->setCurrentIndex(s.Format.Order);
  CheckBoxMasked->setChecked(s.Format.Masked);
  CbMaskAlignment->setCurrentIndex(s.Format.Arrangement);
  CbMaskAlignment->setEnabled(s.Format.Masked);
  CbAttrMask->setCurrentIndex(s.Format.AttrChoice);
  const bool attributes = s.Format.Masked && s.Format.ByteMode == bm6BitReversed;
  LblAttrMask->setEnabled(attributes);
  CbAttrMask->setEnabled(attributes);
  LblBinDataSizeVal->setText(QString::number(RawDataSize(s.Format, s.Width, s.Height, s.FrameCount)) +
                             QStringLiteral(" bytes"));
}

void TSettingsPanel::ShowGrid() {
  const TGrid& grid = FSession.View().Grid;
  const QSignalBlocker blocks[] = {QSignalBlocker(CheckBoxGrid), QSignalBlocker(SpinEditGridX),
                                   QSignalBlocker(SpinEditGridY)};
  CheckBoxGrid->setChecked(grid.Shown);
  SpinEditGridX->setValue(grid.X);
  SpinEditGridY->setValue(grid.Y);
}

void TSettingsPanel::ShowPosition(bool onMask, int x, int y) {
  if (onMask != FShownOnMask) {
    LblPos->setText(onMask ? tr("Mask:") : tr("Data:"));
    FShownOnMask = onMask;
  }
  const TDocumentSettings& s = FSession.Settings();
  const bool inside = x >= 0 && x < s.Width && y >= 0 && y < s.Height;
  const int shownX = inside ? x : -1;
  const int shownY = inside ? y : -1;
  if (shownX != FShownX) {
    LblPosX->setText(inside ? QStringLiteral("X=%1").arg(x) : QStringLiteral("X="));
    FShownX = shownX;
  }
  if (shownY != FShownY) {
    LblPosY->setText(inside ? QStringLiteral("Y=%1").arg(y) : QStringLiteral("Y="));
    FShownY = shownY;
  }
}
