/*
 * Copies the shared text to the clipboard and calls Shared() only when that succeeded; a refusal
 * is logged.
 */
#include "platform/services/clipboard_share_intent.h"

#include "engine/log.h"

namespace gh {

void ClipboardShareIntent::SendText(const SharedText& shared) {
  std::string error;
  if (!clipboard_.SetText(shared.text, &error)) {
    Log::Info("Could not copy the shared text to the clipboard: " + error);
    return;
  }
  Shared();
}

}  // namespace gh
