#pragma once

#include "content/people/look.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace content {

/// A jointed, animated person with nothing on yet. Whatever is put on moves with the same joints.
class Body {
 public:
  /// Adds its root to `parent`. `controller` names a file in assets/animations/. `look` must outlast
  /// this builder, though not the objects that it makes.
  Body(engine::Object& parent, std::string name, const Look& look, std::string_view controller = "person");

  engine::Object& root;
  engine::Animator& animator;

  engine::Object& Joint(std::string_view name) const { return *rig.Find(name); }

  engine::Object& AddClothes(engine::Layer layer);
  engine::Object& AddSkeleton();
  /// A thief's, or that boss's.
  engine::Object& AddCostume(engine::Layer layer, std::string_view boss = {});

  /// Plays the look's pastime, and its walk whenever the root is moved. For the controller "person".
  void TakeUpHabits();
  /// Gives the root a tag and a collider that stoops and falls with the body.
  void MakeTarget(std::string tag);

 private:
  engine::Object& Wear(std::string name, engine::SharedModel model, engine::Layer layer);
  void TakePosture(const std::string& posture);

  const Look& look;
  engine::Object& rig;
};

}  // namespace content
