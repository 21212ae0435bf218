#include "document/animation.h"

#include <algorithm>

namespace {

// For each new frame, the old frame whose picture it holds, or NewFrame.
constexpr int NewFrame = -1;
using TFrameMap = std::array<int, MaxFrames>;

TFrameMap IdentityMap() {
  TFrameMap map;
  for (int f = 0; f < MaxFrames; ++f) map[std::size_t(f)] = f;
  return map;
}

// The animation once the frames are where `oldOf` says: each duration with its frame (a new
// frame's 100), each tag from the lowest to the highest new index of its frames, and
// `joiner`, when given, put into every tag that holds old frame `joined`.
TAnimation Remapped(const TAnimation& animation, const TFrameMap& oldOf, int joined = NewFrame,
                    int joiner = NewFrame) {
  TAnimation out;
  std::array<int, MaxFrames> newOf;
  newOf.fill(NewFrame);
  for (int f = 0; f < MaxFrames; ++f) {
    const int old = oldOf[std::size_t(f)];
    out.Durations[std::size_t(f)] = old == NewFrame ? DefaultDuration : animation.Durations[std::size_t(old)];
    if (old != NewFrame) newOf[std::size_t(old)] = f;
  }
  for (const TTag& tag : animation.Tags) {
    int low = MaxFrames, high = -1;
    for (int f = tag.First; f <= tag.Last; ++f) {
      const int at = newOf[std::size_t(f)];
      if (at == NewFrame) continue;
      low = std::min(low, at);
      high = std::max(high, at);
    }
    if (joiner != NewFrame && joined >= tag.First && joined <= tag.Last) {
      low = std::min(low, joiner);
      high = std::max(high, joiner);
    }
    if (high < 0) continue;  // every frame of the tag is gone
    TTag moved = tag;
    moved.First = low;
    moved.Last = high;
    out.Tags.push_back(std::move(moved));
  }
  return out;
}

// Frames at .. 126 one up, a new frame at `at`; frame 127 is pushed out.
TFrameMap InsertMap(int at) {
  TFrameMap map = IdentityMap();
  for (int f = at + 1; f < MaxFrames; ++f) map[std::size_t(f)] = f - 1;
  map[std::size_t(at)] = NewFrame;
  return map;
}

bool NameCharacter(char c, bool first) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c == '_') return true;
  return !first && c >= '0' && c <= '9';
}

}  // namespace

bool TAnimation::UsesNothingNew() const {
  return Tags.empty() && std::all_of(Durations.begin(), Durations.end(), [](auto d) { return d == DefaultDuration; });
}

std::size_t AnimationHeapBytes(const TAnimation& animation) {
  std::size_t bytes = animation.Tags.capacity() * sizeof(TTag);
  // A name longer than the string's own short buffer (15 letters) lives on the heap.
  for (const TTag& tag : animation.Tags) bytes += tag.Name.capacity() > 15 ? tag.Name.capacity() + 1 : 0;
  return bytes;
}

bool ValidTagName(std::string_view name) {
  if (name.empty() || name.size() > std::size_t(MaxTagName)) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (!NameCharacter(name[i], i == 0)) return false;
  return true;
}

const char* TagDirectionName(TTagDirection direction) {
  switch (direction) {
    case TTagDirection::Forward: return "forward";
    case TTagDirection::Reverse: return "reverse";
    case TTagDirection::PingPong: return "ping-pong";
  }
  return "";
}

TTagCheck CheckTag(const TTag& tag) {
  if (!ValidTagName(tag.Name)) return TTagCheck::BadName;
  if (tag.First < 0 || tag.First > tag.Last || tag.Last >= MaxFrames) return TTagCheck::BadRange;
  const int direction = int(tag.Direction);
  if (direction < 0 || direction >= TagDirectionCount) return TTagCheck::BadRange;
  return TTagCheck::Ok;
}

TTagCheck CheckTags(std::span<const TTag> tags) {
  if (tags.size() > std::size_t(MaxTags)) return TTagCheck::TooMany;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (const TTagCheck check = CheckTag(tags[i]); check != TTagCheck::Ok) return check;
    for (std::size_t j = 0; j < i; ++j)
      if (tags[j].Name == tags[i].Name) return TTagCheck::DuplicateName;
  }
  return TTagCheck::Ok;
}

const char* TagCheckText(TTagCheck check) {
  switch (check) {
    case TTagCheck::Ok: return "";
    case TTagCheck::BadName:
      return "A tag's name is 1 to 32 of A-Z, a-z, 0-9 and _, and does not start with a digit.";
    case TTagCheck::DuplicateName: return "Another tag has this name.";
    case TTagCheck::BadRange: return "A tag's first frame is at most its last, both within 1 to 128.";
    case TTagCheck::TooMany: return "A project holds at most 255 tags.";
  }
  return "";
}

const TTag* FindTag(std::span<const TTag> tags, std::string_view name) {
  const auto it = std::find_if(tags.begin(), tags.end(), [&](const TTag& t) { return t.Name == name; });
  return it == tags.end() ? nullptr : &*it;
}

TAnimation AnimationAfterInsert(const TAnimation& animation, int count, int at) {
  if (count < 1 || count >= MaxFrames || at < 0 || at > count) return animation;
  return Remapped(animation, InsertMap(at));
}

TAnimation AnimationAfterDuplicate(const TAnimation& animation, int count, int source) {
  if (count < 1 || count >= MaxFrames || source < 0 || source >= count) return animation;
  // The copy is no old frame's picture for the tags' spans, but joins its source's tags.
  TAnimation out = Remapped(animation, InsertMap(source + 1), source, source + 1);
  out.Durations[std::size_t(source + 1)] = animation.Durations[std::size_t(source)];
  return out;
}

TAnimation AnimationAfterDelete(const TAnimation& animation, int count, int at) {
  if (count < 2 || count > MaxFrames || at < 0 || at >= count) return animation;
  TFrameMap map = IdentityMap();
  for (int f = at; f < MaxFrames - 1; ++f) map[std::size_t(f)] = f + 1;
  map[MaxFrames - 1] = NewFrame;
  return Remapped(animation, map);
}

TAnimation AnimationAfterMove(const TAnimation& animation, int count, int from, int to) {
  if (count < 1 || count > MaxFrames || from < 0 || from >= count || to < 0 || to >= count) return animation;
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int f = 0; f < count; ++f) order[std::size_t(f)] = f;
  order.erase(order.begin() + from);
  order.insert(order.begin() + to, from);
  return AnimationAfterReorder(animation, order);
}

TAnimation AnimationAfterReorder(const TAnimation& animation, std::span<const int> order) {
  if (order.empty() || order.size() > std::size_t(MaxFrames)) return animation;
  std::array<bool, MaxFrames> seen{};
  for (const int old : order) {
    if (old < 0 || std::size_t(old) >= order.size() || seen[std::size_t(old)]) return animation;
    seen[std::size_t(old)] = true;
  }
  TFrameMap map = IdentityMap();
  std::copy(order.begin(), order.end(), map.begin());
  return Remapped(animation, map);
}
