/*
 * Turns the JSON files under config/ into the settings of the ads, analytics and remote-config
 * code. Small readers map parsed data onto structs field by field. The publisher's settings are
 * loaded on the spot, while three others are registered as loaders under the path by which the
 * game asks for them. The ad unit ids take a third way: they are written straight into an
 * `AdsManager` that the caller has already made.
 */
#include "content/splash/service_settings.h"

#include "engine/base/data.h"
#include "game/core/global_constant.h"
#include "game/monetization/ads/ads_manager.h"
#include "game/monetization/analytics/adjust_analytics_network.h"
#include "game/monetization/analytics/app_metrica_analytics_network.h"
#include "game/monetization/publisher_settings.h"
#include "game/monetization/remoteconfig/remote_configuration.h"
#include "game/monetization/settings_assets.h"

namespace content {
namespace {

using namespace game;

// 86400, a day in seconds: the upper bound for `sessionTimeout`.
constexpr int kLongestSessionTimeout = 24 * 60 * 60;

// Returns a copy, so the settings own their text and can outlive the parsed data.
std::string Text(const Data& data, std::string_view field) { return data.Get<std::string>(field); }

// Has a side effect besides its result: the token goes into a global, before the fields of the
// result are read.
PublisherSettings ReadPublisher(const Data& data) {
  GlobalConstant::AdjustGameDataToken = Text(data, "adjustGameDataToken");
  return {.privacyPolicyUrl = Text(data, "privacyPolicyUrl"),
          .storeUrl = Text(data, "storeUrl"),
          .adTestDeviceId = Text(data, "adTestDeviceId"),
          .consentTestDeviceId = Text(data, "consentTestDeviceId")};
}

// The two tables hold all the accepted words, so a new one must be added here. For example, "warn"
// gives `Warn`.
AdjustConfiguration ReadAdjust(const Data& data) {
  using enum services::AdjustEnvironment;
  using enum services::AdjustLogLevel;
  return {.AppToken = Text(data, "appToken"),
          .Environment = data["environment"].OneOf<services::AdjustEnvironment>(
              {{"sandbox", Sandbox}, {"production", Production}}),
          .LogLevel = data["logLevel"].OneOf<services::AdjustLogLevel>({{"verbose", Verbose},
                                                                        {"debug", Debug},
                                                                        {"info", Info},
                                                                        {"warn", Warn},
                                                                        {"error", Error},
                                                                        {"assert", Assert},
                                                                        {"suppress", Suppress}})};
}

// A `sessionTimeout` of 0 is out of range, since the range starts at 1.
AppMetricaConfiguration ReadAppMetrica(const Data& data) {
  return {.ApiKey = Text(data, "apiKey"),
          .Logs = data.Get<bool>("logs"),
          .CrashReporting = data.Get<bool>("crashReporting"),
          .NativeCrashReporting = data.Get<bool>("nativeCrashReporting"),
          .SessionsAutoTracking = data.Get<bool>("sessionsAutoTracking"),
          .SessionTimeout = data["sessionTimeout"].InRange(1, kLongestSessionTimeout)};
}

// The field's own name becomes the key, and its `type` decides which of the four defaults is
// filled. A field "lives" with type "int" and default 3 gives Key "lives", Type Int and DefaultInt
// 3; the other defaults stay as the struct initialises them.
RemoteConfigValue ReadTunable(const Data& data) {
  using enum ConfigValueType;
  RemoteConfigValue value{.Key = std::string(data.Key())};
  // Has to come before the four checks below, which compare it.
  value.Type = data["type"].OneOf<ConfigValueType>(
      {{"bool", Bool}, {"int", Int}, {"float", Float}, {"string", String}});
  if (value.Type == Bool) value.DefaultBool = data.Get<bool>("default");
  if (value.Type == Int) value.DefaultInt = data.Get<int>("default");
  if (value.Type == Float) value.DefaultFloat = data.Get<double>("default");
  if (value.Type == String) value.DefaultString = Text(data, "default");
  return value;
}

// One value per field of the file's top object, so an empty object gives an empty list.
RemoteConfiguration ReadRemoteConfig(const Data& data) {
  RemoteConfiguration configuration;
  for (const Data& tunable : data.Fields()) configuration.Values.push_back(ReadTunable(tunable));
  return configuration;
}

// `Settings` is deduced from the reader, so a file is registered under the type its reader
// returns. The lambda holds `file` as a bare pointer, which must stay valid for as long as the
// loader may run; string literals do.
template <class Settings>
void Provide(const char* path, const char* file, Settings (*read)(const Data&)) {
  Resources<Settings>::Provide(path, [=] { return Data::ReadAsset(file, read); });
}

}  // namespace

void ProvideServiceSettings() {
  Publisher() = LoadOrDefault([] { return Data::ReadAsset("config/publisher.json", ReadPublisher); });
  Provide(MonetizationConfigurationsPath::Adjust, "config/adjust.json", ReadAdjust);
  Provide(MonetizationConfigurationsPath::AppMetrica, "config/app_metrica.json", ReadAppMetrica);
  Provide(MonetizationConfigurationsPath::Remote, "config/remote_config.json", ReadRemoteConfig);
}

void ReadAdUnits(AdsManager& ads) {
  // Fills `ads` while it reads, so ids set before a failure stay set. The `true` is there to give
  // the loader a result, which is dropped.
  const auto read = [&ads](const Data& data) {
    const Data& mediation = data["mediation"];
    ads.simpleBannerAdUnitId = Text(mediation, "banner");
    ads.InterstitialAdUnitId = Text(mediation, "interstitial");
    ads.RewardedAdUnitId = Text(mediation, "rewarded");
    ads.AppOpenAdUnitId = Text(mediation, "appOpen");
    ads.MRecAdUnitId = Text(mediation, "rectangle");
    const Data& adMob = data["adMob"];
    ads.Admob_Banner_Simple = Text(adMob, "banner");
    ads.Admob_Inter_Id = Text(adMob, "interstitial");
    ads.Admob_Rewarded_Id = Text(adMob, "rewarded");
    ads.Admob_AppOpen_Id = Text(adMob, "appOpen");
    ads.Admob_RectBanner_Id = Text(adMob, "rectangle");
    return true;
  };
  LoadOrDefault([&] { return Data::ReadAsset("config/ad_units.json", read); });
}

}  // namespace content
