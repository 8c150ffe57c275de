// The coins a battle earns: each appears where it was earned, waits, and flies along an S to the
// coin counter, where it counts. The path is worked out here; the flight is the coin's own.
#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/battle_view.h"
#include "game/ui/flying_coin.h"

namespace gh {

namespace {

constexpr float kPi32 = 3.1415927f;
constexpr int kPointsPerHalf = 10;
constexpr float kFirstHalfHeight = -100;
constexpr float kSecondHalfHeight = 100;

// Coins are earned up to a few units beyond the screen's edges (the enemy base stands past the
// right one). A coin starts far enough inside that its whole flight stays on screen: the path
// bows at most kSecondHalfHeight off the straight line to the counter, which lies inside too.
Vec2 OnScreen(Vec2 p, Vec2 coinSize) {
  const float x = kSecondHalfHeight + coinSize.x * 0.5f;
  const float y = kSecondHalfHeight + coinSize.y * 0.5f;
  return {std::clamp(p.x, x, kCanvasWidth - x), std::clamp(p.y, y, kCanvasHeight - y)};
}

Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Divides by the length rather than multiplying by its inverse, and gives up below 1e-5, so
// the path points come out the same on every build.
Vec3 Normalize(Vec3 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (!(length > 0.00001f)) return {};
  return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

Vec2 BattleView::WorldToCanvasPosition(const Canvas* /*canvas*/,
                                       const RectTransform* /*canvasRect*/, const Camera& camera,
                                       Vec3 worldPosition) {
  return camera.WorldToScreenPoint(worldPosition).xy();
}

Vec3 BattleView::SampleParabola(Vec3 start, Vec3 end, float height, float t) {
  const Vec3 base = start + (end - start) * t;
  const float w = std::sin(t * kPi32);
  if (std::fabs(start.y - end.y) < 0.1f) return base + Vec3{0, w * height, 0};
  const Vec3 travel = end - start;
  const Vec3 level{end.x - start.x, 0, end.z - start.z};
  const Vec3 right = Cross(travel, level);
  Vec3 up = Cross(right, travel);
  if (end.y > start.y) up = -up;
  return base + Normalize(up) * (w * height);
}

void BattleView::SpawnCoin(Vec3 spawnPos, double coinValue) {
  delayGetCoin = scene().random().Range(0.75f, 1.5f);
  RectTransform* root = coinRootPanel.get();
  if (!coinPrefab || !root) return;

  GameObject& coin = scene().Instantiate(coinPrefab);
  spawnedCoinRect = coin.GetComponent<RectTransform>();
  coin.transform().SetParent(&root->transform());
  coin.transform().SetLocalScale({1, 1, 1});

  // One world unit towards the camera, then onto the canvas, whose world units are pixels.
  const Camera* camera = Camera::main(scene());
  const Vec3 p = spawnPos - (camera ? camera->forward() : Vec3{0, 0, 1});
  const Vec2 earned = camera ? WorldToCanvasPosition(gameObject().GetComponentInParent<Canvas>(),
                                                     nullptr, *camera, p)
                             : p.xy();
  const Vec2 s = OnScreen(earned, spawnedCoinRect ? spawnedCoinRect->sizeDelta : Vec2{});
  coin.transform().SetPosition({s.x, s.y, 0});

  coinPathPoints.clear();
  const Vec3 a = coin.transform().localPosition();
  const Vec3 b = targetRoot ? targetRoot->transform().localPosition() : Vec3{};
  coinPathMidPoint = a + (b - a) * 0.5f;
  for (int i = 0; i < kPointsPerHalf; ++i)
    coinPathPoints.push_back(SampleParabola(a, coinPathMidPoint, kFirstHalfHeight,
                                            float(i) / float(kPointsPerHalf - 1)));
  for (int i = 0; i < kPointsPerHalf; ++i)
    coinPathPoints.push_back(SampleParabola(coinPathMidPoint, b, kSecondHalfHeight,
                                            float(i) / float(kPointsPerHalf - 1)));

  if (FlyingCoin* flight = coin.GetComponent<FlyingCoin>())
    flight->StartFly(coinPathPoints, coinValue, delayGetCoin);
}

}  // namespace gh
