/*
 * Turns analytics records into text for logs and event payloads. A parameter list becomes one
 * compact JSON object through a visitor that calls itself for nested lists, and ordered_json keeps
 * the names in the order given. The purchase record prints itself by that same path, while the ad
 * record fills a plain labelled line.
 */
#include "game/monetization/analytics/analytics_records.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "services/number_text.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The plain overloads for float and nested lists win over the generic one, which takes the other
// kinds unchanged.
struct ValueToJson {
  Json operator()(const auto& value) const { return value; }

  /// Through its shortest text: widened directly, 0.1 would read 0.10000000149.
  Json operator()(float value) const {
    return services::ParseNumber<double>(fmt::format("{}", value)).value_or(value);
  }

  Json operator()(const EventParameters& parameters) const {
    // Starting from an object makes an empty list read {} and not null. A name given twice keeps
    // its first place but takes the last value: a=1, b=2, a=3 gives {"a":3,"b":2}.
    Json object = Json::object();
    for (const EventParameter& parameter : parameters)
      object[parameter.name] = std::visit(*this, parameter.value);
    return object;
  }
};

// Bytes that are not valid UTF-8 are replaced; the default handler would throw on them.
std::string Compact(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string ToJson(const EventParameters& parameters) { return Compact(ValueToJson()(parameters)); }

std::string ToNestedJson(std::span<const std::string> elements) {
  // Must come first: size() - 1 would wrap around on an empty span.
  if (elements.empty()) return {};
  std::string text;
  // For a, b, c the loop leaves {"a":{"b": and the return adds "c" and two closing braces. A
  // single element skips the loop and gives just "a" in quotes.
  for (const std::string& key : elements.first(elements.size() - 1)) text += "{" + Compact(key) + ":";
  return text + Compact(elements.back()) + std::string(elements.size() - 1, '}');
}

std::string_view NameOf(AdFormat format) {
  // Read by position, so it must keep the order of AdFormat. A value outside the table gives
  // "Unknown"; a negative one turns into a huge index and does so too.
  constexpr std::string_view kNames[] = {"Interstitial", "Rewarded", "AppOpen",
                                         "Banner",       "MRec",     "CollapsibleBanner"};
  const auto index = static_cast<std::size_t>(format);
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}

AdRevenueInfo::AdRevenueInfo(game::AdFormat adFormat, std::string platform, std::string adSource,
                             std::string adUnitName, std::string currency, double revenue,
                             std::string adPlacement)
    : AdFormat(adFormat),
      Platform(std::move(platform)),
      AdSource(std::move(adSource)),
      AdUnitName(std::move(adUnitName)),
      Revenue(revenue),
      Currency(std::move(currency)),
      AdPlacement(std::move(adPlacement)) {}

std::string AdRevenueInfo::ToString() const {
  return fmt::format(
      "AdFormat : {} Platform : {} AdSource : {} AdUnitName : {} Currency : {} Revenue : {} AdPlacement : {}",
      NameOf(AdFormat), Platform, AdSource, AdUnitName, Currency, Revenue, AdPlacement);
}

// The name comes before the id here, though the fields are declared the other way round; both are
// strings, so the compiler will not notice a swap.
InAppRevenueInfo::InAppRevenueInfo(ProductType type, double price, std::string currency, std::string itemName,
                                   std::string itemId, std::string receipt, std::string adjustToken)
    : Type(type),
      Price(price),
      Currency(std::move(currency)),
      ItemId(std::move(itemId)),
      ItemName(std::move(itemName)),
      Receipt(std::move(receipt)),
      AdjustToken(std::move(adjustToken)) {}

std::string InAppRevenueInfo::ToString() const {
  // The type is written as its number, so Subscription reads 2. The transaction id is empty and
  // the duplicate flag false until their setters have been called.
  return ToJson({{"Type", static_cast<int>(Type)},
                 {"Price", Price},
                 {"Currency", Currency},
                 {"ItemId", ItemId},
                 {"ItemName", ItemName},
                 {"Receipt", Receipt},
                 {"AdjustToken", AdjustToken},
                 {"TransactionId", transactionId},
                 {"IsDuplicate", duplicate}});
}

}  // namespace game
