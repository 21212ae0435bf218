#pragma once
// Message boxes, file dialogs and the clipboard behind one interface, so that the window's
// commands can be driven without a user (tests answer them with their own TDialogs).

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "document/animation.h"
#include "files/export_choices.h"

class QFileDialog;
class QWidget;

struct TFileDialogSetup {
  QString Title;
  // Pairs of description and pattern list, all separated by "|", the patterns of one pair
  // separated by ";": "sprite project (*.sprite)|*.sprite|all files (*.*)|*.*".
  QString Filter;
  QString DefaultSuffix;  // without a dot; empty for none
  QString FileName;       // file-name part offered in the dialog; may be empty
  QString Directory;      // initial directory; empty keeps the one the dialog last used
};

// Which button of a Yes/No question Enter chooses.
enum class TDefaultAnswer { No, Yes };

// A question with buttons of its own: Enter chooses `Default`, Escape `Escape` (both indices
// into `Buttons`).
struct TQuestion {
  QString Text;
  QString Title;
  QStringList Buttons;
  int Default = 0;
  int Escape = 0;
};

// What the Export image dialog shows for a choice: the first frames exactly as the file will
// hold them (null when the export refuses the document), and a line that says which frames
// they are, or why there is nothing to show.
struct TImagePreview {
  QImage Image;
  QString Caption;
};
using TImagePreviewFunction = std::function<TImagePreview(const TImageExportChoice&)>;

class TDialogs {
 public:
  virtual ~TDialogs();
  virtual void ShowError(QString text, QString title) = 0;
  virtual void ShowInformation(QString text, QString title) = 0;
  // True only when the user answers Yes.
  virtual bool AskYesNo(QString text, QString title, TDefaultAnswer defaultAnswer = TDefaultAnswer::No) = 0;
  // The index of the button the user chose.
  virtual int Ask(const TQuestion& question) = 0;
  // The chosen path, or empty when the user cancels.
  virtual QString GetOpenFileName(const TFileDialogSetup& setup) = 0;
  virtual QString GetSaveFileName(const TFileDialogSetup& setup) = 0;
  // Nothing when the clipboard holds no text.
  virtual std::optional<QString> ClipboardText() = 0;
  virtual void SetClipboardText(QString text) = 0;
  // Nothing when the clipboard holds no image.
  virtual std::optional<QImage> ClipboardImage() = 0;
  // A selection's region, as text and as a picture on the clipboard together.
  virtual void SetClipboardRegion(QString text, QImage image) = 0;
  // The option dialogs of the source and image commands: each edits its options in place
  // and returns false when cancelled. `preview` gives the text the options would write, or
  // the image of the first frames the choice would write.
  virtual bool AskSourceOptions(TSourceOptions& options,
                                const std::function<QString(const TSourceOptions&)>& preview) = 0;
  virtual bool AskImageExportOptions(TImageExportChoice& choice, const TImagePreviewFunction& preview) = 0;
  virtual bool AskImageImportOptions(TPngImportOptions& options) = 0;
  // Frame properties: the duration of `frames` frames in milliseconds (1 .. 65535), edited in
  // place; false when cancelled.
  virtual bool AskFrameDuration(int frames, int& milliseconds) = 0;
  // A tag's name, frames (within 0 .. frameCount-1) and direction, edited in place. An existing
  // tag's dialog also offers to remove it. What the user chose; Cancel changes nothing.
  enum class TTagAnswer { Cancel, Ok, Remove };
  virtual TTagAnswer AskTag(TTag& tag, bool existing, int frameCount) = 0;
};

// "desc (*.a;*.b)|*.a;*.b|..." as Qt's name filters "desc (*.a *.b);;...".
QString QtNameFilters(const QString& filter);

// The real thing: modal QMessageBox, QFileDialog and the system clipboard. Like the two
// dialogs of the window, the open dialog and the save dialog each keep their own directory
// between uses.
class TQtDialogs : public TDialogs {
 public:
  explicit TQtDialogs(QWidget* parent);
  ~TQtDialogs() override;

  void ShowError(QString text, QString title) override;
  void ShowInformation(QString text, QString title) override;
  bool AskYesNo(QString text, QString title, TDefaultAnswer defaultAnswer = TDefaultAnswer::No) override;
  int Ask(const TQuestion& question) override;
  QString GetOpenFileName(const TFileDialogSetup& setup) override;
  QString GetSaveFileName(const TFileDialogSetup& setup) override;
  std::optional<QString> ClipboardText() override;
  void SetClipboardText(QString text) override;
  std::optional<QImage> ClipboardImage() override;
  void SetClipboardRegion(QString text, QImage image) override;
  bool AskSourceOptions(TSourceOptions& options,
                        const std::function<QString(const TSourceOptions&)>& preview) override;
  bool AskImageExportOptions(TImageExportChoice& choice, const TImagePreviewFunction& preview) override;
  bool AskImageImportOptions(TPngImportOptions& options) override;
  bool AskFrameDuration(int frames, int& milliseconds) override;
  TTagAnswer AskTag(TTag& tag, bool existing, int frameCount) override;

 private:
  QString RunFileDialog(bool save, const TFileDialogSetup& setup);

  QWidget* FParent;
  QString FOpenDirectory;
  QString FSaveDirectory;
};
