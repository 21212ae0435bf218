#pragma once
// The project file's optional block after the packed pixels: how the frames play. The magic
// "DZXB", then records to the end of the file, each a 4-byte tag, a little-endian u32 length
// and that many bytes:
//   "DURS"  a u16le duration (1 .. 65535 ms) for each of frames 1 .. n of the store, n = length / 2,
//           1 <= n <= 128; the frames after n have 100 ms;
//   "TAGS"  a u8 count (0 .. 255), then per tag: a u8 name length (1 .. 32), the name (A-Z a-z
//           0-9 _, not starting with a digit, unique), u8 first and u8 last frame (1-based,
//           1 <= first <= last <= 128), u8 direction (0 forward, 1 reverse, 2 ping-pong); the
//           length is exactly that.
// A record of another tag is skipped by its length, so that later versions can add records.
// A block holds each known record at most once. The writer puts DURS (up to the last frame
// whose duration is not 100) and TAGS (when there are tags) in that order.

#include <cstdint>
#include <span>
#include <vector>

#include "document/animation.h"

constexpr int AnimationBlockMagicSize = 4;
constexpr int AnimationRecordHeaderSize = 8;
// The longest block the writer makes: every duration and 255 tags of 32-letter names.
constexpr int AnimationBlockMaxSize = AnimationBlockMagicSize + AnimationRecordHeaderSize + 2 * MaxFrames +
                                      AnimationRecordHeaderSize + 1 + MaxTags * (1 + MaxTagName + 3);

// True when `bytes` (what follows the packed pixels) starts with the block's magic.
bool StartsAnimationBlock(std::span<const std::uint8_t> bytes);

// The block for `animation` (its tags pass CheckTags), appended to `out`; nothing when it
// uses nothing new.
void AppendAnimationBlock(std::vector<std::uint8_t>& out, const TAnimation& animation);

// Reads a whole block, magic included, into `animation`. False for a damaged block: a length
// past the end, a record cut short or too long, a value out of range, a known record twice;
// `animation` is then left as it was.
bool ReadAnimationBlock(std::span<const std::uint8_t> bytes, TAnimation& animation);
