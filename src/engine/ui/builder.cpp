/*
 * Assembles UI objects from small steps that build on each other: a blocker is a panel, a panel is
 * an image, and images and labels sit on a rectangle from AddRect. The references returned are to
 * components that live on the new child object.
 */
#include "engine/ui/builder.h"

namespace engine {

Canvas& AddCanvas(Object& parent, std::string name, int sortOrder) {
  Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
  canvas.sortOrder = sortOrder;
  return canvas;
}

Object& AddRect(Object& parent, std::string name, const Place& place) {
  Object& object = parent.AddChild(std::move(name), {place.offset, 0});
  Rect& rect = object.Add<Rect>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.size = place.size;
  // Comes after the anchors, which it reads, and puts the origin in place without waiting for the
  // next LayOutUi.
  rect.Anchor();
  return object;
}

Image& AddImage(Object& parent, std::string name, const Place& place, std::string sprite, Color color) {
  Image& image = AddRect(parent, std::move(name), place).Add<Image>();
  image.sprite = {std::move(sprite)};
  image.color = color;
  return image;
}

Image& AddPanel(Object& parent, std::string name, const Place& place, Color color, float radius) {
  Image& panel = AddImage(parent, std::move(name), place, radius > 0 ? "disc" : "", color);
  panel.corner = radius;
  return panel;
}

Image& AddBlocker(Object& parent, std::string name, Color color) {
  // Covers the siblings added before it; those added later lie above it and are hit first.
  Image& blocker = AddPanel(parent, std::move(name), Stretched(), color);
  blocker.raycastTarget = true;
  return blocker;
}

Label& AddLabel(Object& parent, std::string name, const Place& place, std::string text, float fontSize,
                Color color) {
  Label& label = AddRect(parent, std::move(name), place).Add<Label>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

Button& MakeButton(Graphic& face) {
  // Hit tests pass over a graphic without this flag, so the button would never hear of a touch.
  face.raycastTarget = true;
  return face.Host().Add<Button>();
}

}  // namespace engine
