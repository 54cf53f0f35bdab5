/*
 * Draws a frame on request, into the window or into a texture that is read back. Each public
 * drawing call goes through BeginFrame, which starts the allowance, creates the Device on first
 * use, refreshes the draw list and redraws the cameras' surfaces. The requested picture follows,
 * so that it can show those surfaces as they are in this frame. All passes share one item list,
 * batch and painter, and differ in their view and in the filter that picks items.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureCache.h"

namespace {

constexpr Color kTransparent = Color::Black(0);

// Puts the camera's position at the centre of the target. With a target of 1000 by 500, a half
// extent of (10, 5) and the camera at (2, 1), the scale is 50 and the offset (400, 200), so (2, 1)
// lands on (500, 250).
View ViewOf(const Camera& camera, Vec2 targetSize) {
  const Vec2 scale = targetSize / (2.f * camera.HalfExtent());
  return {scale, targetSize / 2.f - Vec2(camera.GetNode()->Position()) * scale};
}

}  // namespace

/// All that needs a GL context.
class Renderer::Device {
 public:
  Device() {
    mBatch.beforeDraw = [this] { mPictures.WritePending(); };
  }

  /// Takes in the scene and brings the cameras' surfaces up to date.
  void BeginFrame() {
    mBatch.drawCalls = 0;
    mPictures.BeginFrame();
    mItems = &DrawList::Instance->Refresh();
    for (const Camera* camera : DrawList::Instance->Cameras()) {
      if (camera->target) DrawCamera(*camera, mPictures.Surface(camera->target));
    }
  }

  void DrawCamera(const Camera& camera, Texture& target) {
    target.BindAsTarget();
    mBatch.Begin({0, 0, target.Width(), target.Height()}, kTransparent);
    DrawWorld(camera);
    mBatch.Flush();
  }

  /// Into the framebuffer that is bound.
  void DrawScreen(PixelArea viewport) {
    const Camera* camera = Camera::Main && Camera::Main->IsActiveAndEnabled() ? Camera::Main.Get() : nullptr;
    mBatch.Begin(viewport, camera ? camera->background.WithAlpha(1) : Color::Black());
    if (camera) DrawWorld(*camera);
    DrawItems({mBatch.Size() / kVirtualScreen}, [](const DrawState& state) { return state.onScreen; });
    mBatch.Flush();
  }

  int DrawCalls() const { return mBatch.drawCalls; }

 private:
  void DrawWorld(const Camera& camera) {
    DrawItems(ViewOf(camera, mBatch.Size()),
              [&](const DrawState& state) { return !state.onScreen && state.layer == camera.layer; });
  }

  template <class Filter>
  void DrawItems(const View& view, Filter isWanted) {
    // The painter keeps a pointer to the last state, which must not carry over into a pass with
    // another view or a newer list.
    mPainter.Reset();
    for (const DrawList::Item& item : *mItems) {
      if (!item.drawable || !isWanted(*item.state)) continue;
      Log::Catch("drawing: ", [&] { mPainter.Paint(*item.drawable, *item.state, view); });
    }
  }

  // The order matters: the painter holds references to both others, and the batch's hook uses the
  // pictures, so each is declared after what it needs and destroyed before it.
  PictureCache mPictures;
  Batch mBatch;
  Painter mPainter{mBatch, mPictures};
  const std::vector<DrawList::Item>* mItems = nullptr;
};

Renderer::Renderer(Action needContext) : mNeedContext(std::move(needContext)) { Instance = this; }

// Defaulted here because the unique_ptr needs the complete Device to delete it.
Renderer::~Renderer() = default;

PixelArea Renderer::Letterbox(int windowWidth, int windowHeight) {
  const float scale = std::min(windowWidth / kVirtualScreen.x, windowHeight / kVirtualScreen.y);
  const int width = std::max(1, RoundToInt(kVirtualScreen.x * scale));
  const int height = std::max(1, RoundToInt(kVirtualScreen.y * scale));
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

void Renderer::Draw(int windowWidth, int windowHeight) {
  Device& device = BeginFrame(FrameAllowance::kWindowMilliseconds);
  const PixelArea viewport = Letterbox(windowWidth, windowHeight);
  // BeginFrame may have left a surface's framebuffer bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (viewport.width < windowWidth || viewport.height < windowHeight) {
    // glClear obeys the scissor, which would keep the bars from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  device.DrawScreen(viewport);
}

Bitmap Renderer::Capture(int width, int height, double allowance) {
  Device& device = BeginFrame(allowance);
  // Created only after BeginFrame, which sees to it that there is a context.
  Texture target(width, height);
  target.BindAsTarget();
  device.DrawScreen({0, 0, width, height});
  return target.ReadBack();
}

Bitmap Renderer::Capture(const Camera& camera, int width, int height) {
  Device& device = BeginFrame(FrameAllowance::kUnlimited);
  Texture target(width, height);
  device.DrawCamera(camera, target);
  return target.ReadBack();
}

int Renderer::DrawCalls() const { return mDevice ? mDevice->DrawCalls() : 0; }

Renderer::Device& Renderer::BeginFrame(double allowance) {
  FrameAllowance::Begin(allowance);
  // If either step throws, mDevice stays null and the next frame tries both again.
  if (!mDevice) {
    if (mNeedContext) mNeedContext();
    mDevice = std::make_unique<Device>();
  }
  mDevice->BeginFrame();
  return *mDevice;
}
