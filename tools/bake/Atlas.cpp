/*
 * Packs rendered pictures into page images, either for the game's atlas or for a contact sheet.
 * BakeSheet forms a recipe from the format version, the sheet name and the pictures, and obtains
 * from the cache a folder with numbered pages and an index; RenderPages fills such a folder. The
 * pages are then put into the output until a number is missing, and the index text goes back to
 * the caller. SaveContactSheet uses the same packer with one endless page and bypasses the cache.
 */
#include "tools/bake/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

/// Change this whenever the same pictures would bake differently, so that cached pages are not reused.
constexpr const char* kFormatVersion = "atlas 3";
constexpr const char* kIndexFile = "index";
/// Pages are decoded whole when one of their pictures is first shown, so they are kept small.
constexpr int kPageSide = 384;

constexpr int kContactSheetWidth = 1600;
constexpr int kContactGap = 12;
constexpr int kCaptionSize = 15;
constexpr int kCaptionHeight = 22;

struct Size {
  int width = 0;
  int height = 0;
};

struct Place {
  size_t page = 0;
  int x = 0;
  int y = 0;
};

/// Fills pages row by row. Something too large for a page gets one that is as large as it needs.
class ShelfPacker {
 public:
  explicit ShelfPacker(Size limit) : mLimit(limit) {}

  // Starts a new row when the width runs out, and a new page when that row would not fit below.
  // With a limit of 384, a 200x100 and a 200x90 picture land at (0, 0) and (0, 100), since 400 is
  // too wide. The test for y > 0 keeps something too tall from leaving an empty page behind.
  Place Add(Size size) {
    if (mNext.x + size.width > mLimit.width) mNext = {mNext.page, 0, mPages.back().height};
    if (mNext.y > 0 && mNext.y + size.height > mLimit.height) {
      mNext = {mPages.size(), 0, 0};
      mPages.emplace_back();
    }
    const Place place = mNext;
    mNext.x += size.width;
    mPages.back().width = std::max(mPages.back().width, mNext.x);
    mPages.back().height = std::max(mPages.back().height, place.y + size.height);
    return place;
  }

  const std::vector<Size>& Pages() const { return mPages; }

 private:
  Size mLimit;
  Place mNext;
  // One blank page stands ready, so back() and Pages()[0] are valid before the first Add.
  std::vector<Size> mPages{1};
};

std::string PageName(const std::string& sheetName, size_t page) { return fmt::format("{}-{}.png", sheetName, page); }

// The pivot goes out as a share of the box, with y counted upwards from the bottom: in a box 40
// high that starts at 0, a pivot at y = 10 gives 0.75. Without a pivot it is the middle. The slice
// is read as left, top, right, bottom but written as left, bottom, right, top.
std::string IndexLine(const Picture& picture, const RenderedPicture& rendered, const std::string& page, Place place) {
  const cairo_rectangle_t& box = rendered.box;
  const double pivotX = picture.pivot ? ((*picture.pivot)[0] - box.x) / box.width : 0.5;
  const double pivotY = picture.pivot ? 1 - ((*picture.pivot)[1] - box.y) / box.height : 0.5;
  const auto [left, top, right, bottom] = picture.slice;
  std::string line = fmt::format("{}\t{}\t{}\t{}\t{}\t{}", picture.name, page, place.x, place.y,
                                 rendered.pixels.Width(), rendered.pixels.Height());
  const double scale = picture.scale;
  for (const double number : {box.width * scale, box.height * scale, pivotX, pivotY, left * scale, bottom * scale,
                              right * scale, top * scale}) {
    line += fmt::format("\t{:g}", number);
  }
  return line + '\n';
}

void RenderPages(const std::string& sheetName, const std::vector<Picture>& pictures, const fs::path& folder) {
  std::vector<RenderedPicture> rendered;
  for (const Picture& picture : pictures) rendered.push_back(Render(picture, picture.resolution));

  std::vector<size_t> tallestFirst(pictures.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  // Rows of similar height waste little room, and a stable sort keeps equal heights in source
  // order, so the layout repeats exactly.
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return rendered[i].pixels.Height(); });
  ShelfPacker packer({kPageSide, kPageSide});
  std::vector<Place> places(pictures.size());
  for (const size_t i : tallestFirst) places[i] = packer.Add({rendered[i].pixels.Width(), rendered[i].pixels.Height()});

  std::vector<Canvas> pages;
  for (const Size size : packer.Pages()) pages.emplace_back(size.width, size.height);
  std::string index;
  for (size_t i = 0; i < pictures.size(); ++i) {
    pages[places[i].page].Paste(rendered[i].pixels, places[i].x, places[i].y);
    index += IndexLine(pictures[i], rendered[i], PageName(sheetName, places[i].page), places[i]);
  }
  for (size_t page = 0; page < pages.size(); ++page) pages[page].SavePng(folder / std::to_string(page));
  WriteFile(folder / kIndexFile, index);
}

/// One picture on a tile that shows its extent, with its name below.
Canvas ContactCell(const Picture& picture, double zoom) {
  const Canvas pixels = Render(picture, picture.resolution * zoom).pixels;
  const std::string caption = fs::path(picture.name).filename();
  // Allows 9 pixels for each byte, so a name of 10 bytes reserves 90.
  const int captionWidth = static_cast<int>(caption.size()) * kCaptionSize * 3 / 5;
  Canvas cell(std::max(pixels.Width(), captionWidth) + kContactGap, pixels.Height() + kCaptionHeight + kContactGap);
  cairo_t* context = cell.Context();
  cairo_set_source_rgb(context, 0.72, 0.68, 0.58);
  cairo_rectangle(context, kContactGap, kContactGap, pixels.Width(), pixels.Height());
  cairo_fill(context);
  cell.Paste(pixels, kContactGap, kContactGap);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_select_font_face(context, "LXGW WenKai", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(context, kCaptionSize);
  cairo_move_to(context, kContactGap, kContactGap + pixels.Height() + kCaptionSize);
  cairo_show_text(context, caption.c_str());
  return cell;
}

}  // namespace

std::string BakeSheet(const std::string& sheetName, const std::vector<Picture>& pictures, const Cache& cache,
                      Output& output) {
  if (pictures.empty()) return "";
  // The index lines contain page names, so the sheet name has to be part of the recipe.
  std::string recipe = kFormatVersion + sheetName;
  for (const Picture& picture : pictures) recipe += picture.Recipe();
  const fs::path baked =
      cache.Obtain(recipe, [&](const fs::path& folder) { RenderPages(sheetName, pictures, folder); });
  for (size_t page = 0; fs::exists(baked / std::to_string(page)); ++page) {
    output.Put(PageName(sheetName, page), ReadFile(baked / std::to_string(page)));
  }
  return ReadFile(baked / kIndexFile);
}

void SaveContactSheet(const std::vector<Picture>& pictures, double zoom, const fs::path& file) {
  if (pictures.empty()) throw std::runtime_error("there is no picture to show");
  // The height limit is out of reach, so everything lands on page 0.
  ShelfPacker packer({kContactSheetWidth, std::numeric_limits<int>::max()});
  std::vector<std::pair<Canvas, Place>> cells;
  for (const Picture& picture : pictures) {
    const Canvas cell = ContactCell(picture, zoom);
    cells.emplace_back(cell, packer.Add({cell.Width(), cell.Height()}));
  }
  // Cells carry a gap on their left and top only, so the one at the right edge is added here.
  Canvas sheet(packer.Pages()[0].width + kContactGap, packer.Pages()[0].height);
  cairo_set_source_rgb(sheet.Context(), 0.3, 0.3, 0.33);
  cairo_paint(sheet.Context());
  for (const auto& [cell, place] : cells) sheet.Paste(cell, place.x, place.y);
  sheet.SavePng(file);
}

}  // namespace bake
