// World drawing: the draw list's order and matrices, the camera, the animator, particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene.h"

namespace gh {
namespace {

std::shared_ptr<const Sprite> Square() {
  // 100 × 50 pixels at 100 per unit, pivot at the feet: 1 × 0.5 units standing on the origin.
  return std::make_shared<Sprite>(Sprite::Whole("sq", "sq", {100, 50}, 100, {0.5f, 0}));
}

SpriteRenderer& AddSprite(Scene& s, const std::string& name, const std::string& layer, int order,
                          Transform* parent = nullptr) {
  auto& sr = s.CreateObject(name, parent).AddComponent<SpriteRenderer>(Square());
  sr.sortingLayerName = layer;
  sr.sortingOrder = order;
  return sr;
}

Transform& AddGroup(Scene& s, const std::string& name, const std::string& layer, int order) {
  GameObject& o = s.CreateObject(name);
  auto& g = o.AddComponent<SortingGroup>();
  g.sortingLayerName = layer;
  g.sortingOrder = order;
  return o.transform();
}

std::vector<std::string> ObjectNames(const Scene& s, const DrawList& list) {
  // Sprite items carry the sprite, not the object: find each back by its world matrix.
  std::vector<std::string> out;
  for (const DrawItem& i : list)
    for (auto& o : s.objects())
      if (o->GetComponent<SpriteRenderer>() &&
          o->transform().localToWorld().Translation() == i.world.Translation())
        out.push_back(o->name());
  return out;
}

TEST(DrawList, SortsByLayerThenOrderThenCreationWithGroupsAsOne) {
  Scene s;
  float x = 0;
  auto place = [&x](SpriteRenderer& sr) { sr.transform().SetPosition({x++, 0, 0}); };
  place(AddSprite(s, "battle5", "Battle", 5));
  place(AddSprite(s, "background100", "Background", 100));  // an earlier layer wins over order
  place(AddSprite(s, "battle5-later", "Battle", 5));        // same key: creation order
  place(AddSprite(s, "nowhere", "NoSuchLayer", 0));         // unknown layer: as "Default"
  // Two units: the one further down (group order -1000) is in front of the one behind (-2000),
  // whatever their parts' own orders; a loose sprite at -1500 falls between them.
  Transform& front = AddGroup(s, "front", "Battle", -1000);
  Transform& back = AddGroup(s, "back", "Battle", -2000);
  place(AddSprite(s, "front-weapon", "Battle", 1, &front));
  place(AddSprite(s, "front-body", "Battle", 0, &front));
  place(AddSprite(s, "back-body", "Battle", 50, &back));
  place(AddSprite(s, "between", "Battle", -1500));
  place(AddSprite(s, "effects", "Effects", -9999));

  EXPECT_EQ(
      ObjectNames(s, CollectSprites(s)),
      (std::vector<std::string>{"nowhere", "background100", "back-body", "between", "front-body",
                                "front-weapon", "battle5", "battle5-later", "effects"}));

  // A configured list decides the layers' order.
  SortingLayers flipped({"Effects", "Battle", "Background", "Default"});
  auto order = ObjectNames(s, CollectSprites(s, flipped));
  EXPECT_EQ(order.front(), "effects");
  EXPECT_EQ(order.back(), "nowhere");
}

TEST(DrawList, LeavesOutWhatDoesNotShow) {
  Scene s;
  AddSprite(s, "shown", "Default", 0);
  AddSprite(s, "disabled", "Default", 0).SetEnabled(false);
  AddSprite(s, "inactive", "Default", 0).gameObject().SetActive(false);
  AddSprite(s, "clear", "Default", 0).color = Color::White().WithAlpha(0);
  AddSprite(s, "no-sprite", "Default", 0).sprite = nullptr;
  GameObject& hidden = s.CreateObject("hidden-parent");
  AddSprite(s, "under-hidden", "Default", 0, &hidden.transform());
  hidden.SetActive(false);
  auto& text = s.CreateObject("hp").AddComponent<TextMesh>();
  text.text = "1.2K";
  text.sortingLayerName = "BattleForeground";
  s.CreateObject("empty-text").AddComponent<TextMesh>();

  DrawList list = CollectSprites(s);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, DrawItem::Kind::kSprite);
  EXPECT_EQ(list[1].kind, DrawItem::Kind::kText);
  EXPECT_EQ(list[1].text, &text);
  EXPECT_EQ(list[1].key.outer().layer, 3);
}

// Each item by what it shows: a sprite's name, a text's text, "*" for a particle.
std::vector<std::string> Shown(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawItem& i : list)
    out.push_back(i.text                                ? i.text->text
                  : i.kind == DrawItem::Kind::kParticle ? "*"
                                                        : i.sprite->name);
  return out;
}

SpriteRenderer& AddNamedSprite(GameObject& o, const std::string& name, const std::string& layer) {
  auto& sr = o.AddComponent<SpriteRenderer>(
      std::make_shared<Sprite>(Sprite::Whole(name, "sq", {100, 50}, 100, {0.5f, 0})));
  sr.sortingLayerName = layer;
  return sr;
}

// The scene lists its drawables in whatever order removals leave; the list must come out as a
// walk over every object's components in order would give it.
TEST(DrawList, OrderFollowsKeysAndComponentsHoweverTheDrawablesCameAndWent) {
  Scene s;
  GameObject& a = s.CreateObject("a");
  GameObject& b = s.CreateObject("b");
  GameObject& c = s.CreateObject("c");
  AddNamedSprite(a, "a1", "Default");
  AddNamedSprite(b, "b1", "Default");
  AddNamedSprite(c, "c1", "Battle");
  // Added to objects that already draw, with keys that tie with their first sprites.
  AddNamedSprite(a, "a2", "Default");
  auto& label = b.AddComponent<TextMesh>();
  label.text = "b-text";
  EXPECT_EQ(Shown(CollectSprites(s)), (std::vector<std::string>{"a1", "a2", "b1", "b-text", "c1"}));
  EXPECT_EQ(s.drawables().size(), 5u);

  // Destroyed objects draw until the frame ends; their going shuffles the scene's list.
  s.Destroy(a);
  EXPECT_EQ(Shown(CollectSprites(s)), (std::vector<std::string>{"a1", "a2", "b1", "b-text", "c1"}));
  s.Frame(0.01f);
  EXPECT_EQ(s.drawables().size(), 3u);
  EXPECT_EQ(Shown(CollectSprites(s)), (std::vector<std::string>{"b1", "b-text", "c1"}));

  // Switched off and on again; moved under a sorting group on a later layer; a new object
  // sorts after the older ones of its key.
  c.SetActive(false);
  GameObject& d = s.CreateObject("d");
  AddNamedSprite(d, "d1", "Default");
  EXPECT_EQ(Shown(CollectSprites(s)), (std::vector<std::string>{"b1", "b-text", "d1"}));
  Transform& group = AddGroup(s, "group", "Background", 0);
  c.SetActive(true);
  b.transform().SetParent(&group);
  EXPECT_EQ(Shown(CollectSprites(s)), (std::vector<std::string>{"d1", "b1", "b-text", "c1"}));

  // An emitter after a sprite on one object, same key: the sprite first, then every particle
  // in the emitter's own order.
  GameObject& e = s.CreateObject("e");
  e.transform().SetPosition({5, 0, 0});
  AddNamedSprite(e, "e1", "Effects");
  auto& ps = e.AddComponent<ParticleSystem>();
  ps.burstCount = 4;
  ps.sortingLayerName = "Effects";
  s.Frame(0.01f);
  DrawList list = CollectSprites(s);
  ASSERT_EQ(Shown(list),
            (std::vector<std::string>{"d1", "b1", "b-text", "c1", "e1", "*", "*", "*", "*"}));
  for (size_t i = 0; i < ps.particles().size(); ++i)
    EXPECT_EQ(list[5 + i].world.Translation(), ps.particles()[i].position);
}

// Only the outermost groups fit in a key; a switched-off group counts for nothing; a group on
// the drawing object itself is its innermost.
TEST(DrawList, KeysHoldTheOutermostEnabledGroupsAboveADrawable) {
  Scene s;
  Transform* parent = nullptr;
  for (int order = 1; order <= 5; ++order) {  // five nested groups, outermost 1
    GameObject& g = s.CreateObject("group" + std::to_string(order), parent);
    g.AddComponent<SortingGroup>().sortingOrder = order;
    parent = &g.transform();
  }
  AddNamedSprite(s.CreateObject("deep", parent), "deep", "Default");
  // Under the second group: a switched-off group, then an object with a group of its own.
  GameObject* second = s.Find("group2");
  ASSERT_NE(second, nullptr);
  GameObject& off = s.CreateObject("off", &second->transform());
  off.AddComponent<SortingGroup>().SetEnabled(false);
  GameObject& own = s.CreateObject("own", &off.transform());
  own.AddComponent<SortingGroup>().sortingOrder = 9;
  AddNamedSprite(own, "own", "Default").sortingOrder = 7;

  struct Want {
    std::string shown;
    std::vector<int> orders;  // each level's order, outermost first
  };
  const Want wants[] = {{"deep", {1, 2, 3, 0}}, {"own", {1, 2, 9, 7}}};
  DrawList list = CollectSprites(s);
  ASSERT_EQ(list.size(), 2u);
  for (const Want& w : wants) {
    SCOPED_TRACE(w.shown);
    auto it = std::find_if(list.begin(), list.end(),
                           [&w](const DrawItem& i) { return i.sprite->name == w.shown; });
    ASSERT_NE(it, list.end());
    std::vector<int> orders;
    for (int i = 0; i < it->key.depth; ++i) orders.push_back(it->key.levels[size_t(i)].order);
    EXPECT_EQ(orders, w.orders);
  }
}

// A group is found wherever it stands among its object's components and whenever it comes: on
// an object that already draws, after other components, above children made before it.
TEST(DrawList, AGroupAddedLateOrAfterOtherComponentsSortsItsWholeSubtree) {
  Scene s;
  GameObject& unit = s.CreateObject("unit");
  AddNamedSprite(unit, "body", "Battle").sortingOrder = 3;
  GameObject& arm = s.CreateObject("arm", &unit.transform());
  AddNamedSprite(arm, "arm", "Battle").sortingOrder = 4;
  GameObject& hand = s.CreateObject("hand", &arm.transform());
  AddNamedSprite(hand, "hand", "Battle").sortingOrder = 5;
  AddNamedSprite(s.CreateObject("loose"), "loose", "Battle").sortingOrder = 1;
  auto orders = [&s](const std::string& shown) {
    DrawList list = CollectSprites(s);
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const DrawItem& i) { return i.sprite->name == shown; });
    std::vector<int> out;
    if (it != list.end())
      for (int i = 0; i < it->key.depth; ++i) out.push_back(it->key.levels[size_t(i)].order);
    return out;
  };
  EXPECT_EQ(orders("hand"), (std::vector<int>{5}));

  // Its second component, on an object drawing for a frame already.
  s.Frame(0.01f);
  unit.AddComponent<SortingGroup>().sortingOrder = -7;
  // And one on the arm, its third component, after a second sprite.
  AddNamedSprite(arm, "sleeve", "Battle").sortingOrder = 6;
  arm.AddComponent<SortingGroup>().sortingOrder = 2;
  const std::pair<const char*, std::vector<int>> wants[] = {
      {"body", {-7, 3}},    {"arm", {-7, 2, 4}}, {"sleeve", {-7, 2, 6}},
      {"hand", {-7, 2, 5}}, {"loose", {1}},
  };
  for (const auto& [shown, want] : wants) EXPECT_EQ(orders(shown), want) << shown;
  EXPECT_TRUE(unit.hasSortingGroup());
  EXPECT_FALSE(hand.hasSortingGroup());
}

// A point of the sprite's local quad as it lands in the world.
Vec3 RightEdge(const DrawItem& item) {
  return item.world.MultiplyPoint({item.local.xMax(), item.local.yMin(), 0});
}

TEST(DrawList, WorldMatricesCarryMirrors) {
  struct Case {
    const char* what;
    Vec3 parentScale;
    float parentYTurn;
    Vec3 childScale;
    bool flipX;
    bool mirrored;
    float rightEdgeX;  // where the quad's right edge lands (child at x = 1.9 under a parent at 10)
  };
  const Case cases[] = {
      {"plain", {1, 1, 1}, 0, {1, 1, 1}, false, false, 10 + 1.9f + 0.5f},
      {"parent mirrored", {-1, 1, 1}, 0, {1, 1, 1}, false, true, 10 - 1.9f - 0.5f},
      {"mirrors cancel", {-1, 1, 1}, 0, {-1, 1, 1}, false, false, 10 - 1.9f + 0.5f},
      {"half turn about y", {1, 1, 1}, 180, {1, 1, 1}, false, true, 10 - 1.9f - 0.5f},
      {"turn and flip", {1, 1, 1}, 180, {1, 1, 1}, true, false, 10 - 1.9f + 0.5f},
      {"flat z scale", {1, 1, 1}, 0, {0.5f, 1, 0}, false, false, 10 + 1.9f + 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    GameObject& base = s.CreateObject("base");
    base.transform().SetLocalPosition({10, 0, 0});
    base.transform().SetLocalScale(c.parentScale);
    base.transform().SetLocalRotation(Quat::Euler(0, c.parentYTurn, 0));
    SpriteRenderer& bar = AddSprite(s, "bar", "Default", 0, &base.transform());
    bar.transform().SetLocalPosition({1.9f, 0, 0});
    bar.transform().SetLocalScale(c.childScale);
    bar.flipX = c.flipX;
    DrawList list = CollectSprites(s);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].mirrored, c.mirrored);
    EXPECT_NEAR(RightEdge(list[0]).x, c.rightEdgeX, 1e-4f);
    EXPECT_NEAR(RightEdge(list[0]).y, 0, 1e-4f);
  }
}

TEST(Camera, ViewportWorldAndScreenAgree) {
  Scene s;
  GameObject& o = s.CreateObject("cam");
  o.transform().SetPosition({2, 1, -10});
  Camera& cam = o.AddComponent<Camera>();
  cam.orthographicSize = 5;

  Vec3 left = cam.ViewportToWorldPoint({0, 0.5f, 0});
  EXPECT_NEAR(left.x, 2 - 5 * 0.5625f, 1e-5f);
  EXPECT_NEAR(left.y, 1, 1e-5f);
  EXPECT_NEAR(left.z, -10, 1e-5f);
  Vec3 right = cam.ViewportToWorldPoint({1, 0.5f, 10});
  EXPECT_NEAR(right.x, 2 + 5 * 0.5625f, 1e-5f);
  EXPECT_NEAR(right.z, 0, 1e-5f);
  EXPECT_EQ(cam.forward(), (Vec3{0, 0, 1}));

  const Vec3 world[] = {{2, 1, 0}, {-0.5f, 4, 0}, {4.8f, -3.9f, 0}, left};
  const Mat4 toScreen = cam.WorldToScreenMatrix();
  for (Vec3 w : world) {
    Vec3 px = cam.WorldToScreenPoint(w);
    Vec3 back = cam.ScreenToWorldPoint(px);
    EXPECT_NEAR(back.x, w.x, 1e-4f);
    EXPECT_NEAR(back.y, w.y, 1e-4f);
    Vec3 viaMatrix = toScreen.MultiplyPoint(w);
    EXPECT_NEAR(viaMatrix.x, px.x, 1e-2f);
    EXPECT_NEAR(viaMatrix.y, px.y, 1e-2f);
  }
  // The camera's centre is the canvas's centre; the left edge's middle is pixel (0, 960).
  Vec3 centre = cam.WorldToScreenPoint({2, 1, 0});
  EXPECT_NEAR(centre.x, 540, 1e-3f);
  EXPECT_NEAR(centre.y, 960, 1e-3f);
  EXPECT_NEAR(centre.z, 10, 1e-5f);
  Vec3 edge = cam.WorldToScreenPoint(left);
  EXPECT_NEAR(edge.x, 0, 1e-3f);
  EXPECT_NEAR(edge.y, 960, 1e-3f);
}

TEST(Camera, MainIsTheTaggedOneElseTheFirst) {
  Scene s;
  EXPECT_EQ(Camera::main(s), nullptr);
  Camera& first = s.CreateObject("first").AddComponent<Camera>();
  GameObject& taggedObject = s.CreateObject("main");
  Camera& tagged = taggedObject.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(s), &first);
  taggedObject.SetTag("MainCamera");
  EXPECT_EQ(Camera::main(s), &tagged);
  taggedObject.SetActive(false);
  EXPECT_EQ(Camera::main(s), &first);
}

TEST(ParticleSystem, BurstIsRepeatableWorldSpaceAndLeavesTheGameRandomAlone) {
  auto run = [](std::vector<Particle>& after, uint32_t& nextGameDraw) {
    Scene s(7);
    GameObject& o = s.CreateObject("blood");
    o.transform().SetPosition({3, 2, 0});
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.burstCount = 20;
    ps.startLifetime = 1;
    ps.gravity = 9.8f;
    ps.shape = ParticleSystem::Shape::kCone;
    ps.coneAngle = 30;
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    s.Frame(0.02f);                          // starts
    o.transform().SetPosition({-50, 0, 0});  // the burst stays where it was thrown
    s.Frame(0.25f);
    after = ps.particles();
    nextGameDraw = s.random().NextU32();
    s.time().timeScale = 0;
    s.Frame(0.3f);
    EXPECT_EQ(ps.particles()[0].position, after[0].position);  // frozen
    s.time().timeScale = 1;
    for (int i = 0; i < 4; ++i) s.Frame(0.3f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(CollectSprites(s).empty());
  };
  std::vector<Particle> a, b;
  uint32_t drawA = 0, drawB = 0;
  run(a, drawA);
  run(b, drawB);
  ASSERT_EQ(a.size(), 20u);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_EQ(drawA, Scene(7).random().NextU32());
  EXPECT_EQ(drawA, drawB);
  for (const Particle& p : a) {
    EXPECT_GT(p.position.x, 3 - 3.0f) << "thrown from the emitter, not from where it moved";
    EXPECT_LT(p.velocity.y, 3.0f) << "gravity pulls down";
    EXPECT_LT(p.color.a, 1.0f) << "fading towards the end colour";
  }
}

TEST(ParticleSystem, PlaysOnActivationAndDrawsUnderItsKey) {
  Scene s;
  GameObject& o = s.CreateObject("splash");
  o.SetActive(false);
  auto& ps = o.AddComponent<ParticleSystem>();
  ps.burstCount = 5;
  ps.sortingLayerName = "Effects";
  EXPECT_FALSE(ps.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
  s.Frame(0.01f);  // the burst comes out at its first step
  DrawList list = CollectSprites(s);
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].kind, DrawItem::Kind::kParticle);
  EXPECT_EQ(list[0].key.outer().layer, 4);
  o.SetActive(false);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.particles().empty());
}

}  // namespace
}  // namespace gh
