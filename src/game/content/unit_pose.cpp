#include "game/content/unit_pose.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/prefetch.h"
#include "engine/scene.h"

namespace gh {

namespace {

using content::AttackStyle;
using content::Motion;

// How far the moving joints are from rest at one moment of an attack.
struct Pose {
  float shoulderDeg = 0, weaponDeg = 0;
  Vec2 shoulderShift, weaponShift, lunge;
  float tiltDeg = 0;
};

Pose Lerp(const Pose& a, const Pose& b, float t) {
  auto f = [t](float x, float y) { return x + (y - x) * t; };
  auto v = [t](Vec2 x, Vec2 y) { return x + (y - x) * t; };
  return {f(a.shoulderDeg, b.shoulderDeg),
          f(a.weaponDeg, b.weaponDeg),
          v(a.shoulderShift, b.shoulderShift),
          v(a.weaponShift, b.weaponShift),
          v(a.lunge, b.lunge),
          f(a.tiltDeg, b.tiltDeg)};
}

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The wind-up, the blow and the follow-through of each style; rest is the zero pose.
struct Keys {
  Pose windup, strike, follow;
};

Keys KeysFor(AttackStyle style) {
  switch (style) {
    case AttackStyle::Chop:
      return {{80, 35, {-0.02f, 0.02f}, {}, {-0.01f, 0}, 4},
              {-30, -55, {0.03f, 0}, {}, {0.04f, 0}, -6},
              {-35, -60, {0.03f, 0}, {}, {0.04f, 0}, -6}};
    case AttackStyle::Slash:
      return {{95, 60, {-0.02f, 0.01f}, {}, {}, 3},
              {-45, -30, {0.03f, 0}, {}, {0.05f, 0}, -5},
              {-55, -35, {0.03f, 0}, {}, {0.05f, 0}, -5}};
    case AttackStyle::Thrust:
      return {{5, 0, {-0.08f, 0.01f}, {}, {-0.02f, 0}, 2},
              {-3, 0, {0.16f, -0.01f}, {}, {0.04f, 0}, -3},
              {-3, 0, {0.14f, -0.01f}, {}, {0.04f, 0}, -3}};
    case AttackStyle::Punch:
      return {{40, 10, {-0.06f, 0.02f}, {}, {-0.03f, 0}, 4},
              {-40, -10, {0.12f, 0}, {}, {0.06f, 0}, -6},
              {-40, -10, {0.1f, 0}, {}, {0.05f, 0}, -5}};
    case AttackStyle::Sling:  // the turns are added in Attack()
      return {{}, {}, {}};
    case AttackStyle::Bow:
      return {{4, 0, {-0.03f, 0}, {}, {}, -3},
              {4, 0, {0.01f, 0}, {}, {}, 0},
              {2, 0, {0.02f, 0}, {}, {}, 0}};
    case AttackStyle::Gun:
      return {{6, 0, {}, {}, {}, 0},
              {14, 0, {-0.05f, 0}, {}, {-0.02f, 0}, 3},
              {8, 0, {-0.02f, 0}, {}, {}, 1}};
    case AttackStyle::Cannon:
      return {{}, {0, 0, {}, {-0.14f, 0}, {-0.03f, 0}, 2}, {0, 0, {}, {-0.12f, 0}, {}, 1}};
    case AttackStyle::Bite:
      return {{0, 35, {}, {}, {-0.06f, 0}, 6},
              {0, -50, {}, {}, {0.12f, -0.02f}, -8},
              {0, -45, {}, {}, {0.1f, -0.02f}, -6}};
    case AttackStyle::Breath:
      return {{0, 22, {}, {}, {-0.04f, 0}, 8},
              {0, -18, {}, {}, {0.05f, 0}, -5},
              {0, -15, {}, {}, {0.04f, 0}, -4}};
    case AttackStyle::Cast:
      return {{110, -20, {}, {}, {}, 0},
              {70, -10, {0.04f, 0}, {}, {0.02f, 0}, -2},
              {70, -10, {0.04f, 0}, {}, {0.02f, 0}, -2}};
  }
  return {};
}

// The attack pose at fraction `u` of the animation, the blow landing at `strikeAt`.
Pose Attack(AttackStyle style, float u, float strikeAt) {
  const float s = std::clamp(strikeAt, 0.1f, 0.9f);
  const float w = s * 0.72f, f = std::min(s + 0.12f, 0.95f);
  Keys k = KeysFor(style);
  Pose p;
  if (u < w)
    p = Lerp({}, k.windup, Smooth(u / w));
  else if (u < s)
    p = Lerp(k.windup, k.strike, Smooth((u - w) / (s - w)));
  else if (u < f)
    p = Lerp(k.strike, k.follow, Smooth((u - s) / (f - s)));
  else
    p = Lerp(k.follow, {}, Smooth((u - f) / (1 - f)));
  if (style == AttackStyle::Sling && u < s) p.shoulderDeg = 720 * std::pow(u / s, 1.3f);
  return p;
}

// Compared by their bits: a zero of the other sign would be a (harmless) change, and NaN is the
// same NaN.
bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool SameBits(Vec3 a, Vec3 b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// Whether a joint of this motion moves with the animation's time or the clock in a state. In the
// others its pose depends only on its rest, the state, the scale and the stride.
bool MovesWithTime(Motion motion, Animator::State state) {
  switch (motion) {
    case Motion::None:
      return false;
    case Motion::Body:
    case Motion::Wing:
    case Motion::Hover:
      return true;
    case Motion::LegFront:
    case Motion::LegBack:
    case Motion::Wheel:
    case Motion::Head:
      return state == Animator::State::kWalk;
    case Motion::Shoulder:
    case Motion::Weapon:
      return state == Animator::State::kAttack;
  }
  return true;
}

}  // namespace

void UnitPose::AddJoint(const Joint& joint) {
  static_assert(int(Animator::State::kAttack) == kStates - 1, "a mask for each state");
  const size_t i = joints_.size();
  joints_.push_back(joint);
  lastState_ = -1;  // the new joint has not been posed in any state yet
  if (i >= kMaskBits) return;
  for (int s = 0; s < kStates; ++s)
    if (MovesWithTime(joint.motion, Animator::State(s))) movesIn_[size_t(s)] |= Mask(1) << i;
}

void UnitPose::Update() {
  Animator* a = animator.get();
  if (!a) return;
  Apply(a->state(), a->normalizedTime(), scene().time().time);
}

void UnitPose::Apply(Animator::State state, float normalizedTime, double clock) {
  const float tau = 2 * kPi;
  const bool walking = state == Animator::State::kWalk;
  const float stride = walking ? std::sin(tau * normalizedTime) : 0;
  const float bob = walking ? bobHeight * scale * std::fabs(std::sin(tau * normalizedTime)) : 0;
  const float breath =
      state == Animator::State::kIdle ? 0.006f * scale * std::sin(tau * normalizedTime) : 0;
  const Pose attack =
      state == Animator::State::kAttack ? Attack(style, normalizedTime, strikeAt) : Pose{};
  // The clock, wrapped to keep its float precision, for the motions that run all the time.
  auto seconds = [clock] { return float(std::fmod(clock, 1000.0)); };

  // The joints that hold still in this state are where the last pose put them if it was given
  // the same state, scale and stride: they are not even looked at.
  const int s = int(state);
  const bool again =
      s == lastState_ && SameBits(scale, lastScale_) && SameBits(strideDegrees, lastStride_);
  const Mask visit = again ? movesIn_[size_t(s)] : ~Mask(0);
  lastState_ = s;
  lastScale_ = scale;
  lastStride_ = strideDegrees;

  // Worked out for a run of joints first, asking for the transforms that change, then applied:
  // the waits for the joints' objects overlap instead of coming one after the other.
  constexpr size_t kRun = 16;
  struct Target {
    size_t joint;
    Vec3 pos;
    float deg;
    bool moved, turned;
  };
  Target targets[kRun];
  for (size_t next = 0; next < joints_.size();) {
    size_t count = 0;
    for (; next < joints_.size() && count < kRun; ++next) {
      if (next < kMaskBits && !(visit >> next & 1)) continue;
      const Joint& j = joints_[next];
      Vec3 pos = j.restPosition;
      float deg = j.restDegrees;
      switch (j.motion) {
        case Motion::None:
          break;
        case Motion::Body:
          pos = pos + Vec3(attack.lunge.x * scale, attack.lunge.y * scale + bob + breath, 0);
          deg += attack.tiltDeg;
          break;
        case Motion::LegFront:
          deg += strideDegrees * stride;
          break;
        case Motion::LegBack:
          deg -= strideDegrees * stride;
          break;
        case Motion::Wheel:
          deg -= walking ? 360.0f * std::fmod(normalizedTime, 1.0f) : 0;
          break;
        case Motion::Wing:
          deg += 18.0f * std::sin(tau * seconds() / 0.7f);
          break;
        case Motion::Head:
          pos.y += bob * 0.4f;
          deg += walking ? 2.0f * stride : 0;
          break;
        case Motion::Hover:
          pos.y += 0.035f * scale * std::sin(tau * seconds() / 1.8f);
          break;
        case Motion::Shoulder:
          pos = pos + Vec3(attack.shoulderShift.x * scale, attack.shoulderShift.y * scale, 0);
          deg += attack.shoulderDeg;
          break;
        case Motion::Weapon:
          pos = pos + Vec3(attack.weaponShift.x * scale, attack.weaponShift.y * scale, 0);
          deg += attack.weaponDeg;
          break;
      }
      const bool moved = !SameBits(pos, j.appliedPosition),
                 turned = !SameBits(deg, j.appliedDegrees);
      // A joint left as it was is not even looked at: its transform stays clean, and so do the
      // parts below it.
      if (!moved && !turned) continue;
      j.transform.Prefetch();
      targets[count++] = {next, pos, deg, moved, turned};
    }
    for (size_t k = 0; k < count; ++k) {
      const auto [index, pos, deg, moved, turned] = targets[k];
      Joint& j = joints_[index];
      Transform* tr = j.transform.get();
      if (!tr) continue;
      if (moved) {
        if (!SameBits(tr->localPosition(), pos)) tr->SetLocalPosition(pos);
        j.appliedPosition = pos;
      }
      if (turned) {
        tr->SetLocalRotation(Quat::AboutZ(deg));
        j.appliedDegrees = deg;
      }
    }
  }
}

void UnitPose::PrefetchUpdate(int step) const {
  if (step == 0) {
    const auto* self = reinterpret_cast<const unsigned char*>(this);
    Prefetch(self + 128);  // the rest of the pose, for the Update
    Prefetch(self + sizeof(UnitPose) - 1);
    PrefetchRange(joints_.data(), joints_.size() * sizeof(Joint));
  } else {
    // The animator needs no hint: its own Update runs just before. All the joints, the ones that
    // hold still too: a unit changes state often enough that asking only for the ones the last pose
    // moved costs more than it saves.
    for (const Joint& j : joints_) j.transform.Prefetch();
  }
}

}  // namespace gh
