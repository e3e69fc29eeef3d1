#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace engine {

/// While enabled, draws a line round the meshes of its object and its descendants.
class Outline : public Component {
 public:
  float width = 0;  ///< In screen units.
  Color color;

 private:
  void OnEnable() override { Roster<Outline>::Join(this); }
  void OnDisable() override { Roster<Outline>::Leave(this); }
};

}  // namespace engine
