// The system language on the desktop: SDL's preferred locales first, then the LANG variable.
#pragma once

#include "platform/services/system_language.h"

namespace gh::sdl {

class SdlSystemLanguage : public SystemLanguageSource {
 public:
  SystemLanguage Current() const override;
};

}  // namespace gh::sdl
