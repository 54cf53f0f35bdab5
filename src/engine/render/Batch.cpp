/*
 * Collects triangles and draws them together for as long as texture, shader, clip and mask stay
 * the same. After `Begin`, each shape calls `Prepare` and then adds its vertices and indices; a
 * change of state first flushes what was gathered under the old one. `Flush` picks the shader,
 * binds the arrays straight from the vectors and draws. The caller must flush the last triangles
 * itself, before the next `Begin` forgets their texture.
 */
#include "engine/render/Batch.h"

#include <GLES2/gl2.h>

namespace {

/// Plain shapes ride along in the effect shader until they have covered this share of the target. That bounds both the
/// number of draw calls and the pixels that are shaded the slow way.
constexpr float kPlainShareBeforeSwitching = 0.2f;

template <class Record>
void BindAttribute(GLuint attribute, int size, GLenum type, const void* first) {
  // Bytes are normalised, so 255 reaches the shader as 1; floats pass unchanged. `first` is an
  // address in our own memory, so no array buffer may be bound.
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Record), first);
}

void SetMaskUniforms(const Shader& shader, const Batch::Mask& mask) {
  mask.texture->Bind(Shader::kMaskUnit);
  glUniform3fv(shader.Uniform("uMaskRows"), 2, mask.rows.data());
  glUniform4fv(shader.Uniform("uMaskArea"), 1, mask.area.data());
  glUniform4fv(shader.Uniform("uMaskBorders"), 1, mask.borders.data());
  glUniform4fv(shader.Uniform("uMaskSlices"), 1, mask.slices.data());
  glUniform1f(shader.Uniform("uMaskInverse"), mask.inverse ? 1 : 0);
}

}  // namespace

void Batch::Begin(PixelArea viewport, Color background) {
  mViewport = viewport;
  mClip.reset();
  mMask = {};
  mTexture = nullptr;
  mWithEffects = false;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_BLEND);
  // For premultiplied colours: the source is added as it is, to what its alpha leaves of the
  // target.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  // `glClear` heeds the scissor but not the viewport, so this has to come first to spare the rest
  // of the framebuffer.
  ApplyClip();
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::Flush() {
  if (!mIndices.empty()) {
    if (beforeDraw) beforeDraw();
    UseShader();
    mTexture->Bind(Shader::kPictureUnit);
    BindVertices();
    glDrawElements(GL_TRIANGLES, Count(mIndices), GL_UNSIGNED_INT, mIndices.data());
    glFlush();  // A software renderer fills these triangles on other cores while the next ones are made.
    ++drawCalls;
  }
  mVertices.clear();
  mEffects.clear();
  mIndices.clear();
}

void Batch::SetClip(const std::optional<Rect>& clip) {
  if (clip == mClip) return;
  Flush();
  mClip = clip;
  ApplyClip();
}

void Batch::SetMask(const Mask& mask) {
  if (mask == mMask) return;
  Flush();
  mMask = mask;
}

void Batch::AddEffects(const Effects& effects) {
  // Earlier plain vertices get default effects. If four of them come before this one, the resize
  // to five fills their gap.
  mEffects.resize(mVertices.size());
  mEffects.back() = effects;
}

void Batch::Switch(const Texture* texture, bool withEffects, float pixels) {
  mPlainPixels = withEffects ? 0 : mPlainPixels + pixels;
  // On a target of 1000 by 500 the limit is 100000 pixels. Of plain shapes covering 40000 each,
  // two ride along and the third, at 120000, switches shaders.
  const bool ridesAlong = mWithEffects && mPlainPixels < kPlainShareBeforeSwitching * Size().x * Size().y;
  if (texture == mTexture && (withEffects == mWithEffects || ridesAlong)) return;
  Flush();
  mTexture = texture;
  mWithEffects = withEffects;
}

void Batch::UseShader() {
  const bool withMask = mMask.texture != nullptr;
  std::optional<Shader>& shader = mShaders[mWithEffects][withMask];
  // Each of the four variants is built when it is first needed.
  if (!shader) shader.emplace(mWithEffects, withMask);
  shader->Use();
  // Clip space is 2 wide, so on a target of 1000 pixels one pixel is 0.002.
  glUniform2f(shader->Uniform("uPixelSize"), 2 / Size().x, 2 / Size().y);
  if (withMask) SetMaskUniforms(*shader, mMask);
}

void Batch::BindVertices() {
  BindAttribute<Vertex>(Shader::kPosition, 2, GL_FLOAT, &mVertices[0].position);
  BindAttribute<Vertex>(Shader::kUv, 2, GL_FLOAT, &mVertices[0].uv);
  BindAttribute<Vertex>(Shader::kColor, 4, GL_UNSIGNED_BYTE, &mVertices[0].color);
  if (!mWithEffects) {
    // Left enabled, they would still point at effects from an earlier draw.
    for (const GLuint attribute : {Shader::kFlash, Shader::kGlow, Shader::kTone}) glDisableVertexAttribArray(attribute);
    return;
  }
  // Covers plain vertices added after the last one with effects.
  mEffects.resize(mVertices.size());
  BindAttribute<Effects>(Shader::kFlash, 4, GL_UNSIGNED_BYTE, &mEffects[0].flash);
  BindAttribute<Effects>(Shader::kGlow, 4, GL_UNSIGNED_BYTE, &mEffects[0].glow);
  BindAttribute<Effects>(Shader::kTone, 3, GL_FLOAT, &mEffects[0].grey);
}

void Batch::ApplyClip() const {
  const Rect clip = mClip.value_or(Rect{{0, 0}, Size()});
  const Vec2 min = glm::round(glm::clamp(clip.min, Vec2(0), Size()));
  // Clamped from `min` up, because GL rejects a negative size. A clip from 120 to 150 on a target
  // 100 wide becomes 100 to 100, and nothing is drawn.
  const Vec2 max = glm::round(glm::clamp(clip.max, min, Size()));
  glScissor(mViewport.x + ToInt(min.x), mViewport.y + ToInt(min.y), ToInt(max.x - min.x), ToInt(max.y - min.y));
}
