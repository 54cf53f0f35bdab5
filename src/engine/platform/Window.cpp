/*
 * Opens an SDL window with an OpenGL ES 2 context, on the desktop or off screen, and turns SDL's
 * events into input events. Both ways of opening set their hints, construct the object, which
 * starts SDL's video, and then let `Create` make the window and context. From then on `PumpEvents`
 * passes each waiting event to `Translate`. SDL counts window coordinates from the top left, while
 * the virtual screen counts from the bottom left and may be letterboxed, so positions are
 * converted in both directions through `ScreenArea`.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <mutex>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace {

using Kind = InputEvent::Kind;

constexpr float kShareOfDesktop = 0.9f;
constexpr Window::Size kSmallestWindow = {Screen::kWidth / 6, Screen::kHeight / 6};
const Vec2 kScreenSize(Screen::kWidth, Screen::kHeight);

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

constexpr const char* kNoDisplay = "there is no display to open a window on";

bool NamesADisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

/// When the display cannot be reached, SDL quietly picks a driver that shows nothing.
bool FellBackToNoDisplay() {
  // Needs SDL's video to be running, because before that the driver's name is null. A driver
  // chosen by hint or environment variable is no fallback and is let through.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Unloading the GL driver leaks its globals, and loading it again for each run in a process is slow.
void KeepDriverLoaded() {
  static std::once_flag once;
  // SDL counts these calls. Nothing undoes this pair, so the count stays above zero when a
  // window's destructor quits the video subsystem.
  std::call_once(once, [] {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
  });
}

Window::Size FitDesktop() {
  // Stands if SDL cannot tell the desktop's bounds, and gives a window of about 0.45 times the
  // virtual screen.
  SDL_Rect desktop = {0, 0, Screen::kWidth / 2, Screen::kHeight / 2};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / kScreenSize;
  // The tighter direction decides, and the 1 keeps the window from exceeding the virtual screen.
  // Were that 1000 by 500 on a desktop of 800 by 600, the room would be 0.72 by 1.08 and the
  // window 720 by 360.
  const Vec2 size = kScreenSize * std::min({room.x, room.y, 1.f});
  return {RoundToInt(size.x), RoundToInt(size.y)};
}

void TranslateKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // Holding the key down must not go back several steps, while Backspace and Enter do repeat.
      if (!key.repeat) Input::Submit({Kind::Back});
      break;
    case SDLK_BACKSPACE: Input::Submit({Kind::Backspace}); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: Input::Submit({Kind::Enter}); break;
    // Pasting arrives as typed text. Other keys are dropped here, since their characters come as
    // SDL_TEXTINPUT.
    case SDLK_v:
      if (key.keysym.mod & KMOD_CTRL) Input::Submit({.kind = Kind::Text, .text = Application::Clipboard()});
      break;
  }
}

}  // namespace

Window::Window() {
  // The click that gives the window focus also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Keeps SDL from asking an X11 window manager to turn compositing off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
}

Window::~Window() {
  // The context goes before its window. Either can be missing, when `Create` threw halfway.
  if (mContext) SDL_GL_DeleteContext(mContext);
  if (mWindow) SDL_DestroyWindow(mWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Open(const std::string& title) {
  if (!NamesADisplay()) throw std::runtime_error(kNoDisplay);
  std::unique_ptr<Window> window(new Window());
  // Known only once video has started. Throwing destroys the window object, which shuts video down
  // again.
  if (FellBackToNoDisplay()) throw std::runtime_error(kNoDisplay);
  window->Create(title, FitDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window->mWindow, kSmallestWindow.width, kSmallestWindow.height);
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input on, whereas `mTypingArea` begins empty, which means off.
  SDL_StopTextInput();
  return window;
}

std::unique_ptr<Window> Window::OpenOffScreen(Size size) {
  // Comes before the constructor, which picks the driver. The override priority beats an
  // SDL_VIDEODRIVER in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody pumps its events, so a signal would be lost
  std::unique_ptr<Window> window(new Window());
  window->Create("", size, SDL_WINDOW_HIDDEN);
  KeepDriverLoaded();
  SDL_GL_SetSwapInterval(0);
  return window;
}

bool Window::ShowMessage(const std::string& title, const std::string& text) {
  // Stricter than `NamesADisplay`: a video driver named alone is not enough here.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
  if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
    if (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") return false;
  }
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

void Window::Create(const std::string& title, Size size, uint32_t flags) {
  // SDL reads these attributes when it makes the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             flags | SDL_WINDOW_OPENGL);
  if (!mWindow) Fail("cannot open a window");
  mContext = SDL_GL_CreateContext(mWindow);
  if (!mContext) Fail("OpenGL ES 2 is not available");
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void Window::SetTypingArea(std::optional<Rect> area) {
  // Stores the new area and compares the old one, so repeating the same area costs nothing.
  if (std::exchange(mTypingArea, area) == area) return;
  if (!area) {
    SDL_StopTextInput();
    return;
  }
  const Rect screen = ScreenArea();
  const float scale = screen.Width() / kScreenSize.x;
  // The area's top edge becomes the distance from the top. On a screen 500 high, shown at scale 2,
  // a top edge at 200 lies (500 - 200) * 2 = 600 below the top of the picture.
  const Vec2 corner = screen.min + Vec2(area->min.x, kScreenSize.y - area->max.y) * scale;
  const Vec2 size = area->Size() * scale;
  SDL_Rect place = {ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&place);
}

Window::Size Window::PixelSize() const {
  Size size;
  // Differs from the window's size on high-density displays, where one window unit covers several
  // pixels.
  SDL_GL_GetDrawableSize(mWindow, &size.width, &size.height);
  return size;
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED; }

void Window::Present() { SDL_GL_SwapWindow(mWindow); }

void Window::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

Rect Window::ScreenArea() const {
  Size size;
  SDL_GetWindowSize(mWindow, &size.width, &size.height);
  const Vec2 window(size.width, size.height);
  // The largest size of the same proportions that fits, centred between bars. A 1000 by 500 screen
  // in a window of 1000 by 700 keeps scale 1 and spans 100 to 600 vertically.
  const Vec2 shown = kScreenSize * std::min(window.x / kScreenSize.x, window.y / kScreenSize.y);
  return {(window - shown) / 2.f, (window + shown) / 2.f};
}

Vec2 Window::ToScreen(int x, int y) const {
  const Rect area = ScreenArea();
  // Points on the bars are pulled to the nearest edge of the picture.
  const Vec2 share = glm::clamp((Vec2(x, y) - area.min) / area.Size(), 0.f, 1.f);
  return Vec2(share.x, 1 - share.y) * kScreenSize;
}

void Window::Translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_MOUSEMOTION: Input::Submit({Kind::Move, ToScreen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
      // A press on the bars is ignored, but a release counts anywhere, so that a drag which leaves
      // the picture still ends.
      if (event.button.button == SDL_BUTTON_LEFT && ScreenArea().Contains(Vec2(event.button.x, event.button.y))) {
        Input::Submit({Kind::Press, ToScreen(event.button.x, event.button.y)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Input::Submit({Kind::Release, ToScreen(event.button.x, event.button.y)});
      }
      break;
    case SDL_MOUSEWHEEL: Input::Submit({.kind = Kind::Wheel, .wheel = event.wheel.preciseY}); break;
    case SDL_KEYDOWN: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: Input::Submit({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_TEXTEDITING: Input::Submit({.kind = Kind::Composition, .text = event.edit.text}); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Submit({Kind::FocusGained});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Submit({Kind::FocusLost});
      break;
  }
}
