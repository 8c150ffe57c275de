// What the progress store needs of the top bar: its two counters and their fly-in effects.
#pragma once

namespace gh {

class ITopBar {
 public:
  virtual ~ITopBar() = default;
  // The coin counter shows the balance in big-number form.
  virtual void UpdateCoinTxt() = 0;
  // The gem counter shows the gems as a plain integer.
  virtual void UpdateGemTxt() = 0;
  // The fly-ins rewrite their counter themselves when they end.
  virtual void UpdateCoinPanelVfx() = 0;
  virtual void UpdateGemPanelVfx() = 0;
};

}  // namespace gh
