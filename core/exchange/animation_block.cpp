#include "exchange/animation_block.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace {

using TFourCC = std::array<std::uint8_t, 4>;
constexpr TFourCC Magic{'D', 'Z', 'X', 'B'};
constexpr TFourCC DurationsTag{'D', 'U', 'R', 'S'};
constexpr TFourCC TagsTag{'T', 'A', 'G', 'S'};

void PutLE16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

void PutLE32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// A record's header with its length filled in once the payload is written.
class TRecordWriter {
 public:
  TRecordWriter(std::vector<std::uint8_t>& out, const TFourCC& tag) : FOut(out) {
    FOut.insert(FOut.end(), tag.begin(), tag.end());
    PutLE32(FOut, 0);
    FStart = FOut.size();
  }
  ~TRecordWriter() {
    const std::uint32_t length = std::uint32_t(FOut.size() - FStart);
    for (int i = 0; i < 4; ++i) FOut[FStart - 4 + std::size_t(i)] = std::uint8_t(length >> (8 * i));
  }
  TRecordWriter(const TRecordWriter&) = delete;
  TRecordWriter& operator=(const TRecordWriter&) = delete;

 private:
  std::vector<std::uint8_t>& FOut;
  std::size_t FStart = 0;
};

// Reads bytes in order; every read checks the length left first.
class TReader {
 public:
  explicit TReader(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}
  bool Empty() const { return FAt == FBytes.size(); }
  std::size_t Left() const { return FBytes.size() - FAt; }
  std::optional<std::uint32_t> Unsigned(int size) {
    if (Left() < std::size_t(size)) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint32_t(FBytes[FAt + std::size_t(i)]) << (8 * i);
    FAt += std::size_t(size);
    return v;
  }
  std::optional<std::span<const std::uint8_t>> Bytes(std::size_t n) {
    if (Left() < n) return std::nullopt;
    const auto bytes = FBytes.subspan(FAt, n);
    FAt += n;
    return bytes;
  }

 private:
  std::span<const std::uint8_t> FBytes;
  std::size_t FAt = 0;
};

bool ReadDurations(std::span<const std::uint8_t> payload, TDurations& durations) {
  if (payload.empty() || payload.size() % 2 != 0 || payload.size() > 2 * std::size_t(MaxFrames)) return false;
  TReader r(payload);
  for (std::size_t f = 0; !r.Empty(); ++f) {
    const std::uint32_t d = *r.Unsigned(2);
    if (d < std::uint32_t(MinDuration)) return false;
    durations[f] = std::uint16_t(d);
  }
  return true;
}

bool ReadTags(std::span<const std::uint8_t> payload, std::vector<TTag>& tags) {
  TReader r(payload);
  const auto count = r.Unsigned(1);
  if (!count) return false;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto length = r.Unsigned(1);
    if (!length || *length == 0 || *length > std::uint32_t(MaxTagName)) return false;
    const auto name = r.Bytes(*length);
    const auto first = r.Unsigned(1), last = r.Unsigned(1), direction = r.Unsigned(1);
    if (!name || !first || !last || !direction) return false;
    if (*first < 1 || *direction >= std::uint32_t(TagDirectionCount)) return false;
    tags.push_back({std::string(name->begin(), name->end()), int(*first) - 1, int(*last) - 1,
                    TTagDirection(*direction)});
  }
  return r.Empty() && CheckTags(tags) == TTagCheck::Ok;
}

}  // namespace

bool StartsAnimationBlock(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= Magic.size() && std::equal(Magic.begin(), Magic.end(), bytes.begin());
}

void AppendAnimationBlock(std::vector<std::uint8_t>& out, const TAnimation& animation) {
  if (animation.UsesNothingNew()) return;
  out.insert(out.end(), Magic.begin(), Magic.end());
  const auto& d = animation.Durations;
  const auto lastOther =
      std::find_if(d.rbegin(), d.rend(), [](std::uint16_t v) { return v != DefaultDuration; });
  if (lastOther != d.rend()) {
    TRecordWriter record(out, DurationsTag);
    for (auto it = d.begin(); it != lastOther.base(); ++it) PutLE16(out, *it);
  }
  if (!animation.Tags.empty()) {
    TRecordWriter record(out, TagsTag);
    out.push_back(std::uint8_t(animation.Tags.size()));
    for (const TTag& tag : animation.Tags) {
      out.push_back(std::uint8_t(tag.Name.size()));
      out.insert(out.end(), tag.Name.begin(), tag.Name.end());
      out.push_back(std::uint8_t(tag.First + 1));
      out.push_back(std::uint8_t(tag.Last + 1));
      out.push_back(std::uint8_t(tag.Direction));
    }
  }
}

bool ReadAnimationBlock(std::span<const std::uint8_t> bytes, TAnimation& animation) {
  if (!StartsAnimationBlock(bytes)) return false;
  TReader r(bytes.subspan(Magic.size()));
  TAnimation read;
  bool durations = false, tags = false;
  while (!r.Empty()) {
    const auto tag = r.Bytes(4);
    const auto length = r.Unsigned(4);
    if (!tag || !length) return false;
    const auto payload = r.Bytes(*length);
    if (!payload) return false;
    if (std::equal(tag->begin(), tag->end(), DurationsTag.begin())) {
      if (durations || !ReadDurations(*payload, read.Durations)) return false;
      durations = true;
    } else if (std::equal(tag->begin(), tag->end(), TagsTag.begin())) {
      if (tags || !ReadTags(*payload, read.Tags)) return false;
      tags = true;
    }
  }
  animation = std::move(read);
  return true;
}
