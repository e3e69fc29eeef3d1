/*
 * Holds the per-run settings object that Publisher() hands out by reference.
 */
#include "game/monetization/publisher_settings.h"

#include "engine/base/per_run.h"

namespace game {
namespace {

engine::PerRun<PublisherSettings> settings;

}  // namespace

PublisherSettings& Publisher() { return *settings; }

}  // namespace game
