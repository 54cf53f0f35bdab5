#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

/// A window with a current OpenGL ES 2 context. Its mouse, keys and focus go to `Input`.
class Window {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  /// A resizable window as tall as the desktop allows. Throws std::runtime_error without a display or without GL.
  static std::unique_ptr<Window> Open(const std::string& title);
  /// One that needs no display and does not wait for vertical sync.
  static std::unique_ptr<Window> OpenOffScreen(Size size);
  /// Shows the text in a message box of its own and waits until it is closed. Tells whether it was shown: without a
  /// display that can be reached, or with the video driver set to one that shows nothing, it returns at once.
  static bool ShowMessage(const std::string& title, const std::string& text);

  Window(const Window&) = delete;
  ~Window();

  void PumpEvents();
  /// Turns the input method on, beside this area of the virtual screen, or off.
  void SetTypingArea(std::optional<Rect> area);
  Size PixelSize() const;
  bool IsMinimized() const;
  void Present();
  /// Whether `Present` waits for the screen's next refresh.
  void SetVerticalSync(bool on);

 private:
  Window();

  void Create(const std::string& title, Size size, uint32_t flags);
  /// Where the virtual screen lies, in window coordinates from the top left.
  Rect ScreenArea() const;
  Vec2 ToScreen(int x, int y) const;
  void Translate(const SDL_Event& event) const;

  SDL_Window* mWindow = nullptr;
  void* mContext = nullptr;
  std::optional<Rect> mTypingArea;
};
