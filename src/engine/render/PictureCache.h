#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/FrameAllowance.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// Keeps on the graphics card the pictures that are being drawn. Small ones, whichever sheet or font they come from,
/// share one texture, so they never break a batch. A picture drawn small is stored reduced: that filters as well as
/// mipmaps for the price of one bilinear read.
///
/// The shared texture is cut into regions that are filled one after another. Once the last is full, the region drawn
/// from longest ago is emptied and filled afresh: it holds the oldest pictures, few of them still shown, so that only
/// those few are uploaded again.
class PictureCache {
 public:
  using Placement = Sprite::Placement;

  PictureCache();

  /// Makes room, if the last frame ran short of it, by forgetting a region. Placements last until the next call.
  void BeginFrame();
  /// Where to read a picture that is drawn at `scale` screen pixels to one of its own. Once the frame's allowance is
  /// spent, a picture that has another size on the graphics card is read from that one until a later frame.
  const Placement& Place(const Sprite& sprite, float scale) { return *Place(sprite, scale, [] { return false; }); }
  /// As above, or null for a picture that waits a frame unseen: once the frame's allowance is spent, one with no size
  /// on the graphics card yet waits if `mayWait()`, which is asked only then.
  template <class MayWait>
  const Placement* Place(const Sprite& sprite, float scale, const MayWait& mayWait) {
    const int level = LevelOf(sprite, scale);
    const Placement& placement = sprite.mPlacements[level];
    if (!sprite.IsSurface() && IsCurrent(placement)) return &placement;
    if (!sprite.IsSurface() && FrameAllowance::IsSpent()) {
      if (const Placement* standIn = PlacedNear(sprite, level)) return standIn;
      if (mayWait()) return nullptr;
    }
    return &PlaceAfresh(sprite, level);
  }
  /// The texture behind a surface.
  Texture& Surface(const SpritePtr& surface);
  /// Puts on the graphics card the pictures placed since the last call. Comes before each draw call: a picture
  /// written into a texture that earlier draw calls of the frame read makes the driver finish those first, so the
  /// frame's new pictures are written together rather than one by one between its draws.
  void WritePending();

 private:
  /// A stretch of a region's skyline: from `x`, for `width` pixels, everything below `y` is taken, in the region's
  /// own pixels. The stretches lie side by side across the region's whole width.
  struct Stretch {
    int x = 0;
    int y = 0;
    int width = 0;
  };

  /// A part of the shared texture, with the pictures uploaded since it was last emptied.
  struct Region {
    PixelArea area;
    std::vector<Stretch> skyline;
    uint32_t generation = 0;
    int64_t lastDrawn = 0;
    int64_t emptied = 0;
  };

  struct PendingWrite {
    Texture* texture = nullptr;
    int x = 0;
    int y = 0;
    Bitmap pixels;
  };

  struct SurfaceTexture {
    std::weak_ptr<const Sprite> surface;
    std::unique_ptr<Texture> texture;
  };

  static int LevelOf(const Sprite& sprite, float scale);
  const Placement& PlaceAfresh(const Sprite& sprite, int level);
  Placement Upload(const Sprite& sprite, int level);
  const Placement* PlacedNear(const Sprite& sprite, int level);
  /// Whether the placement still holds its picture; if so, notes that its region is drawn from.
  bool IsCurrent(const Placement& placement);
  Placement PlaceSurface(const Sprite& surface);
  void Empty(Region& region);
  /// Room in the region being filled, or in the next one while that is still empty.
  std::optional<PixelArea> Reserve(int width, int height);
  static std::optional<PixelArea> Reserve(Region& region, int width, int height);

  Texture mShared;
  std::vector<Region> mRegions;
  size_t mFilling = 0;
  std::vector<std::unique_ptr<Texture>> mSeparate;
  uint32_t mSeparateGeneration;
  std::vector<SurfaceTexture> mSurfaces;
  std::vector<PendingWrite> mPending;
  /// Each scene starts with an empty cache.
  std::string mScene;
  int64_t mFrame = 0;
  bool mNeedsRoom = false;
  bool mHasTooManySeparate = false;
};
