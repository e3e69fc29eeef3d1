#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/ref.h"

namespace game {

/// Writes to the log; `context` is the object or component that the message is about.
class MyLogger {
 public:
  using Context = engine::Ref<engine::Entity>;

  static void Log(std::string_view message, Context context = {}) {
    Write(engine::LogLevel::Info, message, context);
  }
  static void LogWarning(std::string_view message, Context context = {}) {
    Write(engine::LogLevel::Warning, message, context);
  }
  static void LogError(std::string_view message, Context context = {}) {
    Write(engine::LogLevel::Error, message, context);
  }

 private:
  static void Write(engine::LogLevel level, std::string_view message, Context context) {
    engine::Log::Write(level, message, context ? context->Path() : "");
  }
};

}  // namespace game
