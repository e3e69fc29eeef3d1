#pragma once

#include "arguments.h"
#include "report.h"

namespace playtest {

/// One command of `playtest`. A new one is a file in this folder, a line here and an entry in main.cpp.
struct Mode {
  std::string_view name;
  std::string_view usage;
  std::string_view description;
  /// Reads its arguments, plays and sets its figures. A failure is a logged error or an exception.
  void (*run)(Arguments& arguments, Report& report);
};

extern const Mode kBench;
extern const Mode kBudget;
extern const Mode kCampaign;
extern const Mode kKills;
extern const Mode kMonkey;
extern const Mode kShots;

}  // namespace playtest
