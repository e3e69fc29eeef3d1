#pragma once

#include <memory>

#include "services/error.h"
#include "services/services.h"

namespace services {

/// The store's permission to launch one review.
struct ReviewInfo {
  std::string ticket;
};

/// A request under way; a routine waits for `isDone`.
struct ReviewOperation {
  bool isDone = false;
  MaybeError error;
  /// What a successful `RequestFlow` yields.
  std::optional<ReviewInfo> info;
};

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  virtual std::shared_ptr<const ReviewOperation> RequestFlow() = 0;
  /// Done when the store's dialog has closed. Fails without `info`.
  virtual std::shared_ptr<const ReviewOperation> LaunchFlow(const std::optional<ReviewInfo>& info) = 0;
};

/// The store's in-app review.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual std::shared_ptr<ReviewClient> CreateClient() = 0;
};

}  // namespace services
