#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// Gathers triangles, in pixels of the target, and sends them to GL in as few calls as it can.
class Batch {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;  ///< An alpha of 0 adds the colour instead of blending it.
  };

  /// What the effect shader needs for a vertex besides.
  struct Effects {
    static constexpr float kNoShine = 1;

    Pixel flash;  ///< A straight colour, and in alpha its share.
    Pixel glow;   ///< The same for the ink lines.
    float grey = 0;
    float negative = 0;
    float shineDistance = kNoShine;
  };

  /// The mask shader's uniforms; see Shader.cpp.
  struct Mask {
    const Texture* texture = nullptr;
    std::array<float, 6> rows{};
    std::array<float, 4> area{};
    std::array<float, 4> borders{};
    std::array<float, 4> slices{};
    bool inverse = false;

    bool operator==(const Mask&) const = default;
  };

  /// Starts on a `viewport` (counted from the bottom left) of the bound framebuffer and clears it.
  void Begin(PixelArea viewport, Color background);
  void Flush();
  Vec2 Size() const { return {mViewport.width, mViewport.height}; }
  void SetClip(const std::optional<Rect>& clip);
  void SetMask(const Mask& mask);

  /// Comes before each shape, which covers about `pixels`, and returns the index that its first vertex will have.
  uint32_t Prepare(const Texture* texture, bool withEffects, float pixels) {
    if (texture != mTexture || withEffects || mWithEffects) Switch(texture, withEffects, pixels);
    return static_cast<uint32_t>(mVertices.size());
  }
  void AddVertex(const Vertex& vertex) { mVertices.push_back(vertex); }
  /// For the vertex added last.
  void AddEffects(const Effects& effects);
  void AddIndex(uint32_t index) { mIndices.push_back(index); }

  int drawCalls = 0;
  /// Runs before each draw call, with the batch's triangles still unsent.
  std::function<void()> beforeDraw;

 private:
  void Switch(const Texture* texture, bool withEffects, float pixels);
  void UseShader();
  void BindVertices();
  void ApplyClip() const;

  std::vector<Vertex> mVertices;
  std::vector<Effects> mEffects;
  std::vector<uint32_t> mIndices;
  std::optional<Shader> mShaders[2][2];

  PixelArea mViewport;
  std::optional<Rect> mClip;
  Mask mMask;
  const Texture* mTexture = nullptr;
  bool mWithEffects = false;
  /// Covered by plain shapes since the last one with effects.
  float mPlainPixels = 0;
};
