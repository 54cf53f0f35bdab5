#include "engine/render/PictureCache.h"

#include <algorithm>
#include <bit>

#include "engine/scene/Scenes.h"

namespace {

/// Not a power of two, whose rows would compete for the same lines of the processor's cache.
constexpr int kSharedSide = 2800;
constexpr int kLargestSharedSide = 1200;
constexpr int kLargestSharedArea = 600 * 600;
constexpr size_t kMostSeparateTextures = 48;
constexpr int kShelfStep = 8;
/// Bilinear filtering stays smooth down to about half size; below that the next smaller copy takes over.
constexpr float kSmallestScale = 0.45f;

/// Sprites outlive a cache, so no two fillings of any cache share a number.
uint32_t NextGeneration() {
  static uint32_t last = 0;
  return ++last;
}

int DivideUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

PictureCache::PictureCache() : mShared(kSharedSide, kSharedSide), mGeneration(NextGeneration()) {}

void PictureCache::BeginFrame() {
  std::erase_if(mSurfaces, [](const SurfaceTexture& entry) { return entry.surface.expired(); });
  if (!mIsCrowded && mScene == Scenes::ActiveName()) return;
  mScene = Scenes::ActiveName();
  mShelves.clear();
  mSeparate.clear();
  mGeneration = NextGeneration();
  mIsCrowded = false;
}

const PictureCache::Placement& PictureCache::Place(const Sprite& sprite, float scale) {
  int level = 0;
  scale /= sprite.resolution;
  for (; scale < kSmallestScale && level + 1 < Sprite::kLevels; scale *= 2) ++level;
  Placement& placement = sprite.mPlacements[level];
  if (sprite.IsSurface()) {
    placement = PlaceSurface(sprite);
  } else if (placement.generation != mGeneration) {
    placement = Upload(sprite, level);
  }
  return placement;
}

Texture& PictureCache::Surface(const SpritePtr& surface) {
  for (const SurfaceTexture& entry : mSurfaces) {
    if (entry.surface.lock() == surface) return *entry.texture;
  }
  const Bitmap clear(static_cast<int>(surface->size.x), static_cast<int>(surface->size.y));
  return *mSurfaces.emplace_back(surface, std::make_unique<Texture>(clear)).texture;
}

/// A surface that no camera has drawn into has no texture yet, and shows nothing.
PictureCache::Placement PictureCache::PlaceSurface(const Sprite& surface) {
  for (const SurfaceTexture& entry : mSurfaces) {
    if (entry.surface.lock().get() == &surface) return {.texture = entry.texture.get()};
  }
  static const SpritePtr clear = Sprites::FromBitmap(Bitmap(1, 1));
  return Place(*clear, 1);
}

PictureCache::Placement PictureCache::Upload(const Sprite& sprite, int level) {
  // A border of repeated edge pixels keeps the filter from reading the neighbours.
  const int divisor = 1 << level;
  const Bitmap full = sprite.pixels();
  const int width = DivideUp(full.Width(), divisor) + 2;
  const int height = DivideUp(full.Height(), divisor) + 2;
  Bitmap bordered = full.Cropped({-divisor, -divisor, width * divisor, height * divisor});
  if (divisor > 1) bordered = bordered.Reduced(divisor);

  Texture* texture = &mShared;
  std::optional<PixelArea> area = Reserve(width, height);
  if (!area) {
    texture = mSeparate.emplace_back(std::make_unique<Texture>(width, height)).get();
    area.emplace();
    mIsCrowded |= mSeparate.size() > kMostSeparateTextures;
  }
  texture->Write(area->x, area->y, bordered);

  // Bitmaps start with their top row, while v counts from the bottom.
  const Vec2 size = Vec2(full.Width(), full.Height()) / static_cast<float>(divisor);
  const Vec2 textureSize(texture->Width(), texture->Height());
  const Vec2 bottomLeft = Vec2(area->x + 1, area->y + 1) + Vec2(0, size.y);
  return {mGeneration, texture, bottomLeft / textureSize, Vec2(size.x, -size.y) / textureSize};
}

std::optional<PixelArea> PictureCache::Reserve(int width, int height) {
  if (std::max(width, height) > kLargestSharedSide || width * height > kLargestSharedArea) return std::nullopt;

  const int step = std::max(kShelfStep, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  const int shelfHeight = DivideUp(height, step) * step;
  auto shelf = std::ranges::find_if(mShelves, [&](const Shelf& candidate) {
    return candidate.height == shelfHeight && candidate.used + width <= kSharedSide;
  });
  if (shelf == mShelves.end()) {
    const int y = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
    if (y + shelfHeight > kSharedSide) {
      mIsCrowded = true;
      return std::nullopt;
    }
    shelf = mShelves.insert(mShelves.end(), {y, shelfHeight});
  }
  shelf->used += width;
  return PixelArea{shelf->used - width, shelf->y, width, height};
}
