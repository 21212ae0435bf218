#include "files/dialogs.h"

#include "files/option_dialogs.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <algorithm>
#include <vector>
#include <QStringList>

TDialogs::~TDialogs() = default;

QString QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
    // Qt reads the patterns from the parentheses at the end of the description.
    const qsizetype open = description.lastIndexOf('(');
    if (open >= 0 && description.endsWith(')')) description = description.left(open).trimmed();
    filters << QStringLiteral("%1 (%2)").arg(description, patterns);
  }
  return filters.join(QStringLiteral(";;"));
}

TQtDialogs::TQtDialogs(QWidget* parent) : FParent(parent) {}

TQtDialogs::~TQtDialogs() = default;

void TQtDialogs::ShowError(QString text, QString title) {
  QMessageBox::critical(FParent, title, text, QMessageBox::Ok);
}

void TQtDialogs::ShowInformation(QString text, QString title) {
  QMessageBox::information(FParent, title, text, QMessageBox::Ok);
}

bool TQtDialogs::AskYesNo(QString text, QString title, TDefaultAnswer defaultAnswer) {
  return QMessageBox::question(FParent, title, text, QMessageBox::Yes | QMessageBox::No,
                               defaultAnswer == TDefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No) ==
         QMessageBox::Yes;
}

int TQtDialogs::Ask(const TQuestion& question) {
  QMessageBox box(QMessageBox::Question, question.Title, question.Text, QMessageBox::NoButton, FParent);
  std::vector<QAbstractButton*> buttons;
  for (const QString& text : question.Buttons) buttons.push_back(box.addButton(text, QMessageBox::AcceptRole));
  if (question.Default >= 0 && question.Default < qsizetype(buttons.size()))
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons[std::size_t(question.Default)]));
  if (question.Escape >= 0 && question.Escape < qsizetype(buttons.size()))
    box.setEscapeButton(buttons[std::size_t(question.Escape)]);
  box.exec();
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  return chosen == buttons.end() ? question.Escape : int(chosen - buttons.begin());
}

QString TQtDialogs::GetOpenFileName(const TFileDialogSetup& setup) { return RunFileDialog(false, setup); }

QString TQtDialogs::GetSaveFileName(const TFileDialogSetup& setup) { return RunFileDialog(true, setup); }

QString TQtDialogs::RunFileDialog(bool save, const TFileDialogSetup& setup) {
  QString& directory = save ? FSaveDirectory : FOpenDirectory;
  if (!setup.Directory.isEmpty()) directory = setup.Directory;

  QFileDialog dialog(FParent, setup.Title);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Open takes an existing file only; Save asks before overwriting (QFileDialog's default).
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(QtNameFilters(setup.Filter));
  dialog.setDefaultSuffix(setup.DefaultSuffix);
  if (!directory.isEmpty()) dialog.setDirectory(directory);
  dialog.selectFile(setup.FileName);
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // The save dialog lets a name in a missing folder through; it is asked again.
    const QFileInfo info(chosen);
    if (!save || info.absoluteDir().exists()) {
      directory = info.absolutePath();
      return chosen;
    }
    QMessageBox::warning(FParent, setup.Title,
                         QStringLiteral("%1\nThe path does not exist.\nCheck the path and try again.")
                             .arg(QDir::toNativeSeparators(info.absolutePath())));
  }
}

std::optional<QString> TQtDialogs::ClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText()) return std::nullopt;
  return data->text();
}

void TQtDialogs::SetClipboardText(QString text) { QGuiApplication::clipboard()->setText(text); }

std::optional<QImage> TQtDialogs::ClipboardImage() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasImage()) return std::nullopt;
  QImage image = qvariant_cast<QImage>(data->imageData());
  if (image.isNull()) return std::nullopt;
  return image;
}

// One mime data of both kinds: a program that reads images takes the picture, a text field the
// program's clipboard text.
void TQtDialogs::SetClipboardRegion(QString text, QImage image) {
  auto* data = new QMimeData;
  data->setText(text);
  data->setImageData(image);
  QGuiApplication::clipboard()->setMimeData(data);
}

bool TQtDialogs::AskSourceOptions(TSourceOptions& options,
                                  const std::function<QString(const TSourceOptions&)>& preview) {
  return RunSourceOptionsDialog(FParent, options, preview);
}

bool TQtDialogs::AskImageExportOptions(TImageExportChoice& choice, const TImagePreviewFunction& preview) {
  return RunImageExportDialog(FParent, choice, preview);
}

bool TQtDialogs::AskImageImportOptions(TPngImportOptions& options) { return RunImageImportDialog(FParent, options); }

TDialogs::TTagAnswer TQtDialogs::AskTag(TTag& tag, bool existing, int frameCount) {
  return RunTagDialog(FParent, tag, existing, frameCount);
}

bool TQtDialogs::AskFrameDuration(int frames, int& milliseconds) {
  bool ok = false;
  const QString label = frames == 1 ? QStringLiteral("Duration of the frame, in milliseconds:")
                                    : QStringLiteral("Duration of each of the %1 frames, in milliseconds:").arg(frames);
  const int value = QInputDialog::getInt(FParent, QStringLiteral("Frame properties"), label, milliseconds, 1, 65535, 10, &ok);
  if (ok) milliseconds = value;
  return ok;
}
