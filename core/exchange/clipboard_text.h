#pragma once
// One plane as clipboard text: "SPRJ;W;H;B;v,v,...,v$", the values being the data bytes of
// the W x H block, rows from the top, bytes from the left, in the B-bit byte mode.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/sprite_store.h"
#include "editing/clip.h"

// The text for the W x H sprite area of one plane of `frame`.
std::string PlaneToClipboardText(const TSpriteStore& store, int frame, bool mask, int width, int height,
                                 int bitsPerByte, int attrChoice);

// The text for a clip's first plane (a selection's region): its width rounded up to whole
// bytes, the columns added clear. `mask` says which plane the clip holds, for the attribute
// bits of a 6-bit mask byte. Empty for an empty clip.
std::string ClipToClipboardText(const TClip& clip, bool mask, int bitsPerByte, int attrChoice);

// A number field read as a signed 32-bit integer: leading spaces, one sign, then hex
// ("$", "x", "X", "0x", "0X" and up to FFFFFFFF as a two's-complement pattern) or decimal
// that fits; nothing after the digits. Anything else reads as nothing.
std::optional<std::int32_t> ParseNumberField(std::string_view field);

// The longest text a paste looks at. The largest plane's text is about 40 kB; a longer text
// is refused by its length alone, before anything else is read.
inline constexpr std::size_t ClipboardTextMaxLength = std::size_t(1) << 20;

// Every check of the paste, in order; nothing when the text is rejected. Linear in the
// text's length. `bitsPerByte` is that of the current byte mode. The W x H block comes back
// as a clip of one plane, which the paste writes at the plane's top-left corner.
std::optional<TClip> ParseClipboardText(std::string_view text, int bitsPerByte);

// Parses the text and, only when it is accepted, writes its block at the top-left corner of
// the plane. Returns whether it was accepted.
bool PasteClipboardText(TSpriteStore& store, int frame, bool mask, std::string_view text, int bitsPerByte);
