/*
 * Drives the local ad network once per frame and mirrors the ad it is showing. Update ticks the
 * network first and then reflects its state, so the countdown drawn is that of the current frame.
 * The ad's content is worked out from the player's progress when an ad appears, while the
 * countdown is redrawn on each pass.
 */
#include "game/ui/local_ad_overlay.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/assets.h"
#include "game/enums/enum_names.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"
#include "platform/services/local_ad_network.h"

namespace gh {

HouseAd HouseAdFor(uint32_t creative, const DataManager& data) {
  const auto& ages = data.stageConfig;
  // Ages after the player's own: with 6 ages and stage 2 there are 3. The comparison comes first
  // because the unsigned subtraction would wrap at the last age.
  const size_t later =
      ages.size() > size_t(data.playerStage) + 1 ? ages.size() - size_t(data.playerStage) - 1 : 0;
  const auto& cards = data.cardDataCollection;
  const bool showAge = later > 0 && (creative % 2 == 0 || cards.empty());
  if (showAge) {
    // Even numbers pick ages and odd ones cards, so halving steps through either list without
    // gaps: with those 3 ages, creatives 0, 2, 4 and 6 give ages 3, 4, 5 and 3.
    const StageConfig& age = ages[size_t(data.playerStage) + 1 + (creative / 2) % later];
    return {age.Icon, "Reach the " + age.Name, age.TimeText + ". " + age.Description};
  }
  if (cards.empty() || !cards[(creative / 2) % cards.size()].cardData)
    return {"", "Gravelhorn", ""};
  const CardDataConfig& card = *cards[(creative / 2) % cards.size()].cardData;
  return {card.cardIcon, card.cardName,
          std::string(ToString(card.cardRarity)) + " card. " + card.cardDescription};
}

void LocalAdOverlay::Update() {
  if (network) network->Tick(scene().time().unscaledDeltaTime);
  Reflect();
}

void LocalAdOverlay::Close() {
  if (network) network->CloseShownAd();
  // Redraws at once instead of waiting for the next frame.
  Reflect();
}

void LocalAdOverlay::Click() {
  if (network) network->ClickShownAd();
}

void LocalAdOverlay::Reflect() {
  GameObject* root = adRoot.get();
  if (!root || !network) return;
  const auto& shown = network->shownAd();
  if (!shown) {
    root->SetActive(false);
    return;
  }
  // Filled only when the overlay was off or the ad's id has changed, not on every frame.
  if (!root->activeSelf() || shown->info.creativeId != shownAdId_) {
    shownAdId_ = shown->info.creativeId;
    Fill(shown->info.creative);
    root->SetActive(true);
  }
  const double length = network->settings().adSeconds;
  const bool earned = shown->rewardEarned();
  // Rounded up, so 4.2 seconds left reads as 5.
  if (Text* t = countdownTxt.get())
    t->text = earned ? "Reward earned"
                     : "Reward in " + std::to_string(int(std::ceil(shown->secondsLeft))) + " s";
  if (Text* t = hintTxt.get())
    t->text = earned ? "Close the ad to collect it" : "Closing now gives no reward";
  // With 12 of 30 seconds left the bar is at 0.6; a zero length gives a full bar instead of a
  // division by zero.
  if (Image* bar = countdownBar.get())
    bar->SetFillAmount(length > 0 ? float(1 - shown->secondsLeft / length) : 1.0f);
}

void LocalAdOverlay::Fill(uint32_t creative) {
  const DataManager* dm = current::Data();
  if (!dm) return;
  HouseAd ad = HouseAdFor(creative, *dm);
  if (Image* p = picture.get()) p->sprite = assets ? assets->SpriteFor(ad.picture) : nullptr;
  if (Text* t = headlineTxt.get()) t->text = ad.headline;
  if (Text* t = lineTxt.get()) t->text = ad.line;
}

}  // namespace gh
