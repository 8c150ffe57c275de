// A look at the procedural art, for people: with GRAVELHORN_CONTENT_PREVIEW set to a folder,
// writes there a contact sheet of every sprite (sheet.png, with sheet.txt naming the cells) and
// a battle scene per age composited the way the backend draws it (battle_<age>.png). Skipped
// otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "game/content/camera_framing.h"
#include "game/content/content.h"
#include "game/content/unit_pose.h"
#include "game/controllers/body_component.h"
#include "game/controllers/hp_bar.h"
#include "game/controllers/projectile.h"
#include "game/controllers/tower_controller.h"
#include "game/controllers/unit_controller.h"
#include "png_file.h"

namespace gh {
namespace {

// Turns the built content into files a person can open: PNG pictures, text indexes and WAV clips.
// Each test first asks PreviewDir for the folder and skips without one. For the scenes,
// CollectSprites gives a draw list, and Composite maps canvas pixels back into each quad, fetches
// a colour through Sample and blends it with Canvas::Over. The contact sheet calls Over directly,
// and the clips bypass the canvas and write their own WAV header. Drawing has to be finished
// before Canvas::Save, which rounds the floats to bytes.
struct Canvas {
  int w, h;
  // Four floats a pixel, row 0 at the top, so pixel (x, y) starts at (y * w + x) * 4.
  std::vector<float> px;  // premultiplied rgba
  Canvas(int w_, int h_, Color fill) : w(w_), h(h_), px(size_t(w_) * size_t(h_) * 4) {
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = fill.r, px[i + 1] = fill.g, px[i + 2] = fill.b, px[i + 3] = 1;
    }
  }
  void Over(int x, int y, Color c) {  // c straight alpha
    // Callers need not clip, since pixels off the canvas are dropped here. Written as a negation,
    // the alpha test also drops a NaN.
    if (x < 0 || y < 0 || x >= w || y >= h || !(c.a > 0)) return;
    float* d = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
    // Source over destination: white at alpha 0.5 over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6. Over an
    // opaque pixel the alpha comes out as 0.5 + 1 * 0.5 = 1.
    float k = 1 - c.a;
    d[0] = c.r * c.a + d[0] * k, d[1] = c.g * c.a + d[1] * k, d[2] = c.b * c.a + d[2] * k;
    d[3] = c.a + d[3] * k;
  }
  // The constructor makes every pixel opaque and Over keeps it so, which is why the premultiplied
  // colours can go out as straight ones without a division. Values are clamped before the cast,
  // and 0.5 is added to round.
  bool Save(const std::string& path) const {
    std::vector<uint8_t> out(px.size());
    for (size_t i = 0; i < px.size(); ++i)
      out[i] = uint8_t(std::clamp(px[i], 0.0f, 1.0f) * 255 + 0.5f);
    return testing::WritePng(path, w, h, out);
  }
};

// Nearest texel, with v running up while image rows run down: in an image 10 high, v = 0.95 reads
// row 0. At v = 0 the product is 10, one past the last row, and the clamp brings it back to 9.
Color Sample(const art::Image& img, float u, float v) {
  int x = std::clamp(int(u * float(img.w)), 0, img.w - 1);
  int y = std::clamp(int((1 - v) * float(img.h)), 0, img.h - 1);
  const uint8_t* p = img.Pixel(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Draws the list as the backend would: each quad through its matrix onto the canvas (y up).
void Composite(const DrawList& list, const Mat4& toScreen, const ContentTextures& textures,
               Canvas& canvas) {
  for (const DrawItem& item : list) {
    if (item.kind == DrawItem::Kind::kText) continue;
    Mat4 m = toScreen * item.world;
    // 2D affine: screen = A * local + t.
    float a = m.m[0], c = m.m[1], b = m.m[4], d = m.m[5], tx = m.m[12], ty = m.m[13];
    // An object squashed to nothing has no inverse to map pixels back with. A mirrored one has a
    // negative determinant and is still drawn.
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-9f) continue;
    const Rect r = item.local;
    float xs[4], ys[4];
    Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}};
    for (int i = 0; i < 4; ++i) {
      xs[i] = a * corners[i].x + b * corners[i].y + tx;
      ys[i] = c * corners[i].x + d * corners[i].y + ty;
    }
    // Rounded outwards, with the end exclusive: 10.3 to 12.6 becomes 10 to 13, that is pixels 10,
    // 11 and 12.
    int x0 = int(std::floor(*std::min_element(xs, xs + 4))),
        x1 = int(std::ceil(*std::max_element(xs, xs + 4)));
    int y0 = int(std::floor(*std::min_element(ys, ys + 4))),
        y1 = int(std::ceil(*std::max_element(ys, ys + 4)));
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, canvas.w),
    y1 = std::min(y1, canvas.h);
    const art::Image* img = nullptr;
    // Without a sprite, or with a texture that is not in the map, img stays null and the quad is
    // drawn as a plain disc.
    if (item.sprite) {
      auto it = textures.find(item.sprite->texture);
      if (it != textures.end()) img = &it->second;
    }
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // The pixel's centre goes through the inverse matrix. With a = d = 2, b = c = 0 and tx =
        // 10, pixel 13 gives sx = 3.5 and lx = 7 / 4 = 1.75.
        float sx = float(x) + 0.5f - tx, sy = float(y) + 0.5f - ty;
        float lx = (d * sx - b * sy) / det, ly = (-c * sx + a * sy) / det;
        float u = (lx - r.x) / r.width, v = (ly - r.y) / r.height;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
        Color col;
        if (img) {
          Rect uv = item.sprite->UvRect();
          col = Sample(*img, uv.x + u * uv.width, uv.y + v * uv.height);
        } else {
          // White within 0.5 of the quad's middle, clear outside: u = v = 0.1 gives 0.32, which is
          // over 0.25.
          float du = u - 0.5f, dv = v - 0.5f;
          col = {1, 1, 1, du * du + dv * dv < 0.25f ? 1.0f : 0.0f};
        }
        col = col * item.color;
        // Up to here y counts from the bottom; the canvas counts its rows from the top.
        canvas.Over(x, canvas.h - 1 - y, col);
      }
  }
}

// Null when the variable is unset. The file streams below do not create folders, so the folder has
// to exist already.
const char* PreviewDir() {
  return std::getenv("GRAVELHORN_CONTENT_PREVIEW");
}

TEST(ContentPreview, WritesContactSheet) {
  if (!PreviewDir()) GTEST_SKIP() << "set GRAVELHORN_CONTENT_PREVIEW to a folder to look";
  const auto& built = testing::BuiltContent();
  const int maxWidth = 2600, pad = 6;
  std::vector<std::pair<std::string, const art::Image*>> items;
  for (const auto& [id, img] : built.textures) items.push_back({id, &img});
  // Rows of similar heights read best.
  std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // Places are worked out first, because the canvas needs its final size before anything is drawn.
  int x = pad, y = pad, rowH = 0, width = 0;
  std::vector<std::pair<int, int>> at;
  for (auto& [id, img] : items) {
    // A picture that would pass the right edge starts a new row: at x = 2500, one 200 wide needs
    // 2706. The second condition keeps an overwide picture from leaving an empty row above it.
    if (x + img->w + pad > maxWidth && x > pad) x = pad, y += rowH + pad, rowH = 0;
    at.push_back({x, y});
    x += img->w + pad;
    rowH = std::max(rowH, img->h);
    width = std::max(width, x);
  }
  Canvas sheet(width, y + rowH + pad, Color(0.5f, 0.5f, 0.55f, 1));
  std::ofstream index(std::string(PreviewDir()) + "/sheet.txt");
  for (size_t i = 0; i < items.size(); ++i) {
    const art::Image& img = *items[i].second;
    index << items[i].first << " at " << at[i].first << "," << at[i].second << " " << img.w << "x"
          << img.h << "\n";
    for (int py = 0; py < img.h; ++py)
      for (int px = 0; px < img.w; ++px) {
        bool check = ((px / 8) + (py / 8)) % 2;
        sheet.Over(at[i].first + px, at[i].second + py,
                   check ? Color(0.62f, 0.62f, 0.66f, 1) : Color(0.55f, 0.55f, 0.6f, 1));
        const uint8_t* p = img.Pixel(px, py);
        sheet.Over(at[i].first + px, at[i].second + py,
                   {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
      }
  }
  EXPECT_TRUE(sheet.Save(std::string(PreviewDir()) + "/sheet.png"));
}

// One battle per age: both bases, every unit of the age on each side, mid-stride and
// mid-blow, a few shots in the air and an explosion.
TEST(ContentPreview, WritesBattlePictures) {
  if (!PreviewDir()) GTEST_SKIP() << "set GRAVELHORN_CONTENT_PREVIEW to a folder to look";
  const auto& built = testing::BuiltContent();
  const GameData& data = built.data();
  for (size_t a = 0; a < data.stageConfig.size(); ++a) {
    const StageConfig& age = data.stageConfig[a];
    Scene scene;
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = kCameraOrthographicSize;
    cam.transform().SetPosition(kCameraPosition);
    scene.Instantiate(*built.assets.Template(age.MapPrefab));
    GameObject& ours = scene.Instantiate(*built.assets.Template(age.BasePrefab));
    Vec3 left = camera.ViewportToWorldPoint({0, 0.5f, 0});
    ours.transform().SetPosition({left.x - 0.25f, left.y, 0});
    GameObject& theirs = scene.Instantiate(*built.assets.Template(age.BaseEnemyPrefab));
    Vec3 right = camera.ViewportToWorldPoint({1, 0.5f, 0});
    theirs.transform().SetPosition({right.x + 0.25f, right.y, 0});
    // What InitTower does to the enemy's picture and bar.
    theirs.transform().SetLocalScale({-1, 1, 1});
    auto* tower = theirs.GetComponent<TowerController>();
    Transform& bar = tower->hpBar->transform();
    Vec3 s = bar.localScale();
    // The bar hangs under the mirrored base; a second mirroring, -1 * -s.x, turns it the right way
    // round again.
    bar.SetLocalScale({-s.x, s.y, s.z});
    bar.SetLocalPosition({1.9f, bar.localPosition().y, bar.localPosition().z});

    std::vector<std::pair<UnitPose*, bool>> poses;
    const Color player = data.stageConfig[0].PlayerUnitColor;
    const Color enemy = data.stageConfig[0].EnemyUnitColor;
    const Color weapon = data.stageConfig[0].EnemyWeaponColor;
    for (size_t i = 0; i < age.Units.size(); ++i) {
      for (int side = 0; side < 2; ++side) {
        GameObject& u = scene.Instantiate(*built.assets.Template(age.Units[i]->unitPrefab));
        // Both sides close in on the middle: units 0 and 1 stand at -2.6 and -1.8 on the left, 2.6
        // and 1.8 on the right.
        float x = side == 0 ? -2.6f + 0.8f * float(i) : 2.6f - 0.8f * float(i);
        u.transform().SetPosition({x, -0.1f - 0.12f * float(i % 2), 0});
        auto* body = u.GetComponent<BodyComponent>();
        if (body->bodyPart) body->bodyPart->color = side == 0 ? player : enemy;
        if (side == 1) {
          if (body->weapon) body->weapon->color = weapon;
          // Half a turn about y flips x, so the unit faces the other way in the flat picture.
          u.transform().Rotate(Quat::Euler(0, 180, 0));
        }
        poses.push_back({u.GetComponent<UnitPose>(), i % 2 == 0});
        if (side == 1 && i == 0)
          u.GetComponent<UnitController>()->hpBar->gameObject().SetActive(false);
      }
    }
    for (const auto& [id, cfg] : data.unitConfigs) {
      (void)id;
      if (cfg->projectilePrefab.empty()) continue;
      bool mine = false;
      for (auto& u : age.Units) mine |= u == cfg;
      if (!mine) continue;
      GameObject& shot = scene.Instantiate(*built.assets.Template(cfg->projectilePrefab));
      shot.transform().SetPosition({-0.5f, 0.9f, 0});
      shot.transform().SetUp({1, 0.1f, 0});
      // Disabled so that the frames below do not run its controller and move it from its place.
      shot.GetComponent<Projectile>()->SetEnabled(false);
    }
    scene.Frame(0.016f);
    GameObject& boom =
        scene.Instantiate(*built.assets.Template(data.gameConfig.cannonExplosionPrefab));
    boom.transform().SetPosition({0.6f, 0.5f, 0});
    scene.Frame(0.016f);
    scene.Frame(0.1f);
    // Posed after the last frame, so no update can change the stance before it is drawn. Attackers
    // stand at 72% of the time to the blow, just short of it.
    for (auto [pose, walking] : poses) {
      if (walking)
        pose->Apply(Animator::State::kWalk, 0.25f, 0);
      else
        pose->Apply(Animator::State::kAttack, pose->strikeAt * 0.72f, 0);
    }

    Canvas canvas(1080, 1920, Color(0, 0, 0, 1));
    Composite(CollectSprites(scene), camera.WorldToScreenMatrix(), built.textures, canvas);
    EXPECT_TRUE(canvas.Save(std::string(PreviewDir()) + "/battle_" + std::to_string(a) + ".png"));
  }
}

// Each unit through its attack (eight moments, the blow at the fifth or sixth) and a stride.
TEST(ContentPreview, WritesPoseStrips) {
  if (!PreviewDir()) GTEST_SKIP() << "set GRAVELHORN_CONTENT_PREVIEW to a folder to look";
  const auto& built = testing::BuiltContent();
  const GameData& data = built.data();
  Scene scene;
  const int columns = 10;
  const float cellW = 1.9f, cellH = 1.8f;
  int row = 0;
  std::vector<std::pair<UnitPose*, int>> poses;
  for (const auto& [key, cfg] : data.unitConfigs) {
    for (int col = 0; col < columns; ++col) {
      GameObject& u = scene.Instantiate(*built.assets.Template(cfg->unitPrefab));
      // Row 0 has its feet at -1.8 + 0.3 = -1.5, a little above the lower edge of its cell; later
      // rows go down.
      u.transform().SetPosition({0.6f + cellW * float(col), -cellH * float(row + 1) + 0.3f, 0});
      auto* body = u.GetComponent<BodyComponent>();
      if (body->bodyPart) body->bodyPart->color = data.stageConfig[0].PlayerUnitColor;
      u.GetComponent<UnitController>()->hpBar->gameObject().SetActive(false);
      poses.push_back({u.GetComponent<UnitPose>(), col});
    }
    ++row;
  }
  scene.Frame(0.016f);
  for (auto [pose, col] : poses) {
    // Columns 0 to 7 go through the attack from 0 to 1 in steps of 1/7; columns 8 and 9 walk at
    // 0.25 and 0.5.
    if (col < 8)
      pose->Apply(Animator::State::kAttack, float(col) / 7.0f, 0);
    else
      pose->Apply(Animator::State::kWalk, float(col - 8) * 0.25f + 0.25f, 0);
  }
  const float ppu = 60;
  Canvas canvas(int(cellW * ppu * columns), int(cellH * ppu * float(row)),
                Color(0.8f, 0.82f, 0.78f, 1));
  // Puts world y = 0 at the top of the canvas, so the rows, which lie at negative y, fall inside
  // it.
  Mat4 toScreen = Mat4::TRS({0, float(canvas.h), 0}, Quat::Identity(), {ppu, ppu, 1});
  Composite(CollectSprites(scene), toScreen, built.textures, canvas);
  std::ofstream index(std::string(PreviewDir()) + "/poses.txt");
  // Walks the same container as the rows did, so line n names row n.
  for (const auto& [key, cfg] : data.unitConfigs) index << key << "\n";
  EXPECT_TRUE(canvas.Save(std::string(PreviewDir()) + "/poses.png"));
}

// Every clip as a WAV file, to listen to or to measure (sox clip.wav -n stat).
TEST(ContentPreview, WritesClips) {
  if (!PreviewDir()) GTEST_SKIP() << "set GRAVELHORN_CONTENT_PREVIEW to a folder to listen";
  const auto& built = testing::BuiltContent();
  std::vector<std::string> ids;
  const SfxConfig& sfx = built.data().soundConfig;
  for (const auto& c : sfx.HitSfxContainers) ids.insert(ids.end(), c.Clips.begin(), c.Clips.end());
  for (const auto& c : sfx.ImpactSfxContainers)
    ids.insert(ids.end(), c.Clips.begin(), c.Clips.end());
  for (const auto* list :
       {&sfx.BaseDestroyedClips, &sfx.CoinSpawn, &sfx.CoinDrop, &sfx.CoinFly, &sfx.CoinCollected})
    ids.insert(ids.end(), list->begin(), list->end());
  for (const auto* id :
       {&sfx.StartBattle, &sfx.WinBattle, &sfx.Evolve, &sfx.BeveledButtonDown, &sfx.BeveledButtonUp,
        &sfx.TabButtonDown, &sfx.TabButtonUp, &sfx.CardUpgrade, &sfx.CardSummon,
        &built.data().scene.audioManager.backgroundMusic})
    ids.push_back(*id);
  for (const std::string& id : ids) {
    auto clip = built.assets.Clip(id);
    ASSERT_TRUE(clip) << id;
    std::ofstream f(std::string(PreviewDir()) + "/" + id + ".wav", std::ios::binary);
    // WAV numbers are little-endian; these copy the value's bytes as they lie in memory, which
    // fits a little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = uint32_t(clip->samples.size() * 2);
    // 36 is what follows the size field besides the samples: 4 for WAVE, 8 + 16 for the format
    // chunk, 8 for the data chunk's header. Format 1 is plain PCM.
    f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1);
    u16(uint16_t(clip->channels)), u32(uint32_t(clip->sampleRate));
    // Bytes per second, then bytes per frame: stereo at 44100 Hz gives 176400 and 4.
    u32(uint32_t(clip->sampleRate * clip->channels * 2)), u16(uint16_t(clip->channels * 2)),
        u16(16);
    f.write("data", 4), u32(bytes);
    f.write(reinterpret_cast<const char*>(clip->samples.data()), std::streamsize(bytes));
  }
}

}  // namespace
}  // namespace gh
