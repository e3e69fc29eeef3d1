#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct AnalyticsEventType {
  static constexpr const char* GameData = "GameData";
  static constexpr const char* Extras = "Extras";
  static constexpr const char* Monetization = "Monetization";
  static constexpr const char* RemoteSettings = "RemoteSettings";
};

struct EventParameter;
/// Sent in this order.
using EventParameters = std::vector<EventParameter>;

struct EventParameter {
  std::string name;
  std::variant<bool, int, std::int64_t, float, double, std::string, EventParameters> value;
};

/// One compact JSON object.
std::string ToJson(const EventParameters& parameters);
/// a, b, c give {"a":{"b":"c"}}; no elements give the empty text.
std::string ToNestedJson(std::span<const std::string> elements);

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec, CollapsibleBanner };

std::string_view NameOf(AdFormat format);

struct AdPlatforms {
  static constexpr const char* APPLOVIN = "AppLovin";
  static constexpr const char* ADMOB = "Admob";
};

/// Ad revenue is always reported in this currency.
inline constexpr const char* kRevenueCurrency = "USD";

/// Divides in single precision, so that all reports of one impression agree to the last digit.
inline double RevenueFromMicros(std::int64_t micros) { return static_cast<float>(micros) / 1e6f; }

/// One paid ad impression.
struct AdRevenueInfo {
  AdRevenueInfo(game::AdFormat adFormat, std::string platform, std::string adSource, std::string adUnitName,
                std::string currency, double revenue, std::string adPlacement);

  std::string ToString() const;

  game::AdFormat AdFormat;
  std::string Platform;
  /// The ad source that filled the impression.
  std::string AdSource;
  std::string AdUnitName;
  double Revenue;
  std::string Currency;
  std::string AdPlacement;
};

enum class ProductType { Consumable, NonConsumable, Subscription };

/// One purchase.
class InAppRevenueInfo {
 public:
  InAppRevenueInfo(ProductType type, double price, std::string currency, std::string itemName,
                   std::string itemId, std::string receipt, std::string adjustToken);

  const std::string& TransactionId() const { return transactionId; }
  void SetTransactionId(std::string id) { transactionId = std::move(id); }
  bool IsDuplicate() const { return duplicate; }
  void SetDuplicateStatus(bool isDuplicate) { duplicate = isDuplicate; }

  /// As JSON.
  std::string ToString() const;

  ProductType Type;
  double Price;
  std::string Currency;
  std::string ItemId;
  std::string ItemName;
  std::string Receipt;
  std::string AdjustToken;

 private:
  std::string transactionId;
  bool duplicate = false;
};

}  // namespace game
