#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The console shows warnings and errors; with SPDLOG_LEVEL=info in the environment it shows everything.
class Log {
 public:
  /// `context` names what the line is about, such as an object's path. It may be empty.
  using Listener = std::function<void(LogLevel, std::string_view message, std::string_view context)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  static void Write(LogLevel level, std::string_view message, std::string_view context = {});

  /// Lasts for this run of the application.
  static void SetEnabled(bool enabled);

  /// Sends the lines to `listener` in place of the console, until an empty one is set.
  static void SetListener(Listener listener);

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
