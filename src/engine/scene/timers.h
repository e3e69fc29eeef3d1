#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/clock.h"

namespace engine {

/// Calls back once `seconds` have passed on `clock`, and never before the next frame. Components use
/// `DelayedCall` and `Invoke`.
void CallAfter(float seconds, Clock clock, Callback<> callback);

namespace detail {
void RunDueTimers(Clock clock);
}

}  // namespace engine
