#pragma once
// How the frames play: a duration for every frame of the store and the named animations
// (tags), each a run of frames played forward, in reverse or ping-pong. Frame indices are
// 0-based here; the user and the files see tags 1-based where they say so.
//
// Durations belong to the store's frames, all 128 of them, hidden ones too, and move with the
// pixels exactly as the frame commands move them. Tags follow the pictures: after a frame
// command a tag spans from the lowest to the highest new index of the frames it held (a frame
// put between them joins it); a tag whose frames are all gone goes with them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/sprite_store.h"

enum class TTagDirection { Forward, Reverse, PingPong };

constexpr int TagDirectionCount = 3;
constexpr int MaxTagName = 32;
constexpr int MaxTags = 255;  // the project file keeps the count in one byte
constexpr std::uint16_t DefaultDuration = 100;  // milliseconds, a new frame's
constexpr int MinDuration = 1;
constexpr int MaxDuration = 65535;

struct TTag {
  std::string Name;
  int First = 0;  // 0-based, First <= Last
  int Last = 0;
  TTagDirection Direction = TTagDirection::Forward;

  friend bool operator==(const TTag&, const TTag&) = default;
};

using TDurations = std::array<std::uint16_t, MaxFrames>;

constexpr TDurations DefaultDurations() {
  TDurations d{};
  for (auto& v : d) v = DefaultDuration;
  return d;
}

struct TAnimation {
  TDurations Durations = DefaultDurations();
  std::vector<TTag> Tags;

  // No tag and every duration 100: what a document had before frames had durations.
  bool UsesNothingNew() const;

  friend bool operator==(const TAnimation&, const TAnimation&) = default;
};

// The memory the animation's tags hold beside the animation itself (for the history's
// account of what its steps keep).
std::size_t AnimationHeapBytes(const TAnimation& animation);

// 1-32 of A-Z a-z 0-9 _, not starting with a digit.
bool ValidTagName(std::string_view name);

// "forward", "reverse", "ping-pong".
const char* TagDirectionName(TTagDirection direction);

// The reasons a tag or a set of tags is refused, for the messages that name them.
enum class TTagCheck { Ok, BadName, DuplicateName, BadRange, TooMany };

// A tag on its own: a valid name and 0 <= First <= Last < MaxFrames.
TTagCheck CheckTag(const TTag& tag);
// Every tag valid, no two with the same name, at most MaxTags.
TTagCheck CheckTags(std::span<const TTag> tags);
const char* TagCheckText(TTagCheck check);

// The tag of `tags` named `name`, or null.
const TTag* FindTag(std::span<const TTag> tags, std::string_view name);

// What the frame commands of frame_ops do to the animation, for the same arguments; each
// gives the animation unchanged where the frame command would refuse.
// A clear frame at `at` (duration 100); the store's last frame is pushed out.
TAnimation AnimationAfterInsert(const TAnimation& animation, int count, int at);
// A copy of frame `source` (its duration) at source + 1; the copy joins every tag its
// source is in.
TAnimation AnimationAfterDuplicate(const TAnimation& animation, int count, int source);
// Frame `at` gone, the frames after it one down, the store's last frame new (duration 100).
TAnimation AnimationAfterDelete(const TAnimation& animation, int count, int at);
// The frame at `from` taken out and put in at `to`, the frames between moving one place
// (both within 0 .. count - 1).
TAnimation AnimationAfterMove(const TAnimation& animation, int count, int from, int to);
// `order` lists frames 0 .. count - 1 by their old index in their new order (the frame at
// new index i was frame order[i]); the frames from count on stay. Unchanged unless `order` is
// a permutation of 0 .. order.size() - 1 with 1 <= order.size() <= MaxFrames.
TAnimation AnimationAfterReorder(const TAnimation& animation, std::span<const int> order);
