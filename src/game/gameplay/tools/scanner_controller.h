#pragma once

#include "game/prelude.h"

namespace game {

class IScannerController {
 public:
  virtual void StartDraggingFromPoint(Vec3 worldPoint) = 0;
  virtual Vec3 GetMouseWorldPosition() const = 0;

 protected:
  ~IScannerController() = default;
};

class IScanner {
 public:
  virtual void Use() = 0;
  virtual void SetController(Ref<IScannerController> controller) = 0;
  /// It is the tool in hand.
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool active) = 0;
  /// Touches may move it.
  virtual bool canBeControlled() const = 0;
  virtual void SetCanBeControlled(bool allowed) = 0;

 protected:
  ~IScanner() = default;
};

/// The scanner in play: it comes to the finger and follows it, at a fixed depth before the camera. Its
/// object carries a `Collider`.
class ScannerController : public Component, public IScanner {
 public:
  static inline Ref<ScannerController> Instance;

  Ref<Camera> camera;  ///< The main camera, when not set.
  /// Added to the depth at which it stands on its first frame.
  float ZCoordOffset = 0.1f;

  void Use() override {}
  void SetController(Ref<IScannerController> /*controller*/) override {}
  bool IsActive() const override { return _isActive; }
  /// Putting it away ends the drag and the hum.
  void SetIsActive(bool active) override;
  bool canBeControlled() const override { return canbecontrolled; }
  void SetCanBeControlled(bool allowed) override { canbecontrolled = allowed; }
  /// Pressed since it was last taken in hand.
  bool hasBeenActivatedByTouch() const { return activatedByTouch; }

  /// From now on `worldPoint` of the scanner stays under the pointer.
  void StartDraggingFromPoint(Vec3 worldPoint);
  Vec3 GetMouseWorldPosition() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnPress();
  Tween MoveTo(Vec3 position, float duration);

  bool isDragging = false;
  Vec3 dragOffset;
  float zCoord = 0;
  Ref<Collider> objectCollider;
  bool activatedByTouch = false;
  Tween moveTween;
  bool _isActive = false;
  bool canbecontrolled = false;
};

}  // namespace game
