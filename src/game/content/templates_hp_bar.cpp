#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene.h"
#include "game/content/templates.h"
#include "game/controllers/hp_bar.h"

namespace gh::content {

namespace {

// The quick layer shows what is left; the late one, paler, shows what was just lost.
constexpr Color kCoreColor{0.36f, 0.86f, 0.3f, 1};
constexpr Color kForeColor{1.0f, 0.9f, 0.55f, 1};
// The number's dark rim keeps it readable over bodies, weapons and the sky alike.
constexpr float kNumberOutline = 0.1f;
constexpr Color kNumberRim{0.06f, 0.06f, 0.1f, 0.9f};

SpriteRenderer& Piece(GameObject& parent, const char* name, const SpriteHandle& sprite, Color color,
                      int order) {
  GameObject& o = parent.scene().CreateObject(name, &parent.transform());
  auto& r = o.AddComponent<SpriteRenderer>(sprite, color);
  r.sortingLayerName = kBattleLayer;
  r.sortingOrder = order;
  return r;
}

}  // namespace

HPBar& BuildHpBar(GameObject& parent, Vec3 position, const SpriteHandle& back,
                  const SpriteHandle& fill, float barWidth, float textHeight, int order) {
  Scene& scene = parent.scene();
  // The bar's root is both the HPBar's object and the part shown and hidden, so mirroring or
  // moving "the bar" means the same object whichever way it is read.
  GameObject& root = scene.CreateObject("HPBar", &parent.transform());
  root.transform().SetLocalPosition(position);
  auto& bar = root.AddComponent<HPBar>();
  Piece(root, "Back", back, Color::White(), order);
  SpriteRenderer& fore = Piece(root, "Fore", fill, kForeColor, order + 1);
  SpriteRenderer& core = Piece(root, "Core", fill, kCoreColor, order + 2);

  GameObject& label = scene.CreateObject("Text", &root.transform());
  const float above = fill ? fill->LocalBounds().height * 0.5f + 0.02f : 0.05f;
  label.transform().SetLocalPosition({barWidth * 0.5f, above, 0});
  auto& text = label.AddComponent<TextMesh>();
  text.fontSize = 32;
  text.characterSize = textHeight / float(text.fontSize);
  text.bold = true;
  text.outline = kNumberOutline;
  text.outlineColor = kNumberRim;
  text.anchor = TextAnchor::kLowerCenter;
  text.sortingLayerName = "BattleForeground";
  text.sortingOrder = 10;

  bar.hpBackgroundValue = &root.transform();
  bar.hpForeValue = &fore.transform();
  bar.hpCoreValue = &core.transform();
  bar.hpTxt = &text;
  return bar;
}

}  // namespace gh::content
