/*
 * Plays one level with a bot and photographs it in two ways. Posed pictures are taken at set
 * points of each segment: the plain view, both sides, every scan and the first catch. Besides
 * these, a hook that runs after every frame looks for things that move by themselves and takes a
 * picture at intervals, whatever the player is doing at the time.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/director.h"
#include "engine/device/display.h"
#include "engine/graphics/camera.h"
#include "engine/scene/roster.h"
#include "game/gameplay/characters/thief_manager.h"
#include "photographer.h"
#include "play/bot.h"

namespace playtest {
namespace {

constexpr Duration kMomentInterval = 1s;
constexpr Duration kFullTurn = 3s;
/// A wave is left to run this long between shots, so that it is seen on its way.
constexpr Duration kChaseHeadStart = 0.7s;
constexpr Duration kPatience = 300s;

/// What moves on the screen by itself, if anything does.
std::optional<std::string_view> Spectacle() {
  // Checked first, so that nothing is photographed behind the final panel. Of the cases below, the
  // first that fits gives the picture its name.
  if (Showing("LevelCompletePanel")) return {};
  if (std::ranges::any_of(Roster<Director>::All(), &Director::IsPlaying)) return "cutscene";
  // More enemies remain than there are thieves at large to be caught.
  if (game::ThiefManager::RemainingEnemies() > std::ssize(ThievesAtLarge())) return "boss";
  if (HasControl() && !Chasers().empty()) return "chase";
  return {};
}

class LevelShoot {
 public:
  explicit LevelShoot(Photographer& photographer) : photographer(photographer) {
    // The hook keeps `this`, so the object must stay where it was built.
    player.afterFrame = [this] { CatchMoment(); };
  }

  void Play(int number) {
    player.SeedLevel(number);
    player.Restart();
    photographer.Take("menu");
    player.Tap("PlayButton");
    player.Await(
        "the level's end", [this] { return PlayOn(); }, kPatience);
    if (Showing("GameOverPanel")) throw PlayError(fmt::format("level {} was lost", number));
  }

 private:
  /// True at the level's end.
  bool PlayOn() {
    // Thieves come before chasers. When neither is there, or the player has no control, nothing is
    // done and the wait goes on.
    if (HasControl() && !ThievesAtLarge().empty()) {
      PlaySegment();
    } else if (HasControl() && !Chasers().empty()) {
      player.Run(kChaseHeadStart);
      bot.Act();
    }
    return Showing("LevelCompletePanel") || Showing("GameOverPanel");
  }

  void PlaySegment() {
    // Kept for the picture names and for the loop below, which has to notice when the game moves
    // on to another segment.
    segment = SegmentNumber();
    player.Run(0.7s);
    player.TakeWeapon();
    Take("plain");
    LookAround();
    // Each thief is scanned and shot, but the aftermath is watched only once, as the later ones
    // would add much the same pictures.
    for (bool isFirst = true; SegmentNumber() == segment && !ThievesAtLarge().empty(); isFirst = false) {
      const Ref<game::Thief> thief = player.AnyThief();
      player.Scan(thief);
      Take("scan");
      player.Shoot(thief);
      if (isFirst) WatchTheCatch();
    }
  }

  void LookAround() {
    const Object& eye = Camera::Main()->Host();
    // Taken before the view turns, to serve as a fixed direction. `eye` is a reference and follows
    // the camera.
    const Vec3 right = eye.Rotation() * kRight;
    const Vec2 leftEdge{0, Screen::Center().y};
    player.LookTowards(leftEdge, kFullTurn);
    Take("left");
    // Twice as long, since the view starts from the far left and has to cross the middle.
    player.LookTowards({Screen::Size().x, leftEdge.y}, 2 * kFullTurn);
    Take("right");
    player.Await("the view to turn back", [&] {
      player.LookTowards(leftEdge, 0s);
      // Positive while the view points to the right of where it began, so the wait ends as soon as
      // it is back at the start or just past it.
      return glm::dot(eye.Forward(), right) <= 0;
    });
  }

  /// Over before the camera moves on from a segment's last thief.
  void WatchTheCatch() {
    player.Run(0.3s);
    Take("hit");
    player.Run(1.55s);
    Take("panic");
  }

  void Take(std::string_view what) { photographer.Take(fmt::format("segment{}-{}", segment, what)); }

  void CatchMoment() {
    if (player.Elapsed() < nextMoment) return;
    const std::optional<std::string_view> spectacle = Spectacle();
    if (spectacle) photographer.Take(*spectacle);
    // With nothing to see, it looks again after half a second instead of a whole one, so that the
    // beginning of a spectacle is not missed by much.
    nextMoment = player.Elapsed() + (spectacle ? kMomentInterval : kMomentInterval / 2);
  }

  Photographer& photographer;
  Player player;
  Bot bot{player};
  Duration nextMoment{};
  int segment = 0;
};

}  // namespace

void PhotographLevel(Photographer& photographer, int number) { LevelShoot(photographer).Play(number); }

}  // namespace playtest
