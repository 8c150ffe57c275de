// The review flow on the desktop: there is no review dialog, so the flow is the game's store
// page, opened with the link opener. A request without a configured page is refused.
#pragma once

#include "platform/services/link_opener.h"
#include "platform/services/review.h"

namespace gh {

class DesktopReview : public ReviewService {
 public:
  // `links` must outlive the service.
  DesktopReview(std::string storePageUrl, LinkOpener& links)
      : storePage_(std::move(storePageUrl)), links_(links) {}

  std::shared_ptr<const ReviewOperation<ReviewInfo>> RequestReviewFlow() override;
  std::shared_ptr<const ReviewOperation<NoResult>> LaunchReviewFlow(
      const ReviewInfo& info) override;

 private:
  std::string storePage_;
  LinkOpener& links_;
};

}  // namespace gh
