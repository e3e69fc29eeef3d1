/*
 * Logs an exception's message with its owner's path, or an empty path without an owner.
 */
#include "engine/scene/callback.h"

#include "engine/base/log.h"

namespace engine {

void ReportError(Ref<Entity> owner, const std::exception& error) {
  Log::Write(LogLevel::Error, error.what(), owner ? owner->Path() : "");
}

}  // namespace engine
