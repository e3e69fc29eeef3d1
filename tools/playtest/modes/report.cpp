/*
 * Funnels the errors of a run into one counter and its figures into one line. Logged errors,
 * exceptions caught by Attempt and direct calls meet in Fail, while Set stores figures as finished
 * JSON pairs for PrintFigures to join. The report listens to the log for as long as it lives.
 */
#include "report.h"

#include "engine/base/log.h"

namespace playtest {
namespace {

/// A fault that is logged in every frame would bury everything else.
constexpr int kMostErrorsShown = 50;

}  // namespace

Report::Report() {
  // The lambda holds `this`, so the report must stay at its address while it listens.
  engine::Log::SetListener(
      [this](engine::LogLevel level, std::string_view message, std::string_view context) {
        if (level != engine::LogLevel::Error || (isExpected && isExpected(message))) return;
        Fail(context.empty() ? std::string(message) : fmt::format("{} ({})", message, context));
      });
}

Report::~Report() { engine::Log::SetListener({}); }

void Report::Fail(std::string_view message) {
  // 80 failures print 50 lines but still count as 80.
  if (++errors <= kMostErrorsShown) Progress("error: {}", message);
}

bool Report::Attempt(const std::function<void()>& play) {
  try {
    play();
    return true;
  } catch (const std::exception& error) {
    Fail(error.what());
    return false;
  }
}

double Report::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Report::Set(std::string_view key, double number) {
  figures.push_back(fmt::format("\"{}\": {}", key, std::round(number * 1000) / 1000));
}

void Report::Set(std::string_view key, std::string_view text) {
  figures.push_back(fmt::format("\"{}\": \"{}\"", key, text));
}

void Report::PrintFigures() const { Progress("{{{}}}", fmt::join(figures, ", ")); }

void Report::PrintLine(std::string_view line) {
  fmt::print("{}\n", line);
  // Shows progress at once even when the output goes to a pipe.
  std::fflush(stdout);
}

}  // namespace playtest
