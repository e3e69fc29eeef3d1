/*
 * Declares the identifiers for effects and music, with conversions to and from text. The values
 * run from 0 without gaps, because the name tables are indexed by them.
 */
#pragma once

#include <optional>
#include <string_view>

namespace game {

// Add or move an enumerator only together with its entry in the name table.
enum class SoundEffect {
  None,
  ButtonClick,
  ScorePoint,
  Explosion,
  PowerUpCollected,
  ItemPickup,
  NegativeFeedback,
  PositiveFeedback,
  GameOverSfx,
  LevelComplete,
  CashCount,
  CashFlow,
  Whoosh,
  Electric,
  ScannerUse,
  WeaponUse,
  LevelCompleteSfx,
  MaleScream,
  FemaleScream,
  ElectricScanner,
  Run,
  Poof,
  PoofVictory,
  IceWeapon,
  ButtonClickpop,
  CashCounterMeta,
  CashCounterChaChing,
  footstepsSoft,
  BossTalk,
  GunUnlock,
  MetaPopSound,
  FireWeapon,
  CartoonWee,
};

enum class MusicTrack {
  None,
  MainMenuTheme,
  GameplayMusic,
  BossBattle,
  PeacefulAmbiance,
  GameOverTune,
  CutsceneMusic,
};

/// The enumerator's name.
std::string_view NameOf(SoundEffect sfx);
// Empty for an unknown name; "None" is a known one and gives the None enumerator.
std::optional<SoundEffect> SoundEffectNamed(std::string_view name);
std::optional<MusicTrack> MusicTrackNamed(std::string_view name);

}  // namespace game
