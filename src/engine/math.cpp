/*
 * Turns angles in degrees into quaternions, and quaternions into column-major matrices that move
 * points and directions. Euler and FromUp build on AxisAngle, and TRS builds on Rotate. In
 * products of either kind the right-hand factor acts first.
 */
#include "engine/math.h"

#include <cstring>

namespace gh {

Quat Quat::AxisAngle(Vec3 axis, float deg) {
  Vec3 a = axis.Normalized();
  // Half the angle, in radians: 90 degrees gives 90 * pi / 360 = pi / 4.
  float half = deg * kPi / 360.0f;
  float s = std::sin(half);
  return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
}

Quat Quat::AboutZ(float zDeg) {
  // What AxisAngle makes of the z axis, turned by the identity the other two axes give.
  const float half = zDeg * kPi / 360.0f;
  const float s = std::sin(half);
  // The products with zero stay written out because they settle the signs of zeros: a negative s
  // makes 0 * s a negative zero.
  return Identity() * Quat{0 * s, 0 * s, 1 * s, std::cos(half)};
}

Quat Quat::FromUp(Vec3 up) {
  Vec3 u = up.Normalized();
  // Normalized returns zero for a vector too short to have a direction.
  if (u == Vec3{}) return Identity();
  // Only x and y count. For up = (1, 0), atan2(-1, 0) gives -90 degrees, which turns +y onto +x.
  float deg = std::atan2(-u.x, u.y) * 180.0f / kPi;
  return AxisAngle({0, 0, 1}, deg);
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  // v' = v + 2w(q×v) + 2q×(q×v)
  Vec3 q{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vec3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

// The columns are the rotated axes, each scaled, so a point is scaled first, then rotated, then
// moved.
Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
  Mat4 out;
  Vec3 cx = r.Rotate({1, 0, 0}) * s.x;
  Vec3 cy = r.Rotate({0, 1, 0}) * s.y;
  Vec3 cz = r.Rotate({0, 0, 1}) * s.z;
  float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
  std::memcpy(out.m, v, sizeof v);
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = sum;
    }
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as a direction has no place.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
  // Inverse of the 3x3 part by cofactors, then the translation.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6],
              i = m[10];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  // Too flat to invert, so the identity is returned. Small scales count as well: 0.00001 on each
  // axis gives a determinant of about 1e-15.
  if (std::fabs(det) < 1e-12f) return r;
  float inv = 1.0f / det;
  float v[9] = {A * inv, -(b * i - c * h) * inv, (b * f - c * e) * inv,
                B * inv, (a * i - c * g) * inv,  -(a * f - c * d) * inv,
                C * inv, -(a * h - b * g) * inv, (a * e - b * d) * inv};
  // v is row-major [row][col]; store column-major.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) r.m[col * 4 + row] = v[row * 3 + col];
  Vec3 t = Translation();
  // The inverse of A * p + t is A' * p - A' * t, with A' the inverse of A, so the old translation
  // goes through the new 3x3 part and is negated.
  Vec3 it = r.MultiplyVector(t);
  r.m[12] = -it.x;
  r.m[13] = -it.y;
  r.m[14] = -it.z;
  return r;
}

}  // namespace gh
