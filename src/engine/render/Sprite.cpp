#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

#include "engine/core/FrameCost.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace {

/// One PNG file of baked pictures, decoded when the first of them is drawn.
class AtlasPage {
 public:
  explicit AtlasPage(std::filesystem::path file) : mFile(std::move(file)) {}

  Bitmap Cut(PixelArea area) {
    if (!mBitmap) {
      const FrameCost::Timed timed("page decode");
      mBitmap = Bitmap::LoadPng(mFile);
    }
    if (!mBitmap) throw std::runtime_error("cannot read the picture " + mFile.string());
    return mBitmap->Cropped(area);
  }

  void Release() { mBitmap.reset(); }

 private:
  std::filesystem::path mFile;
  std::optional<Bitmap> mBitmap;
};

/// The pictures that the "atlas.txt" files of the resource roots list (see docs/art.md).
class AtlasIndex {
 public:
  static inline Singleton<AtlasIndex> Instance;

  SpritePtr Find(std::string_view name) {
    if (mRoots != Resources::Roots()) Load();
    const auto found = mSprites.find(name);
    return found == mSprites.end() ? nullptr : found->second;
  }

  /// Decoded pages are kept for one scene, as the next one shows other pictures.
  Bitmap Cut(AtlasPage& page, PixelArea area) {
    if (mScene != Scenes::ActiveName()) {
      for (const auto& [file, decoded] : mPages) decoded->Release();
      mScene = Scenes::ActiveName();
    }
    return page.Cut(area);
  }

 private:
  enum Column { kName, kPage, kX, kY, kWidth, kHeight, kSizeX, kSizeY, kPivotX, kPivotY, kLeft, kBottom, kRight, kTop };

  void Load() {
    mSprites.clear();
    mPages.clear();
    for (const std::filesystem::path& root : Resources::Roots()) {
      std::ifstream index(root / "atlas.txt");
      for (std::string line; std::getline(index, line);) Add(root, line);
    }
    mRoots = Resources::Roots();
  }

  void Add(const std::filesystem::path& root, std::string_view line) {
    const std::vector<std::string_view> cells = Parse::Split(line, "\t");
    if (cells.size() != kTop + 1) throw std::runtime_error(fmt::format("atlas.txt has a damaged line: {}", line));
    const auto whole = [&](Column column) { return Parse::Int(cells[column]); };
    const auto number = [&](Column column) { return Parse::Float(cells[column]); };

    const std::filesystem::path file = root / cells[kPage];
    std::shared_ptr<AtlasPage>& page = mPages[file.string()];
    if (!page) page = std::make_shared<AtlasPage>(file);
    const PixelArea area{whole(kX), whole(kY), whole(kWidth), whole(kHeight)};

    auto sprite = std::make_shared<Sprite>();
    sprite->name = cells[kName];
    sprite->size = {number(kSizeX), number(kSizeY)};
    sprite->resolution = area.width / sprite->size.x;
    sprite->pivot = {number(kPivotX), number(kPivotY)};
    sprite->slices = {number(kLeft), number(kBottom), number(kRight), number(kTop)};
    sprite->pixels = [page, area] { return Instance->Cut(*page, area); };
    mSprites.emplace(sprite->name, sprite);
  }

  std::vector<std::filesystem::path> mRoots;
  std::string mScene;
  std::map<std::string, std::shared_ptr<AtlasPage>> mPages;
  std::map<std::string, SpritePtr, std::less<>> mSprites;
};

}  // namespace

SpritePtr Sprites::Find(std::string_view name) { return AtlasIndex::Instance->Find(name); }

SpritePtr Sprites::FromBitmap(Bitmap bitmap, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = {bitmap.Width(), bitmap.Height()};
  sprite->pivot = pivot;
  sprite->pixels = [bitmap = std::move(bitmap)] { return bitmap; };
  return sprite;
}

SpritePtr Sprites::LoadPng(const std::filesystem::path& file) {
  constexpr int kLargestSide = 2048;
  constexpr uintmax_t kLargestFile = uintmax_t{kLargestSide} * kLargestSide * sizeof(Pixel);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kLargestFile) return nullptr;
  std::string bytes(size, '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, kLargestSide);
  return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

SpritePtr Sprites::MakeSurface(int width, int height) {
  auto surface = std::make_shared<Sprite>();
  surface->size = {width, height};
  return surface;
}

const Sprite& Sprites::White() {
  static const SpritePtr white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
  return *white;
}

SpritePtr ValueTraits<SpritePtr>::Parse(std::string_view text) {
  SpritePtr sprite = Sprites::Find(text);
  if (!sprite && !text.empty()) throw std::runtime_error(fmt::format("there is no picture \"{}\"", text));
  return sprite;
}

Insets ValueTraits<Insets>::Parse(std::string_view text) {
  const std::vector<float> values = Parse::Floats(text);
  const size_t count = values.size();
  if (count != 1 && count != 2 && count != 4) {
    throw std::runtime_error(fmt::format("\"{}\" is not one, two or four numbers", text));
  }
  return {values[0], values[1 % count], values[2 % count], values[3 % count]};
}
