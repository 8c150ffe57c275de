/*
 * Answers both steps of the review flow with operations already done on return, so callers can
 * read them at once. The first step hands out the store page in ReviewInfo, the second opens it;
 * failures appear in the operation's error.
 */
#include "platform/services/desktop_review.h"

namespace gh {

std::shared_ptr<const ReviewOperation<ReviewInfo>> DesktopReview::RequestReviewFlow() {
  auto op = std::make_shared<ReviewOperation<ReviewInfo>>();
  op->isDone = true;
  if (storePage_.empty())
    op->error = ReviewErrorCode::StorePageNotConfigured;
  else
    op->result.storePage = storePage_;
  return op;
}

std::shared_ptr<const ReviewOperation<NoResult>> DesktopReview::LaunchReviewFlow(
    const ReviewInfo& info) {
  auto op = std::make_shared<ReviewOperation<NoResult>>();
  op->isDone = true;
  if (info.storePage.empty())
    op->error = ReviewErrorCode::InvalidReviewInfo;
  else if (!links_.OpenURL(info.storePage))
    op->error = ReviewErrorCode::StorePageNotOpened;
  return op;
}

}  // namespace gh
