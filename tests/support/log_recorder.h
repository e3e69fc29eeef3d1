#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

/// Takes the log's lines for as long as it lives.
class LogRecorder {
 public:
  LogRecorder() {
    engine::Log::SetListener(
        [this](engine::LogLevel level, std::string_view message, std::string_view context) {
          lines.emplace_back(message);
          if (level != engine::LogLevel::Error) return;
          errors.push_back(context.empty() ? lines.back() : fmt::format("{} ({})", message, context));
        });
  }
  ~LogRecorder() { engine::Log::SetListener({}); }

  /// How many lines, of any level, hold `text`.
  int Count(std::string_view text) const {
    return std::ranges::count_if(lines,
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  /// The errors since the last call, each with its context.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> lines;

 private:
  std::vector<std::string> errors;
};
