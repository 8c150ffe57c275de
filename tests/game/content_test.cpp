// The battle's content built from the real data file: every asset the data names exists, and
// the templates carry what the controllers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "engine/art/rasterizer.h"
#include "engine/audio/audio_source.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/rigidbody.h"
#include "engine/scene.h"
#include "game/content/art.h"
#include "game/content/art_on_demand.h"
#include "game/content/game_scene.h"
#include "game/content/pen.h"
#include "game/content/sprite_book.h"
#include "game/content/unit_pose.h"
#include "game/controllers/animator.h"
#include "game/controllers/auto_destroy.h"
#include "game/controllers/blood_splatter.h"
#include "game/controllers/body_component.h"
#include "game/controllers/destroy_vfx.h"
#include "game/controllers/hp_bar.h"
#include "game/controllers/projectile.h"
#include "game/controllers/sort_unit.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"

namespace gh {
namespace {

using testing::BuiltContent;

// Holds the built content up to the data file and to what the controllers expect of it. The
// earlier tests read the one shared build: IdsNamedByData collects ids to look up, and the
// template tests copy a prefab into a Scene of their own, so they do not see each other's objects.
// Many later tests fill a SpriteBook, draw it in more than one way (at once, by age, in bands, on
// demand) and compare the pixels. UnitTemplateTest runs once for each key from UnitKeys. Changes
// to the data are made on a copy, because the build is shared.
const GameData& Data() {
  return BuiltContent().data();
}

// Every id of each kind that the data names.
struct NamedIds {
  // Sets, so an id that the data names in several places is looked up once.
  std::set<std::string> templates, sprites, clips;
};

// Walks the data by hand, so a new field that names an asset has to be added here before the tests
// cover it. Empty sprite and clip ids mean "none" and are skipped. Unit, map and base templates
// are taken as they stand, so an empty one has to resolve like any other id.
NamedIds IdsNamedByData(const GameData& d) {
  NamedIds ids;
  auto sprite = [&](const std::string& id) {
    if (!id.empty()) ids.sprites.insert(id);
  };
  auto clip = [&](const std::string& id) {
    if (!id.empty()) ids.clips.insert(id);
  };
  for (const auto& [key, cfg] : d.unitConfigs) {
    ids.templates.insert(cfg->unitPrefab);
    // An empty projectile id marks a unit that does not shoot, not a missing asset.
    if (!cfg->projectilePrefab.empty()) ids.templates.insert(cfg->projectilePrefab);
  }
  for (const StageConfig& age : d.stageConfig) {
    ids.templates.insert({age.MapPrefab, age.BasePrefab, age.BaseEnemyPrefab});
    sprite(age.Icon);
    for (const auto& icon : age.unitIcons) sprite(icon);
  }
  // The two constants are ids the code asks for, not the data, so they are added by hand to be
  // checked with the rest.
  ids.templates.insert({d.gameConfig.bloodPlatterPrefab, d.gameConfig.cannonExplosionPrefab,
                        kBloodVfxTemplate, kBaseExplosionTemplate});
  for (const auto& card : d.cardDataCollection) sprite(card->cardIcon);
  for (const auto* id :
       {&d.iconConfig.healthIcon, &d.iconConfig.damageIcon, &d.iconConfig.foodIcon})
    sprite(*id);
  const CoinSpriteConfig& c = d.coinSpriteConfig;
  for (const auto* id :
       {&c.WorldCoin, &c.Coin, &c.CoinS, &c.CoinM, &c.CoinL, &c.CoinXL, &c.CoinXXL, &c.Food})
    sprite(*id);
  const SfxConfig& s = d.soundConfig;
  for (const auto& box : s.HitSfxContainers)
    for (const auto& id : box.Clips) clip(id);
  for (const auto& box : s.ImpactSfxContainers)
    for (const auto& id : box.Clips) clip(id);
  for (const auto* list :
       {&s.BaseDestroyedClips, &s.CoinSpawn, &s.CoinDrop, &s.CoinFly, &s.CoinCollected})
    for (const auto& id : *list) clip(id);
  for (const auto* id : {&s.StartBattle, &s.WinBattle, &s.Evolve, &s.BeveledButtonDown,
                         &s.BeveledButtonUp, &s.TabButtonDown, &s.TabButtonUp, &s.CardUpgrade,
                         &s.CardSummon, &d.scene.audioManager.backgroundMusic})
    clip(*id);
  return ids;
}

TEST(ContentTest, EveryAssetTheDataNamesExists) {
  const auto& built = BuiltContent();
  const NamedIds ids = IdsNamedByData(Data());
  // Guards the loops below, which would pass without checking anything if the data came out nearly
  // empty.
  ASSERT_GE(ids.templates.size(), 20u);
  for (const auto& id : ids.templates) EXPECT_TRUE(built.assets.Template(id)) << "template " << id;
  for (const auto& id : ids.clips) EXPECT_TRUE(built.assets.Clip(id)) << "clip " << id;
  for (const auto& id : ids.sprites) {
    auto sprite = built.assets.SpriteFor(id);
    // An assertion, not an expectation, because the lines after it dereference the sprite.
    ASSERT_TRUE(sprite) << "sprite " << id;
    // The backend finds the pixels under the sprite's texture name, at the sprite's size.
    auto it = built.textures.find(sprite->texture);
    ASSERT_NE(it, built.textures.end()) << "texture of " << id;
    EXPECT_EQ(float(it->second.w), sprite->textureSize.x) << id;
    EXPECT_EQ(float(it->second.h), sprite->textureSize.y) << id;
  }
}

// Every sprite's picture has something in it and stays inside its texture.
TEST(ContentTest, EveryTextureIsDrawnAndMatchesItsSprite) {
  const auto& built = BuiltContent();
  ASSERT_GT(built.textures.size(), 150u);
  for (const auto& [id, image] : built.textures) {
    // Four bytes a pixel with no padding between rows; the alpha scan below relies on it.
    ASSERT_EQ(image.rgba.size(), size_t(image.w) * size_t(image.h) * 4) << id;
    bool drawn = false;
    // Starts at byte 3 and steps by 4, so it reads alpha alone, and stops at the first pixel that
    // is not fully clear.
    for (size_t i = 3; i < image.rgba.size() && !drawn; i += 4) drawn = image.rgba[i] > 0;
    EXPECT_TRUE(drawn) << id << " is empty";
    auto sprite = built.assets.SpriteFor(id);
    ASSERT_TRUE(sprite) << id;
    // A sprite and its pixels share one id, so either can be found from the other.
    EXPECT_EQ(sprite->texture, id);
    // The pivot may lie outside the picture, whose own range is 0 to 1, by up to two widths on
    // either side.
    EXPECT_GE(sprite->pivot.x, -2.0f) << id;
    EXPECT_LE(sprite->pivot.x, 3.0f) << id;
  }
}

// ---- units ----------------------------------------------------------------------------------

class UnitTemplateTest : public ::testing::TestWithParam<std::string> {};

// Called while the tests are being registered, before any of them runs, so it reads the loaded
// data and does not build the art. If the data did not load, the list stays empty instead of a
// null being followed.
std::vector<std::string> UnitKeys() {
  std::vector<std::string> keys;
  if (const auto& load = testing::RealGameData())
    for (const auto& [key, cfg] : load.data->unitConfigs) keys.push_back(key);
  return keys;
}

// Climbs from t through its parents until it meets the root or runs out. The root counts as under
// itself, and a null t gives false.
bool IsUnder(const GameObject& root, const Transform* t) {
  for (; t; t = t->parent())
    if (t == &root.transform()) return true;
  return false;
}

TEST_P(UnitTemplateTest, CarriesWhatTheUnitNeeds) {
  // The keys come from the same data, so at() finds each one.
  const auto& cfg = Data().unitConfigs.at(GetParam());
  const Prefab* prefab = BuiltContent().assets.Template(cfg->unitPrefab);
  ASSERT_TRUE(prefab);
  Scene scene;
  GameObject& root = scene.Instantiate(*prefab);

  // Projectiles know a unit by its collider and its tag, both on the controller's object.
  auto* unit = root.GetComponent<UnitController>();
  ASSERT_TRUE(unit);
  EXPECT_EQ(root.tag(), "Unit");
  auto* collider = root.GetComponent<Collider2D>();
  ASSERT_TRUE(collider);
  EXPECT_TRUE(collider->isTrigger()) << "units must not push each other";
  auto* body = root.GetComponent<Rigidbody2D>();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
  // The copy's references have to lead to its own components. One that still led to the prefab or
  // to another copy would drive the wrong body.
  EXPECT_EQ(unit->rigidbody2D.get(), body);
  EXPECT_EQ(unit->animator.get(), root.GetComponent<Animator>());
  // The record itself is shared, so this compares pointers, not contents.
  EXPECT_EQ(unit->unitConfig, cfg);
  EXPECT_EQ(unit->unitSfx.get(), root.GetComponent<AudioSource>());

  // The hit-point bar: two layers, the root that is shown and hidden, the number.
  HPBar* bar = unit->hpBar.get();
  ASSERT_TRUE(bar);
  ASSERT_TRUE(bar->hpForeValue && bar->hpCoreValue && bar->hpBackgroundValue && bar->hpTxt);
  // Were both layers the same object, one could not lag behind or differ from the other.
  EXPECT_NE(bar->hpForeValue.get(), bar->hpCoreValue.get());
  // The coloured layer sits below the background object, so hiding the background hides it too.
  EXPECT_TRUE(IsUnder(bar->hpBackgroundValue->gameObject(), bar->hpCoreValue.get()));
  EXPECT_TRUE(bar->hpCoreValue->gameObject().GetComponent<SpriteRenderer>());
  EXPECT_TRUE(bar->hpForeValue->gameObject().GetComponent<SpriteRenderer>());

  // Side colours: the tinted body and weapon are among the blinking sprites.
  BodyComponent* colours = unit->bodyComponent.get();
  ASSERT_TRUE(colours);
  ASSERT_TRUE(colours->bodyPart && colours->weapon);
  EXPECT_NE(colours->bodyPart.get(), colours->weapon.get());
  // True if r is one of the sprites in spriteArr, compared by address.
  auto blinks = [&](SpriteRenderer* r) {
    return std::any_of(colours->spriteArr.begin(), colours->spriteArr.end(),
                       [r](const Ref<SpriteRenderer>& s) { return s.get() == r; });
  };
  EXPECT_TRUE(blinks(colours->bodyPart.get()));
  EXPECT_TRUE(blinks(colours->weapon.get()));
  for (const auto& s : colours->spriteArr) ASSERT_TRUE(s && s->sprite);

  // Sorting by the feet: the ground point at the unit's origin, the group on the root.
  auto* sorter = root.GetComponent<SortUnit>();
  ASSERT_TRUE(sorter && sorter->shadowTransform && sorter->sortingGroup);
  EXPECT_EQ(sorter->sortingGroup.get(), root.GetComponent<SortingGroup>());
  // Compared exactly: the ground point has to have no offset at all from the unit's origin, or
  // units would sort by something other than their feet.
  EXPECT_EQ(sorter->shadowTransform->position(), root.transform().position());

  // Reach, notice radius and strike delay are the data file's, and the pose lands the blow when
  // the strike does. A melee unit notices before it can strike, and strikes within its rhythm.
  const UnitTemplateConfig& tuning = Data().unitTemplates.at(GetParam());
  EXPECT_EQ(unit->attackDistance, tuning.attackDistance);
  EXPECT_EQ(unit->trackingDistance, tuning.trackingDistance);
  EXPECT_EQ(unit->fireTrigger, tuning.fireTrigger);
  const Animator* animator = root.GetComponent<Animator>();
  // strikeAt is a fraction of the animation, fireTrigger a time: a blow at 0.3 s in an animation
  // of 0.6 s gives 0.5. It is the same division as in the build, so exact equality is expected.
  EXPECT_EQ(root.GetComponent<UnitPose>()->strikeAt, tuning.fireTrigger / animator->attackDuration);
  EXPECT_GT(unit->trackingDistance, unit->attackDistance);
  EXPECT_GT(unit->fireTrigger, 0);
  EXPECT_LT(unit->fireTrigger, cfg->attackDuration);
  // The animation may not outlast the time between two attacks, or the next would begin before it
  // ends.
  EXPECT_LE(animator->attackDuration, cfg->attackDuration);

  // A ranged unit (and a boss whose template decides) shoots from a muzzle in front of it.
  const bool shoots = !cfg->projectilePrefab.empty();
  // The type Boss does not tell melee from ranged, so the attack type set on the template has to
  // agree with whether the data names a projectile.
  if (cfg->unitType == UnitType::Boss) {
    EXPECT_EQ(unit->currentAttackType == UnitController::ATTACK_TYPE::RANGE, shoots);
  }
  // Asked of melee units too: the fire point has to exist whether or not the unit shoots.
  ASSERT_TRUE(unit->firePos);
  EXPECT_TRUE(IsUnder(root, unit->firePos.get()));
  if (shoots) {
    Vec3 muzzle = unit->firePos->position();
    EXPECT_GT(muzzle.x, 0.2f) << "the muzzle is in front";
    EXPECT_GT(muzzle.y, 0.3f);
    EXPECT_LT(muzzle.y, 1.6f);
  }
}

// The unit's key becomes the end of the test's name, and GoogleTest takes only letters, digits and
// underscores there, so a key with a dot or a dash would be refused.
INSTANTIATE_TEST_SUITE_P(AllUnits, UnitTemplateTest, ::testing::ValuesIn(UnitKeys()),
                         [](const auto& info) { return info.param; });

// Copies share the record but not their parts.
TEST(ContentTest, UnitCopiesAreIndependent) {
  // Whichever unit comes first will do, as the check is about copying and not about the unit.
  const auto& cfg = Data().unitConfigs.begin()->second;
  const Prefab* prefab = BuiltContent().assets.Template(cfg->unitPrefab);
  Scene scene;
  auto* a = scene.Instantiate(*prefab).GetComponent<UnitController>();
  auto* b = scene.Instantiate(*prefab).GetComponent<UnitController>();
  EXPECT_EQ(a->unitConfig, b->unitConfig);
  EXPECT_NE(a->hpBar.get(), b->hpBar.get());
  EXPECT_NE(a->firePos.get(), b->firePos.get());
  EXPECT_TRUE(IsUnder(a->gameObject(), &a->hpBar->transform()));
  // The crossed check catches a reference that leads into the other copy, which the inequality
  // above would let through if both were swapped.
  EXPECT_FALSE(IsUnder(a->gameObject(), &b->hpBar->transform()));
}

// ---- poses ----------------------------------------------------------------------------------

TEST(ContentTest, PosesStrideStrikeAndComeBackToRest) {
  const auto& cfg = Data().unitConfigs.at("clubman");
  Scene scene;
  GameObject& root = scene.Instantiate(*BuiltContent().assets.Template(cfg->unitPrefab));
  auto* pose = root.GetComponent<UnitPose>();
  ASSERT_TRUE(pose);
  // Finds the first joint with the wanted motion. Since it has to return a reference, it reports a
  // failure and hands back the root when there is none.
  auto joint = [&](content::Motion m) -> Transform& {
    for (auto& j : pose->joints())
      if (j.motion == m) return *j.transform;
    ADD_FAILURE() << "no joint";
    return root.transform();
  };
  // For a turn about z the quaternion's z is the sine of half the angle, so 0.1 stands for about
  // 11.5 degrees.
  auto zTurn = [](const Transform& t) { return t.localRotation().z; };

  pose->Apply(Animator::State::kWalk, 0.25f, 0);  // a quarter stride: legs apart
  float front = zTurn(joint(content::Motion::LegFront)),
        back = zTurn(joint(content::Motion::LegBack));
  EXPECT_GT(std::fabs(front), 0.1f);
  // The legs swing by the same angle in opposite directions.
  EXPECT_NEAR(front, -back, 1e-5f);
  EXPECT_GT(joint(content::Motion::Body).localPosition().y, 0.01f) << "the body rises mid-stride";

  // Time in an attack runs from 0 to 1, and strikeAt is the point where the blow lands.
  pose->Apply(Animator::State::kAttack, pose->strikeAt, 0);
  const Quat struck = joint(content::Motion::Shoulder).localRotation();
  // Rest is read after the blow, so this also shows that idling brings the arm back from where the
  // attack left it.
  pose->Apply(Animator::State::kIdle, 0, 0);
  const Quat rest = joint(content::Motion::Shoulder).localRotation();
  EXPECT_GT(std::fabs(struck.z - rest.z), 0.1f) << "the blow swings the arm";
  // Exactly zero, not nearly: the walk from before must leave nothing behind in the legs.
  EXPECT_EQ(zTurn(joint(content::Motion::LegFront)), 0);
  pose->Apply(Animator::State::kAttack, 1, 0);
  EXPECT_NEAR(joint(content::Motion::Shoulder).localRotation().z, rest.z, 1e-4f)
      << "an attack ends where it began";
}

// Posing skips the joints a pose leaves where they are, and the joints that hold still in a state
// the last pose was also in: after any run of poses, every joint is bit for bit where one pose of
// a fresh unit of the same size and stride puts it.
TEST(ContentTest, APoseAfterOthersMatchesTheSamePoseFromRest) {
  // One call to Apply with the settings to make before it. As 0 stands for the built value, a step
  // cannot ask for a scale or stride of 0 itself.
  struct Step {
    Animator::State state;
    float time;
    float scale = 0, stride = 0;  // 0: as built
  };
  // The order matters. Neighbours in the same state try the skipping of joints that hold still,
  // changes of state try the return of joints the last pose moved, and a new scale or stride
  // within the run tries whether resting places are worked out again.
  const std::vector<Step> run = {{Animator::State::kWalk, 0.25f},
                                 {Animator::State::kWalk, 0.5f},
                                 {Animator::State::kAttack, 0.3f},
                                 {Animator::State::kAttack, 1},
                                 {Animator::State::kIdle, 0.7f},
                                 {Animator::State::kWalk, 0},
                                 {Animator::State::kAttack, 0.1f},
                                 {Animator::State::kAttack, 0.1f},         // held, time frozen
                                 {Animator::State::kAttack, 0.6f, -1.5f},  // mirrored in the attack
                                 {Animator::State::kAttack, 0.7f},
                                 {Animator::State::kIdle, 0.2f, 0, -40},
                                 {Animator::State::kIdle, 0.4f},
                                 {Animator::State::kWalk, 0.3f, 2, 40},
                                 {Animator::State::kWalk, 0.3f}};
  // Compares bit patterns instead of values, so 0 and -0 count as different, and a rounding
  // difference in the last bit shows.
  auto bits = [](const Transform& t) {
    const Vec3 p = t.localPosition();
    const Quat q = t.localRotation();
    return std::vector<uint32_t>{std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y),
                                 std::bit_cast<uint32_t>(p.z), std::bit_cast<uint32_t>(q.x),
                                 std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z),
                                 std::bit_cast<uint32_t>(q.w)};
  };
  for (const char* id : {"clubman", "slinger"}) {
    const Prefab& prefab = *BuiltContent().assets.Template(Data().unitConfigs.at(id)->unitPrefab);
    Scene scene;
    UnitPose& posed = *scene.Instantiate(prefab).GetComponent<UnitPose>();
    // Kept aside because the loop overwrites both fields on the unit that is posed again and
    // again.
    const float builtScale = posed.scale, builtStride = posed.strideDegrees;
    for (size_t i = 0; i < run.size(); ++i) {
      // A new copy for each step, so the reference has no earlier pose that could influence it.
      UnitPose& fresh = *scene.Instantiate(prefab).GetComponent<UnitPose>();
      for (UnitPose* pose : {&posed, &fresh}) {
        pose->scale = run[i].scale != 0 ? run[i].scale : builtScale;
        pose->strideDegrees = run[i].stride != 0 ? run[i].stride : builtStride;
        // Both units get the same third argument, the step's number, so they can differ only
        // through their history.
        pose->Apply(run[i].state, run[i].time, double(i));
      }
      // The loop below indexes both lists with one counter, so the sizes have to agree first.
      ASSERT_EQ(posed.joints().size(), fresh.joints().size());
      for (size_t j = 0; j < posed.joints().size(); ++j)
        EXPECT_EQ(bits(*posed.joints()[j].transform), bits(*fresh.joints()[j].transform))
            << id << " step " << i << " joint " << j;
    }
  }
}

TEST(ContentTest, AJointAddedAfterAPoseTakesItsPlaceInTheNextPose) {
  const Prefab& prefab =
      *BuiltContent().assets.Template(Data().unitConfigs.at("clubman")->unitPrefab);
  Scene scene;
  UnitPose& pose = *scene.Instantiate(prefab).GetComponent<UnitPose>();
  pose.Apply(Animator::State::kIdle, 0.2f, 0);
  Transform& leg = scene.CreateObject("Leg").transform();
  leg.SetParent(&pose.transform(), false);
  UnitPose::Joint joint;
  joint.transform = leg;
  joint.motion = content::Motion::LegFront;
  // A rest of 30 degrees should show as sin(15 degrees), about 0.259, in the quaternion's z.
  joint.restDegrees = 30;
  pose.AddJoint(joint);
  // Nothing has changed since the last pose except the new joint, so a pose that judged by state
  // alone would pass over it and leave the leg unturned.
  pose.Apply(Animator::State::kIdle, 0.2f, 0);  // the same state, scale and stride
  EXPECT_NEAR(leg.localRotation().z, std::sin(15 * kPi / 180), 1e-5f) << "turned to its rest";
}

// ---- bases ----------------------------------------------------------------------------------

TEST(ContentTest, BasesHitOnAChildOnABaseLayer) {
  const GameConfig& gc = Data().gameConfig;
  for (const StageConfig& age : Data().stageConfig) {
    // Pointers to the fields, so that the side can be told below by address, whatever the two ids
    // say.
    for (const std::string* id : {&age.BasePrefab, &age.BaseEnemyPrefab}) {
      SCOPED_TRACE(*id);
      Scene scene;
      GameObject& root = scene.Instantiate(*BuiltContent().assets.Template(*id));
      auto* tower = root.GetComponent<TowerController>();
      ASSERT_TRUE(tower);
      Collider2D* hit = tower->baseCollider.get();
      ASSERT_TRUE(hit);
      GameObject& holder = hit->gameObject();
      // The box has to sit on a child: it carries a layer and a tag of its own, apart from the
      // root's.
      ASSERT_NE(&holder, &root);
      EXPECT_EQ(holder.transform().parent(), &root.transform()) << "a direct child";
      // The mask has one bit for each layer: a layer numbered 9 is in it if bit 9, value 512, is
      // set.
      EXPECT_TRUE(gc.baseMask & (1u << holder.layer())) << "on a layer of baseMask";
      const bool enemy = id == &age.BaseEnemyPrefab;
      EXPECT_EQ(holder.layer(), Data().LayerIndex(enemy ? "Base_Enemy" : "Base_Warrior"));
      // Unlike units and shots, which are triggers, a base has a solid box.
      EXPECT_FALSE(hit->isTrigger());

      ASSERT_TRUE(tower->spawnPoint && tower->explosionPos && tower->viewTrans);
      EXPECT_EQ(tower->deathExplosion, BuiltContent().assets.Template(kBaseExplosionTemplate));
      ASSERT_TRUE(tower->hpBar && tower->hpBar->hpCoreValue && tower->hpBar->hpTxt);
      ASSERT_TRUE(tower->bodyComponent);
      EXPECT_FALSE(tower->bodyComponent->spriteArr.empty());
      EXPECT_TRUE(tower->unitSfx);
      // Units start in front of their own base's hit box, inside the view.
      auto* box = dynamic_cast<BoxCollider2D*>(hit);
      ASSERT_TRUE(box);
      // The box's right edge in the base's own space: an offset of -0.5 and a width of 2 put it at
      // 0.5. Both sides can be measured alike, because the enemy's base is turned round only when
      // it is set up, by a scale of -1.
      float front = box->offset().x + box->size().x * 0.5f;
      EXPECT_GT(tower->spawnPoint->localPosition().x, front);
      EXPECT_LT(tower->spawnPoint->localPosition().x, 3.0f);
    }
  }
}

// ---- maps -----------------------------------------------------------------------------------

TEST(ContentTest, MapsHaveBoundsBeyondBothBases) {
  // Set by the first map and compared with every map, so no fixed number has to be kept here.
  size_t objects = 0;
  for (const StageConfig& age : Data().stageConfig) {
    SCOPED_TRACE(age.MapPrefab);
    Scene scene;
    GameObject& root = scene.Instantiate(*BuiltContent().assets.Template(age.MapPrefab));
    std::vector<Collider2D*> walls;
    root.GetComponentsInChildren(walls);
    bool left = false, right = false;
    for (Collider2D* w : walls) {
      // Every collider in a map has to be a bound. One with another tag would be an obstacle that
      // shots and units do not expect.
      EXPECT_EQ(w->gameObject().tag(), "BoundMap");
      float x = w->gameObject().transform().position().x;
      // A wall can set at most one flag, so at least two walls are needed, one on each side.
      left |= x < -4.75f;
      right |= x > 4.75f;
    }
    EXPECT_TRUE(left && right);
    // Every map is made of as many objects, so the scene's size does not change with the age.
    if (objects == 0) objects = scene.objectCount();
    // Counts the whole scene, not only the direct children of the map.
    EXPECT_EQ(scene.objectCount(), objects);
    std::vector<SpriteRenderer*> pictures;
    root.GetComponentsInChildren(pictures);
    ASSERT_GE(pictures.size(), 5u);
    for (SpriteRenderer* r : pictures) {
      // On its own sorting layer the scenery stays apart from the layers that units and shots are
      // sorted in.
      EXPECT_EQ(r->sortingLayerName, "Background");
      EXPECT_TRUE(r->sprite);
    }
  }
}

// ---- projectiles and effects -----------------------------------------------------------------

TEST(ContentTest, ProjectilesAreTriggersAndArrowsPointUp) {
  // Units may share a projectile; the set has each one tested once.
  std::set<std::string> shots;
  for (const auto& [key, cfg] : Data().unitConfigs)
    if (!cfg->projectilePrefab.empty()) shots.insert(cfg->projectilePrefab);
  ASSERT_FALSE(shots.empty());
  // Remember whether an arrow and a blast came up at all, since the checks for arrows would
  // otherwise pass by never running.
  bool anyArrow = false, anyBlast = false;
  for (const std::string& id : shots) {
    SCOPED_TRACE(id);
    Scene scene;
    GameObject& root = scene.Instantiate(*BuiltContent().assets.Template(id));
    auto* shot = root.GetComponent<Projectile>();
    ASSERT_TRUE(shot);
    auto* collider = root.GetComponent<Collider2D>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->isTrigger());
    auto* body = root.GetComponent<Rigidbody2D>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    auto* picture = root.GetComponent<SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    anyArrow |= shot->isArrow;
    anyBlast |= shot->genExplosion;
    // Only arrows have to point somewhere, so the other shots are done here.
    if (!shot->isArrow) continue;
    // The picture's length lies along its up axis: the shot flies where its up side points.
    const art::Image& img = BuiltContent().textures.at(picture->sprite->texture);
    // The bounds start inside out, so the first pixel found sets all four. Pixels with an alpha of
    // 64 or less are passed over, which keeps faint edges from widening the box.
    int x0 = img.w, x1 = -1, y0 = img.h, y1 = -1;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (img.Pixel(x, y)[3] > 64)
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    // Length has to be more than one and a half times the width: 10 across needs at least 16
    // along.
    EXPECT_GT(y1 - y0, int(1.5f * float(x1 - x0))) << "an arrow is drawn pointing up";
  }
  EXPECT_TRUE(anyArrow);
  EXPECT_TRUE(anyBlast);
}

TEST(ContentTest, EffectsCleanUpAfterThemselves) {
  const auto& assets = BuiltContent().assets;
  {
    Scene scene;
    GameObject& splash = scene.Instantiate(*assets.Template(kBloodVfxTemplate));
    auto* ps = splash.GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_TRUE(ps->playOnAwake);
    auto* back = splash.GetComponent<AutoDestroy>();
    ASSERT_TRUE(back);
    // The timer has to watch the particles of its own copy, not those of the prefab.
    EXPECT_EQ(back->vfx.get(), ps);
    EXPECT_EQ(back->destroyTime, Data().scene.bloodVfx.destroyTime);
    EXPECT_GT(back->destroyTime, ps->startLifetime) << "returned only once its drops have fallen";
  }
  {
    Scene scene;
    GameObject& splat = scene.Instantiate(*assets.Template(Data().gameConfig.bloodPlatterPrefab));
    auto* b = splat.GetComponent<BloodSplatter>();
    ASSERT_TRUE(b && b->bloodSprite && b->bloodSprite->sprite);
  }
  for (const std::string& id :
       {Data().gameConfig.cannonExplosionPrefab, std::string(kBaseExplosionTemplate)}) {
    Scene scene;
    GameObject& boom = scene.Instantiate(*assets.Template(id));
    EXPECT_TRUE(boom.GetComponent<DestroyVfx>()) << id;
    // An explosion may be made of several bursts, and each one has to be over in time, not just
    // the first.
    std::vector<ParticleSystem*> bursts;
    boom.GetComponentsInChildren(bursts);
    ASSERT_FALSE(bursts.empty()) << id;
    for (auto* b : bursts) EXPECT_LT(b->startLifetime, 3.0f) << id << ": gone before it is removed";
  }
}

// ---- physics --------------------------------------------------------------------------------

// Notes whom its object touched.
class Touches : public Behaviour {
 public:
  // In the order of contact, one entry for each contact, so a tag may appear more than once.
  std::vector<std::string> tags;
  void OnTriggerEnter2D(Collider2D& other) override { tags.push_back(other.gameObject().tag()); }
};

// The layers, triggers and bodies the templates choose make shots touch units, bases and the
// map's bounds, while units pass through each other.
TEST(ContentTest, ShotsTouchUnitsBasesAndBoundsWhileUnitsPass) {
  const GameData& d = Data();
  const auto& assets = BuiltContent().assets;
  Scene scene;
  // Layers are named and unit contacts switched off before anything is placed, so the one step
  // below already runs by these rules.
  NameGameLayers(scene, d);
  IgnoreUnitContacts(d, scene.physics());
  auto place = [&](const std::string& id, Vec3 at) -> GameObject& {
    GameObject& o = scene.Instantiate(*assets.Template(id));
    o.transform().SetPosition(at);
    return o;
  };
  const std::string& unitId = d.unitConfigs.at("clubman")->unitPrefab;
  GameObject& ours = place(unitId, {0, 0, 0});
  // Only 0.1 from our unit, so the two overlap and would report each other if contacts between
  // units were left on.
  GameObject& theirs = place(unitId, {0.1f, 0, 0});
  theirs.SetLayer(d.LayerIndex("Enemy"));  // as the set-up does
  // Only our unit listens; a contact between the two would reach it, so one listener is enough.
  auto& unitTouches = ours.AddComponent<Touches>();

  GameObject& base = place(d.stageConfig[0].BaseEnemyPrefab, {4.75f, 0, 0});
  base.transform().SetLocalScale({-1, 1, 1});
  // The tag goes on the child with the collider, because a contact reports the object that the
  // collider sits on and not its root.
  base.GetComponent<TowerController>()->baseCollider->gameObject().SetTag(
      d.gameConfig.baseEnemyTag);
  place(d.stageConfig[0].MapPrefab, {0, 0, 0});

  const std::string& shotId = d.unitConfigs.at("archer")->projectilePrefab;
  std::vector<Touches*> shots;
  // One spot for each kind of target: over the two units, at the enemy's base, at the map's left
  // bound. The checks below use the same order.
  for (Vec3 at : {Vec3(0.05f, 0.45f, 0), Vec3(4.0f, 0.5f, 0), Vec3(-6.3f, 0.5f, 0)}) {
    GameObject& shot = place(shotId, at);
    shot.GetComponent<Projectile>()->SetEnabled(false);  // it needs the game; we only listen
    shots.push_back(&shot.AddComponent<Touches>());
  }
  // Queries see the unit's trigger collider on its layer.
  EXPECT_EQ(scene.physics().OverlapCircleAll({0, 0}, 0.9f, d.gameConfig.enemyMask).size(), 1u);
  // One fixed step is enough, as everything overlaps from the start.
  scene.Frame(Time::kFixedStep);

  auto touched = [](const Touches* t, const std::string& tag) {
    return std::find(t->tags.begin(), t->tags.end(), tag) != t->tags.end();
  };
  EXPECT_TRUE(touched(shots[0], "Unit"));
  EXPECT_TRUE(touched(shots[1], "Base_Enemy"));
  EXPECT_TRUE(touched(shots[2], "BoundMap"));
  EXPECT_FALSE(touched(&unitTouches, "Unit")) << "units pass through each other";
}

// ---- clips ----------------------------------------------------------------------------------

TEST(ContentTest, EveryClipIsAudibleAndUnclipped) {
  NamedIds ids = IdsNamedByData(Data());
  // The music is taken out because it is measured apart: at more than 19 s it would break the
  // limit of 3 s.
  ids.clips.erase(Data().scene.audioManager.backgroundMusic);
  for (const std::string& id : ids.clips) {
    auto clip = BuiltContent().assets.Clip(id);
    ASSERT_TRUE(clip) << id;
    ASSERT_FALSE(clip->samples.empty()) << id;
    EXPECT_EQ(clip->sampleRate, 44100) << id;
    // Samples of the channels are interleaved, so a remainder would mean a cut-off last frame.
    EXPECT_EQ(clip->samples.size() % size_t(clip->channels), 0u) << id;
    int peak = 0;
    // Widened to int first, because -32768 has no positive counterpart in 16 bits. It counts as
    // 32768 and fails the limit below.
    for (int16_t s : clip->samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000) << id << " is too quiet";
    EXPECT_LT(peak, 32767) << id << " hits the rails";
    EXPECT_LT(clip->duration(), 3.0) << id;
  }
  auto music = BuiltContent().assets.Clip(Data().scene.audioManager.backgroundMusic);
  ASSERT_TRUE(music);
  // A beat at 100 bpm lasts 60 / 100 = 0.6 s, so 32 beats make 19.2 s; a different length would
  // break the loop's bars.
  EXPECT_EQ(music->channels, 2);
  // Eight bars at 100 bpm.
  EXPECT_NEAR(music->duration(), 8 * 4 * 0.6, 0.01);
}

TEST(ContentTest, ClipsOfOneContainerDiffer) {
  const SfxConfig& sfx = Data().soundConfig;
  for (const auto& box : sfx.HitSfxContainers) {
    // A container with a single clip has nothing to compare; of the others the first two clips
    // stand for the rest.
    if (box.Clips.size() < 2) continue;
    auto a = BuiltContent().assets.Clip(box.Clips[0]), b = BuiltContent().assets.Clip(box.Clips[1]);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->samples, b->samples) << box.Clips[0];
  }
}

// ---- the sprite book -----------------------------------------------------------------------

TEST(ContentTest, PixelScaleSharpensWithoutResizing) {
  content::SpriteBook book;
  // The two points are opposite corners, so the box is 40 by 50 design units. At 100 units to a
  // world unit it has to come out as 0.4 by 0.5.
  book.Add("box", {-20, 0}, {20, 50}, [](content::Pen& p) {
    p.Rect({-20, 0}, {40, 50}, Color::White(), std::nullopt);
  });
  Assets one, two;
  ContentTextures t1, t2;
  book.Publish(1, one, t1);
  book.Publish(2, two, t2);
  // Twice the scale gives twice the pixels each way, while the bounds compared below stay the same
  // in world units.
  EXPECT_EQ(t1.at("box").w * 2, t2.at("box").w);
  EXPECT_EQ(t1.at("box").h * 2, t2.at("box").h);
  Rect a = one.SpriteFor("box")->LocalBounds(), b = two.SpriteFor("box")->LocalBounds();
  EXPECT_FLOAT_EQ(a.width, 0.4f);
  EXPECT_FLOAT_EQ(a.height, 0.5f);
  EXPECT_FLOAT_EQ(b.width, a.width);
  // The origin lies 20 design units in from the left edge, which puts that edge at -0.2.
  EXPECT_FLOAT_EQ(b.x, -0.2f);
  EXPECT_FLOAT_EQ(b.y, 0) << "the pivot stays at the design origin";
}

// The art of ages not asked for waits; its sprites are there at once, sized as the images will be.
TEST(ContentTest, ArtOfOtherAgesWaitsWithItsSpritesReady) {
  content::SpriteBook book;
  // Captures the size by value, because the drawing is kept in the book and runs only at Publish
  // or Draw, after this call has returned.
  auto rect = [](Vec2 size) {
    return [size](content::Pen& p) { p.Rect({0, 0}, size, Color::White(), std::nullopt); };
  };
  book.Add("every", {0, 0}, {10, 10}, rect({10, 10}));
  // ForAges is a setting that lasts: it holds for each Add that follows, until the next ForAges.
  book.ForAges(content::AgeBit(1));
  // At a scale of 1.5 this is 23.3 * 1.5 = 34.95 pixels wide. The broken size tries whether a
  // sprite made without its image is rounded the same way as the image.
  book.Add("first", {-3.3f, 0}, {20, 7.5f}, rect({20, 7}));
  book.Add("shared", {0, 0}, {5, 5}, rect({5, 5}));
  book.ForAges(content::AgeBit(2));
  book.Add("shared", {0, 0}, {50, 50}, rect({50, 50}));  // the first drawing stays
  book.Add("second", {0, 0}, {8, 8}, rect({8, 8}));
  book.ForAges(content::kEveryAge);
  book.Add("first", {0, 0}, {1, 1}, rect({1, 1}));  // now shown in every age
  Assets assets, all;
  ContentTextures now, everything;
  book.Publish(1.5f, assets, now, content::AgeBit(2));
  book.Publish(1.5f, all, everything);
  std::set<std::string> made;
  for (const auto& [id, image] : now) made.insert(id);
  // Both ages were given to "shared", so asking for the second draws it, and "first" comes along
  // because it now belongs to every age.
  EXPECT_EQ(made, (std::set<std::string>{"every", "first", "second", "shared"}));
  // Art of every age is left out of this list, as is "second", which belongs to another age only.
  EXPECT_EQ(book.IdsOfAges(content::AgeBit(1)), (std::vector<std::string>{"shared"}));
  ContentTextures later;
  // An id the book does not know is passed over without an error.
  book.Draw({"shared", "unknown"}, 1.5f, later);
  EXPECT_EQ(later.size(), 1u);
  for (const auto& [id, image] : everything) {
    const Sprite& sprite = *assets.SpriteFor(id);
    const Sprite& reference = *all.SpriteFor(id);
    EXPECT_EQ(sprite.LocalBounds().width, reference.LocalBounds().width) << id;
    EXPECT_EQ(sprite.LocalBounds().x, reference.LocalBounds().x) << id;
    EXPECT_EQ(sprite.LocalBounds().y, reference.LocalBounds().y) << id;
    // Takes the separately drawn picture for "shared", so the comparison also covers Draw and not
    // only Publish.
    const art::Image& drawn = id == "shared" ? later.at(id) : now.at(id);
    EXPECT_EQ(drawn.w, image.w) << id;
    EXPECT_EQ(drawn.rgba, image.rgba) << id;
  }
}

// The largest pictures (the maps' layers, the bases) are drawn a band of rows at a time; any
// band, down to a few rows, gives the pixels of the picture drawn whole.
TEST(ContentTest, LargeArtDrawnInBandsIsTheSameAsDrawnWhole) {
  content::SpriteBook book;
  std::vector<std::string> ids;
  // Goes through every style, so that each map and base the game can show is compared.
  for (int s = 0; s < content::kAgeStyles; ++s) {
    const auto style = content::AgeStyle(s);
    for (const content::MapPiece& piece : content::DrawMap(style, book))
      ids.push_back(piece.sprite);
    ids.push_back(content::DrawBase(style, true, book));
  }
  size_t banded = 0;
  for (const std::string& id : ids) {
    const art::ShapeSprite sprite = content::Compose(*book.Find(id));
    // With the largest band an int can hold, the picture is never split; this is the reference.
    const art::Image whole = art::Rasterize(sprite, 1.0f, std::numeric_limits<int>::max());
    // The small band cuts a picture 1000 pixels wide every 3 rows, which puts many seams into it.
    // The other is the size used by default constant.
    for (int band : {3000, art::kRasterBandPixels}) {
      const art::Image image = art::Rasterize(sprite, 1.0f, band);
      EXPECT_EQ(image.w, whole.w) << id;
      EXPECT_EQ(image.rgba, whole.rgba) << id << " in bands of " << band << " pixels";
    }
    // Counts the pictures larger than the standard band. Without any, the comparison above would
    // hold for that size without a single seam having been drawn.
    banded += size_t(whole.w) * size_t(whole.h) > size_t(art::kRasterBandPixels);
  }
  EXPECT_GE(banded, 2u) << "the map's wide layers are drawn in bands";
}

// Drawn within a budget of working memory, one after another where they would pass it, the
// pictures are the same as drawn all at once; a picture larger than the budget is still drawn.
TEST(ContentTest, DrawingWithinAMemoryBudgetMakesTheSamePictures) {
  content::SpriteBook book;
  std::vector<std::string> ids;
  for (int i = 0; i < 24; ++i) {
    // Sides run from 20 to 242, so small and large pictures are mixed in one call.
    const float side = 20.0f + 37.0f * float(i % 7);
    ids.push_back("pic" + std::to_string(i));
    book.Add(ids.back(), {0, 0}, {side, side * 0.6f}, [side, i](content::Pen& p) {
      // The colour repeats every 5 pictures and the size every 7, so no two of the 24 are alike,
      // and a picture stored under the wrong id would show.
      p.Rect({side * 0.1f, 0}, {side * 0.7f, side * 0.5f},
             Color{0.2f * float(i % 5), 0.5f, 1, 0.8f}, std::nullopt);
    });
  }
  ContentTextures whole;
  book.Draw(ids, 1.5f, whole);
  // A budget of 1 byte is smaller than any of the pictures, so each one is over it; the larger two
  // leave room for some side by side.
  for (size_t budget : {size_t(1), size_t(64) << 10, size_t(1) << 20}) {
    ContentTextures spared;
    book.Draw(ids, 1.5f, spared, budget);
    ASSERT_EQ(spared.size(), ids.size()) << budget;
    for (const std::string& id : ids) EXPECT_EQ(spared.at(id).rgba, whole.at(id).rgba) << id;
  }
}

// Waiting art is drawn on first request, with the rest of its age, and only once.
TEST(ContentTest, WaitingArtComesAnAgeAtATimeAndOnce) {
  // Held by pointer because ArtOnDemand takes the book over further down.
  auto book = std::make_unique<content::SpriteBook>();
  auto dot = [](content::Pen& p) { p.Rect({0, 0}, {4, 4}, Color::White(), std::nullopt); };
  book->Add("always", {0, 0}, {4, 4}, dot);
  book->ForAges(content::AgeBit(1));
  book->Add("a1.x", {0, 0}, {4, 4}, dot);
  book->Add("a1.y", {0, 0}, {4, 4}, dot);
  // Too wide for an image. It does no harm as long as it waits, and fails only when its age is
  // drawn.
  book->Add("a1.broken", {0, 0}, {1e6f, 4}, dot);
  book->ForAges(content::AgeBit(2));
  book->Add("a2", {0, 0}, {4, 4}, dot);
  Assets assets;
  ContentTextures textures;
  // No age is asked for, so only the art of every age is drawn.
  book->Publish(1, assets, textures, 0);
  ASSERT_EQ(textures.size(), 1u);
  // Pictures drawn later go into this same map, which therefore has to outlive art; being declared
  // first, it is destroyed last.
  content::ArtOnDemand art(std::move(book), 1, textures);
  // A pointer to the picture in the map, not to a copy.
  EXPECT_EQ(art.Image("always"), &textures.at("always"));
  EXPECT_EQ(art.Image("nothing"), nullptr);
  // Cleared here so that a message found below can only come from the requests that follow.
  Log::ClearRecent();
  // Draws the whole of the first age. The broken picture in it must not keep the others from being
  // made.
  ASSERT_NE(art.Image("a1.y"), nullptr);
  EXPECT_EQ(textures.count("a1.x"), 1u) << "its age came with it";
  EXPECT_EQ(textures.count("a2"), 0u);
  EXPECT_EQ(art.Image("a1.broken"), nullptr);
  EXPECT_FALSE(Log::Recent().empty()) << "the failure is told";
  // Taken away once used: not drawn again.
  textures.erase("a1.x");
  EXPECT_EQ(art.Image("a1.x"), nullptr);
  EXPECT_EQ(textures.count("a1.x"), 0u);
  EXPECT_NE(art.Image("a2"), nullptr);
}

// When the ages in play change, what no age in play shows is let go and drawn again if asked
// for: alone when its age is not in play, with the rest of its age in play when it is.
TEST(ContentTest, ArtOfAnAgeLeftBehindIsLetGoAndDrawnAgainWhenAskedFor) {
  using content::AgeBit;
  using content::EnemyAgeBit;
  using content::PlayerAgeBit;
  // Makes the same book each time it is called: one is drawn whole as the reference, the other is
  // handed to ArtOnDemand.
  auto make = [] {
    auto book = std::make_unique<content::SpriteBook>();
    // Every picture has its own width, from 3 to 11, so a mix-up between two ids changes the
    // pixels compared.
    auto add = [&book](const char* id, content::AgeMask ages, float size) {
      book->ForAges(ages);
      book->Add(id, {0, 0}, {size, 4}, [size](content::Pen& p) {
        p.Rect({0, 0}, {size, 4}, Color::White(), std::nullopt);
      });
    };
    add("always", content::kEveryAge, 3);
    add("base.p0", PlayerAgeBit(0), 4);
    add("base.e1", EnemyAgeBit(1), 5);
    add("unit.01", AgeBit(0) | AgeBit(1), 6);
    add("unit.1", AgeBit(1), 7);
    add("base.p1", PlayerAgeBit(1), 8);
    add("icon.2", AgeBit(2), 9);
    add("unit.2", AgeBit(2), 10);
    add("base.p2", PlayerAgeBit(2), 11);
    return book;
  };
  Assets all;
  ContentTextures everything;
  make()->Publish(1, all, everything);

  // The player is in age 0 and the enemy in age 1, then the other way round. Art of an age as a
  // whole stays in play, while art made for one side does not.
  const content::AgeMask before = PlayerAgeBit(0) | EnemyAgeBit(1);
  const content::AgeMask after = PlayerAgeBit(1) | EnemyAgeBit(0);  // an evolution
  auto book = make();
  Assets assets;
  ContentTextures textures;
  book->Publish(1, assets, textures, before);
  content::ArtOnDemand art(std::move(book), 1, textures, before);
  textures.erase("base.p0");  // uploaded and taken
  art.SetAgesInPlay(before);
  EXPECT_TRUE(art.TakeLetGo().empty()) << "the same ages let nothing go";

  art.SetAgesInPlay(after);
  // "base.p0" is listed although its pixels were taken from the map earlier: the list tells
  // whoever took them that they are no longer needed.
  EXPECT_EQ(art.TakeLetGo(), (std::vector<std::string>{"base.e1", "base.p0"}));
  // Taking the list empties it, so nothing is reported twice.
  EXPECT_TRUE(art.TakeLetGo().empty());
  struct Case {
    const char* key;
    bool kept;
  };
  // "base.p1" has just come into play but was never drawn. A change of ages only lets go; drawing
  // waits for a request.
  for (const Case& c : {Case{"always", true}, Case{"base.e1", false}, Case{"unit.01", true},
                        Case{"unit.1", true}, Case{"base.p1", false}})
    EXPECT_EQ(textures.count(c.key), c.kept ? 1u : 0u) << c.key;

  // Asked for, again or for the first time: the pixels drawn at once would have, and nothing of
  // an age not in play comes along.
  struct Request {
    const char* key;
    std::vector<const char*> staysAway;
  };
  // The requests build on each other in this order. The first two are for art out of play, which
  // comes alone; the third is in play, and still must not bring the enemy's base along.
  const Request requests[] = {{"base.p0", {"base.e1"}},
                              {"icon.2", {"unit.2", "base.p2"}},
                              {"base.p1", {"base.e1", "unit.2"}}};
  for (const Request& r : requests) {
    const art::Image* image = art.Image(r.key);
    ASSERT_NE(image, nullptr) << r.key;
    EXPECT_EQ(image->rgba, everything.at(r.key).rgba) << r.key;
    for (const char* other : r.staysAway) EXPECT_EQ(textures.count(other), 0u) << r.key;
  }
  // The next evolution: an age in play brings the rest of its art in play along.
  textures.erase("base.p1");
  art.SetAgesInPlay(PlayerAgeBit(2) | EnemyAgeBit(0));
  // "base.p0" was drawn again while out of play and goes at the next change. "unit.1" goes because
  // neither side is in age 1 any more, while "unit.01" stays through the enemy's age 0.
  EXPECT_EQ(art.TakeLetGo(), (std::vector<std::string>{"base.p0", "base.p1", "unit.1"}));
  EXPECT_EQ(textures.count("icon.2"), 1u) << "its age is in play now";
  // The player's age is now 2, so this request also draws the base of that age, checked below.
  const art::Image* unit = art.Image("unit.2");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->rgba, everything.at("unit.2").rgba);
  EXPECT_EQ(textures.count("base.p2"), 1u) << "came with its age";
  EXPECT_EQ(textures.count("unit.1"), 0u);
  EXPECT_EQ(textures.count("base.e1"), 0u);
}

TEST(ContentTest, RefusesABadPixelScale) {
  // NaN is tried as well because a plain test for "zero or less" is false for it.
  for (float bad : {0.0f, -1.0f, std::nanf("")}) {
    Assets assets;
    ContentTextures textures;
    EXPECT_THROW(BuildContent(Data(), bad, assets, textures), std::runtime_error) << bad;
  }
}

TEST(ContentTest, AFailingDrawingIsNamed) {
  content::SpriteBook book;
  // The drawing itself does nothing; the width alone makes it fail.
  book.Add("broken", {0, 0}, {1e6f, 10}, [](content::Pen&) {});
  Assets assets;
  ContentTextures textures;
  // Caught by hand, as the message has to be looked at and not only the type.
  try {
    book.Publish(1, assets, textures);
    ADD_FAILURE() << "a sprite too large for an image was drawn";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
  }
}

// Ids and kinds the drawings do not know still get fitting stand-ins.
TEST(ContentTest, UnknownKindsGetGenericAssets) {
  GameData data = Data();
  // Copying GameData copies the pointers to the records, not the records, so a record is cloned
  // before it is changed. Otherwise the shared data would change for the other tests.
  auto goblin = std::make_shared<UnitConfig>(*data.unitConfigs.at("archer"));
  goblin->unitName = "Goblin";
  goblin->unitPrefab = "unit.odd.goblin";
  goblin->projectilePrefab = "projectile.odd";
  data.unitConfigs["goblin"] = goblin;
  // The tuning is looked up by the unit's key, so the new key needs an entry of its own.
  data.unitTemplates["goblin"] = data.unitTemplates.at("archer");
  data.stageConfig[0].Units[0] = goblin;
  data.stageConfig[0].unitIcons[0] = "icon.odd.goblin";
  data.stageConfig[0].Name = "Steam Age";
  auto card = std::make_shared<CardDataConfig>(*data.cardDataCollection[0]);
  card->cardIcon = "icon.card.mystery";
  data.cardDataCollection.push_back(card);
  data.soundConfig.StartBattle = "sfx.odd.horn";
  // With no music named, IdsNamedByData skips the empty id, which is why the default clip is
  // checked separately below.
  data.scene.audioManager.backgroundMusic.clear();

  Assets assets;
  ContentTextures textures;
  // Half scale keeps the second full build small; only the presence of the assets matters here.
  BuildContent(data, 0.5f, assets, textures);
  const NamedIds ids = IdsNamedByData(data);
  for (const auto& id : ids.templates) EXPECT_TRUE(assets.Template(id)) << id;
  for (const auto& id : ids.sprites) EXPECT_TRUE(assets.SpriteFor(id)) << id;
  for (const auto& id : ids.clips) EXPECT_TRUE(assets.Clip(id)) << id;
  EXPECT_TRUE(assets.Clip(kDefaultMusicClip));
  Scene scene;
  auto* unit =
      scene.Instantiate(*assets.Template("unit.odd.goblin")).GetComponent<UnitController>();
  ASSERT_TRUE(unit);
  // The template has to carry the very record that was put into the data, not the one it was
  // cloned from.
  EXPECT_EQ(unit->unitConfig, goblin);
}

}  // namespace
}  // namespace gh
