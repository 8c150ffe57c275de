// The system clipboard's text. The desktop form is SDL's; headless runs keep it in memory.
#pragma once

#include <string>

namespace gh {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False with `error` filled when the system refused it.
  virtual bool SetText(const std::string& text, std::string* error = nullptr) = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  bool SetText(const std::string& t, std::string* = nullptr) override {
    text = t;
    return true;
  }
  std::string text;
};

}  // namespace gh
