#pragma once

#include "services/local/host.h"
#include "services/review.h"

namespace services {

/// A dialog where the store's would be.
class LocalReview final : public ReviewService {
 public:
  explicit LocalReview(Host& host) : host(host) {}

  std::shared_ptr<ReviewClient> CreateClient() override;

 private:
  Host& host;
};

}  // namespace services
