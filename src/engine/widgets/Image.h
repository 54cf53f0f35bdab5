#pragma once

#include "engine/render/Visual.h"

/// The edge from which a filled image grows, or the way it turns from the top.
DESCRIBED_ENUM(FillMethod, left, right, bottom, top, clockwise, counterclockwise);

/// A picture stretched over its node, sliced if the picture has slices; without a picture, a box of plain `color`.
/// A node that is created without a size takes the picture's.
class Image : public Drawable {
 public:
  Image() { hit = true; }
  static void Describe(Schema<Image>& s);
  void OnCreate() override;
  void Draw(Painter& painter) override;

  const SpritePtr& ShownPicture() const { return overridePicture ? overridePicture : picture; }
  /// Gives the node the size of the picture that is shown.
  void SetNativeSize();

  SpritePtr picture;
  /// While set, it is shown in place of `picture`.
  SpritePtr overridePicture;
  /// How much is shown, from 0 to 1.
  float fillAmount = 1;
  FillMethod fill = FillMethod::left;
  /// Fits the picture into the middle of the node without distorting it.
  bool keepAspect = false;
  /// Scales the borders of a sliced picture.
  float sliceScale = 1;

 private:
  Rect Area(const Sprite& shown) const;
};
