#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// Keeps on the graphics card the pictures that are being drawn. Small ones, whichever sheet or font they come from,
/// share one texture, so they never break a batch. A picture drawn small is stored reduced: that filters as well as
/// mipmaps for the price of one bilinear read.
class PictureCache {
 public:
  using Placement = Sprite::Placement;

  PictureCache();

  /// Makes room, if the last frame ran short of it, by forgetting everything. Placements last until the next call.
  void BeginFrame();
  /// Where to read a picture that is drawn at `scale` screen pixels to one of its own. Once the frame's allowance is
  /// spent, a picture that has another size on the graphics card is read from that one until a later frame.
  const Placement& Place(const Sprite& sprite, float scale);
  /// The texture behind a surface.
  Texture& Surface(const SpritePtr& surface);
  /// Puts on the graphics card the pictures placed since the last call. Comes before each draw call: a picture
  /// written into a texture that earlier draw calls of the frame read makes the driver finish those first, so the
  /// frame's new pictures are written together rather than one by one between its draws.
  void WritePending();

 private:
  /// A stretch of the shared texture's skyline: from `x`, for `width` pixels, everything below `y` is taken. The
  /// stretches lie side by side across the whole width.
  struct Stretch {
    int x = 0;
    int y = 0;
    int width = 0;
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

  Placement Upload(const Sprite& sprite, int level);
  const Placement* PlacedNear(const Sprite& sprite, int level) const;
  Placement PlaceSurface(const Sprite& surface);
  std::optional<PixelArea> Reserve(int width, int height);
  void NoteCrowding();

  Texture mShared;
  std::vector<Stretch> mSkyline;
  std::vector<std::unique_ptr<Texture>> mSeparate;
  std::vector<SurfaceTexture> mSurfaces;
  std::vector<PendingWrite> mPending;
  uint32_t mGeneration;
  /// Each scene starts with an empty cache.
  std::string mScene;
  bool mIsCrowded = false;
  /// Frames drawn since the cache was last emptied.
  int mFramesFilled = 0;
};
