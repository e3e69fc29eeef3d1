/*
 * Makes lights: a fixed one for showcases and one read from data, where a field that is absent
 * keeps the default of Light.
 */
#include "engine/graphics/light.h"

#include "engine/base/data.h"

namespace engine {

Light StudioLight(Quat cameraRotation) {
  Light light;
  // In the camera's own axes this is left, above and behind, so the lit side stays the same
  // however the camera turns.
  light.toSun = cameraRotation * Vec3(-0.5f, 0.65f, -0.6f);
  light.gloss = 0.26f;
  light.haze = 0;
  light.shadowDistance = 0;
  return light;
}

Light ReadLight(const Data& data) {
  constexpr float kFarthest = 1000;
  Light light;
  light.toSun = data.Get("toSun", light.toSun);
  if (light.toSun.y <= 0) data["toSun"].Fail("must point upwards");
  light.sun = data.Get("sun", light.sun);
  light.ambientAbove = data.Get("ambientAbove", light.ambientAbove);
  light.ambientBelow = data.Get("ambientBelow", light.ambientBelow);
  light.rim = data.Get("rim", light.rim, 0.0f, 1.0f);
  light.gloss = data.Get("gloss", light.gloss, 0.0f, 1.0f);
  light.zenith = data.Get("zenith", light.zenith);
  light.horizon = data.Get("horizon", light.horizon);
  light.hazeStart = data.Get("hazeStart", light.hazeStart, 0.0f, kFarthest);
  light.hazeEnd = data.Get("hazeEnd", light.hazeEnd, 0.0f, kFarthest);
  // Checked after the defaults are filled in: with hazeStart absent, a hazeEnd of 10 fails against
  // the default 16.
  if (light.hazeEnd <= light.hazeStart) data.Fail("must have its hazeEnd beyond its hazeStart");
  light.haze = data.Get("haze", light.haze, 0.0f, 1.0f);
  light.shadowDistance = data.Get("shadowDistance", light.shadowDistance, 0.0f, kFarthest);
  return light;
}

}  // namespace engine
