/*
 * Turns a card's stored progress into the texts, bar fraction and picture that the card screens
 * show.
 */
#include "game/ui/card_lines.h"

#include "engine/culture.h"
#include "game/content/assets.h"
#include "game/managers/current.h"
#include "game/managers/data_manager.h"

namespace gh {

// Points into the list itself, not to a copy, so the result should not be kept across changes to
// the list.
const CardDataItem* CardAt(const DataManager& dm, int32_t index) {
  if (index < 0 || size_t(index) >= dm.cardDataCollection.size()) return nullptr;
  return &dm.cardDataCollection[size_t(index)];
}

std::string CardLevelLine(const CardDataItem& card) {
  return "Level " + FormatInt(card.cardLevel);
}

std::string CardCopiesLine(const CardDataItem& card) {
  return FormatInt(card.cardProgressValue) + "/" + FormatInt(CopiesNeeded(card));
}

float CardCopiesFill(const CardDataItem& card) {
  // Cast before dividing, since whole numbers would turn 1 of 4 into 0 instead of 0.25.
  return float(card.cardProgressValue) / float(CopiesNeeded(card));
}

std::shared_ptr<const Sprite> CardSprite(const CardDataItem& card) {
  const Assets* assets = current::GameAssets();
  if (!assets || !card.cardData) return nullptr;
  return assets->SpriteFor(card.cardData->cardIcon);
}

}  // namespace gh
