// The cells of the ellipse tools: the exact pictures of small boxes, and the properties every
// box from 1 x 1 to 240 x 240 must have, checked against plain implementations written here
// (mirroring, 8-connectivity, a flood fill of the outside) and against the ideal ellipse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editing/ellipse.h"

namespace {

using TCells = std::vector<TCell>;
using TPicture = std::vector<std::string>;

// The box's cells as rows of '#' (a cell of the shape) and '.', the box's top-left cell first.
TPicture Picture(const TCells& cells, TCell topLeft, int w, int h) {
  TPicture rows(std::size_t(h), std::string(std::size_t(w), '.'));
  for (const TCell& c : cells) {
    const int x = c.X - topLeft.X, y = c.Y - topLeft.Y;
    if (x >= 0 && x < w && y >= 0 && y < h) rows[std::size_t(y)][std::size_t(x)] = '#';
  }
  return rows;
}

struct TPictureCase {
  int W, H;
  TPicture Outline, Filled;
};

TEST(EllipseCells, SmallBoxesGiveTheExpectedPictureWhicheverCornersAreGiven) {
  const TPictureCase cases[] = {
      {1, 1, {"#"}, {"#"}},
      {1, 3, {"#", "#", "#"}, {"#", "#", "#"}},
      {4, 1, {"####"}, {"####"}},
      {2, 2, {"##", "##"}, {"##", "##"}},
      {2, 4, {"##", "##", "##", "##"}, {"##", "##", "##", "##"}},
      {5, 2, {"#####", "#####"}, {"#####", "#####"}},
      {3, 3, {".#.", "#.#", ".#."}, {".#.", "###", ".#."}},
      {4, 3, {".##.", "#..#", ".##."}, {".##.", "####", ".##."}},
      {4, 4, {".##.", "#..#", "#..#", ".##."}, {".##.", "####", "####", ".##."}},
      {5, 5, {".###.", "#...#", "#...#", "#...#", ".###."}, {".###.", "#####", "#####", "#####", ".###."}},
      {7, 4, {".#####.", "#.....#", "#.....#", ".#####."}, {".#####.", "#######", "#######", ".#####."}},
      {9, 6,
       {"..#####..", ".#.....#.", "#.......#", "#.......#", ".#.....#.", "..#####.."},
       {"..#####..", ".#######.", "#########", "#########", ".#######.", "..#####.."}},
      {20, 5,
       {"....############....", ".###............###.", "#..................#", ".###............###.",
        "....############...."},
       {"....############....", ".##################.", "####################", ".##################.",
        "....############...."}},
      {3, 9,
       {".#.", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", ".#."},
       {".#.", "###", "###", "###", "###", "###", "###", "###", ".#."}},
  };
  for (const TPictureCase& c : cases) {
    const TCell tl{3, 5}, br{3 + c.W - 1, 5 + c.H - 1};
    const std::pair<TCell, TCell> corners[] = {
        {tl, br}, {br, tl}, {TCell{br.X, tl.Y}, TCell{tl.X, br.Y}}, {TCell{tl.X, br.Y}, TCell{br.X, tl.Y}}};
    for (const auto& [a, b] : corners) {
      const TCells outline = EllipseCells(a, b, rkOutline), filled = EllipseCells(a, b, rkFilled);
      EXPECT_EQ(Picture(outline, tl, c.W, c.H), c.Outline) << c.W << " x " << c.H << " outline";
      EXPECT_EQ(Picture(filled, tl, c.W, c.H), c.Filled) << c.W << " x " << c.H << " filled";
    }
  }
}

// A box's cells as a grid with a frame of one empty cell around it, for the checks below.
class TGrid {
 public:
  TGrid(int w, int h) : FW(w + 2), FH(h + 2), FCells(std::size_t(FW) * std::size_t(FH), 0) {}
  // Cell (x, y) of the box, -1 … w and -1 … h including the frame.
  char& At(int x, int y) { return FCells[std::size_t(y + 1) * std::size_t(FW) + std::size_t(x + 1)]; }
  bool Has(int x, int y) { return x >= -1 && x < FW - 1 && y >= -1 && y < FH - 1 && At(x, y) != 0; }

 private:
  int FW, FH;
  std::vector<char> FCells;
};

// The cells reached from (x, y) through neighbours for which `open` holds, 8 or 4 ways.
template <class TOpen>
std::set<std::pair<int, int>> Reached(int x, int y, bool eightWays, TOpen open) {
  std::set<std::pair<int, int>> seen{{x, y}};
  std::deque<std::pair<int, int>> queue{{x, y}};
  while (!queue.empty()) {
    const auto [cx, cy] = queue.front();
    queue.pop_front();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || (!eightWays && dx != 0 && dy != 0)) continue;
        const std::pair<int, int> n{cx + dx, cy + dy};
        if (open(n.first, n.second) && seen.insert(n).second) queue.push_back(n);
      }
  }
  return seen;
}

// Every property of the ellipse in the w x h box with its top-left cell at `tl`.
void ExpectEllipseProperties(int w, int h) {
  SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
  const TCell tl{7, 2}, br{7 + w - 1, 2 + h - 1};
  const TCells outline = EllipseCells(br, tl, rkOutline), filled = EllipseCells(tl, br, rkFilled);
  TGrid ring(w, h), area(w, h);
  for (const auto& [cells, grid] : {std::pair<const TCells&, TGrid&>{outline, ring}, {filled, area}}) {
    for (const TCell& c : cells) {
      const int x = c.X - tl.X, y = c.Y - tl.Y;
      ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << "outside the box: " << c.X << "," << c.Y;
      ASSERT_EQ(grid.At(x, y), 0) << "twice: " << c.X << "," << c.Y;
      grid.At(x, y) = 1;
    }
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (!grid.Has(x, y)) continue;
        ASSERT_TRUE(grid.Has(w - 1 - x, y)) << "mirror left-right of " << x << "," << y;
        ASSERT_TRUE(grid.Has(x, h - 1 - y)) << "mirror top-bottom of " << x << "," << y;
        left |= x == 0, right |= x == w - 1, top |= y == 0, bottom |= y == h - 1;
      }
    EXPECT_TRUE(left && right && top && bottom) << "touches all four sides";
  }

  // One 8-connected ring, and the 4-connected outside stops at it: what it encloses is
  // exactly the filled ellipse.
  const auto ringCells = Reached(outline[0].X - tl.X, outline[0].Y - tl.Y, true,
                                 [&](int x, int y) { return ring.Has(x, y); });
  EXPECT_EQ(ringCells.size(), outline.size()) << "one 8-connected outline";
  const auto outside = Reached(-1, -1, false, [&](int x, int y) {
    return x >= -1 && x <= w && y >= -1 && y <= h && !ring.Has(x, y);
  });
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool enclosed = ring.Has(x, y) || !outside.contains({x, y});
      ASSERT_EQ(area.Has(x, y), enclosed) << "filled = outline and what it encloses, at " << x << "," << y;
    }

  // A thin line: no 2 x 2 block of outline cells, once the box leaves room for an inside;
  // only the two middle rows (columns) of an even height (width) may hold one, where the two
  // halves of a flat (steep) curve meet side by side.
  if (w >= 3 && h >= 3) {
    for (int y = 0; y + 1 < h; ++y)
      for (int x = 0; x + 1 < w; ++x) {
        const bool middle = (h % 2 == 0 && y == h / 2 - 1) || (w % 2 == 0 && x == w / 2 - 1);
        const bool block = ring.Has(x, y) && ring.Has(x + 1, y) && ring.Has(x, y + 1) && ring.Has(x + 1, y + 1);
        ASSERT_FALSE(block && !middle) << "a 2 x 2 block at " << x << "," << y;
      }
  }

  // Against the ideal ellipse through the centres of the box's outermost cells: every cell
  // whose centre lies on or inside it is filled, and the filled area is that of the ellipse
  // inscribed in the box's outer edges give or take about a cell along the perimeter.
  const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double u = w > 1 ? (x - cx) / cx : 0, v = h > 1 ? (y - cy) / cy : 0;
      if (u * u + v * v <= 1 - 1e-9) {
        ASSERT_TRUE(area.Has(x, y)) << "inside the ellipse: " << x << "," << y;
      }
    }
  EXPECT_LE(std::abs(double(filled.size()) - std::numbers::pi * w * h / 4), w + h) << "area";
}

TEST(EllipseCells, EveryBoxUpTo40AndASampleUpTo240HasTheProperties) {
  for (int w = 1; w <= 40; ++w)
    for (int h = 1; h <= 40; ++h) ExpectEllipseProperties(w, h);
  for (int w = 41; w <= 240; w += 13)
    for (int h = 1; h <= 240; h += 17) {
      ExpectEllipseProperties(w, h);
      ExpectEllipseProperties(h, w);
    }
  for (const auto& [w, h] : {std::pair{240, 240}, {239, 239}, {240, 1}, {240, 2}, {240, 3}, {3, 240}, {5, 240},
                             {240, 239}, {128, 64}, {64, 127}})
    ExpectEllipseProperties(w, h);
}

TEST(EllipseCells, TheBoxTurnedAQuarterGivesTheEllipseTurnedAQuarter) {
  // Rows and columns are sampled alike: w x h and h x w are mirror images about the diagonal,
  // and a circle is its own.
  auto transposed = [](int w, int h, TRectangleKind kind) {
    std::vector<std::pair<int, int>> cells, turned;
    for (const TCell& c : EllipseCells({0, 0}, {w - 1, h - 1}, kind)) cells.push_back({c.X, c.Y});
    for (const TCell& c : EllipseCells({0, 0}, {h - 1, w - 1}, kind)) turned.push_back({c.Y, c.X});
    std::sort(cells.begin(), cells.end());
    std::sort(turned.begin(), turned.end());
    return cells == turned;
  };
  for (const TRectangleKind kind : {rkOutline, rkFilled}) {
    for (int w = 1; w <= 40; ++w)
      for (int h = 1; h <= 40; ++h) ASSERT_TRUE(transposed(w, h, kind)) << w << " x " << h;
    for (int n = 41; n <= 240; ++n) ASSERT_TRUE(transposed(n, n, kind)) << n << " x " << n;
    for (const auto& [w, h] : {std::pair{240, 3}, {240, 77}, {200, 239}}) ASSERT_TRUE(transposed(w, h, kind));
  }
}

}  // namespace
