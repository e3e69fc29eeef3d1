#pragma once

#include "engine/graphics/light.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace engine {

/// Lights the world. The one enabled last holds; with none, the default `Light` does.
class Lighting : public Component {
 public:
  Light light;

 private:
  void OnEnable() override { Roster<Lighting>::Join(this); }
  void OnDisable() override { Roster<Lighting>::Leave(this); }
};

}  // namespace engine
