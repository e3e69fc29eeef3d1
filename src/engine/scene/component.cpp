/*
 * Connects a component's switching, routines, delayed calls and logging to its object and the
 * engine's services.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/timers.h"

namespace engine {

std::string Component::Path() const { return host->Path(); }

void Component::SetEnabled(bool on) {
  // The flag is stored before Refresh runs, and setting the same value again does nothing.
  if (std::exchange(enabled, on) != on) Lifecycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && host->IsActive(); }

RoutineHandle Component::Start(Routine routine) {
  // Only the object's activity counts: a disabled component can still start routines.
  if (!host->IsActive()) return {};
  return detail::StartRoutine(this, &routineEpoch, std::move(routine));
}

void Component::DelayedCall(float seconds, std::function<void()> function) {
  // Naming `this` as owner drops the call if the component is destroyed first.
  CallAfter(seconds, Clock::Unscaled, {this, std::move(function)});
}

void Component::InvokeAfter(float seconds, std::function<void()> function) {
  CallAfter(seconds, Clock::Scaled, {this, std::move(function)});
}

void Component::LogHere(LogLevel level, std::string_view message) const {
  Log::Write(level, message, Path());
}

}  // namespace engine
