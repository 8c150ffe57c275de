// The system's text sharing: the game hands over a text with a subject and a title, and the
// system passes it on (a phone's share sheet; on the desktop, the clipboard). Nothing comes back
// to the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gh {

struct SharedText {
  std::string subject;
  std::string title;
  std::string text;
};

class ShareIntent {
 public:
  virtual ~ShareIntent() = default;
  virtual void SendText(const SharedText& shared) = 0;

  // Told each time a text has been passed on, so the game can say where it went. Set by the
  // scene; whatever it captures must be safe to call for as long as the scene lives.
  void SetOnShared(std::function<void()> onShared) { onShared_ = std::move(onShared); }

 protected:
  void Shared() const {
    if (onShared_) onShared_();
  }

 private:
  std::function<void()> onShared_;
};

class RecordingShareIntent : public ShareIntent {
 public:
  void SendText(const SharedText& shared) override {
    sent.push_back(shared);
    Shared();
  }
  std::vector<SharedText> sent;
};

}  // namespace gh
