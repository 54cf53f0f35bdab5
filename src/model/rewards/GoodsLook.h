#pragma once

#include <string>

#include "model/state/GoodsInfo.h"

class Image;

/// How the tables say an item looks.
struct GoodsLook {
  /// All empty for an unknown item.
  static GoodsLook Of(GoodsType type, const std::string& id);

  std::string name;
  /// The picture's full name.
  std::string icon;
  int quality = 0;
};

/// Puts the frame of a quality, 1 to 6, on an image.
void ShowQualityFrame(int quality, Image* frame);
