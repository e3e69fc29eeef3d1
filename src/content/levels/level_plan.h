#pragma once

#include "content/levels/campaign.h"
#include "content/levels/cues.h"

// A file of assets/levels/ as read and checked; docs/levels.md describes it.
namespace content {

enum class Role { Civilian, Thief, HiddenThief, Boss };

struct PersonPlan : FigurePlan {
  Role role = Role::Civilian;
  bool ducks = true;
  std::vector<Vec3> run;
  float runSpeed = 0;
  std::string runsOnCatchOf;  ///< When set, only that thief's catch starts the run.
  std::vector<Vec3> stroll;   ///< Starts where they stand.
  bool strollLoops = false;
  float strollSpeed = 0;
  std::string hidingPlace;  ///< The prop that goes when a hidden thief is hit.
  std::string bossCostume;
};

struct ChaserPlan : FigurePlan {
  std::vector<Vec3> run;
  float speed = 0;
  float delay = 0;
};

struct SegmentPlan {
  Glide glide;
  Vec2 lookLimits;  ///< Degrees of yaw and of pitch, either way.
  std::vector<PersonPlan> people;
  std::vector<ChaserPlan> chasers;
  std::vector<Cue> cues;
  std::vector<std::string> goneOnCatch;
};

/// A cut-scene that something else in the level sets off.
struct CutscenePlan {
  enum class Trigger { With, After, Catch, Interlude };

  /// A last move, a little after the end.
  struct Encore {
    std::string name;
    Vec3 position;
    float duration = 0;
  };

  std::string name;
  std::vector<Cue> cues;
  float speed = 1;
  Trigger trigger = Trigger::With;
  std::string source;  ///< The cut-scene or thief that triggers it.
  // An interlude follows this segment's glide, and ends by changing one thing for another.
  int segment = 0;
  std::string hides;
  std::string shows;
  std::optional<Encore> encore;
};

struct LevelPlan {
  game::LevelData record;
  bool hasTutorial = false;
  StagePlan stage;
  std::vector<SegmentPlan> segments;
  std::vector<CutscenePlan> cutscenes;
  std::vector<Cue> ending;
  int dialogueBox = 0;             ///< The boss's.
  std::vector<std::string> doors;  ///< A chase's: none, or the left and the right one.
};

/// Such as "levels/01.json"; `index` is from 0.
std::string LevelFileName(int index);

/// Checks `text` against the campaign's entry. Throws an `AssetError` that names the file and the field.
LevelPlan ReadLevel(const Campaign& campaign, int index, std::string_view text);
LevelPlan LoadLevel(const Campaign& campaign, int index);

/// What other cut-scenes call a segment's; `index` is from 0.
inline std::string SegmentName(std::size_t index) { return "segment" + std::to_string(index + 1); }

}  // namespace content
