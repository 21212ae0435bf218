#pragma once
// The one settings file of the program (an INI file read and written through QSettings): the
// window's geometry and dock layout, the view (zoom, grid, onion skin, mirrors, tool), the
// preview's choices, the option dialogs' choices, the last folder of each kind of file and the
// recent projects. Read once at start, written when the window closes. A value that is missing,
// of the wrong type or out of range reads as its first-start default; a file that cannot be
// read at all reads as a first start.

#include <QByteArray>
#include <QString>

#include "files/file_memory.h"
#include "preview/preview_dock.h"
#include "session/view_state.h"

// The zoom of a first start, and of a settings file whose zoom cannot be read: 200 %.
inline constexpr int FirstStartZoom = 24;

struct TRememberedSettings {
  bool FirstStart = true;  // no settings were read: the window picks its first-start size
  bool Foreign = false;    // the file is of another version of the program: it is not written over
  QByteArray Geometry;     // QMainWindow::saveGeometry
  QByteArray DockState;    // QMainWindow::saveState
  TViewState View{.Zoom = FirstStartZoom};
  TPreviewOptions Preview;
  TFileMemory Files;
};

// Where the program keeps its settings: settings.ini in the user's configuration folder.
QString DefaultSettingsFile();

TRememberedSettings ReadSettingsFile(const QString& path);
// False, with a warning on standard error, when the file could not be written.
bool WriteSettingsFile(const QString& path, const TRememberedSettings& settings);
