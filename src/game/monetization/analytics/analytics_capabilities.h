/*
 * Splits what an analytics network can do into four small interfaces, so that a network implements
 * just those it supports. The hub keeps one list of pointers for each interface, and a network
 * must inherit an interface to be put in its list.
 */
#pragma once

#include "game/monetization/analytics/analytics_records.h"

// What a network of the analytics hub can offer.
namespace game {

class IAnalyticsInitialization {
 public:
  virtual ~IAnalyticsInitialization() = default;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
};

class IAnalyticsEventsService {
 public:
  virtual ~IAnalyticsEventsService() = default;
  virtual void SendEvent(std::string_view name) = 0;
  virtual void SendEvent(std::string_view name, const EventParameters& parameters) = 0;
};

class IAnalyticsAdRevenueService {
 public:
  virtual ~IAnalyticsAdRevenueService() = default;
  virtual void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) = 0;
};

class IMarketingServices {
 public:
  virtual ~IMarketingServices() = default;
  virtual void SendInAppPurchaseEvent(const InAppRevenueInfo& info) = 0;
};

}  // namespace game
