// The desktop's link opener and clipboard, through SDL. The clipboard needs SDL's video
// subsystem (the window game has it).
#pragma once

#include "platform/services/clipboard.h"
#include "platform/services/link_opener.h"

namespace gh::sdl {

// SDL_OpenURL: the system's browser or mail program. Failures are logged.
class SdlLinkOpener : public LinkOpener {
 public:
  bool OpenURL(const std::string& url) override;
};

class SdlClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text, std::string* error = nullptr) override;
};

}  // namespace gh::sdl
