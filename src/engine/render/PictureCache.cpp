#include "engine/render/PictureCache.h"

#include <algorithm>

#include "engine/core/FrameCost.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace {

/// Not a power of two, whose rows would compete for the same lines of the processor's cache.
constexpr int kSharedSide = 2800;
constexpr int kRegionSide = kSharedSide / 2;
constexpr int kLargestSharedSide = 1200;
constexpr int kLargestSharedArea = 600 * 600;
constexpr size_t kMostSeparateTextures = 48;
/// Bilinear filtering stays smooth down to about half size; below that the next smaller copy takes over.
constexpr float kSmallestScale = 0.45f;

/// Sprites outlive a cache, so no two fillings of any cache share a number.
uint32_t NextGeneration() {
  static uint32_t last = 0;
  return ++last;
}

int DivideUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

PictureCache::PictureCache() : mShared(kSharedSide, kSharedSide), mSeparateGeneration(NextGeneration()) {
  for (int y = 0; y < kSharedSide; y += kRegionSide) {
    for (int x = 0; x < kSharedSide; x += kRegionSide) mRegions.push_back({.area = {x, y, kRegionSide, kRegionSide}});
  }
  for (Region& region : mRegions) Empty(region);
}

void PictureCache::BeginFrame() {
  WritePending();
  std::erase_if(mSurfaces, [](const SurfaceTexture& entry) { return entry.surface.expired(); });
  ++mFrame;
  Sprites::ForgetIdlePages();
  if (mScene != Scenes::ActiveName()) {
    mScene = Scenes::ActiveName();
    for (Region& region : mRegions) Empty(region);
    mFilling = 0;
    mSeparate.clear();
    mSeparateGeneration = NextGeneration();
  }
  if (std::exchange(mNeedsRoom, false)) {
    const auto oldest = std::ranges::min_element(mRegions, {}, &Region::lastDrawn);
    Log::Debug("the picture cache empties a region last drawn from {} frames ago", mFrame - oldest->lastDrawn);
    Empty(*oldest);
    mFilling = static_cast<size_t>(oldest - mRegions.begin());
  }
  if (std::exchange(mHasTooManySeparate, false)) {
    mSeparate.clear();
    mSeparateGeneration = NextGeneration();
  }
}

void PictureCache::Empty(Region& region) {
  region.skyline = {{0, 0, region.area.width}};
  region.generation = NextGeneration();
  region.emptied = mFrame;
}

bool PictureCache::IsCurrent(const Placement& placement) {
  if (placement.region < 0) return placement.generation == mSeparateGeneration;
  Region& region = mRegions[static_cast<size_t>(placement.region)];
  if (placement.generation != region.generation) return false;
  region.lastDrawn = mFrame;
  return true;
}

int PictureCache::LevelOf(const Sprite& sprite, float scale) {
  int level = 0;
  scale /= sprite.resolution;
  for (; scale < kSmallestScale && level + 1 < Sprite::kLevels; scale *= 2) ++level;
  return level;
}

const PictureCache::Placement& PictureCache::PlaceAfresh(const Sprite& sprite, int level) {
  Placement& placement = sprite.mPlacements[level];
  if (sprite.IsSurface()) {
    placement = PlaceSurface(sprite);
  } else {
    const FrameAllowance::Spending spending;
    placement = Upload(sprite, level);
  }
  return placement;
}

/// Another size of the picture that is on the graphics card already, the nearest larger one first: drawn smaller
/// than it is stored, a picture is only a little less smooth, while drawn larger it is blurred.
const PictureCache::Placement* PictureCache::PlacedNear(const Sprite& sprite, int level) {
  for (int larger = level - 1; larger >= 0; --larger) {
    if (IsCurrent(sprite.mPlacements[larger])) return &sprite.mPlacements[larger];
  }
  for (int smaller = level + 1; smaller < Sprite::kLevels; ++smaller) {
    if (IsCurrent(sprite.mPlacements[smaller])) return &sprite.mPlacements[smaller];
  }
  return nullptr;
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
  const FrameCost::Timed timed("upload");
  // A border of repeated edge pixels keeps the filter from reading the neighbours.
  const int divisor = 1 << level;
  const Bitmap full = sprite.pixels();
  const int width = DivideUp(full.Width(), divisor) + 2;
  const int height = DivideUp(full.Height(), divisor) + 2;
  Bitmap bordered = full.Cropped({-divisor, -divisor, width * divisor, height * divisor});
  if (divisor > 1) bordered = bordered.Reduced(divisor);

  Texture* texture = &mShared;
  std::optional<PixelArea> area = Reserve(width, height);
  const int region = area ? static_cast<int>(mFilling) : -1;
  const uint32_t generation = area ? mRegions[mFilling].generation : mSeparateGeneration;
  if (!area) {
    texture = mSeparate.emplace_back(std::make_unique<Texture>(width, height)).get();
    area.emplace();
    if (mSeparate.size() > kMostSeparateTextures) mHasTooManySeparate = true;
  }
  mPending.push_back({texture, area->x, area->y, std::move(bordered)});

  // Bitmaps start with their top row, while v counts from the bottom.
  const Vec2 size = Vec2(full.Width(), full.Height()) / static_cast<float>(divisor);
  const Vec2 textureSize(texture->Width(), texture->Height());
  const Vec2 bottomLeft = Vec2(area->x + 1, area->y + 1) + Vec2(0, size.y);
  return {generation, region, texture, bottomLeft / textureSize, Vec2(size.x, -size.y) / textureSize};
}

void PictureCache::WritePending() {
  for (const PendingWrite& write : mPending) write.texture->Write(write.x, write.y, write.pixels);
  mPending.clear();
}

std::optional<PixelArea> PictureCache::Reserve(int width, int height) {
  if (std::max(width, height) > kLargestSharedSide || width * height > kLargestSharedArea) return std::nullopt;
  if (auto area = Reserve(mRegions[mFilling], width, height)) return area;
  Region& next = mRegions[(mFilling + 1) % mRegions.size()];
  if (next.skyline.size() == 1 && next.skyline.front().y == 0) {
    mFilling = static_cast<size_t>(&next - mRegions.data());
    return Reserve(next, width, height);
  }
  // A picture that does not fit even into a region emptied for this frame would empty another every frame.
  if (mRegions[mFilling].emptied != mFrame) mNeedsRoom = true;
  return std::nullopt;
}

/// Puts the picture where its top ends lowest, on the left when that is a tie.
std::optional<PixelArea> PictureCache::Reserve(Region& region, int width, int height) {
  std::vector<Stretch>& skyline = region.skyline;
  const int side = region.area.width;
  std::optional<size_t> best;
  int bestY = side;
  for (size_t first = 0; first < skyline.size() && skyline[first].x + width <= side; ++first) {
    const int x = skyline[first].x;
    int y = 0;
    for (size_t next = first; next < skyline.size() && skyline[next].x < x + width; ++next) {
      y = std::max(y, skyline[next].y);
    }
    if (y + height <= region.area.height && (!best || y < bestY)) {
      best = first;
      bestY = y;
    }
  }
  if (!best) return std::nullopt;

  // The new stretch covers what lay under the picture, and cuts short the one that reached past it.
  const auto first = skyline.begin() + static_cast<std::ptrdiff_t>(*best);
  const int x = first->x;
  const int right = x + width;
  auto last = first;
  while (last != skyline.end() && last->x + last->width <= right) ++last;
  if (last != skyline.end() && last->x < right) {
    last->width -= right - last->x;
    last->x = right;
  }
  const auto placed = skyline.insert(skyline.erase(first, last), {x, bestY + height, width});
  if (placed != skyline.begin() && std::prev(placed)->y == placed->y) {
    std::prev(placed)->width += placed->width;
    skyline.erase(placed);
  }
  return PixelArea{region.area.x + x, region.area.y + bestY, width, height};
}
