/*
 * Polls the preference store every frame and makes the card match what it reports. Retries depend
 * on UnsavedCount, while the card and its text depend on SaveProblem. BuildSaveNotice puts the
 * component on the root and the visible part in a child, so Update keeps running while the card is
 * hidden.
 */
#include "game/ui/save_notice.h"

#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ui_kit.h"

namespace gh {

namespace {

using namespace ui;

constexpr int kNoticeCanvasOrder = 60;  // over the no-ad overlay
constexpr Color kWarningPanel{0.55f, 0.12f, 0.1f, 0.92f};

}  // namespace

void SaveNotice::Update() {
  if (!prefs) return;
  // Unscaled time, so retries go on when the game's time is slowed or stopped.
  const double now = scene().time().unscaledTime;
  // At most one retry per interval: after one at 10.0 the next comes at 11.0 or later.
  if (prefs->UnsavedCount() > 0 && now - lastRetry_ >= kRetryInterval) {
    lastRetry_ = now;
    prefs->RetryUnsaved();
  }
  // Read after the retry, so a write that succeeds there can hide the card in this same frame.
  const std::string problem = prefs->SaveProblem();
  // Written just when the reason changes, not on every frame.
  if (Text* t = reasonTxt.get(); t && t->text != problem) t->text = problem;
  // True when the card's state is wrong: on without a problem, or off with one. SetActive is thus
  // called on changes alone.
  if (GameObject* c = card.get(); c && c->activeSelf() == problem.empty()) {
    c->SetActive(!problem.empty());
    everShown_ = everShown_ || !problem.empty();
  }
}

bool SaveNotice::shown() const {
  const GameObject* c = card.get();
  return c && c->activeInHierarchy();
}

SaveNotice& BuildSaveNotice(GameObject& parent, const Assets& assets, PreferenceStore& prefs) {
  GameObject& root = parent.scene().CreateObject("SaveNotice", &parent.transform());
  root.AddComponent<RectTransform>();
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kNoticeCanvasOrder;
  canvas.Drive();

  // Below the top bar and the mission panel, between the bases' hit-point bars, over the sky:
  // it hides nothing to read or press.
  Image& panel = Panel(assets, root, "Card", {.anchor = kTop, .size = {680, 110}, .pos = {0, -380}},
                       kWarningPanel);
  panel.raycastTarget = false;
  GameObject& card = panel.gameObject();
  Label(card, "Title", {.size = {650, 50}, .pos = {0, 20}}, kSaveNoticeTitle, {.fontSize = 36});
  Text& reason = Label(card, "Reason", {.size = {650, 36}, .pos = {0, -28}}, "",
                       {.fontSize = 26, .bold = false});

  auto& notice = root.AddComponent<SaveNotice>();
  notice.prefs = &prefs;
  notice.card = card;
  notice.reasonTxt = reason;
  card.SetActive(false);
  return notice;
}

}  // namespace gh
