// Signed distances to the analytic shapes: negative inside, positive outside, in the units of the
// point. Anti-aliasing reads them near the edge, where they are exact or very nearly so.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace gh::art {

inline float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

inline float DistanceToCircle(Vec2 p, Vec2 center, float radius) {
  return (p - center).Length() - radius;
}

// A box centred on `center` with half extents `half`, its corners rounded by `radius`.
inline float DistanceToRoundedBox(Vec2 p, Vec2 center, Vec2 half, float radius) {
  radius = std::min({radius, half.x, half.y});
  float qx = std::fabs(p.x - center.x) - half.x + radius;
  float qy = std::fabs(p.y - center.y) - half.y + radius;
  float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length();
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The implicit function scaled by its gradient: exact on the axes, a close estimate elsewhere
// near the edge, which is where coverage and outlines are read. Both radii must be positive.
inline float DistanceToEllipse(Vec2 p, Vec2 center, Vec2 radii) {
  Vec2 d = p - center;
  float k0 = Vec2(d.x / radii.x, d.y / radii.y).Length();
  float k1 = Vec2(d.x / (radii.x * radii.x), d.y / (radii.y * radii.y)).Length();
  if (k1 <= 0) return -std::min(radii.x, radii.y);
  return k0 * (k0 - 1.0f) / k1;
}

// Unsigned distance from p to the segment a-b.
inline float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float len2 = Dot(ba, ba);
  float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return (pa - ba * h).Length();
}

// A stroke of half width `halfWidth` along a-b. A flat end stops square at its point instead of
// rounding past it.
inline float DistanceToStroke(Vec2 p, Vec2 a, Vec2 b, float halfWidth, bool flatAtA, bool flatAtB) {
  float d = DistanceToSegment(p, a, b) - halfWidth;
  Vec2 ba = b - a;
  float len = ba.Length();
  if (len <= 0) return d;
  Vec2 dir = ba * (1.0f / len);
  if (flatAtA) d = std::max(d, -Dot(p - a, dir));
  if (flatAtB) d = std::max(d, Dot(p - b, dir));
  return d;
}

}  // namespace gh::art
