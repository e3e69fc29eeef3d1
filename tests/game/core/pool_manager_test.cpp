/*
 * Checks how the object pool hands out copies, takes them back at once or after a delay, and
 * reacts to a faulty list; a last test covers the logger. Spawn goes through the static
 * PoolManager, so a manager must be built first. The counter made, raised whenever a crate is
 * built, tells a reused copy from a new one.
 */
#include "game/core/pool_manager.h"

#include "engine/scene/clock.h"
#include "game/core/level13_script.h"
#include "game/core/my_logger.h"
#include "support/engine_test.h"

namespace game {
namespace {

class ObjectPool : public EngineTest {
 protected:
  Ref<Object> Spawn(Ref<Object> parent = {}) {
    return PoolManager::SpawnFromPool(crate, kUp, Quat(), parent);
  }

  int made = 0;
  const Prefab crate{"Crate", [this](Object&) { ++made; }};
};

TEST_F(ObjectPool, GrowsOnlyWhenEmptyAndTakesEachCopyBackOnce) {
  Object& host = Build([&](Object& object) { object.Add<PoolManager>().pools = {{crate, 1}}; });
  host.SetPosition({5, 0, 0});
  const auto first = Spawn(host);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(first->Parent(), &host);
  EXPECT_EQ(first->Position(), kUp);
  const auto second = Spawn();

  PoolManager::DespawnToPool(second);
  PoolManager::DespawnToPool(second, 0.5f);
  // Due after 1 s, so the copy is still active at 0.9 s and gone at 1.1 s.
  PoolManager::DespawnToPool(first, 1);
  PoolManager::DespawnToPool(host);
  Run(0.9s);
  EXPECT_TRUE(first->IsActive());
  Run(0.2s);
  EXPECT_FALSE(first->IsActive());

  // Copies come back in the order they were returned. The repeated return of second added no extra
  // entry, so the third Spawn has to build a new crate, the third in all.
  EXPECT_EQ(Spawn(), second);
  EXPECT_EQ(Spawn(), first);
  EXPECT_TRUE(Spawn()->IsActive());
  EXPECT_EQ(made, 3);
}

TEST_F(ObjectPool, ASourceListedTwiceIsAnErrorThatLeavesLaterOnesUnlisted) {
  const Prefab barrel("Barrel", [](Object&) {});
  Build([&](Object& object) { object.Add<PoolManager>().pools = {{barrel, 1}, {barrel, 1}, {crate, 1}}; });
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  // The crate comes after the repeated barrel and is never listed, so nothing is spawned.
  EXPECT_FALSE(Spawn());
  EXPECT_EQ(made, 0);
}

TEST_F(ObjectPool, TheLastPoolMadeServesAndADelayedReturnWaitsOutAStandstill) {
  Build([&](Object& object) { object.Add<PoolManager>(); });
  Build([&](Object& object) { object.Add<PoolManager>().pools = {{crate, 1}}; });
  const auto copy = Spawn();
  ASSERT_TRUE(copy);

  engine::Time::SetScale(0);
  PoolManager::DespawnToPool(copy, 0.5f);
  // At time scale 0 this second does not count towards the delay; the 0.6 s at normal speed do.
  Run(1s);
  EXPECT_TRUE(copy->IsActive());
  engine::Time::SetScale(1);
  Run(0.6s);
  EXPECT_FALSE(copy->IsActive());
}

using Logger = EngineTest;

TEST_F(Logger, OnlyErrorsAreErrorsAndTheyNameTheirContext) {
  Object& object = Build([](Object& built) { built.Add<Level13Script>(); });
  MyLogger::Log("plain");
  MyLogger::LogWarning("odd", object);
  MyLogger::LogError("wrong", object);
  EXPECT_EQ(log.lines.size(), 3u);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("wrong (" + object.Path() + ")"));
}

}  // namespace
}  // namespace game
