#pragma once
// The option dialogs of Export source, Export image and Import image. Each edits its options
// in place and returns false when cancelled.

#include <QString>
#include <functional>

#include "document/sprite_document.h"
#include "files/dialogs.h"
#include "files/export_choices.h"

class QWidget;

// Export source disables the fields the chosen dialect does not read; the preview follows
// every change, long lines scrolled to rather than cut or wrapped.
bool RunSourceOptionsDialog(QWidget* parent, TSourceOptions& options,
                            const std::function<QString(const TSourceOptions&)>& preview);
// Export image shows `preview` of the choice as it changes, and offers the colour picker
// beside each colour's hex text.
bool RunImageExportDialog(QWidget* parent, TImageExportChoice& choice, const TImagePreviewFunction& preview);
bool RunImageImportDialog(QWidget* parent, TPngImportOptions& options);
// A tag: name, first and last frame (shown 1-based), direction; "Remove" for an existing one.
TDialogs::TTagAnswer RunTagDialog(QWidget* parent, TTag& tag, bool existing, int frameCount);

// The preview of Export image for the document as it is now: the first file the choice writes,
// made by the image export itself from the first frames only (at most ImagePreviewFrames) and
// decoded by Qt, so that it shows exactly what the file holds. A sheet of more frames shows
// the whole rows of its top left (or the first ImagePreviewFrames cells of a long first row),
// one file per frame the first file, a GIF its first frames side by side (as many as fit the
// preview's width at the file's size, at least one).
constexpr int ImagePreviewFrames = 8;
TImagePreviewFunction ImageExportPreview(const TSpriteDocument& document);

// "#RRGGBB" and back; a text that is no colour keeps `fallback`.
QString ColorText(std::uint32_t rgb);
std::uint32_t ColorFromText(const QString& text, std::uint32_t fallback);
