#pragma once
// A TDialogs for the window tests: it records every message box and file dialog the window
// shows, in order, and answers questions and file dialogs from queues. A question or dialog
// with nothing queued is answered No / Cancel and counted as unexpected.

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "files/dialogs.h"
#include "support/editor_probe.h"

struct TShown {
  enum TKind { Error, Information, Question, OpenDialog, SaveDialog, OptionsDialog };
  TKind Kind;
  QString Title;
  QString Text;            // empty for a file dialog
  TFileDialogSetup Setup = {};  // only for a file dialog
  bool DefaultYes = false;      // a Yes/No question whose Enter means Yes
  QStringList Buttons = {};     // a question with buttons of its own
  int DefaultButton = -1;
};

class TScriptedDialogs : public TDialogs {
 public:
  std::vector<TShown> Shown;
  std::deque<bool> Answers;    // Yes / No for the next questions
  std::deque<QString> Paths;   // the next file dialogs' choices; empty means Cancel
  std::optional<QString> Clipboard;
  std::optional<QImage> ClipboardPicture;
  // The next option dialogs' answers: a value is chosen (nothing: cancelled). The text the
  // source dialog previewed last is kept, and the image the image dialog previewed last.
  std::deque<std::optional<TSourceOptions>> SourceChoices;
  std::deque<std::optional<TImageExportChoice>> ImageExportChoices;
  std::deque<std::optional<TPngImportOptions>> ImageImportChoices;
  // The next Frame properties answers: a duration (nothing: cancelled); the value offered last.
  std::deque<std::optional<int>> DurationChoices;
  int OfferedDuration = 0;
  // The next tag dialogs' answers, and the tag offered last.
  struct TTagChoice {
    TTagAnswer Answer = TTagAnswer::Cancel;
    TTag Tag;
  };
  std::deque<TTagChoice> TagChoices;
  TTag OfferedTag;
  QString Preview;
  // The choices the image dialogs opened with, last time.
  std::optional<TImageExportChoice> OfferedImageExport;
  std::optional<TPngImportOptions> OfferedImageImport;
  TImagePreview ImagePreview;
  int Unexpected = 0;

  void ShowError(QString text, QString title) override { Shown.push_back({TShown::Error, title, text}); }
  // Runs while an information box is shown, as events the box's loop processes would.
  std::function<void()> WhileInformation;
  void ShowInformation(QString text, QString title) override {
    Shown.push_back({TShown::Information, title, text});
    if (WhileInformation) WhileInformation();
  }
  bool AskYesNo(QString text, QString title, TDefaultAnswer defaultAnswer = TDefaultAnswer::No) override {
    Shown.push_back({TShown::Question, title, text, {}, defaultAnswer == TDefaultAnswer::Yes});
    return Next(Answers, false);
  }
  // Questions with buttons of their own are answered from `Choices`, by the buttons' index;
  // with nothing queued, by the Escape button.
  std::deque<int> Choices;
  int Ask(const TQuestion& question) override {
    Shown.push_back({TShown::Question, question.Title, question.Text, {}, false, question.Buttons, question.Default});
    return Next(Choices, question.Escape);
  }
  QString GetOpenFileName(const TFileDialogSetup& setup) override {
    Shown.push_back({TShown::OpenDialog, setup.Title, {}, setup});
    return Next(Paths, QString());
  }
  QString GetSaveFileName(const TFileDialogSetup& setup) override {
    Shown.push_back({TShown::SaveDialog, setup.Title, {}, setup});
    return Next(Paths, QString());
  }
  std::optional<QString> ClipboardText() override { return Clipboard; }
  void SetClipboardText(QString text) override {
    Clipboard = text;
    ClipboardPicture.reset();
  }
  std::optional<QImage> ClipboardImage() override { return ClipboardPicture; }
  void SetClipboardRegion(QString text, QImage image) override {
    Clipboard = text;
    ClipboardPicture = image;
  }
  bool AskSourceOptions(TSourceOptions& options,
                        const std::function<QString(const TSourceOptions&)>& preview) override {
    Shown.push_back({TShown::OptionsDialog, QStringLiteral("Export source..."), {}});
    Preview = preview(options);
    return Choose(SourceChoices, options);
  }
  bool AskImageExportOptions(TImageExportChoice& choice, const TImagePreviewFunction& preview) override {
    Shown.push_back({TShown::OptionsDialog, QStringLiteral("Export image..."), {}});
    OfferedImageExport = choice;
    ImagePreview = preview(choice);
    return Choose(ImageExportChoices, choice);
  }
  bool AskImageImportOptions(TPngImportOptions& options) override {
    Shown.push_back({TShown::OptionsDialog, QStringLiteral("Import image..."), {}});
    OfferedImageImport = options;
    return Choose(ImageImportChoices, options);
  }
  TTagAnswer AskTag(TTag& tag, bool existing, int frameCount) override {
    Shown.push_back({TShown::OptionsDialog, existing ? QStringLiteral("Tag") : QStringLiteral("New tag"),
                     QString::number(frameCount)});
    OfferedTag = tag;
    const TTagChoice choice = Next(TagChoices, TTagChoice{});
    if (choice.Answer == TTagAnswer::Ok) tag = choice.Tag;
    return choice.Answer;
  }
  bool AskFrameDuration(int frames, int& milliseconds) override {
    Shown.push_back({TShown::OptionsDialog, QStringLiteral("Frame properties"), QString::number(frames)});
    OfferedDuration = milliseconds;
    return Choose(DurationChoices, milliseconds);
  }

  // "kind:title" of everything shown, for comparing whole sequences.
  QStringList Sequence() const {
    static const char* kinds[] = {"error", "information", "question", "open", "save", "options"};
    QStringList list;
    for (const TShown& s : Shown) list << QStringLiteral("%1:%2").arg(QLatin1String(kinds[s.Kind]), s.Title);
    return list;
  }

 private:
  template <typename T>
  bool Choose(std::deque<std::optional<T>>& queue, T& value) {
    const std::optional<T> answer = Next(queue, std::optional<T>());
    if (answer) value = *answer;
    return answer.has_value();
  }

  template <typename T>
  T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
      ++Unexpected;
      return fallback;
    }
    T value = queue.front();
    queue.pop_front();
    return value;
  }
};

// A window that talks to the user through a TScriptedDialogs, reached through its probe;
// `Dialogs` stays valid while the window lives.
struct TScriptedEditor {
  TScriptedDialogs* Dialogs = new TScriptedDialogs;
  std::unique_ptr<TEditorProbe> Editor = std::make_unique<TEditorProbe>(std::unique_ptr<TDialogs>(Dialogs));
  TEditorProbe* operator->() const { return Editor.get(); }
  TEditorProbe& operator*() const { return *Editor; }
};

// Base of the file-command tests: a fresh scripted window and temporary folder for every test
// function (MakeEditor in init, DropEditor in cleanup).
class TEditorTestBase : public QObject {
 protected:
  std::unique_ptr<TScriptedEditor> F;
  std::unique_ptr<QTemporaryDir> FDir;
  QString Path(const QString& name) const { return FDir->filePath(name); }
  TEditorProbe& E() { return **F; }
  TScriptedDialogs& D() { return *F->Dialogs; }

  // Whether the temporary folder could be made.
  bool MakeEditor() {
    F = std::make_unique<TScriptedEditor>();
    FDir = std::make_unique<QTemporaryDir>();
    return FDir->isValid();
  }
  // Closes the window and returns how many boxes and dialogs nobody expected.
  int DropEditor() {
    const int unexpected = F ? F->Dialogs->Unexpected : 0;
    F.reset();
    FDir.reset();
    return unexpected;
  }
};
