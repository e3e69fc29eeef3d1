#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/data.h"

// The kinds of field that level, location and cut-scene files share.
namespace content {

using namespace engine;

/// [x, y, z], or [x, z] at `height`.
Vec3 ReadPoint(const Data& data, float height = 0);
/// An optional list of points.
std::vector<Vec3> ReadPath(const Data& entry, std::string_view field, float height = 0);
/// Euler angles, or a yaw alone.
Quat ReadTurn(const Data& data);
/// One factor or three.
Vec3 ReadScale(const Data& data);
float ReadSeconds(const Data& entry, std::string_view field, float fallback);
/// Never 0.
float ReadSpeed(const Data& entry, std::string_view field, float fallback);

enum class NameKind { Prop, Actor, Thief, Cutscene };

/// The names that a file has given so far, against which its references are checked.
class Names {
 public:
  /// The entry's "name", or nothing when it has none.
  std::string Declare(const Data& entry, NameKind kind);
  void Declare(std::string name, NameKind kind) { kinds.emplace(std::move(name), kind); }

  std::string Refer(const Data& field, NameKind kind) const;
  /// To a prop or an actor.
  std::string ReferToThing(const Data& field) const;

 private:
  bool Is(const Data& field, NameKind kind) const;

  std::map<std::string, NameKind> kinds;
};

}  // namespace content
