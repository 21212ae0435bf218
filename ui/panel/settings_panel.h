#pragma once
// The settings panel on the left: byte mode, sprite size, grid, data format, the data size and
// the position read-out; the frame controls are docked at its bottom. It shows the session's
// settings and grid, and turns a change the user makes into a step of the history (a setting
// the project file keeps) or a view value (the grid). While it shows the session's values its
// controls' signals are blocked, so that showing records nothing.

#include <QObject>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;
class TEditorSession;
class TPanel;
class TRadioGroup;
class TSpinEdit;
struct TDocumentChange;
enum class TViewAspect;

class TSettingsPanel : public QObject {
  Q_OBJECT

 public:
  TSettingsPanel(TEditorSession& session, QWidget* parent);

  QWidget* Widget() const;
  // Docks the frame command buttons and the frame panel at the panel's bottom.
  void DockAtBottom(QWidget* commands, QWidget* frames);
  // The panel's controls in tab order.
  std::vector<QWidget*> TabChain() const;

  void ValueChange(QObject* Sender);
  void CbFormatChange(QObject* Sender);
  // The larger steps of the width and the height while Shift is held.
  void SpinEditKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void SpinEditKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
  // The position read-out: the pane and cell under the pointer (-1 for none); outside the
  // sprite area the numbers are left out. Only labels whose text changes are rewritten.
  void ShowPosition(bool onMask, int x, int y);

 private:
  void Build();
  void BuildSizeAndGrid();
  void BuildFormatGroup();
  void BuildPositionReadout();
  void Connect();
  void DocumentChanged(const TDocumentChange& change);
  void ShowSettings();
  void ShowGrid();
  // A step from the settings before to those the control asks for, when they differ; else
  // the control shows the settings again.
  void RecordSettings(QObject* Sender);

  TEditorSession& FSession;
  int FShownBits = 0;  // the pixels per byte the panel shows
  bool FShownOnMask = true;
  int FShownX = 0;
  int FShownY = 0;
  TPanel* PanelSettings = nullptr;
  TRadioGroup* RadioGroupMode = nullptr;
  QGroupBox* GroupBoxSize = nullptr;
  QLabel* LblWidth = nullptr;
  TSpinEdit* SpinEditWidth = nullptr;
  QLabel* LblHeight = nullptr;
  TSpinEdit* SpinEditHeight = nullptr;
  QGroupBox* GroupBoxGrid = nullptr;
  QCheckBox* CheckBoxGrid = nullptr;
  QLabel* LblGridX = nullptr;
  TSpinEdit* SpinEditGridX = nullptr;
  QLabel* LblGridY = nullptr;
  TSpinEdit* SpinEditGridY = nullptr;
  QGroupBox* GroupBoxFormat = nullptr;
  QLabel* LblSpriteAlignment = nullptr;
  QComboBox* CbSpriteAlignment = nullptr;
  QCheckBox* CheckBoxMasked = nullptr;
  QComboBox* CbMaskAlignment = nullptr;
  QLabel* LblAttrMask = nullptr;
  QComboBox* CbAttrMask = nullptr;
  QLabel* LblBinDataSize = nullptr;
  QLabel* LblBinDataSizeVal = nullptr;
  QLabel* LblPosIn = nullptr;
  QLabel* LblPos = nullptr;
  QLabel* LblPosX = nullptr;
  QLabel* LblPosY = nullptr;
};
