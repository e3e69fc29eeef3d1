#pragma once

namespace services {

class AdMobSdk;
class AdjustSdk;
class AppMetricaSdk;
class ConsentSdk;
class FirebaseAnalytics;
class FirebaseApp;
class FirebaseRemoteConfig;
class GameAnalyticsSdk;
class MediationSdk;
class ReviewService;
class Toasts;

/// Every outside service that the game talks to. All of them last until the application has ended.
///
/// A completion or notification always comes in a later frame than its cause, on the main thread, and also
/// while the application is paused.
struct Services {
  MediationSdk* mediation = nullptr;
  AdMobSdk* adMob = nullptr;
  ConsentSdk* consent = nullptr;
  ReviewService* review = nullptr;
  FirebaseApp* firebaseApp = nullptr;
  FirebaseAnalytics* firebaseAnalytics = nullptr;
  FirebaseRemoteConfig* remoteConfig = nullptr;
  GameAnalyticsSdk* gameAnalytics = nullptr;
  AdjustSdk* adjust = nullptr;
  AppMetricaSdk* appMetrica = nullptr;
  Toasts* toasts = nullptr;
};

/// Makes these the services of the running application. Call it before the first scene loads.
void Install(const Services& bundle);
const Services& Installed();

// Each of these throws when that service is not installed.
MediationSdk& Mediation();
AdMobSdk& AdMob();
ConsentSdk& Consent();
ReviewService& Review();
FirebaseApp& Firebase();
FirebaseAnalytics& Analytics();
FirebaseRemoteConfig& RemoteConfig();
GameAnalyticsSdk& GameAnalytics();
AdjustSdk& Adjust();
AppMetricaSdk& AppMetrica();
Toasts& Toast();

}  // namespace services
