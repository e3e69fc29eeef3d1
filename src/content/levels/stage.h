#pragma once

#include "content/levels/eye.h"
#include "content/levels/location.h"
#include "content/people/look.h"
#include "content/people/people.h"
#include "engine/base/random.h"

namespace content {

/// Where somebody stands, and how they look.
struct FigurePlan {
  std::string name;
  Look look;
  Vec3 position;
  Quat rotation;

  void Place(Object& body) const;
};

/// Somebody for cut-scenes and backgrounds, whom no shot meets.
struct ActorPlan : FigurePlan {
  bool isThief = false;
  std::string bossCostume;
  bool startsOff = false;
};

/// What a level and the intro have in common: a location, dressed with props and actors.
struct StagePlan {
  std::shared_ptr<const Location> location;
  std::vector<PropPlan> props;
  std::vector<ActorPlan> actors;
  Viewpoint opening;
};

/// What is carried along while one file is read.
struct Casting {
  std::string wardrobe;
  RandomStream random;
  Names names;

  /// Without a "turn" they turn roughly towards `viewer`.
  FigurePlan ReadFigure(const Data& data, Vec3 viewer);
};

/// The name of a file of assets/models/people/bosses/.
std::string ReadBossCostume(const Data& field);

/// Also sets up `casting` for the rest of the file.
StagePlan ReadStage(const Data& file, Casting& casting);

/// A built `StagePlan`, in which cut-scenes find things by name.
struct Stage {
  Ref<Object> root;
  Eye eye;
  std::map<std::string, Ref<Object>> things;  ///< Props, actors, thieves and cut-scenes.
  std::map<std::string, Figure> actors;
};

Stage BuildStage(Object& root, const StagePlan& plan);

}  // namespace content
