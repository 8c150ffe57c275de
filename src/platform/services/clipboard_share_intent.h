// Sharing on the desktop: the text goes to the clipboard, for the player to paste wherever they
// like; the game's notice then says it was copied. A clipboard that refuses is logged.
#pragma once

#include "platform/services/clipboard.h"
#include "platform/services/share_intent.h"

namespace gh {

class ClipboardShareIntent : public ShareIntent {
 public:
  // `clipboard` must outlive the intent.
  explicit ClipboardShareIntent(Clipboard& clipboard) : clipboard_(clipboard) {}
  void SendText(const SharedText& shared) override;

 private:
  Clipboard& clipboard_;
};

}  // namespace gh
