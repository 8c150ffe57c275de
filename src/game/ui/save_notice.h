// The notice that progress is not being saved: a small card at the top of the screen, over every
// view, shown for as long as the preference store holds values it could not write (a full disk,
// a busy or read-only store) and gone once a write goes through again. It never catches a tap.
// It also asks the store, now and then, to try the unsaved values again: nothing else would
// while the player makes no change.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace gh {

class Assets;
class GameObject;
class PreferenceStore;
class Text;

inline constexpr const char* kSaveNoticeTitle = "Progress is not being saved";

class SaveNotice : public Behaviour {
 public:
  // Real seconds between two retries of the unsaved values.
  static constexpr double kRetryInterval = 1.0;

  PreferenceStore* prefs = nullptr;
  Ref<GameObject> card;  // shown while values are unsaved
  Ref<Text> reasonTxt;   // the store's reason, as it gives it

  void Update() override;

  bool shown() const;
  // Whether the notice has been shown at any moment of this run.
  bool everShown() const { return everShown_; }

 private:
  double lastRetry_ = 0;
  bool everShown_ = false;
};

// Made under `parent` with a canvas of its own, drawn over every screen and overlay.
SaveNotice& BuildSaveNotice(GameObject& parent, const Assets& assets, PreferenceStore& prefs);

}  // namespace gh
