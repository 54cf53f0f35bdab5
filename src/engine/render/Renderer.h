#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/FrameAllowance.h"

class Camera;

/// Draws the scene with OpenGL ES 2: the cameras with a surface, the main camera, then the screen canvases. It makes no
/// GL call until a picture is asked for, and must be destroyed before the context.
class Renderer : public Object {
 public:
  static inline Ref<Renderer> Instance;

  /// `needContext` is called once, before the first GL call, and must leave a context current.
  explicit Renderer(Action needContext = {});
  ~Renderer() override;

  /// The largest place for the virtual screen in the middle of a window.
  static PixelArea Letterbox(int windowWidth, int windowHeight);

  /// Draws a frame into the window, with black bars around it.
  void Draw(int windowWidth, int windowHeight);
  /// Draws a frame off-screen and reads it back: everything at its own size, unless `allowance` puts off, as a window's
  /// frame does, what can wait.
  Bitmap Capture(int width, int height, double allowance = FrameAllowance::kUnlimited);
  /// What one camera sees, on transparency.
  Bitmap Capture(const Camera& camera, int width, int height);
  /// Of the last frame.
  int DrawCalls() const;

 private:
  class Device;

  Device& BeginFrame(double allowance);

  Action mNeedContext;
  std::unique_ptr<Device> mDevice;
};
