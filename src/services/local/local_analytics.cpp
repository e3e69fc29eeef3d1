/*
 * Records what the game reports to four analytics services as lines of JSON in the save folder.
 * The public methods turn their arguments into a JSON object and hand it to Write, which adds the
 * service and event names, appends the line and keeps count of the file's size. Once the size
 * reaches the limit, the file is renamed and a new one begun. When opening or renaming fails, a
 * warning is logged and later records are dropped, while the game goes on as before.
 */
#include "services/local/local_analytics.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kFileName = "analytics.jsonl";
constexpr const char* kOldFileName = "analytics.old.jsonl";

constexpr std::string_view kFirebase = "Firebase";
constexpr std::string_view kGameAnalytics = "GameAnalytics";
constexpr std::string_view kAdjust = "Adjust";
constexpr std::string_view kAppMetrica = "AppMetrica";

/// For the services' codes that count from 1.
std::string_view NameOf(auto code, std::initializer_list<std::string_view> names) {
  const auto index = static_cast<std::size_t>(code) - 1;
  return index < names.size() ? names.begin()[index] : "Undefined";
}

}  // namespace

LocalAnalytics::LocalAnalytics(Host& host, const std::string& saveFolder) : host(host), folder(saveFolder) {
  if (!folder.empty()) Open();
}

void LocalAnalytics::Open() {
  const fs::path path = fs::path(folder) / kFileName;
  // Append mode keeps the lines of earlier runs. Starting at the end matters for the size: without
  // it, tellp could give 0 for a file that already has content.
  file.open(path, std::ios::app | std::ios::ate);
  if (!file.is_open())
    return engine::Log::Warning("Analytics are not recorded: cannot write {}", path.string());
  size = file.tellp();
}

// Leaves the file closed if the renaming fails, which makes Write drop all further records of this
// run.
void LocalAnalytics::SetAside() {
  // Must come before the renaming, which some platforms refuse for an open file.
  file.close();
  std::error_code error;
  // Replaces an older file of that name, so no more than two files exist. The error code keeps a
  // failure from throwing.
  fs::rename(fs::path(folder) / kFileName, fs::path(folder) / kOldFileName, error);
  if (error) return engine::Log::Warning("Analytics are no longer recorded: {}", error.message());
  // Also sets the size anew, from the file just begun.
  Open();
}

void LocalAnalytics::Write(std::string_view service, std::string_view event, const Json& parameters) {
  // The check comes before the writing, so a file may pass the limit by part of a line: at 1048575
  // bytes one more record still goes in, and the next starts a new file.
  if (file.is_open() && size >= kLargestFile) SetAside();
  // Asked again because SetAside may have left the file closed.
  if (!file.is_open()) return;
  // Parameters that were never filled arrive as null, whether from `{}` or from an event with an
  // empty list, and are written as an empty object.
  const Json record{{"service", service},
                    {"event", event},
                    {"parameters", parameters.is_null() ? Json::object() : parameters}};
  // Without indentation the dump has no line breaks, and those inside strings are escaped, so a
  // record stays on one line. Invalid UTF-8 is replaced, where the default would throw.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace);
  // The flush after each line keeps the records so far if the game crashes.
  file << line << std::endl;
  size += line.size() + 1;
}

void LocalAnalytics::RecordConsent(bool consent) {
  Write("Mediation", "consent", {{"hasUserConsent", consent}});
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
  Write(kFirebase, "collection", {{"enabled", enabled}});
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
  Json object;
  for (const FirebaseParameter& parameter : parameters) {
    // The value keeps its type, so a number is written as a number and text as a string. If a name
    // occurs twice, the later value wins.
    object[parameter.name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
  }
  Write(kFirebase, name, object);
}

void LocalAnalytics::Initialize() { Write(kGameAnalytics, "initialize", {}); }

void LocalAnalytics::DesignEvent(std::string_view id) { Write(kGameAnalytics, id, {}); }

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view level) {
  Write(kGameAnalytics, "progression",
        {{"status", NameOf(status, {"Start", "Complete", "Fail"})}, {"level", level}});
}

void LocalAnalytics::AdEvent(AdAction action, AdType type, std::string_view sdkName,
                             std::string_view placement) {
  // The ad types are 2 and 4, with gaps, so they are compared directly while the actions go
  // through NameOf.
  Write(kGameAnalytics, "ad",
        {{"action", NameOf(action, {"Clicked", "Show", "FailedShow", "RewardReceived", "Request", "Loaded"})},
         {"type", type == AdType::Interstitial ? "Interstitial" : "RewardedVideo"},
         {"sdk", sdkName},
         {"placement", placement}});
}

void LocalAnalytics::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  // The severity is written as its number, 4 for Error.
  Write(kGameAnalytics, "error", {{"severity", severity}, {"message", message}});
}

void LocalAnalytics::Start(const AdjustSettings& settings) {
  Write(kAdjust, "start",
        {{"environment", settings.environment == AdjustEnvironment::Sandbox ? "Sandbox" : "Production"},
         {"logLevel", settings.logLevel}});
  // The handler is copied, as the settings may be gone by the time it runs. The answer is the same
  // in each run: an organic install without a campaign.
  host.Soon([handler = settings.onAttributionChanged] { handler({.network = "Organic", .campaign = {}}); });
}

// All events share the name "event" in the file, so just their callback parameters tell them
// apart.
void LocalAnalytics::TrackEvent(const AdjustEvent& event) {
  Json object;
  for (const auto& [name, value] : event.callbackParameters) object[name] = value;
  Write(kAdjust, "event", object);
}

void LocalAnalytics::TrackAdRevenue(const AdjustAdRevenue& revenue) {
  // A missing source is written as null, so the key is there either way.
  Write(kAdjust, "ad_revenue",
        {{"source", revenue.source ? Json(*revenue.source) : Json()},
         {"amount", revenue.amount},
         {"currency", revenue.currency},
         {"network", revenue.network},
         {"unit", revenue.unit},
         {"placement", revenue.placement}});
}

void LocalAnalytics::Activate(const AppMetricaSettings& settings) {
  Write(kAppMetrica, "activate",
        {{"sessionsAutoTracking", settings.sessionsAutoTracking},
         {"nativeCrashReporting", settings.nativeCrashReporting},
         {"crashReporting", settings.crashReporting},
         {"sessionTimeout", settings.sessionTimeoutSeconds},
         {"logs", settings.logs},
         {"firstActivationAsUpdate", settings.firstActivationAsUpdate}});
}

// Empty text means no attributes. The last argument of the parser turns exceptions off, so broken
// JSON comes back as discarded, and its raw text is kept under "unreadable": the text {"a":1
// without its closing brace is recorded that way.
void LocalAnalytics::ReportEvent(std::string_view name, std::string_view attributesJson) {
  if (attributesJson.empty()) return Write(kAppMetrica, name, {});
  const Json attributes = Json::parse(attributesJson, nullptr, false);
  Write(kAppMetrica, name, attributes.is_discarded() ? Json{{"unreadable", attributesJson}} : attributes);
}

void LocalAnalytics::ReportAdRevenue(const AppMetricaAdRevenue& revenue) {
  Write(kAppMetrica, "ad_revenue",
        {{"amount", revenue.amount},
         {"currency", revenue.currency},
         {"network", revenue.network},
         {"unit", revenue.unitId},
         {"placement", revenue.placementName},
         {"type", NameOf(revenue.type, {"Banner", "Interstitial", "Mrec", "Native", "Rewarded", "Other"})},
         {"payload", revenue.payload}});
}

void LocalAnalytics::ReportRevenue(const AppMetricaRevenue& revenue) {
  Write(
      kAppMetrica, "revenue",
      {{"priceMicros", revenue.priceMicros}, {"currency", revenue.currency}, {"product", revenue.productId}});
}

void LocalAnalytics::ReportAdjustAttribution(const Attribution& attribution) {
  Write(kAppMetrica, "adjust_attribution",
        {{"network", attribution.network}, {"campaign", attribution.campaign}});
}

}  // namespace services
