// Cards: first draws, duplicate copies, level-ups and the three multipliers they feed.
#include "engine/preference_store.h"
#include "game/configs/preference_keys.h"
#include "game/managers/card_copies.h"
#include "game/managers/data_manager.h"
#include "game/managers/int32_wrap.h"

namespace gh {

// All three keys are written on every change, in this order, whether or not each changed.
void DataManager::WriteCard(int cardIndex) {
  const CardDataItem& card = cardDataCollection[static_cast<size_t>(cardIndex)];
  const std::string n = std::to_string(cardIndex);
  prefs_.SetInt(std::string(prefkeys::kUnlockCard) + n, card.cardUnlock);
  prefs_.SetInt(std::string(prefkeys::kCardLevel) + n, card.cardLevel);
  prefs_.SetInt(std::string(prefkeys::kCardProgress) + n, card.cardProgressValue);
}

void DataManager::UpdateUnitMulti() {
  unitHealthMulti = 1;
  unitDamageMulti = 1;
  unitFoodMulti = 1;
  // 32-bit products, taken in list order.
  for (const CardDataItem& card : cardDataCollection) {
    if (card.cardUnlock != 1 || !card.cardData) continue;
    const float factor = CardFactorAt(*card.cardData, card.cardLevel);
    switch (card.cardData->statType) {
      case StatType::UnitDamageMultiplier:
        unitDamageMulti = unitDamageMulti * factor;
        break;
      case StatType::UnitHealthMultiplier:
        unitHealthMulti = unitHealthMulti * factor;
        break;
      case StatType::FoodProduction:
        unitFoodMulti = unitFoodMulti * factor;
        break;
      default:
        break;  // the other kinds feed nothing
    }
  }
}

void DataManager::NewCard(int cardIndex) {
  if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= cardDataCollection.size()) return;
  CardDataItem& card = cardDataCollection[static_cast<size_t>(cardIndex)];
  card.cardUnlock = 1;
  card.cardLevel = 1;
  card.cardProgressValue = 0;
  WriteCard(cardIndex);
  UpdateUnitMulti();
}

// A copy changes no level and no factor, so the multipliers stay as they are.
void DataManager::UpgradeCard(int cardIndex) {
  if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= cardDataCollection.size()) return;
  CardDataItem& card = cardDataCollection[static_cast<size_t>(cardIndex)];
  if (card.cardProgressValue == card.cardLevel)
    card.cardProgressValue = WrapAdd(card.cardLevel, 1);
  else if (card.cardProgressValue < card.cardLevel)
    card.cardProgressValue = WrapAdd(card.cardProgressValue, 1);
  WriteCard(cardIndex);
}

void DataManager::NextLevelCard(int cardIndex) {
  if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= cardDataCollection.size()) return;
  CardDataItem& card = cardDataCollection[static_cast<size_t>(cardIndex)];
  if (!CardIsFull(card)) return;  // nothing changes
  card.cardLevel = WrapAdd(card.cardLevel, 1);
  card.cardProgressValue = 0;
  WriteCard(cardIndex);
  UpdateUnitMulti();
}

}  // namespace gh
