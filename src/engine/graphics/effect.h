#pragma once

#include "engine/graphics/billboards.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace engine {

/// A component that is drawn as billboards while it is enabled.
class Effect : public Component {
 public:
  virtual void Draw(Billboards& billboards) const = 0;

 protected:
  void OnEnable() override { Roster<Effect>::Join(this); }
  void OnDisable() override { Roster<Effect>::Leave(this); }
};

}  // namespace engine
