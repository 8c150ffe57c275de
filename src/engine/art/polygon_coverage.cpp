/*
 * Builds the edge list once, then for each pixel row keeps the edges that touch it and samples
 * them on evenly spaced sub-rows. CoverSubRow turns the sorted crossings into inside spans, and
 * AddSpan records these in `area` and `cover`. Both buffers are shared by a row's sub-rows and
 * must be cleared before the next row; a running sum then turns them into coverage.
 */
#include "engine/art/polygon_coverage.h"

#include <algorithm>
#include <cmath>

namespace gh::art {

namespace {

constexpr int kSubRows = 16;

// An edge with y0 < y1; `winding` says whether it went down (+1) or up (-1).
struct Edge {
  float x0, y0, x1, y1;
  int winding;
};

struct Crossing {
  float x;
  int winding;
};

std::vector<Edge> BuildEdges(const std::vector<Vec2>& points) {
  std::vector<Edge> edges;
  size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % n];
    if (a.y == b.y) continue;  // horizontal edges never cross a scanline
    if (a.y < b.y)
      edges.push_back({a.x, a.y, b.x, b.y, 1});
    else
      edges.push_back({b.x, b.y, a.x, a.y, -1});
  }
  return edges;
}

// A winding of 2 is inside under NonZero but outside under the other rule, which looks only at the
// lowest bit.
bool Inside(int winding, FillRule rule) {
  return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

// Accumulates one span [xa, xb) (block-relative) into a row: partial end pixels go straight into
// `area`, the whole pixels between them into the running sum `cover`, so a span costs O(1).
void AddSpan(float xa, float xb, float weight, std::vector<float>& area,
             std::vector<float>& cover) {
  // The buffers hold one slot more than the block is wide, so a span ending exactly at the right
  // edge still writes in range.
  float width = float(area.size() - 1);
  xa = std::clamp(xa, 0.0f, width);
  xb = std::clamp(xb, 0.0f, width);
  if (xb <= xa) return;
  int ia = int(xa), ib = int(xb);
  if (ia == ib) {
    area[size_t(ia)] += (xb - xa) * weight;
    return;
  }
  // A span from 1.25 to 3.5 adds 0.75 to area 1 and 0.5 to area 3, and cover turns on at 2 and off
  // at 3, all times the weight.
  area[size_t(ia)] += (float(ia + 1) - xa) * weight;
  cover[size_t(ia + 1)] += weight;
  cover[size_t(ib)] -= weight;
  area[size_t(ib)] += (xb - float(ib)) * weight;
}

void CoverSubRow(const std::vector<Edge>& edges, float sy, float blockX, FillRule rule,
                 std::vector<Crossing>& crossings, std::vector<float>& area,
                 std::vector<float>& cover) {
  crossings.clear();
  for (const Edge& e : edges) {
    // The half-open test counts a vertex shared by two edges once, so the winding stays balanced.
    if (sy < e.y0 || sy >= e.y1) continue;
    float x = e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
    crossings.push_back({x - blockX, e.winding});
  }
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
  int winding = 0;
  float spanStart = 0;
  for (const Crossing& c : crossings) {
    bool was = Inside(winding, rule);
    winding += c.winding;
    bool is = Inside(winding, rule);
    if (!was && is) spanStart = c.x;
    if (was && !is) AddSpan(spanStart, c.x, 1.0f / kSubRows, area, cover);
  }
}

}  // namespace

std::vector<float> PolygonCoverage(const std::vector<Vec2>& points, FillRule rule,
                                   PixelBlock block) {
  // Negative sizes become 0 before the conversion, which would otherwise wrap to a huge
  // allocation.
  std::vector<float> coverage(
      size_t(std::max(block.Width(), 0)) * size_t(std::max(block.Height(), 0)), 0.0f);
  if (points.size() < 3 || block.Empty()) return coverage;
  std::vector<Edge> edges = BuildEdges(points);
  std::vector<Edge> rowEdges;
  std::vector<Crossing> crossings;
  size_t w = size_t(block.Width());
  std::vector<float> area(w + 1), cover(w + 1);
  for (int y = block.y0; y < block.y1; ++y) {
    rowEdges.clear();
    for (const Edge& e : edges)
      if (e.y1 > float(y) && e.y0 < float(y + 1)) rowEdges.push_back(e);
    if (rowEdges.empty()) continue;
    std::fill(area.begin(), area.end(), 0.0f);
    std::fill(cover.begin(), cover.end(), 0.0f);
    for (int s = 0; s < kSubRows; ++s) {
      // Samples sit mid-sub-row: the first of row 0 is at 0.03125.
      float sy = float(y) + (float(s) + 0.5f) / kSubRows;
      CoverSubRow(rowEdges, sy, float(block.x0), rule, crossings, area, cover);
    }
    float* out = coverage.data() + size_t(y - block.y0) * w;
    float running = 0;
    for (size_t x = 0; x < w; ++x) {
      running += cover[x];
      out[x] = std::clamp(area[x] + running, 0.0f, 1.0f);
    }
  }
  return coverage;
}

}  // namespace gh::art
