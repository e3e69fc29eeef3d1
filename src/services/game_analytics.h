/*
 * Declares the interface through which design, progression, ad and error events are reported,
 * along with the numeric codes that go with them.
 */
#pragma once

#include <string_view>

#include "services/services.h"

namespace services {

// LocalAnalytics turns these numbers into names by position, counting from 1, so a new action
// needs its name added there in the same place.
enum class AdAction { Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
enum class AdType { RewardedVideo = 2, Interstitial = 4 };
enum class ErrorSeverity { Error = 4 };
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

class GameAnalyticsSdk {
 public:
  virtual ~GameAnalyticsSdk() = default;
  virtual void Initialize() = 0;
  virtual void DesignEvent(std::string_view id) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, std::string_view level) = 0;
  virtual void AdEvent(AdAction action, AdType type, std::string_view sdkName,
                       std::string_view placement) = 0;
  virtual void ErrorEvent(ErrorSeverity severity, std::string_view message) = 0;
};

}  // namespace services
