// The look of the battle: hit-point bars, side colours and blinks, draw order by the ground
// point, blood splatters, the pooled blood effect and one-shot effects.
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "game/battle_fixture.h"
#include "game/controllers/hp_number_layout.h"
#include "game/controllers/sort_unit.h"
#include "game/managers/common.h"

namespace gh::battle_test {
namespace {

// Compares each channel on its own within 0.0001, because a colour in the middle of a tween is a
// result of float arithmetic. The text in `where` goes into the failure message, to tell apart
// several samples taken in one test.
void ExpectColorNear(Color got, Color want, const char* where) {
  EXPECT_NEAR(got.r, want.r, 1e-4) << where;
  EXPECT_NEAR(got.g, want.g, 1e-4) << where;
  EXPECT_NEAR(got.b, want.b, 1e-4) << where;
  EXPECT_NEAR(got.a, want.a, 1e-4) << where;
}

class EffectsTest : public BattleFixture {
 protected:
  // Each call makes a new holder, so one test can have several bars in the same scene. With
  // `withText` false, the bar's `hpTxt` is left unset.
  HPBar& Bar(bool withText = true) { return BuildBar(scene.CreateObject("holder"), {}, withText); }
  float CoreX(const HPBar& bar) const { return bar.hpCoreValue->localScale().x; }
  float ForeX(const HPBar& bar) const { return bar.hpForeValue->localScale().x; }

  // A blinking body of two sprites, past its start step.
  BodyComponent& Body(Color first, Color second) {
    GameObject& root = scene.CreateObject("body");
    auto& a = scene.CreateObject("a", &root.transform()).AddComponent<SpriteRenderer>();
    auto& b = scene.CreateObject("b", &root.transform()).AddComponent<SpriteRenderer>();
    a.color = first;
    b.color = second;
    auto& body = root.AddComponent<BodyComponent>();
    body.spriteArr = {&a, &b};
    // One frame must pass here so that the body's start step runs before a test calls Blink. The
    // case of a hit before that step is built separately, in the test that compares the two kinds
    // of blink.
    Frames();
    return body;
  }
};

// --- the hit-point bar ------------------------------------------------------------------------

TEST_F(EffectsTest, AFreshBarIsFullAndShowsItsHitPointsInFront) {
  HPBar& bar = Bar();
  bar.InitHPView(250);
  // The expected z scale is 0, not 1: the whole vector is compared, so a bar that kept the default
  // depth would fail.
  EXPECT_EQ(bar.hpCoreValue->localScale(), Vec3(1, 1, 0));
  EXPECT_EQ(bar.hpForeValue->localScale(), Vec3(1, 1, 0));
  EXPECT_EQ(bar.shownHp, 250);
  EXPECT_EQ(bar.maxHp, 250);
  EXPECT_EQ(bar.hpTxt->text, "250");
  // BuildBar sets neither the sorting layer nor the order, and no frame has run since the bar was
  // made, so both must already be in place when InitHPView returns.
  EXPECT_EQ(bar.hpTxt->sortingLayerName, "BattleForeground");
  EXPECT_EQ(bar.hpTxt->sortingOrder, 10);
}

TEST_F(EffectsTest, TheNumberIsTheCeilingOfTheShownFraction) {
  struct Case {
    double maxHp;
    float progress;
    double shown;
  };
  // The fraction is rounded up: 101 * 0.5 = 50.5 shows 51, and 1000 * 0.0001 = 0.1 shows 1, so a
  // bar with a sliver left does not read 0. Just a progress of exactly 0 gives 0 here.
  for (Case c : {Case{101, 0.5f, 51}, Case{1000, 0.0001f, 1}, Case{250, 0, 0}, Case{3000, 1, 3000},
                 Case{1e6, 0.25f, 250000}}) {
    HPBar& bar = Bar();
    bar.InitHPView(c.maxHp);
    bar.SetValueProgress(c.progress);
    EXPECT_EQ(bar.shownHp, c.shown) << c.maxHp << " " << c.progress;
    // The text is checked through the game's own price formatter, so this test holds the bar to
    // that formatter without fixing how large numbers such as 250000 are written.
    EXPECT_EQ(bar.hpTxt->text, Common::ConvertPrice(c.shown)) << c.maxHp;
  }
}

TEST_F(EffectsTest, TheCoreLayerFollowsAtOnceAndTheForeLayerAQuarterSecondLater) {
  HPBar& bar = Bar();
  bar.InitHPView(101);
  bar.SetValueProgress(0.5f);
  Frames(6);  // 0.12 s
  // The core layer runs evenly from 1 to 0.5 in 0.25 s, so after six frames it stands at 1 - 0.5 *
  // 0.12 / 0.25 = 0.76, while the fore layer is still waiting.
  EXPECT_NEAR(CoreX(bar), 1 - 0.5f * 0.12f / 0.25f, 1e-4);
  EXPECT_EQ(ForeX(bar), 1);
  Frames(7);  // 0.26 s
  EXPECT_EQ(CoreX(bar), 0.5f);
  // The fore layer's wait ended at 0.25 s, a hundredth of a second ago, so it has barely moved.
  // The loose bound leaves room for the exact frame on which it sets off.
  EXPECT_GT(ForeX(bar), 0.9f);
  Frames(13);  // 0.52 s
  EXPECT_EQ(CoreX(bar), 0.5f);
  // A wait of 0.25 s and a run of 0.25 s end at 0.5 s, so 26 frames are just enough for the second
  // layer.
  EXPECT_EQ(ForeX(bar), 0.5f);
  EXPECT_EQ(bar.hpCoreValue->localScale().y, 1);
}

TEST_F(EffectsTest, ABarWithoutANumberStillMovesAndCounts) {
  HPBar& bar = Bar(false);
  bar.InitHPView(80);
  bar.SetValueProgress(0);
  // The count is read before any frame has run: `shownHp` changes at once, even with no text
  // object to write to, and just the two layers take time.
  EXPECT_EQ(bar.shownHp, 0);
  Frames(30);
  EXPECT_EQ(CoreX(bar), 0);
  EXPECT_EQ(ForeX(bar), 0);
}

TEST_F(EffectsTest, AHiddenBarKeepsItsValues) {
  HPBar& bar = Bar();
  bar.InitHPView(40);
  bar.Show(false);
  bar.SetValueProgress(0.5f);
  // The layers must go on moving while the root is switched off. Otherwise the bar would come back
  // with an old length when it is shown again.
  Frames(30);
  EXPECT_FALSE(bar.hpBackgroundValue->gameObject().activeSelf());
  EXPECT_EQ(CoreX(bar), 0.5f);
  bar.Show(true);
  EXPECT_TRUE(bar.hpBackgroundValue->gameObject().activeInHierarchy());
  EXPECT_EQ(bar.shownHp, 20);
}

// Whether the bar's root is its own object or one under it, the bar is on show exactly while that
// root is active in the hierarchy, whichever object above it is switched off.
TEST_F(EffectsTest, ABarIsOnShowExactlyWhileItsRootIsActive) {
  enum class Off { kNothing, kRoot, kBarObject, kHolder };
  struct Case {
    bool ownRoot;
    Off off;
  };
  // There is no case with an own root and `kBarObject`, because the root is then the bar object
  // itself and `kRoot` already covers it.
  for (const Case c : {Case{true, Off::kNothing}, Case{true, Off::kRoot}, Case{true, Off::kHolder},
                       Case{false, Off::kNothing}, Case{false, Off::kRoot},
                       Case{false, Off::kBarObject}, Case{false, Off::kHolder}}) {
    GameObject& holder = scene.CreateObject("holder");
    HPBar& bar = BuildBar(holder, {});
    // BuildBar makes the root a child of the bar object. Pointing it at the bar's own transform
    // gives the other arrangement.
    if (c.ownRoot) bar.hpBackgroundValue = &bar.transform();
    GameObject& root = bar.hpBackgroundValue->gameObject();
    EXPECT_TRUE(bar.OnShow()) << c.ownRoot;
    if (c.off == Off::kRoot) root.SetActive(false);
    if (c.off == Off::kBarObject) bar.gameObject().SetActive(false);
    if (c.off == Off::kHolder) holder.SetActive(false);
    EXPECT_EQ(bar.OnShow(), c.off == Off::kNothing) << c.ownRoot << " " << int(c.off);
    EXPECT_EQ(bar.OnShow(), root.activeInHierarchy());
    if (!bar.OnShow()) {
      // A bar that is not on show must have an empty box, so that its former place takes no room
      // in the layout of the numbers.
      EXPECT_EQ(HpNumberLayout::BarBox(bar).width, 0);
    }
    // Switching all three objects back on must bring the bar back, which shows that OnShow follows
    // the present state of the hierarchy and does not latch.
    root.SetActive(true);
    bar.gameObject().SetActive(true);
    holder.SetActive(true);
    EXPECT_TRUE(bar.OnShow());
    scene.Destroy(holder);
    Frames();
  }
  HPBar& gone = Bar();
  // The root is a child of the bar object, so the bar outlives it and can still be asked. The
  // frame that follows lets the requested destruction take place.
  scene.Destroy(gone.hpBackgroundValue->gameObject());
  Frames();
  EXPECT_FALSE(gone.OnShow()) << "a root destroyed is not on show";
}

// Every picture under the root counts, however many there are, and a switched-off one does not.
TEST_F(EffectsTest, ABarsBoxSpansEveryPictureOnShowUnderItsRoot) {
  // Ten pixels at ten pixels per unit make a square one unit wide. Centred on its object, it
  // reaches 0.5 to each side, which is where the halves in the expected edges come from.
  const auto square = std::make_shared<Sprite>(Sprite::Whole("square", "square", {10, 10}, 10));
  for (const int pictures : {1, 4, 5, 7}) {
    HPBar& bar = Bar(false);
    Transform& root = *bar.hpBackgroundValue;
    std::vector<SpriteRenderer*> made;
    for (int i = 0; i < pictures; ++i) {
      GameObject& o = scene.CreateObject("picture", &root);
      // The squares stand two units apart. With four of them the box runs from -0.5 to 6.5, and
      // with the last one switched off it ends at 4.5.
      o.transform().SetLocalPosition({float(2 * i), 0, 0});
      made.push_back(&o.AddComponent<SpriteRenderer>(square));
    }
    const auto pieces = bar.Pieces();
    // BuildBar puts no sprite renderer under the root and the text is left out, so the pieces must
    // be exactly the pictures made here, in the order they were made.
    EXPECT_EQ(std::vector<SpriteRenderer*>(pieces.begin(), pieces.end()), made) << pictures;
    Rect box = HpNumberLayout::BarBox(bar);
    EXPECT_EQ(box.xMin(), -0.5f) << pictures;
    EXPECT_EQ(box.xMax(), float(2 * (pictures - 1)) + 0.5f) << pictures;
    made.back()->gameObject().SetActive(false);
    box = HpNumberLayout::BarBox(bar);
    // With one picture nothing remains once it is off, so the formula for the right edge does not
    // apply and the box must be empty.
    if (pictures == 1) {
      EXPECT_EQ(box.width, 0) << "nothing on show covers nothing";
    } else {
      EXPECT_EQ(box.xMax(), float(2 * (pictures - 2)) + 0.5f) << pictures;
    }
    scene.Destroy(bar.gameObject());
    Frames();
  }
}

// --- colours and blinks -----------------------------------------------------------------------

TEST_F(EffectsTest, TheFadeBlinkEndsOpaqueWithTheFormerColour) {
  const Color first{0.2f, 0.4f, 0.6f, 0.8f};
  const Color second{0.9f, 0.1f, 0.3f, 1};
  BodyComponent& body = Body(first, second);
  body.Blink(0);
  EXPECT_EQ(body.isBlinking, std::vector<bool>({true, true}));
  // A blink is five legs of 0.1 s, there and back in turn. Five frames of 0.02 s bring it to the
  // end of the first leg, where the fade is deepest.
  Frames(5);  // one way: half transparent
  ExpectColorNear(body.spriteArr[0]->color, first.WithAlpha(0.5f), "0.1 s");
  ExpectColorNear(body.spriteArr[1]->color, second.WithAlpha(0.5f), "0.1 s");
  Frames(21);  // past 0.5 s
  // The first sprite began with an alpha of 0.8 and must end with 1: the end of a blink restores
  // the red, green and blue of before but forces full opacity. The comparison is exact because the
  // colour is set, not reached by interpolation.
  EXPECT_EQ(body.spriteArr[0]->color, first.WithAlpha(1));
  EXPECT_EQ(body.spriteArr[1]->color, second);
  EXPECT_EQ(body.isBlinking, std::vector<bool>({false, false}));
}

TEST_F(EffectsTest, ASecondHitDuringABlinkNeitherRestartsNorExtendsIt) {
  const Color first{0.2f, 0.4f, 0.6f, 1};
  BodyComponent& body = Body(first, first);
  body.Blink(0);
  Frames(15);  // 0.3 s
  body.Blink(1);
  // Frame 27 is past the 0.5 s of the first blink. Had the second hit at 0.3 s restarted it, the
  // blink would last until 0.8 s and the flags would still be set here.
  Frames(12);  // 0.54 s from the first hit
  EXPECT_EQ(body.spriteArr[0]->color, first);
  EXPECT_EQ(body.isBlinking, std::vector<bool>({false, false}));
  Frames(25);  // nothing was left running
  EXPECT_EQ(body.spriteArr[0]->color, first);
}

TEST_F(EffectsTest, ABasesFlashTurnsOpaqueRedThreeTimesInHalfASecond) {
  const Color former{0.2f, 0.4f, 0.6f, 0.7f};
  BodyComponent& body = Body(former, former);
  body.Blink(1);
  const SpriteRenderer& s = *body.spriteArr[0];
  const Color back = former;
  // The colours at the ends of the legs. The way back leads to the former colour with its own
  // alpha of 0.7; full opacity comes at the completion of the whole blink.
  const Color seq[] = {Color::Red(), back, Color::Red(), back, Color::Red()};
  for (int i = 0; i < 4; ++i) {
    Frames(5);
    ExpectColorNear(s.color, seq[i], "loop end");
  }
  // Together with the 20 frames of the loop this makes 26, or 0.52 s, so the fifth leg has ended
  // on red and the completion step has already put the colour back.
  Frames(6);
  EXPECT_EQ(s.color, former.WithAlpha(1));
}

// A blink as a tween of its own per sprite, each on its sprite's object: what every sprite of a
// blinking body must show, frame for frame.
class SpriteByTweenBody : public Behaviour {
 public:
  std::vector<SpriteRenderer*> spriteArr;
  std::vector<bool> isBlinking;

  // This replaces whatever flags an earlier hit has set but leaves the tweens of that hit running.
  // A body hit before its first frame therefore blinks with its flags down, and the comparison
  // below covers that too.
  void Start() override { isBlinking = std::vector<bool>(spriteArr.size(), false); }
  void Blink(int mode) {
    for (size_t i = 0; i < spriteArr.size(); ++i)
      if (spriteArr[i]) BlinkOne(*spriteArr[i], i, mode);
  }
  void BlinkOne(SpriteRenderer& sprite, size_t i, int mode) {
    // Before the start step the flags are empty, so a hit that early must make room itself: entry
    // 1 grows the list to two.
    if (i >= isBlinking.size()) isBlinking.resize(i + 1, false);
    // The flag belongs to the entry, not to the sprite. A sprite listed at entries 0 and 2 gets
    // two tweens from one hit, and both write its colour.
    if (isBlinking[i]) return;
    isBlinking[i] = true;
    // Taken at the moment of the hit, so the completion step returns to this colour even if
    // something recolours the sprite in the meantime.
    const Color former = sprite.color;
    SpriteRenderer* s = &sprite;
    // The tween is tied to the sprite's object and not to the body, so the completion step checks
    // through this reference whether the body still exists before it touches the flags.
    Ref<SpriteByTweenBody> self(this);
    scene()
        .tweens()
        .ColorTo(
            sprite.gameObject(), [s] { return s->color; }, [s](Color c) { s->color = c; },
            mode == 0 ? former.WithAlpha(0.5f) : Color::Red(), 0.1f)
        .SetLoops(5, LoopType::kYoyo)
        .OnComplete([s, self, former, i] {
          // Five legs are an odd number, so the last one ends on the target colour. Without this
          // line the sprite would stay red or half transparent.
          s->color = former.WithAlpha(1);
          if (self) self->isBlinking[i] = false;
        });
  }
};

TEST_F(EffectsTest, OneTweenPerBlinkShowsWhatATweenPerSpriteShows) {
  const Color a{0.2f, 0.4f, 0.6f, 0.8f}, b{0.9f, 0.1f, 0.3f, 1}, c{0.33f, 0.7f, 0.05f, 0.45f};
  struct Case {
    const char* name;
    int mode;
    std::vector<int> parts;              // indices into the sprites a, b, c; -1 an empty entry
    bool beforeStart;                    // hit before the body's first frame
    // Frames are counted from 1, so the default of -1 means that no second hit comes. The same
    // holds for `partGoesAt`.
    int againAt = -1, againMode = 0;     // a second hit, at that frame
    int partGoesAt = -1;                 // the first part's object destroyed, at that frame
    bool recolouredAfterHit = false;     // a colour set between the hit and the blink's first step
    // With the defaults the range from -1 up to -1 + 0 is empty, so no frame is frozen.
    int frozenFrom = -1, frozenFor = 0;  // frames with time standing still
    // The later hit then finds one entry already blinking and starts just the others, so the
    // sprites run out of step with each other, which a single tween for the whole body has to
    // reproduce.
    int firstOnly = -1;                  // the first hit blinks only this entry
  };
  const Case cases[] = {
      {"fade", 0, {0, 1, 2}, false},
      {"flash", 1, {0, 1, 2}, false},
      {"one sprite twice, an empty entry", 0, {0, 1, 0, -1, 2}, false},
      {"hit before the first frame, again at once", 0, {0, 1}, true, 1, 1},
      {"again mid-blink", 1, {0, 1, 2}, false, 12, 0},
      {"again on the last step", 0, {0, 1, 2}, false, 25, 0},
      {"a part destroyed mid-blink", 0, {0, 1, 2}, false, 7},
      {"a part destroyed, hit again", 1, {0, 1, 2}, false, 3, 0, 30},
      {"recoloured before the blink moves", 0, {0, 2}, false, -1, 0, -1, true},
      {"a part destroyed while time stands still", 0, {0, 1, 2}, false, -1, 0, 6, false, 6, 4},
      {"one sprite first, then all", 0, {0, 1, 2}, false, 4, 0, -1, false, -1, 0, 1},
      {"the last sprite first, then all", 1, {0, 1, 2}, false, 2, 1, -1, false, -1, 0, 2},
      {"every sprite blinking, hit again", 0, {0, 1, 2}, false, 3, 0, -1, false, -1, 0, -1},
  };
  for (const Case& k : cases) {
    auto build = [&](auto& body, auto pointer) {
      GameObject& root = scene.CreateObject("body");
      std::vector<SpriteRenderer*> sprites;
      // Three sprites are made in every case, whichever of them `parts` lists. An unlisted one
      // must simply keep its colour in both bodies.
      for (Color colour : {a, b, c}) {
        auto& s = scene.CreateObject("part", &root.transform()).AddComponent<SpriteRenderer>();
        s.color = colour;
        sprites.push_back(&s);
      }
      // The component type is worked out from the pointer passed in, so the same code builds the
      // real body and the reference one.
      body = &root.AddComponent<std::remove_pointer_t<std::decay_t<decltype(body)>>>();
      // The two bodies store their sprites differently, one in `Ref` and one in raw pointers, so
      // the caller passes the conversion. An index of -1 becomes an empty entry.
      for (int i : k.parts)
        body->spriteArr.push_back(pointer(i < 0 ? nullptr : sprites[size_t(i)]));
      return sprites;
    };
    BodyComponent* ours = nullptr;
    SpriteByTweenBody* reference = nullptr;
    auto ourSprites = build(ours, [](SpriteRenderer* s) { return Ref<SpriteRenderer>(s); });
    auto referenceSprites = build(reference, [](SpriteRenderer* s) { return s; });
    if (!k.beforeStart) Frames();
    auto hit = [&, first = true](int mode) mutable {
      // The exchange stands first in the condition so that it runs on every call. From the second
      // hit on the whole body is hit, whatever `firstOnly` says.
      if (std::exchange(first, false) && k.firstOnly >= 0) {
        const auto i = size_t(k.firstOnly);
        ours->BlinkSpr(*ours->spriteArr[i], k.firstOnly, mode);
        reference->BlinkOne(*reference->spriteArr[i], i, mode);
      } else {
        ours->Blink(mode);
        reference->Blink(mode);
      }
      // Both sprites get the same new colour, so a difference later can come just from the moment
      // at which each blink reads its starting colour.
      if (k.recolouredAfterHit) ourSprites[0]->color = referenceSprites[0]->color = c;
    };
    hit(k.mode);
    bool partGone = false;
    // 45 frames are 0.9 s, which is longer than the 0.5 s blink, so the comparison also covers its
    // end and the quiet frames after it.
    for (int frame = 1; frame <= 45; ++frame) {
      // The hit comes before the frame is stepped. With `againAt` 25, 24 steps or 0.48 s have
      // passed, so the first blink is still running and the hit must change nothing.
      if (frame == k.againAt) hit(k.againMode);
      if (frame == k.partGoesAt) {
        scene.Destroy(ourSprites[0]->gameObject());
        scene.Destroy(referenceSprites[0]->gameObject());
      }
      // A start at 6 and a length of 4 freeze frames 6 to 9. The scale is written again on every
      // frame, so time runs normally again from frame 10 and in the next case.
      const bool frozen = frame >= k.frozenFrom && frame < k.frozenFrom + k.frozenFor;
      scene.time().timeScale = frozen ? 0 : 1;
      Frames();
      partGone = partGone || frame == k.partGoesAt;
      // Once the first part has been destroyed its pointers must not be read any more, so the
      // comparison goes on from the second sprite.
      for (size_t i = partGone ? 1 : 0; i < ourSprites.size(); ++i)
        ASSERT_EQ(ourSprites[i]->color, referenceSprites[i]->color)
            << k.name << ", sprite " << i << ", frame " << frame;
      ASSERT_EQ(ours->isBlinking, reference->isBlinking) << k.name << ", frame " << frame;
    }
    // Two empty lists would also compare equal, so this makes sure that the flags were really
    // there to be compared.
    EXPECT_FALSE(ours->isBlinking.empty()) << k.name;
  }
}

TEST_F(EffectsTest, EverySideTakesTheFirstAgesColours) {
  // Both sides are put into the second age, whose colours differ from the first in every field. A
  // unit coloured by its current age would fail the checks below.
  dm->playerStage = 1;
  dm->enemyStage = 1;
  UnitController& ours = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0});
  UnitController& theirs = Spawn(UNIT_TYPE::ENEMY, Melee(), {0, 9, 0});
  const StageConfig& first = data.stageConfig[0];
  EXPECT_EQ(ours.bodyComponent->bodyPart->color, first.PlayerUnitColor);
  EXPECT_EQ(ours.bodyComponent->weapon->color, Color::White());
  EXPECT_EQ(theirs.bodyComponent->bodyPart->color, first.EnemyUnitColor);
  EXPECT_EQ(theirs.bodyComponent->weapon->color, first.EnemyWeaponColor);
}

TEST_F(EffectsTest, AHitUnitBlinksAndABaseFlashes) {
  // The base stands ten units away, far outside the short tracking distance, so the fight itself
  // does not interfere with the two hits made here by hand.
  UnitController& u = Spawn(UNIT_TYPE::WARRIOR, Melee(), {0, 0, 0}, {.trackingDistance = 0.1f});
  TowerController& base = PlaceBase(TOWER_TYPE::ENEMY, {10, 0, 0});
  Frames();
  // Read after the frame and before the hit, so it is the side's colour at rest and not one from
  // the blink.
  const Color unitColour = u.bodyComponent->bodyPart->color;
  u.Damage(1);
  base.Damage(1);
  // One leg of the blink is 0.1 s, so both are sampled at their extreme: the unit half
  // transparent, the base fully red.
  Frames(5);
  ExpectColorNear(u.bodyComponent->bodyPart->color, unitColour.WithAlpha(0.5f), "unit");
  ExpectColorNear(base.bodyComponent->spriteArr[0]->color, Color::Red(), "base");
}

// --- draw order -------------------------------------------------------------------------------

TEST_F(EffectsTest, TheLowerGroundPointIsDrawnInFront) {
  struct Case {
    float y;
    int order;
  };
  // The order is -1000 times the height, rounded up: 0.0015 gives -1.5 and so -1, while -0.0015
  // gives 1.5 and so 2. Rounding halves away from zero would fail the first of these two.
  for (Case c :
       {Case{0.5f, -500}, Case{-2.25f, 2250}, Case{0, 0}, Case{0.0015f, -1}, Case{-0.0015f, 2}})
    EXPECT_EQ(SortUnit::OrderForGroundY(c.y), c.order) << c.y;
}

TEST_F(EffectsTest, SortUnitFollowsItsGroundPointEveryFrame) {
  GameObject& unit = scene.CreateObject("sorted");
  auto& group = unit.AddComponent<SortingGroup>();
  GameObject& feet = scene.CreateObject("feet", &unit.transform());
  // The feet hang half a unit below the unit. At a height of 1 the ground point is 0.5 and the
  // order -500; at -1.75 it is -2.25 and the order 2250. Sorting by the unit's own height would
  // give other numbers.
  feet.transform().SetLocalPosition({0, -0.5f, 0});
  auto& sort = unit.AddComponent<SortUnit>();
  sort.shadowTransform = &feet.transform();
  sort.sortingGroup = &group;
  unit.transform().SetPosition({3, 1, 0});
  Frames();
  EXPECT_EQ(group.sortingOrder, -500);
  unit.transform().SetPosition({3, -1.75f, 0});
  Frames();
  EXPECT_EQ(group.sortingOrder, 2250);
}

// --- short-lived effects ----------------------------------------------------------------------

TEST_F(EffectsTest, ASplatterStaysASecondThenFadesOutAndGoes) {
  GameObject& copy = scene.Instantiate(*assets.Template("splatter"), {1, 1, 0}, Quat::Identity());
  // The reference turns false once the object is gone, which is how the end of the test can ask
  // about it. The sprite must not be read after that point.
  Ref<GameObject> splatter(copy);
  const SpriteRenderer& sprite = *copy.GetComponent<SpriteRenderer>();
  Frames(50);  // its start, then a second
  EXPECT_EQ(sprite.color.a, 1);
  Frames(13);  // a quarter second into the fade
  // The fade takes half a second, so one frame more or less changes the alpha by 0.04. The
  // tolerance allows for that one frame.
  EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f);
  Frames(14);
  EXPECT_FALSE(splatter);
}

TEST_F(EffectsTest, ABloodEffectGoesBackToThePoolAfterItsTime) {
  ASSERT_EQ(pool->bloodVfxPools.size(), 3u);
  ParticleSystem* vfx = pool->GetBloodVfx();
  ASSERT_TRUE(vfx);
  // The effect is moved away first, so that the check of its local position further down proves a
  // reset and not merely an untouched value.
  vfx->transform().SetPosition({4, 4, 0});
  AutoDestroy& back = *vfx->gameObject().GetComponent<AutoDestroy>();
  Frames(45);  // 0.9 s of its 1 s
  EXPECT_TRUE(vfx->gameObject().activeSelf());
  EXPECT_EQ(pool->bloodVfxPools.size(), 2u);
  Frames(10);
  EXPECT_FALSE(vfx->gameObject().activeSelf());
  ASSERT_EQ(pool->bloodVfxPools.size(), 3u);
  // The returned effect joins at the back while effects are handed out from the front, so the pool
  // goes round all of them before it uses one again.
  EXPECT_EQ(pool->bloodVfxPools.back().get(), vfx);
  EXPECT_EQ(vfx->transform().parent(), pool->poolParent.get());
  EXPECT_EQ(vfx->transform().localPosition(), Vec3(0, 0, 0));
  // Each use counts its time afresh.
  while (pool->bloodVfxPools.front().get() != vfx) pool->GetBloodVfx();
  // The loop above has taken the two effects ahead of this one, and no frame has run in which they
  // could return. The one handed out now is therefore the same object, with its old running time
  // cleared.
  ASSERT_EQ(pool->GetBloodVfx(), vfx);
  EXPECT_EQ(back.timer, 0);
}

TEST_F(EffectsTest, AOneShotEffectRemovesItselfAfterThreeSeconds) {
  Ref<GameObject> boom(scene.Instantiate(*assets.Template("cannonExplosion")));
  Frames(145);  // 2.9 s
  EXPECT_TRUE(boom);
  Frames(10);
  EXPECT_FALSE(boom);
}

}  // namespace
}  // namespace gh::battle_test
