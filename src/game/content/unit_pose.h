// Turns a unit's animator state into poses of its parts: legs that stride and a body that bobs
// while walking, a slow breath while standing, and a one-shot attack per weapon kind (a chop, a
// thrust, a bow drawn and loosed, a gun's recoil...). The strike or shot lands at the template's
// fireTrigger, so the picture hits when the damage does.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/controllers/animator.h"

namespace gh::content {

// What a joint of the unit does.
enum class Motion {
  None,
  Body,      // the pose root: bobs while walking, lunges in some attacks
  LegFront,  // swings about its hip
  LegBack,   // swings opposite the front leg
  Wheel,     // rolls while walking
  Wing,      // flaps all the time
  Head,      // nods with the stride
  Hover,     // floats up and down
  Shoulder,  // turns and shifts in the attack
  Weapon,    // turns and shifts in the attack, on top of its shoulder
};

enum class AttackStyle {
  Chop,    // overhead blow
  Slash,   // quick swing from behind the shoulder
  Thrust,  // forward stab
  Punch,   // heavy forward blow
  Sling,   // two turns overhead, then the stone flies
  Bow,     // draw and loose
  Gun,     // aim and recoil (crossbows, muskets, blasters)
  Cannon,  // the barrel kicks back
  Bite,    // the whole body lunges, claws or jaws swipe
  Breath,  // the head rears and snaps forward
  Cast,    // the staff is raised and thrust out
};

}  // namespace gh::content

namespace gh {

class UnitPose : public Behaviour {
 public:
  struct Joint {
    Ref<Transform> transform;
    content::Motion motion = content::Motion::None;
    Vec3 restPosition;
    float restDegrees = 0;
    // The place and turn last given to the transform; NaN until the first pose. A pose that
    // leaves both as they were does not touch the joint at all: nothing else moves a joint.
    Vec3 appliedPosition{NAN, NAN, NAN};
    float appliedDegrees = NAN;
  };

 private:
  using Mask = uint32_t;  // one bit per joint; the joints past the bits are always visited
  static constexpr size_t kMaskBits = 32;
  static constexpr int kStates = 3;

  // The state the last pose was given (-1: not posed yet). A joint that does not move with time
  // in a state is where the last pose put it when the state, the scale and the stride are the
  // same again, so it is not visited.
  int lastState_ = -1;
  // Within the pose's first two cache lines, which the frame asks for ahead: the hints read it.
  std::vector<Joint> joints_;

 public:
  Ref<Animator> animator;
  content::AttackStyle style = content::AttackStyle::Chop;
  // The attack animation's fraction at which the blow lands: fireTrigger / animation length.
  float strikeAt = 0.5f;
  float strideDegrees = 26;  // leg swing to each side
  float bobHeight = 0.025f;  // world units the body rises mid-stride
  float scale = 1;           // the unit's size, for the lengths of shifts and lunges

  // Joints are added while the unit is built and stay as they are.
  void AddJoint(const Joint& joint);
  const std::vector<Joint>& joints() const { return joints_; }

  void Update() override;
  void PrefetchUpdate(int step) const override;

  // The pose at an animator state and time, applied to the joints whose place or turn it
  // changes; public so that tests and the art preview can pose a unit without running frames.
  void Apply(Animator::State state, float normalizedTime, double clock);

 private:
  float lastScale_ = NAN, lastStride_ = NAN;
  // The joints whose place or turn moves with time in each state.
  std::array<Mask, kStates> movesIn_{};
};

}  // namespace gh
