/*
 * Keeps the one set of service pointers for the running application and hands each service out as
 * a reference. `Install` stores pointers and takes no ownership, so the services must outlive
 * every use of them. The accessors pass their pointer and a readable name through `Require`, so a
 * bundle may be only partly filled.
 */
#include "services/services.h"

#include <stdexcept>
#include <string>

#include "engine/base/per_run.h"

namespace services {
namespace {

engine::PerRun<Services> installed;

template <class Service>
Service& Require(Service* service, const char* name) {
  // A gap shows when the service is first asked for, as "no service is installed for AdMob", and
  // not in `Install`.
  if (!service) throw std::logic_error(std::string("no service is installed for ") + name);
  return *service;
}

}  // namespace

void Install(const Services& bundle) { installed = bundle; }
const Services& Installed() { return installed; }

MediationSdk& Mediation() { return Require(installed->mediation, "ad mediation"); }
AdMobSdk& AdMob() { return Require(installed->adMob, "AdMob"); }
ConsentSdk& Consent() { return Require(installed->consent, "consent"); }
ReviewService& Review() { return Require(installed->review, "reviews"); }
FirebaseApp& Firebase() { return Require(installed->firebaseApp, "Firebase"); }
FirebaseAnalytics& Analytics() { return Require(installed->firebaseAnalytics, "Firebase Analytics"); }
FirebaseRemoteConfig& RemoteConfig() { return Require(installed->remoteConfig, "remote configuration"); }
GameAnalyticsSdk& GameAnalytics() { return Require(installed->gameAnalytics, "GameAnalytics"); }
AdjustSdk& Adjust() { return Require(installed->adjust, "Adjust"); }
AppMetricaSdk& AppMetrica() { return Require(installed->appMetrica, "AppMetrica"); }
Toasts& Toast() { return Require(installed->toasts, "toasts"); }

}  // namespace services
