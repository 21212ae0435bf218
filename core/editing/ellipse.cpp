#include "editing/ellipse.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The ellipse runs through the centres of the box's outermost cells. Offsets from the box's
// centre are counted in half cells, so that boxes of even and odd sides alike have whole
// numbers: with w x h cells the semi-axes are A = w - 1 and B = h - 1, a column's offset U has
// the parity of A and a row's offset V that of B, and the ellipse is U²B² + V²A² = A²B².
//
// A cell belongs to the filled ellipse when the ellipse passes at most half a cell beyond it
// along its row or along its column (the row and column samplings of the midpoint algorithm,
// one for the steep and one for the flat part of the curve). Each row is then one run, centred
// in the box, no shorter than the rows further from the centre; the outline is the cells of
// the filled ellipse that have a neighbour left, right, above or below outside it, which for
// such rows is one 8-connected ring.
namespace {

using TWide = std::int64_t;

// Along the axis of semi-axis `a`, the cell `u` from the centre is within half a cell (1) of
// where the ellipse crosses the line `v` from the centre across the other axis (semi-axis `b`).
// With (a, b) = (A, B) that is the row sampling, with (B, A) the column sampling.
bool Reaches(TWide a, TWide b, TWide u, TWide v) {
  const TWide reach = std::abs(u) - 1;
  return reach <= 0 || reach * reach * b * b <= a * a * (b * b - v * v);
}

}  // namespace

std::vector<TCell> EllipseCells(TCell a, TCell b, TRectangleKind kind) {
  const int left = std::min(a.X, b.X), right = std::max(a.X, b.X);
  const int top = std::min(a.Y, b.Y), bottom = std::max(a.Y, b.Y);
  const int w = right - left + 1, h = bottom - top + 1;
  const TWide semiX = w - 1, semiY = h - 1;
  const int halfW = (w + 1) / 2, halfH = (h + 1) / 2;  // the cells up to and including the centre

  // The column sampling: how many cells column `i` (counted from the left side) starts below
  // the top side.
  std::vector<int> columnIndent(std::size_t(halfW), 0);
  for (int i = 0; i < halfW; ++i) {
    int j = 0;
    while (j < halfH - 1 && !Reaches(semiY, semiX, semiY - 2 * j, semiX - 2 * i)) ++j;
    columnIndent[std::size_t(i)] = j;
  }
  // Each row's indent from the left (and right) side, rows counted from the top side: the
  // narrower of the two samplings.
  std::vector<int> indent(std::size_t(halfH), 0);
  for (int t = 0; t < halfH; ++t) {
    int i = 0;
    while (i < halfW - 1 && !Reaches(semiX, semiY, semiX - 2 * i, semiY - 2 * t)) ++i;
    // The columns that reach the row; near the top of a box of even width the two centre
    // columns may lie beyond the ellipse's column sampling (in a box 2 wide they reach only
    // the middle rows), and then the row sampling alone counts.
    int k = 0;
    while (k < halfW && columnIndent[std::size_t(k)] > t) ++k;
    indent[std::size_t(t)] = std::min(i, k);
  }
  auto indentOf = [&](int y) { return indent[std::size_t(std::min(y - top, bottom - y))]; };

  std::vector<TCell> cells;
  for (int y = top; y <= bottom; ++y) {
    const int d = indentOf(y);
    if (kind == rkFilled) {
      for (int x = left + d; x <= right - d; ++x) cells.push_back({x, y});
      continue;
    }
    // The cells from the row's end inward to just inside the narrower neighbouring row.
    const int outer = std::max(y > top ? indentOf(y - 1) : halfW, y < bottom ? indentOf(y + 1) : halfW);
    const int last = std::max(d, outer - 1);
    if (left + last >= right - last - 1) {
      for (int x = left + d; x <= right - d; ++x) cells.push_back({x, y});
    } else {
      for (int x = left + d; x <= left + last; ++x) cells.push_back({x, y});
      for (int x = right - last; x <= right - d; ++x) cells.push_back({x, y});
    }
  }
  return cells;
}
