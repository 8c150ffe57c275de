// Turns a unit's animator state into poses of its parts: legs that stride and a body that bobs
// while walking, a slow breath while standing, and a one-shot attack per weapon kind (a chop, a
// thrust, a bow drawn and loosed, a gun's recoil...). The strike or shot lands at the template's
// fireTrigger, so the picture hits when the damage does.
#pragma once

#include <cmath>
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

  Ref<Animator> animator;
  content::AttackStyle style = content::AttackStyle::Chop;
  // The attack animation's fraction at which the blow lands: fireTrigger / animation length.
  float strikeAt = 0.5f;
  float strideDegrees = 26;  // leg swing to each side
  float bobHeight = 0.025f;  // world units the body rises mid-stride
  float scale = 1;           // the unit's size, for the lengths of shifts and lunges
  std::vector<Joint> joints;

  void Update() override;
  void PrefetchUpdate(int step) const override;

  // The pose at an animator state and time, applied to the joints whose place or turn it
  // changes; public so that tests and the art preview can pose a unit without running frames.
  void Apply(Animator::State state, float normalizedTime, double clock);
};

}  // namespace gh
