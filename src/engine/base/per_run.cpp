/*
 * Pushes each new hook onto the front of one linked list, then walks it, newest first, to reset.
 */
#include "engine/base/per_run.h"

namespace engine {
namespace {

// Constant initialisation makes this null before any hook's constructor runs, whatever order the
// static objects are built in.
constinit detail::ResetHook* firstHook = nullptr;

}  // namespace

detail::ResetHook::ResetHook(std::function<void()> reset)
    : reset(std::move(reset)), next(std::exchange(firstHook, this)) {}

void ResetPerRunState() {
  for (detail::ResetHook* hook = firstHook; hook; hook = hook->next) hook->reset();
}

}  // namespace engine
