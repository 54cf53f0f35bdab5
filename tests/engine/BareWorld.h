/*
 * Gives engine tests a world that moves only when they call Step, with error lines collected in
 * mErrors for checking. The clock is reset before a test, and the world and singletons are torn
 * down after it, so nothing carries over.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/scene/Scenes.h"

/// The scene tree alone, without platform, assets or game.
class BareWorld : public testing::Test {
 protected:
  BareWorld() { Clock::Reset(); }
  ~BareWorld() override {
    // The listener goes last, so errors logged during the teardown still find mErrors alive.
    World::Shutdown();
    Singletons::DestroyAll();
    Log::RemoveListener(mListener);
  }

  // A frame lasts 1/64 second, which a float holds exactly, so 32 frames make exactly half a
  // second.
  static void Step(int frames = 1, float seconds = 1.f / 64) {
    for (int i = 0; i < frames; ++i) {
      Clock::BeginFrame(seconds);
      Scenes::FinishPendingLoad();
      World::RunStarts();
      World::RunFixedSteps();
      World::RunUpdates();
      World::RunRoutines();
      World::RunAnimations();
      World::RunLateUpdates();
      World::RunDestruction();
    }
  }

  std::vector<std::string> mErrors;

 private:
  // Declared after mErrors, so the list exists before a line can arrive.
  int mListener = Log::AddListener([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) mErrors.emplace_back(line);
  });
};
