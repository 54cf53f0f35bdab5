#pragma once

#include "engine/render/Bitmap.h"

/// A picture on the graphics card, filtered linearly. It must not outlive the GL context.
class Texture {
 public:
  /// A texture whose content is undefined until it is written or drawn into.
  Texture(int width, int height);
  explicit Texture(const Bitmap& bitmap);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  void Write(int x, int y, const Bitmap& bitmap);
  void Bind(int unit) const;
  /// Makes this texture the place that is drawn into.
  void BindAsTarget();
  /// What was drawn into it.
  Bitmap ReadBack();

 private:
  int mWidth;
  int mHeight;
  unsigned mName = 0;
  unsigned mFramebuffer = 0;
};
