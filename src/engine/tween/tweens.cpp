/*
 * Builds tweens for plain values, colours, fades, fills and label counters, and replays a prepared
 * tween on demand. Each maker boils its job down to a getter and a setter and hands them to
 * StartBlend together with the owner and the subject. The handle that comes back is the one on
 * which callers chain their settings.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/motion.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

using detail::StartBlend;

/// A tween of the field that `field(component)` returns.
template <class Subject, class T, class Field>
Tween BlendField(Ref<Entity> owner, Ref<Subject> subject, T to, float duration, Field field) {
  // Both lambdas go through the same `field`, so the start value is read from the very member that
  // is written later.
  return StartBlend(
      owner, subject, to, duration, [subject, field] { return field(*subject); },
      [subject, field](T value) { field(*subject) = value; });
}

void WriteWithCommas(std::string& text, long long number) {
  text.clear();
  fmt::format_to(std::back_inserter(text), "{}", number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion never shifts the places still to come. The sign is no
  // digit: "-1234" becomes "-1,234", but "-123" has its place at 1, which is not above 1, and gets
  // no comma.
  for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
    text.insert(place, 1, ',');
}

}  // namespace

TweenMaker Component::Tweens() { return TweenMaker(this); }

Sequence TweenMaker::NewSequence() const {
  return Sequence(detail::StartTrack(std::make_unique<detail::SequenceTrack>(owner)));
}

Tween TweenMaker::Value(std::function<float()> get, std::function<void(float)> set, float to,
                        float duration) const {
  // No component is involved here, so the owner is passed as the subject too.
  return StartBlend(owner, owner, to, duration, std::move(get), std::move(set));
}

Tween TweenMaker::Value(float from, float to, float duration, std::function<void(float)> set) const {
  return Value([from] { return from; }, std::move(set), to, duration);
}

Tween TweenMaker::ColorValue(std::function<Color()> get, std::function<void(Color)> set, Color to,
                             float duration) const {
  return StartBlend(owner, owner, to, duration, std::move(get), std::move(set));
}

Tween TweenMaker::Tint(Ref<Graphic> graphic, Color to, float duration) const {
  return BlendField(owner, graphic, to, duration, [](Graphic& g) -> Color& { return g.color; });
}

Tween TweenMaker::Fade(Ref<Graphic> graphic, float toAlpha, float duration) const {
  // Writes alpha alone and leaves the other channels to others, whereas Tint writes the whole
  // colour, alpha included.
  return BlendField(owner, graphic, toAlpha, duration, [](Graphic& g) -> float& { return g.color.a; });
}

Tween TweenMaker::Fade(Ref<CanvasGroup> group, float toAlpha, float duration) const {
  return BlendField(owner, group, toAlpha, duration, [](CanvasGroup& g) -> float& { return g.alpha; });
}

Tween TweenMaker::FillAmount(Ref<Image> image, float to, float duration) const {
  return BlendField(owner, image, to, duration, [](Image& i) -> float& { return i.fillAmount; });
}

Tween TweenMaker::Counter(Ref<Label> label, int from, int to, float duration) const {
  // Blends in double, since a float holds every whole number only up to 16,777,216.
  return StartBlend<double>(
      owner, label, to, duration, [from] { return static_cast<double>(from); },
      [label](double value) { WriteWithCommas(label->text, std::llround(value)); });
}

void TweenAnimation::Play() {
  if (tween.IsActive()) {
    tween.Restart();
  } else {
    // KeepAlive leaves the handle active after completion, so the next Play restarts this tween
    // instead of calling `make` again. `make` must be set by then, as calling an empty
    // std::function throws.
    tween = make(Tweens()).KeepAlive();
  }
}

void TweenAnimation::OnEnable() {
  if (playOnEnable) Play();
}

// The paused tween is kept for the next Play to restart.
void TweenAnimation::OnDisable() { tween.Paused(); }

}  // namespace engine
