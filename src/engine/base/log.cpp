/*
 * Sends log lines to the listener if one is set, and otherwise to a logger on stderr. The
 * formatting calls end in Format, which builds the text and passes it to Write, where the on-off
 * switch and the destination are decided. The switch belongs to one run, while the listener stays
 * until it is replaced.
 */
#include "engine/base/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/base/per_run.h"

namespace engine {
namespace {

PerRun<bool> logEnabled{true};
Log::Listener logListener;

spdlog::logger& Console() {
  static const auto console = [] {
    auto logger = spdlog::stderr_color_mt("plainsight");
    logger->set_pattern("%^%l%$: %v");
    logger->set_level(spdlog::level::warn);
    // Must follow set_level, so that a level from the environment overrides the default.
    spdlog::cfg::load_env_levels();
    return logger;
  }();
  return *console;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
  if (!logEnabled) return;
  if (logListener) {
    logListener(level, message, context);
  } else if (context.empty()) {
    // The message is an argument, not the format, so braces in it are printed as they stand.
    Console().log(ConsoleLevel(level), "{}", message);
  } else {
    Console().log(ConsoleLevel(level), "{} ({})", message, context);
  }
}

void Log::SetEnabled(bool enabled) { logEnabled = enabled; }

void Log::SetListener(Listener listener) { logListener = std::move(listener); }

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer text;
  fmt::vformat_to(std::back_inserter(text), format, args);
  // The view points into the local buffer, so a listener that keeps the text must copy it.
  Write(level, {text.data(), text.size()});
}

}  // namespace engine
