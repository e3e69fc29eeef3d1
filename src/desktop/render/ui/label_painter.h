#pragma once

#include "desktop/render/ui/art.h"
#include "desktop/render/ui/batch.h"
#include "engine/ui/label.h"

namespace desktop {

/// Lays labels out and turns them into triangles of the batch, in its present pose. Areas are in pixels.
class LabelPainter {
 public:
  /// Pixels to a layout unit.
  float density = 1;

  LabelPainter(UiArt& art, UiBatch& batch) : art(art), batch(batch) {}

  void Paint(const engine::Label& label, const engine::Area& area, float alpha);

 private:
  struct Line {
    int first = 0;
    int end = 0;
    float width = 0;  ///< In font sizes.
  };

  /// Settles `lines` and `pixelSize`.
  void LayOut(const engine::Label& label, engine::Vec2 room);
  void BreakLines(float longest);
  Line NextLine(int first, float longest);
  float AdvanceAt(int index);
  /// From the top of the first line's capitals to the last baseline, in pixels.
  float BlockHeight() const;
  void PaintLetters(const engine::Label& label, const engine::Area& area, int stroke, float drop);

  UiArt& art;
  UiBatch& batch;
  std::u32string characters;
  std::vector<Line> lines;
  int pixelSize = 0;
  float tracking = 0;
};

}  // namespace desktop
