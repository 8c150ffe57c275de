// The rewarded ad of the local ad network, drawn over the whole game: a house ad for the game
// itself (a later age or a card, with its picture and a line about it), the countdown of the
// ad's length, and a close control. Closing before the countdown has run out forfeits the
// reward. The overlay also runs the network on the game's frames, in real (unscaled) time, so
// the network keeps going while the game is paused and runs on simulated time headless.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class Assets;
class Button;
class DataManager;
class GameObject;
class Image;
class LocalAdNetwork;
class Text;

// What one house ad shows.
struct HouseAd {
  std::string picture;  // a sprite id
  std::string headline;
  std::string line;
};
// The ad the network's picture number `creative` stands for, for a player at the progress of
// `data`: a later age while there is one, or a card.
HouseAd HouseAdFor(uint32_t creative, const DataManager& data);

class LocalAdOverlay : public Behaviour {
 public:
  LocalAdNetwork* network = nullptr;
  const Assets* assets = nullptr;
  // The ad on screen; switched on while the network shows one.
  Ref<GameObject> adRoot;
  Ref<Image> picture;
  Ref<Text> headlineTxt;
  Ref<Text> lineTxt;
  Ref<Text> countdownTxt;
  Ref<Text> hintTxt;
  Ref<Image> countdownBar;
  Ref<Button> closeBtn;
  Ref<Button> clickBtn;

  void Update() override;
  void Close();
  void Click();

 private:
  void Reflect();
  void Fill(uint32_t creative);
  uint32_t shownCreative_ = 0;
  std::string shownAdId_;
};

// Built under `parent` with a canvas of its own over every other; the ad starts hidden.
LocalAdOverlay& BuildLocalAdOverlay(GameObject& parent, const Assets& assets,
                                    LocalAdNetwork& network);

}  // namespace gh
