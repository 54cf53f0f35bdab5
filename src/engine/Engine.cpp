#include "engine/Engine.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/core/FrameCost.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/platform/Web.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/TextInput.h"

namespace {

/// A headless run draws into surfaces of its own, so its window is only there for the GL context.
constexpr Window::Size kContextWindow = {16, 16};

/// Decoded pictures are large and short-lived, and worker threads decode them in arenas of their own: have such blocks
/// go back to the system when they are freed, in the game and in every program that runs it.
constexpr int kLargeBlock = 256 << 10;
/// A frame allocates and frees a megabyte or two. Had the heap handed that back each time, it would have to be asked for
/// again and its pages faulted in anew every frame.
constexpr int kKeptFreeHeap = 4 << 20;

}  // namespace

Engine::Engine(const EngineOptions& options) : mHeadless(options.headless) {
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
  TearDown();
  try {
    Start(options);
  } catch (...) {
    TearDown();
    throw;
  }
}

Engine::~Engine() { TearDown(); }

void Engine::Start(const EngineOptions& options) {
  for (const std::filesystem::path& root : options.resourceRoots) {
    if (!std::filesystem::is_directory(root)) throw std::runtime_error("the assets are missing from " + root.string());
  }
  Log::SetEnabled(options.debug || !mHeadless);
  FrameCost::SetMeasuring(options.debug && !mHeadless);
  Clock::Reset(options.deviceClock);
  Random::Seed(options.seed);
  Resources::SetRoots(options.resourceRoots);
  Application::Configure({.dataFolder = options.dataFolder, .debug = options.debug, .headless = mHeadless});
  Store::Open(options.dataFolder);
  Settings::Load(options.dataFolder / kSettingsFile);
  for (const auto& [key, value] : options.settings) Settings::Set(key, value);

  if (!mHeadless) {
    mWindow = Window::Open(options.title);
    Mixer::Instance->Open();
  }
  mRenderer = std::make_unique<Renderer>([this] {
    if (!mWindow) mWindow = Window::OpenOffScreen(kContextWindow);
  });
}

void Engine::TearDown() {
  World::Shutdown();
  mRenderer.reset();
  Singletons::DestroyAll();
  mWindow.reset();
  Resources::SetRoots({});
  Clock::Reset();
}

void Engine::Run() {
  Time::time_point previous = Time::now();
  while (!mHasQuit) {
    const Time::time_point now = Time::now();
    PlayFrame(std::chrono::duration<float>(now - previous).count());
    previous = now;
  }
}

void Engine::PlayFrame(float elapsed) {
  constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
  // Without focus the game stands still, so it only has to notice the focus coming back and repair its window.
  constexpr auto kUnfocusedFrame = std::chrono::milliseconds(100);
  constexpr auto kUnfocusedRedraw = std::chrono::seconds(10);
  const Time::time_point now = Time::now();
  if (mDue == Time::time_point()) mDue = mDrawn = now;
  FrameCost::BeginFrame();
  {
    const FrameCost::Timed timed("events");
    mWindow->PumpEvents();
  }
  Step(elapsed);
  if (mHasFocus || now - mDrawn >= kUnfocusedRedraw) {
    Present();
    mDrawn = now;
  }
  FrameCost::EndFrame();
  const bool unpaced = Application::IsUnpaced() && mHasFocus;
  if (std::exchange(mUnpaced, unpaced) != unpaced) mWindow->SetVerticalSync(!unpaced);
  // Vertical sync may be missing or faster than the game wants. A late frame is not made up for.
  mDue = std::max(unpaced ? Time::time_point() : mDue + (mHasFocus ? kFrame : kUnfocusedFrame), Time::now());
  std::this_thread::sleep_until(mDue);
}

void Engine::Step(float elapsed) {
  if (mHasQuit) return;
  const FrameCost::Timed step("step");
  Clock::BeginFrame(elapsed);
  Scenes::FinishPendingLoad();
  Input::BeginFrame([this](const InputEvent& event) { HandleEvent(event); });
  // A headless run is far faster than real time, and would otherwise outrun the network.
  Web::Poll(mHeadless ? elapsed : 0);
  PointerEvents::Update({.position = Input::Position(),
                         .held = Input::IsHeld(),
                         .wheel = Input::Wheel(),
                         .pressed = Input::WasPressed()});
  {
    const FrameCost::Timed timed("updates");
    World::RunStarts();
    World::RunFixedSteps();
    World::RunUpdates();
  }
  {
    const FrameCost::Timed timed("routines");
    World::RunRoutines();
  }
  {
    const FrameCost::Timed timed("motion");
    World::RunAnimations();
    Tweens::Step();
    World::RunLateUpdates();
  }
  World::RunDestruction();
  {
    const FrameCost::Timed timed("arrange");
    Arranger::ArrangeAll();
  }

  if (Application::IsQuitRequested()) {
    mHasQuit = true;
    Application::Quitting().Invoke();
    Store::Flush();
  }
}

Bitmap Engine::Capture(int width, int height) { return mRenderer->Capture(width, height); }

void Engine::HandleEvent(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  if (event.kind == Kind::FocusGained || event.kind == Kind::FocusLost) SetFocus(event.kind == Kind::FocusGained);
  TextInput* field = TextInput::Focused;
  if (!field) return;
  switch (event.kind) {
    case Kind::Text: field->Type(event.text); break;
    case Kind::Composition: field->SetComposition(event.text); break;
    case Kind::Backspace: field->Backspace(); break;
    case Kind::Enter: field->EndEdit(); break;
    default: break;
  }
}

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(mHasFocus, hasFocus) != hasFocus) World::SendFocus(hasFocus);
}

void Engine::Present() {
  const TextInput* field = TextInput::Focused;
  mWindow->SetTypingArea(field ? std::optional(PointerEvents::ScreenRect(*field->GetNode())) : std::nullopt);
  if (mWindow->IsMinimized()) return;
  const Window::Size size = mWindow->PixelSize();
  {
    const FrameCost::Timed timed("draw");
    Log::Catch("draw: ", [&] { mRenderer->Draw(size.width, size.height); });
  }
  const FrameCost::Timed timed("present");
  mWindow->Present();
}
