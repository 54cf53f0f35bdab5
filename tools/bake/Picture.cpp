/*
 * Turns the pictures of a sheet into pixels. ReadPictures gathers the drawing and the attributes
 * of each into a Picture, which Render then draws with librsvg on a cairo canvas. A picture
 * without a viewBox is drawn twice: first in a loose box at its own resolution, to measure which
 * pixels are touched, then in the box fitted to them at the size asked for.
 */
#include "tools/bake/Picture.h"

#include <fmt/ranges.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/bake/Drawing.h"

namespace bake {
namespace {

// In pixels. It holds for the measuring pass of a fitted picture as well as for the final one.
constexpr int kLargestSide = 4096;
/// Room around a fitted drawing for its smoothed edge.
constexpr double kFitMargin = 2;

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(void*)>;

// An empty result means that the attribute is absent or "fit", and the caller keeps its default.
// Otherwise the amount of numbers is one of `counts`, so callers can index without checking.
std::vector<double> ParseNumbers(std::string text, const char* attribute, std::initializer_list<size_t> counts) {
  if (text.empty() || text == "fit") return {};
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  // Reading stops at the first thing that is not a number. Unless that is the end of the text, as
  // it is not in "1 2px", something was left unread.
  if (!stream.eof() || std::ranges::count(counts, numbers.size()) == 0) {
    throw std::runtime_error(
        fmt::format("{} takes {} number(s), not \"{}\"", attribute, fmt::join(counts, " or "), text));
  }
  return numbers;
}

Picture ReadPicture(SheetLibrary& library, const Shape& shape) {
  const auto numbers = [&](const char* attribute, std::initializer_list<size_t> counts) {
    return ParseNumbers(PictureAttribute(library, shape, attribute), attribute, counts);
  };
  Picture picture{.where = shape.Where(), .svg = ExpandDrawing(library, shape)};
  // Nothing is put between the two, so "folder" has to bring its own separator.
  picture.name = PictureAttribute(library, shape, "folder") + shape.node.attribute("id").value();
  if (const auto box = numbers("viewBox", {4}); !box.empty()) picture.viewBox = {box[0], box[1], box[2], box[3]};
  // The middle of a fitted box would move whenever the drawing changed, so the pivot defaults to
  // the origin of the drawing here. With a viewBox it stays unset, which means the centre.
  if (!picture.viewBox) picture.pivot = {0, 0};
  if (const auto pivot = numbers("pivot", {2}); !pivot.empty()) picture.pivot = {pivot[0], pivot[1]};
  if (const auto scale = numbers("scale", {1}); !scale.empty()) picture.scale = scale[0];
  if (const auto resolution = numbers("resolution", {1}); !resolution.empty()) picture.resolution = resolution[0];
  if (const auto slice = numbers("slice", {1, 2, 4}); !slice.empty()) {
    // The numbers are repeated around the sides: "8 4" gives 8 for left and right, 4 for top and
    // bottom, and a single number serves all four.
    for (size_t side = 0; side < picture.slice.size(); ++side) picture.slice[side] = slice[side % slice.size()];
  }
  return picture;
}

SvgHandle OpenSvg(const Picture& picture, const std::string& rootAttributes) {
  const std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", rootAttributes, picture.svg);
  g_autoptr(GError) error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!svg) throw SourceError(fmt::format("{}: {}", picture.where, error->message));
  // The handle owns the reference that librsvg returned and drops it with g_object_unref.
  return {svg, g_object_unref};
}

// Rounds outwards to whole units after adding the margin. Ink from 3.4 to 13.4 gives a box from 1
// to 16.
cairo_rectangle_t WithMargin(const RsvgRectangle& ink) {
  const double left = std::floor(ink.x - kFitMargin);
  const double top = std::floor(ink.y - kFitMargin);
  return {left, top, std::ceil(ink.x + ink.width + kFitMargin) - left,
          std::ceil(ink.y + ink.height + kFitMargin) - top};
}

/// A box that holds the drawing, with much to spare around turned shapes.
cairo_rectangle_t LooseBox(const Picture& picture) {
  constexpr RsvgRectangle kAnyViewport = {0, 0, 100, 100};
  RsvgRectangle ink{};
  RsvgRectangle logical{};
  rsvg_handle_get_geometry_for_layer(OpenSvg(picture, "").get(), nullptr, &kAnyViewport, &ink, &logical, nullptr);
  // If `ink` is still all zeros, the margin alone makes a box of 4 x 4 units, so there is
  // something to render.
  return WithMargin(ink);
}

Canvas RenderBox(const Picture& picture, const cairo_rectangle_t& box, double pixelsPerLayoutUnit) {
  // Rounded up to whole pixels: a box 10.2 units wide at 2 pixels per unit takes 21 pixels, not
  // 20.4.
  const double width = std::ceil(box.width * picture.scale * pixelsPerLayoutUnit);
  const double height = std::ceil(box.height * picture.scale * pixelsPerLayoutUnit);
  // Checked while the sizes are still floating point, since converting a huge one to int would be
  // undefined. A scale of zero or below ends here too.
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    throw SourceError(fmt::format("{}: a picture cannot be {} x {} pixels", picture.where, width, height));
  }

  const Canvas pixels(static_cast<int>(width), static_cast<int>(height));
  // The rounding can change the proportions slightly. With "none" the box is stretched to fill the
  // canvas exactly, where the default would keep the proportions and leave a strip at the edges.
  const SvgHandle svg = OpenSvg(
      picture, fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none")", box.x, box.y, box.width, box.height));
  const RsvgRectangle viewport = {0, 0, width, height};
  g_autoptr(GError) error = nullptr;
  if (!rsvg_handle_render_document(svg.get(), pixels.Context(), &viewport, &error)) {
    throw SourceError(fmt::format("{}: {}", picture.where, error->message));
  }
  return pixels;
}

/// The box around the pixels that are really drawn: transparent ones cost as much to fill on the screen as any others.
cairo_rectangle_t FitDrawing(const Picture& picture) {
  const cairo_rectangle_t loose = LooseBox(picture);
  const Canvas canvas = RenderBox(picture, loose, picture.resolution);
  cairo_surface_t* surface = canvas.Surface();
  // Cairo may hold back drawing, and requires this before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const unsigned char* rows = cairo_image_surface_get_data(surface);

  // These start inside out, so the first drawn pixel sets all four. `right` and `bottom` lie one
  // past the last drawn pixel.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and may include padding, so it is applied before the cast to pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(rows + y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < width; ++x) {
      // Colours are premultiplied by alpha in this format, so a fully transparent pixel is 0 as a
      // whole.
      if (row[x] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  // Nothing was drawn.
  if (left >= right) return loose;
  // Back from pixels to drawing units, measured on the rounded size: 50 units on 100 pixels make
  // 0.5 per pixel, so a left edge at pixel 20 lies 10 units into the loose box.
  const double unitX = loose.width / width;
  const double unitY = loose.height / height;
  return WithMargin({loose.x + left * unitX, loose.y + top * unitY, (right - left) * unitX, (bottom - top) * unitY});
}

}  // namespace

// A missing viewBox is written as four zeros. `where` is left out, so a picture that moves within
// its sheet keeps its recipe. A new field that affects the result must be added here.
std::string Picture::Recipe() const {
  const cairo_rectangle_t box = viewBox.value_or(cairo_rectangle_t{});
  return fmt::format("{} {} {} {} {} {} {} {} {} {}\n", name, box.x, box.y, box.width, box.height,
                     pivot ? fmt::format("{}", *pivot) : "centre", slice, scale, resolution, svg);
}

std::vector<Picture> ReadPictures(SheetLibrary& library, const fs::path& sheetFile) {
  const Sheet& sheet = library.Load(sheetFile);
  std::vector<Picture> pictures;
  for (const pugi::xml_node node : sheet.pictures) {
    const Shape shape{&sheet, node};
    try {
      pictures.push_back(ReadPicture(library, shape));
    } catch (const SourceError&) {
      // Passed on unchanged, so that the place is not put in front twice.
      throw;
    } catch (const std::exception& error) {
      throw SourceError(fmt::format("{}: {}", shape.Where(), error.what()));
    }
  }
  return pictures;
}

Canvas::Canvas(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  mContext.reset(cairo_create(surface), cairo_destroy);
  // The context holds its own reference to the surface, which therefore lives as long as the
  // context. Copies of a Canvas share both, and so the same pixels.
  cairo_surface_destroy(surface);
}

// Puts the top left corner of `other` at x, y and blends it over what is there; transparent parts
// leave the old pixels visible.
void Canvas::Paste(const Canvas& other, int x, int y) {
  cairo_set_source_surface(Context(), other.Surface(), x, y);
  cairo_paint(Context());
}

void Canvas::SavePng(const fs::path& file) const {
  if (cairo_surface_write_to_png(Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

// The fitted box depends on the picture alone, not on `pixelsPerLayoutUnit`, so it is the same at
// any output size.
RenderedPicture Render(const Picture& picture, double pixelsPerLayoutUnit) {
  const cairo_rectangle_t box = picture.viewBox ? *picture.viewBox : FitDrawing(picture);
  return {RenderBox(picture, box, pixelsPerLayoutUnit), box};
}

}  // namespace bake
