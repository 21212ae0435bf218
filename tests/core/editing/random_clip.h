#pragma once
// Random clips and rectangles for the tests of clips, floating pixels and area steps.
#include <cstdint>
#include <random>
#include <string>

#include "document/cell_rect.h"
#include "editing/clip.h"

// A clip of one plane, or of both when `withMask`, every pixel one draw of `rng`.
inline TClip RandomClip(int width, int height, bool withMask, std::mt19937& rng) {
  TClip clip = ClearClip(width, height);
  for (auto& p : clip.Pixels) p = std::uint8_t(rng() & 1);
  if (withMask) {
    clip.MaskPixels.resize(clip.Pixels.size());
    for (auto& p : clip.MaskPixels) p = std::uint8_t(rng() & 1);
  }
  return clip;
}

// The same from a generator of its own seeded with `seed`.
inline TClip RandomClip(int width, int height, bool withMask, std::uint32_t seed) {
  std::mt19937 rng(seed);
  return RandomClip(width, height, withMask, rng);
}

// A whole number in lo .. hi.
inline int Draw(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A side of 1, of 240, or of any length in between, about equally often.
inline int DrawSide(std::mt19937& rng) {
  switch (Draw(rng, 0, 3)) {
    case 0: return 1;
    case 1: return MaxSide;
    default: return Draw(rng, 1, MaxSide);
  }
}

// A rectangle with each side drawn by DrawSide, anywhere from wholly left of or above the plane
// to wholly right of or below it.
inline TCellRect DrawRect(std::mt19937& rng) {
  const int w = DrawSide(rng), h = DrawSide(rng);
  return {Draw(rng, -w - 10, MaxSide + 10), Draw(rng, -h - 10, MaxSide + 10), w, h};
}

inline std::string Name(const TCellRect& r) {
  return std::to_string(r.X) + "," + std::to_string(r.Y) + " " + std::to_string(r.Width) + "x" +
         std::to_string(r.Height);
}
