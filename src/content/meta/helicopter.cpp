/*
 * Adds the helicopter with its model, animation and rotor sound, and hands it to the manager,
 * which is to show and animate it.
 */
#include "content/meta/parts.h"
#include "content/meta/scenery.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/audio/managed_audio_source.h"
#include "game/meta/meta_bases_manager.h"

namespace content {

void AddHelicopter(Object& parent, game::MetaBasesManager& manager) {
  Object& helicopter = parent.AddChild("Helicopter", {0, 2.9f, -2.6f});
  // Switched off before the rotor gets its sound, so that the loop starts with the helicopter's
  // appearance and not while the screen is built.
  helicopter.SetActive(false);
  helicopter.SetLocalEuler({0, -115, 0});
  // The same scale as the islands have, so that it fits the buildings.
  helicopter.SetLocalScale(kOne * 0.36f);
  AddModel(helicopter, LoadModel("bases/helicopter"));
  manager.Helicopter = helicopter;
  manager.HelicopterAnimator = helicopter.Add<Animator>("helicopter");

  helicopter.Add<game::ManagedAudioSource>().audioType = game::ManagedAudioSource::SoundType::Sfx;
  auto& rotor = helicopter.Add<AudioSource>();
  rotor.clip = {"helicopter"};
  rotor.volume = 0.5f;
  rotor.loop = true;
  rotor.playOnEnable = true;
}

}  // namespace content
