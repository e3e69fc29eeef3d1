/*
 * Runs coroutines in steps. Starting one creates a `RoutineRun` in a shared list and takes its
 * first step; later passes resume the runs that are due and drop those that ended. A wait records
 * in the run when to go on and which nested frame to resume.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/callback.h"

namespace engine {

struct detail::RoutineRun {
  RoutineRun(Ref<Entity> owner, const std::uint32_t* epoch, Routine started)
      : owner(owner),
        epoch(epoch),
        startEpoch(*epoch),
        routine(std::move(started)),
        innermost(routine.frame) {
    routine.frame.promise().run = this;
  }

  // The owner is tested first, because `epoch` may point into it.
  bool IsRunning() const { return !ended && owner && *epoch == startEpoch; }

  bool IsDue() const {
    // The frame test makes even `Seconds(0)` wait: begun in frame 10, it is due in frame 11 at the
    // earliest.
    return waitKind != Wait::Kind::EndOfFrame && waitedInFrame != Time::FrameCount() &&
           Time::Now() >= wakeTime;
  }

  void Resume() {
    innermost.resume();
    if (!routine.frame.done()) return;
    ended = true;
    // Rethrows an exception that escaped the outermost routine, so that it surfaces inside the
    // guard.
    RunGuarded(owner, [this] { routine.await_resume(); });
  }

  Ref<Entity> owner;
  const std::uint32_t* epoch;
  std::uint32_t startEpoch;
  // Must be declared before `innermost`, which is initialised from its frame.
  Routine routine;
  std::coroutine_handle<> innermost;
  Wait::Kind waitKind = Wait::Kind::NextFrame;
  double wakeTime = 0;
  std::uint64_t waitedInFrame = 0;
  bool ended = false;
};

namespace {

PerRun<std::vector<std::shared_ptr<detail::RoutineRun>>> routines;

template <class IsDue>
void ResumeWhere(IsDue isDue) {
  // Routines started on the way have had their first step already.
  for (std::size_t i = 0, count = routines->size(); i < count; ++i) {
    // Refers to the run itself, as a resumed routine may start others and reallocate the list.
    detail::RoutineRun& run = *(*routines)[i];
    if (run.IsRunning() && isDue(run)) run.Resume();
  }
  // Destroys the frames of ended runs. Waiting until now keeps a routine that stops itself alive
  // until it suspends.
  std::erase_if(*routines, [](const auto& run) { return !run->IsRunning(); });
}

Routine Join(RoutineHandle handle) {
  while (handle.IsRunning()) co_await NextFrame();
}

}  // namespace

void Wait::await_suspend(Routine::Frame frame) const {
  detail::RoutineRun& run = *frame.promise().run;
  // With nested routines this is the deepest frame; it returns to its caller when it finishes.
  run.innermost = frame;
  run.waitKind = kind;
  run.wakeTime = Time::Now() + seconds;
  run.waitedInFrame = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const {
  const auto locked = run.lock();
  return locked && locked->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto locked = run.lock()) locked->ended = true;
}

Routine RoutineHandle::operator co_await() const { return Join(*this); }

RoutineHandle StartTask(Ref<Entity> owner, Routine routine) {
  // Static because the run keeps its address.
  static constexpr std::uint32_t kNeverChanges = 0;
  return detail::StartRoutine(owner, &kNeverChanges, std::move(routine));
}

RoutineHandle detail::StartRoutine(Ref<Entity> owner, const std::uint32_t* epoch, Routine routine) {
  // Without an owner the routine is discarded before its first step.
  if (!owner) return {};
  const auto run = std::make_shared<RoutineRun>(owner, epoch, std::move(routine));
  routines->push_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void detail::ResumeRoutines() {
  ResumeWhere([](const RoutineRun& run) { return run.IsDue(); });
}

void detail::ResumeEndOfFrameRoutines() {
  ResumeWhere([](const RoutineRun& run) { return run.waitKind == Wait::Kind::EndOfFrame; });
}

}  // namespace engine
