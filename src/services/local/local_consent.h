#pragma once

#include "services/consent.h"
#include "services/local/host.h"

namespace services {

/// Asks once, and keeps the status and the answer with the saved state.
class LocalConsent final : public ConsentSdk {
 public:
  explicit LocalConsent(Host& host) : host(host) {}

  ConsentStatus Status() const override;
  void Update(const ConsentRequest& request, engine::Callback<const MaybeError&> onComplete) override;
  void LoadForm(FormCallback onComplete) override;

 private:
  Host& host;
};

}  // namespace services
