#pragma once

#include "game/prelude.h"

namespace game {

class IGameController {
 public:
  virtual int Score() const = 0;
  virtual void StartGame() = 0;
  virtual void AddScore(int amount) = 0;
  virtual void EndGame() = 0;

 protected:
  ~IGameController() = default;
};

/// Holds the score and the objects of the game scene that several components share.
class GameController : public Component, public IGameController {
 public:
  static inline Ref<GameController> Instance;

  Ref<Object> Arrow;             ///< The tutorial's, at the swap button.
  Ref<Object> EquipableManager;  ///< The equipment in play.
  Ref<Object> SwapButton;
  Ref<Object> Metabase;

  int Score() const override { return score; }
  void StartGame() override;
  void AddScore(int amount) override;
  void EndGame() override;

 private:
  void OnCreate() override;
  void ShowScore() const;

  int score = 0;
};

}  // namespace game
