// A unit's animation states: idle, walk and the one-shot attack, on game time.
#include "game/controllers/animator.h"

#include <gtest/gtest.h>

#include "engine/scene.h"

namespace gh {
namespace {

TEST(Animator, TriggerLatchesAndAttackReturnsAsWalkSays) {
  using S = Animator::State;
  Scene s;
  Animator& a = s.CreateObject("unit").AddComponent<Animator>();
  a.attackDuration = 0.5f;
  a.SetBool(Animator::kWalk, true);
  a.Step(0.1f);
  EXPECT_EQ(a.state(), S::kWalk);

  a.SetTrigger(Animator::kAttack);
  a.Step(0.1f);
  EXPECT_EQ(a.state(), S::kAttack);
  EXPECT_FALSE(a.IsTriggerSet(Animator::kAttack));  // consumed by the attack it started
  a.SetBool(Animator::kWalk, false);
  a.Step(0.25f);
  EXPECT_EQ(a.state(), S::kAttack);
  EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-5f);

  // Set during the attack: it waits, and starts the next attack right after this one.
  a.SetTrigger(Animator::kAttack);
  a.Step(0.2f);
  EXPECT_EQ(a.state(), S::kAttack);
  EXPECT_TRUE(a.IsTriggerSet(Animator::kAttack));
  a.Step(0.1f);
  EXPECT_EQ(a.state(), S::kAttack);
  EXPECT_FLOAT_EQ(a.normalizedTime(), 0);
  EXPECT_FALSE(a.IsTriggerSet(Animator::kAttack));

  // Ends into idle, as "Walk" is off; then walks when it is on.
  a.Step(0.5f);
  EXPECT_EQ(a.state(), S::kIdle);
  a.SetBool(Animator::kWalk, true);
  a.Step(0.01f);
  EXPECT_EQ(a.state(), S::kWalk);

  // A reset trigger starts nothing.
  a.SetTrigger(Animator::kAttack);
  a.ResetTrigger(Animator::kAttack);
  a.Step(0.01f);
  EXPECT_EQ(a.state(), S::kWalk);
}

// Bools and triggers of other names are kept apart from "Walk" and "Attack" and from each other,
// and only those two move the machine.
TEST(Animator, EveryNameKeepsItsOwnBoolAndTrigger) {
  using S = Animator::State;
  struct Case {
    const char* name;
    bool isWalk, isAttack;
  };
  for (const Case& c :
       {Case{Animator::kWalk, true, false}, Case{Animator::kAttack, false, true},
        Case{"Run", false, false}, Case{"walk", false, false}, Case{"", false, false}}) {
    SCOPED_TRACE(c.name);
    Scene s;
    Animator& a = s.CreateObject("unit").AddComponent<Animator>();
    a.SetBool(c.name, true);
    a.Step(0.01f);
    EXPECT_TRUE(a.GetBool(c.name));
    EXPECT_EQ(a.GetBool(Animator::kWalk), c.isWalk);
    EXPECT_EQ(a.GetBool("Other"), false);
    EXPECT_EQ(a.state(), c.isWalk ? S::kWalk : S::kIdle);
    a.SetBool(c.name, false);
    EXPECT_FALSE(a.GetBool(c.name));

    a.SetTrigger(c.name);
    EXPECT_TRUE(a.IsTriggerSet(c.name));
    EXPECT_EQ(a.IsTriggerSet(Animator::kAttack), c.isAttack);
    EXPECT_FALSE(a.IsTriggerSet("Other"));
    a.Step(0.01f);
    EXPECT_EQ(a.state(), c.isAttack ? S::kAttack : S::kIdle);
    // A trigger no state takes stays set until it is reset.
    EXPECT_EQ(a.IsTriggerSet(c.name), !c.isAttack);
    a.ResetTrigger(c.name);
    EXPECT_FALSE(a.IsTriggerSet(c.name));
  }
}

TEST(Animator, RunsOnGameTime) {
  Scene s;
  Animator& a = s.CreateObject("unit").AddComponent<Animator>();
  a.SetTrigger(Animator::kAttack);
  s.Frame(0.02f);
  ASSERT_EQ(a.state(), Animator::State::kAttack);
  s.time().timeScale = 0;
  for (int i = 0; i < 100; ++i) s.Frame(0.1f);
  EXPECT_EQ(a.state(), Animator::State::kAttack);
  s.time().timeScale = 1;
  s.Frame(0.3f);
  s.Frame(0.3f);
  EXPECT_EQ(a.state(), Animator::State::kIdle);
}

}  // namespace
}  // namespace gh
