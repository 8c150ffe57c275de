// Opening a web or store link outside the game (the browser, the store). The desktop form is
// SDL's; headless runs and tests use the recording one, which opens nothing.
#pragma once

#include <string>
#include <vector>

namespace gh {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // False when the system could not open it.
  virtual bool OpenURL(const std::string& url) = 0;
};

class RecordingLinkOpener : public LinkOpener {
 public:
  bool OpenURL(const std::string& url) override {
    opened.push_back(url);
    return opens;
  }
  std::vector<std::string> opened;
  bool opens = true;
};

}  // namespace gh
