#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/SheetLibrary.h"

namespace bake {

/// A picture as its sheet describes it. Lengths are in drawing units, y down.
struct Picture {
  std::string name;
  std::string where;
  std::string svg;
  /// Empty: fit the drawing.
  std::optional<cairo_rectangle_t> viewBox;
  std::optional<std::array<double, 2>> pivot;
  /// Left, top, right, bottom.
  std::array<double, 4> slice{};
  double scale = 1;
  double resolution = 1;

  /// Everything that decides what the baked picture is like.
  std::string Recipe() const;
};

std::vector<Picture> ReadPictures(SheetLibrary& library, const fs::path& sheetFile);

/// Pixels with a cairo context to draw on them.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return cairo_image_surface_get_width(Surface()); }
  int Height() const { return cairo_image_surface_get_height(Surface()); }
  cairo_t* Context() const { return mContext.get(); }
  cairo_surface_t* Surface() const { return cairo_get_target(Context()); }
  void Paste(const Canvas& other, int x, int y);
  void SavePng(const fs::path& file) const;

 private:
  std::shared_ptr<cairo_t> mContext;
};

struct RenderedPicture {
  Canvas pixels;
  /// The part of the drawing that the pixels show.
  cairo_rectangle_t box;
};

RenderedPicture Render(const Picture& picture, double pixelsPerLayoutUnit);

}  // namespace bake
