// The store's in-app review: request a review flow, then launch it with the handle the request
// gave. Both steps are asynchronous; the caller polls the operation until it is done.
#pragma once

#include <memory>
#include <string>

namespace gh {

enum class ReviewErrorCode {
  NoError,
  StorePageNotConfigured,  // the request found no store page to review the game on
  InvalidReviewInfo,       // the launch was given no handle from a request
  StorePageNotOpened,      // the store page could not be opened
};
const char* ReviewErrorName(ReviewErrorCode code);

// The handle of one requested flow.
struct ReviewInfo {
  std::string storePage;
};

template <class T>
struct ReviewOperation {
  bool isDone = false;
  ReviewErrorCode error = ReviewErrorCode::NoError;
  T result{};
};
struct NoResult {};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual std::shared_ptr<const ReviewOperation<ReviewInfo>> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const ReviewOperation<NoResult>> LaunchReviewFlow(
      const ReviewInfo& info) = 0;
};

// Operations the test ends when it wants, with the errors it chose.
class FakeReviewService : public ReviewService {
 public:
  std::shared_ptr<const ReviewOperation<ReviewInfo>> RequestReviewFlow() override {
    request = std::make_shared<ReviewOperation<ReviewInfo>>();
    request->result.storePage = "store://review";
    request->error = requestError;
    request->isDone = !holdSteps;
    ++requests;
    return request;
  }
  std::shared_ptr<const ReviewOperation<NoResult>> LaunchReviewFlow(
      const ReviewInfo& info) override {
    launch = std::make_shared<ReviewOperation<NoResult>>();
    launch->error = launchError;
    launch->isDone = !holdSteps;
    launchedWith = info.storePage;
    ++launches;
    return launch;
  }

  bool holdSteps = false;
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  std::shared_ptr<ReviewOperation<ReviewInfo>> request;
  std::shared_ptr<ReviewOperation<NoResult>> launch;
  std::string launchedWith;
  int requests = 0, launches = 0;
};

}  // namespace gh
