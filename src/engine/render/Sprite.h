#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Parse.h"
#include "engine/render/Bitmap.h"

class Sprite;
class Texture;
using SpritePtr = std::shared_ptr<const Sprite>;

/// Pixels of a picture that make one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const Insets&) const = default;
};

/// A picture: baked art, a loaded file, a glyph, or a surface that a camera draws into. Its measures are known at once;
/// its pixels are fetched only when it is first drawn.
class Sprite {
 public:
  std::string name;
  Vec2 size{0, 0};                 ///< In canvas units.
  float resolution = 1;            ///< Stored pixels to a unit.
  Vec2 pivot{0.5f, 0.5f};          ///< 0 to 1 from the bottom left.
  Insets slices;                   ///< Borders that keep their size when the picture is stretched.
  std::function<Bitmap()> pixels;  ///< Empty for a surface.

  /// In pixels, from the pivot.
  Rect Bounds() const { return {-size * pivot, size * (1.f - pivot)}; }
  bool IsSliced() const { return slices != Insets{}; }
  bool IsSurface() const { return !pixels; }

 private:
  friend class PictureCache;

  /// Where one size of the picture lies on the graphics card: texture coordinate = origin + uv * extent.
  struct Placement {
    uint32_t generation = 0;
    /// The part of the shared texture that holds it; none for a texture of its own.
    int region = -1;
    const Texture* texture = nullptr;
    Vec2 origin{0, 0};
    Vec2 extent{1, 1};
  };
  static constexpr int kLevels = 4;
  mutable std::array<Placement, kLevels> mPlacements;
};

namespace Sprites {

/// The baked picture of that name, such as "Common/Prop/gold"; null when there is none.
SpritePtr Find(std::string_view name);
/// Has the pages of these baked pictures decoded on other threads, so that drawing them first finds their pixels
/// ready, or at least under way. Like pages decoded when drawn, they are kept for the active scene.
void DecodeAhead(const std::vector<SpritePtr>& pictures);
/// Lets go of the decoded pages that no picture has been cut from for a while.
void ForgetIdlePages();

/// While it lives, notes the baked pictures that are looked up by name, such as those that a layout names.
class Noting {
 public:
  Noting();
  Noting(const Noting&) = delete;
  ~Noting();
  /// Each once.
  std::vector<SpritePtr> Noted() const;

 private:
  std::vector<SpritePtr> mNoted;
};

SpritePtr FromBitmap(Bitmap bitmap, Vec2 pivot = {0.5f, 0.5f});
/// The whole of a PNG file that anybody may have edited; null when it cannot be read or is unreasonably large.
SpritePtr LoadPng(const std::filesystem::path& file);
/// A transparent surface: make it a Camera's `target` and show it like any picture.
SpritePtr MakeSurface(int width, int height);
/// Plain white, for geometry without a picture.
const Sprite& White();

}  // namespace Sprites

/// A picture's name; an unknown one is an error.
template <>
struct ValueTraits<SpritePtr> {
  static SpritePtr Parse(std::string_view text);
};

/// "left bottom right top", "x y", or one number for all.
template <>
struct ValueTraits<Insets> {
  static Insets Parse(std::string_view text);
};
