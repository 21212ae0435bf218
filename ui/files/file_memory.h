#pragma once
// What the file commands keep from one use to the next, and between runs: the choices of the
// option dialogs, the folder each kind of file was last taken from or written to, and the
// recent projects.

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

#include "files/export_choices.h"
#include "image/image_options.h"

// The kinds of file whose dialogs open in the folder used last for that kind.
enum class TFileKind { Project, Data, Source, Image };
inline constexpr std::size_t FileKindCount = 4;

struct TFileMemory {
  TSourceOptions Source{.Label = {}};
  TImageExportChoice ImageExport;
  TPngImportOptions ImageImport;
  std::array<QString, FileKindCount> Folders;  // empty: none yet
  QStringList Recent;                          // newest first
};
