// Steps the card screens' tests and previews share: a card brought to a chosen level and copies
// through the progress store's own operations, as draws and level-ups leave it, and the card tab
// selected on the game's tab bar.
#pragma once

#include "game/managers/data_manager.h"
#include "game/ui/bottom_view.h"

namespace gh::testing {

inline void OwnCard(DataManager& dm, int index, int level, int copies) {
  dm.NewCard(index);
  for (int l = 1; l < level; ++l) {
    for (int k = 0; k <= l; ++k) dm.UpgradeCard(index);
    dm.NextLevelCard(index);
  }
  for (int k = 0; k < copies; ++k) dm.UpgradeCard(index);
}

// Every tab opened, then the card tab selected, from the battle tab when the card tab is the
// current one; `run(seconds)` steps the frames that the switches take.
template <class Run>
void SelectCardTab(BottomView& bar, Run run) {
  bar.TutorialStep4();
  if (bar.currentTab == BottomView::TAB_STATE::CARD_COLLECTION) {
    bar.ShowBattleNoSound();
    run(0.2f);
  }
  bar.ShowCardCollectionNoSound();
  run(0.3f);
}

}  // namespace gh::testing
