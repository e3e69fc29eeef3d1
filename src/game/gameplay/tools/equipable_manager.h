#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

class GameplayUiPanel;
class IScanner;
class WeaponController;

/// The tool in hand.
enum class ActiveObject { None, Scanner, Weapon, Bonus };

class IEquipable {
 public:
  virtual std::string Name() const = 0;
  virtual Ref<Object> EquipableObject() const = 0;
  virtual void EquipScanner(int num) = 0;
  virtual void EquipWeapon(int num) = 0;
  virtual void SwapActiveObject() = 0;
  virtual void EnsureScannerActive() = 0;
  virtual Ref<Object> SelectedScanner() const = 0;
  virtual Ref<Object> SelectedWeapon() const = 0;
  virtual ActiveObject activeObject() const = 0;
  virtual void SetActiveObject(ActiveObject tool) = 0;
  virtual void UseEquipable() = 0;

 protected:
  ~IEquipable() = default;
};

/// Shows the chosen scanner and weapon, and knows which of the two is in hand. Each enable reads the saved
/// choice again and takes up the scanner.
class EquipableManager : public Component, public IEquipable {
 public:
  static inline Ref<EquipableManager> Instance;

  Ref<GameplayUiPanel> gameplayUiPanel;
  /// The models, by saved index. A scanner's model or one of its ancestors carries an `IScanner`.
  std::vector<Ref<Object>> availableScanners;
  std::vector<Ref<Object>> availableWeapons;
  Ref<WeaponController> selectedWeapon;

  /// The equipment as a whole has neither a name nor a model.
  std::string Name() const override { return {}; }
  Ref<Object> EquipableObject() const override { return {}; }

  /// Shows that model alone; none when there is no such model.
  void EquipScanner(int num) override;
  void EquipWeapon(int num) override;
  Ref<Object> SelectedScanner() const override;
  Ref<Object> SelectedWeapon() const override;

  ActiveObject activeObject() const override { return toolInHand; }
  /// Takes effect with `UseEquipable`.
  void SetActiveObject(ActiveObject tool) override { toolInHand = tool; }
  void UseEquipable() override;
  /// Changes tool without moving the hands.
  void SwapActiveObject() override;
  /// Has the hands swap, if the weapon is up.
  void EnsureScannerActive() override;
  void UseScannerOnly();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void ReadSavedSelection();
  void ResolveScanner();

  int currentWeaponIndex = 0;
  int currentScannerIndex = 0;
  Ref<IScanner> selectedScanner;
  ActiveObject toolInHand = ActiveObject::None;
};

/// Lets a cut-scene or a button switch the equipment on.
class ManageEquipable : public Component {
 public:
  void ScannerOn();
};

}  // namespace game
