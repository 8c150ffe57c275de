#include "platform/sdl/sdl_polygon_clip.h"

namespace gh::sdl {
namespace {

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Keeps the part of the polygon on the inner side of one edge: the points whose coordinate
// `axis` (0: x, 1: y) is at least (`keepAbove`) or at most `edge`.
std::vector<ClipCorner> ClipEdge(const std::vector<ClipCorner>& in, int axis, float edge,
                                 bool keepAbove) {
  auto value = [axis](const ClipCorner& c) { return axis == 0 ? c.at.x : c.at.y; };
  auto inside = [&](const ClipCorner& c) {
    return keepAbove ? value(c) >= edge : value(c) <= edge;
  };
  std::vector<ClipCorner> out;
  for (size_t i = 0; i < in.size(); ++i) {
    const ClipCorner& a = in[i];
    const ClipCorner& b = in[(i + 1) % in.size()];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out.push_back(a);
    if (ia != ib) {
      const float t = (edge - value(a)) / (value(b) - value(a));
      out.push_back({Lerp(a.at, b.at, t), Lerp(a.along, b.along, t)});
    }
  }
  return out;
}

}  // namespace

std::vector<ClipCorner> ClipToBox(std::vector<ClipCorner> poly, const SDL_FRect& box) {
  poly = ClipEdge(poly, 0, box.x, true);
  poly = ClipEdge(poly, 0, box.x + box.w, false);
  poly = ClipEdge(poly, 1, box.y, true);
  poly = ClipEdge(poly, 1, box.y + box.h, false);
  return poly;
}

}  // namespace gh::sdl
