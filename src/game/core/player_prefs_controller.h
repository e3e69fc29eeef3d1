#pragma once

#include <string_view>

#include "engine/scene/event.h"

namespace game {

/// The typed gateway to the core game's saved state, so that no caller spells a key. A flag is 1 or 0.
class PlayerPrefsController {
 public:
  /// The one cash balance.
  class CashManager {
   public:
    /// A credit as a counter shows it: `end` keeps the fraction that the balance drops.
    struct Gain {
      int start = 0;
      double end = 0;

      int Balance() const { return static_cast<int>(end); }
    };

    /// Carries the new balance, after every write.
    static inline engine::Event<int> OnCashChanged;

    static int Cash();
    /// Saves at once.
    static void SetCash(int value);
    /// Adds the whole units of `amount`, exactly, and stops at the largest balance there can be.
    static Gain Credit(double amount);
    /// What crediting `amount` would make of `balance`.
    static Gain Plus(int balance, double amount);
  };

  /// The index of the level to play next. It may lie outside the level table.
  static int GetCurrentLevel();
  static void SetCurrentLevel(int value);
  /// 1 until the first level is won or skipped.
  static int GetIsFirstLaunch();
  static void SetIsFirstLaunch(int value);
  static int GetIsMetaBasesComplete();
  static void SetIsMetaBasesComplete();
  static int GetIsGameRated();
  /// Records that the game has been rated.
  static void isGameRated();
  static int GetThievesFound();
  static void SetThievesFound(int value);

  static int GetSelectedWeapon();
  static void SetSelectedWeapon(int value);
  static int GetSelectedScanner();
  static void SetSelectedScanner(int value);
  static int GetWeaponUnlocked(int index);
  static void SetWeaponUnlocked(int index);
  static int GetScannerUnlocked(int index);
  static void SetScannerUnlocked(int index);

  static int GetMusicEnabled();
  static void SetMusicEnabled(int value);
  static int GetSoundEnabled();
  static void SetSoundEnabled(int value);
  static int GetVibrationEnabled();
  static void SetVibrationEnabled(int value);

  // In percent.
  static int GetMusicVolume();
  static void SetMusicVolume(int value);
  static int GetSfxVolume();
  static void SetSfxVolume(int value);
  static int GetMusicVolumeLastBase();
  static void SetMusicVolumeLastBase(int value);

  static bool HasKey(std::string_view key);
  // These two save at once.
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

using CashManager = PlayerPrefsController::CashManager;

}  // namespace game
