/*
 * Gives each review error code its name as a string literal, which callers must not free; a value
 * outside the enum gives "Unknown".
 */
#include "platform/services/review.h"

namespace gh {

const char* ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::StorePageNotConfigured:
      return "StorePageNotConfigured";
    case ReviewErrorCode::InvalidReviewInfo:
      return "InvalidReviewInfo";
    case ReviewErrorCode::StorePageNotOpened:
      return "StorePageNotOpened";
  }
  return "Unknown";
}

}  // namespace gh
