#include "app/application.h"
#include "app/window_icon.h"
#include "files/recovery.h"
#include "settings/settings_file.h"
#include "window/caption.h"
#include "window/sprite_editor.h"
#include "window/startup_file.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  TApplication::setApplicationName(QString::fromLatin1(BaseCaption));
  // The desktop entry names the window's program for the panel and its icon.
  TApplication::setDesktopFileName(DesktopFileName());
  TApplication::setWindowIcon(ProgramIcon());
  try {
    TSpriteEditor SpriteEditor;
    // Kept between runs: the settings (the view, the dialogs' choices, folders, recent files,
    // the window's layout), and a copy of unsaved changes, offered back after a crash.
    std::vector<std::string> args;
    for (const QString& arg : TApplication::arguments()) args.push_back(arg.toStdString());
    SpriteEditor.UseSettingsFile(DefaultSettingsFile(), ResetSettingsAsked(args));
    SpriteEditor.StartRecovery(DefaultRecoveryFolder());
    SpriteEditor.show();
    app.exec();
  } catch (...) {
    ShowException(ExceptionMessage(std::current_exception()));
  }
  return 0;
}
