#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

/// What a `Tween` is a handle to: the timing of laps, around whatever a subclass shows within one.
class Track : public Entity {
 public:
  /// It ends with `owner` and with `subject`, the thing that it changes.
  Track(Ref<Entity> owner, Ref<Entity> subject, double lapLength)
      : owner(owner), subject(subject), lapLength(lapLength) {}

  bool IsActive() const { return !killed && (!finished || keepAlive) && owner && subject; }
  bool IsFinished() const { return finished; }
  /// With the delay and all laps; infinite for an endless loop.
  double Length() const;

  /// Moves a tween that is in no sequence on by a frame.
  void Advance(float seconds) {
    if (!paused) PlayTo(elapsed += seconds);
  }
  /// Forwards, with callbacks.
  void PlayTo(double time);
  /// Backwards, with none.
  void RewindTo(double time);
  void Restart();
  void Complete();

  Ref<Entity> owner;
  Ref<Entity> subject;
  double lapLength;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Scaled;
  bool relative = false;
  bool paused = false;
  bool keepAlive = false;
  bool killed = false;
  Ref<Entity> target;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

 protected:
  /// Takes the start value.
  virtual void Begin() {}
  virtual void Show(double lapTime) = 0;
  virtual void ShowEnd() { Show(lapLength); }

 private:
  bool CanPlay() const { return !killed && !finished && owner && subject; }
  bool RunsBackwards(std::int64_t lapIndex) const { return loopType == LoopType::Yoyo && lapIndex % 2 == 1; }
  std::int64_t LapAt(double time) const;
  void ShowWithinLap(double time);
  void Notify(const std::function<void()>& callback);
  void Finish();

  double elapsed = 0;
  std::int64_t lap = 0;
  bool begun = false;
  bool finished = false;
};

class SequenceTrack : public Track {
 public:
  explicit SequenceTrack(Ref<Entity> owner) : Track(owner, owner, 0) {}

  void Append(std::unique_ptr<Track> step);
  void Join(std::unique_ptr<Track> step);

 private:
  struct Step {
    double start;
    std::unique_ptr<Track> track;
  };

  void Show(double lapTime) override;
  void ShowEnd() override;

  std::vector<Step> steps;
  double lastStart = 0;
  double shownTime = 0;
};

/// Hands the track to the frame loop.
Ref<Track> StartTrack(std::unique_ptr<Track> track);

}  // namespace engine::detail
