/*
 * Turns a list of map pieces into a prefab of static background sprites enclosed by four tagged
 * walls. MapTemplate resolves the sprites once, and BuildMap creates the objects for each copy
 * from that shared list.
 */
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "game/content/assets.h"
#include "game/content/templates.h"

namespace gh::content {

namespace {

struct PlacedSprite {
  SpriteHandle sprite;
  Vec2 position, scale;
  int order;
};

// Walls beyond both bases and above and below the view: a shot that misses everything ends there.
struct Bound {
  const char* name;
  Vec2 position, size;
};
// Centre and full size: the left wall covers x from -7 to -6. The side walls reach y = 15, past
// the top and bottom ones at 10, so the corners are closed.
constexpr Bound kBounds[] = {{"BoundLeft", {-6.5f, 0}, {1, 30}},
                             {"BoundRight", {6.5f, 0}, {1, 30}},
                             {"BoundTop", {0, 10}, {14, 1}},
                             {"BoundBottom", {0, -10}, {14, 1}}};

void BuildMap(GameObject& root, const std::vector<PlacedSprite>& pieces, int mapLayer) {
  Scene& scene = root.scene();
  int n = 0;
  for (const PlacedSprite& piece : pieces) {
    // The running number gives each piece its own name: Piece0, Piece1 and so on.
    GameObject& o = scene.CreateObject("Piece" + std::to_string(n++), &root.transform());
    o.transform().SetLocalPosition({piece.position.x, piece.position.y, 0});
    o.transform().SetLocalScale({piece.scale.x, piece.scale.y, 1});
    auto& r = o.AddComponent<SpriteRenderer>(piece.sprite);
    r.sortingLayerName = kBackgroundLayer;
    r.sortingOrder = piece.order;
    r.isStatic = true;
  }
  for (const Bound& b : kBounds) {
    GameObject& wall = scene.CreateObject(b.name, &root.transform());
    // Walls get a collider but no renderer, so they are never drawn.
    wall.SetTag("BoundMap");
    wall.SetLayer(mapLayer);
    wall.transform().SetLocalPosition({b.position.x, b.position.y, 0});
    wall.AddComponent<BoxCollider2D>(b.size);
  }
}

}  // namespace

Prefab MapTemplate(const std::string& name, const std::vector<MapPiece>& pieces,
                   const Assets& assets, const Layers& layers) {
  // Shared, so copying the prefab's function copies a pointer and not the list.
  auto placed = std::make_shared<std::vector<PlacedSprite>>();
  for (const MapPiece& p : pieces)
    placed->push_back({assets.SpriteFor(p.sprite), p.position, p.scale, p.order});
  const int mapLayer = layers.map;
  return Prefab{name, [placed, mapLayer](GameObject& root) { BuildMap(root, *placed, mapLayer); }};
}

}  // namespace gh::content
