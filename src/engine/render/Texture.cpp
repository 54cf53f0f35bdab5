/*
 * Owns a GL texture and, once it has been drawn into, a framebuffer around it. All calls need the
 * current GL context, and they change its bindings without restoring them.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <stdexcept>

#include "engine/core/FrameCost.h"

Texture::Texture(int width, int height) : mWidth(width), mHeight(height) {
  glGenTextures(1, &mName);
  Bind(0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped edges and no
  // mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.Width(), bitmap.Height()) { Write(0, 0, bitmap); }

Texture::~Texture() {
  // GL ignores the name 0, so a texture that was never a target needs no check.
  glDeleteFramebuffers(1, &mFramebuffer);
  glDeleteTextures(1, &mName);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
  const FrameCost::Timed timed("texture write");
  // Replaces whatever texture unit 0 had bound and leaves that unit active.
  Bind(0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, mName);
}

void Texture::BindAsTarget() {
  if (mFramebuffer != 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    return;
  }
  glGenFramebuffers(1, &mFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mName, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot draw into a texture");
  }
}

// Leaves this texture bound as the target, so further drawing lands in it until another is bound.
Bitmap Texture::ReadBack() {
  BindAsTarget();
  Bitmap bitmap(mWidth, mHeight);
  glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
  // GL delivers the bottom row first.
  bitmap.FlipRows();
  return bitmap;
}
