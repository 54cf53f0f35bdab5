#pragma once

#include <string>

#include "engine/Engine.h"

struct GameOptions : EngineOptions {
  /// The scene to launch with; empty for an empty world.
  std::string scene;
};

/// One run of the game, from its first scene on. Nothing outlives it but the data folder, so another can follow in the
/// same process.
class Game : public Engine {
 public:
  /// Throws std::runtime_error when it cannot start.
  explicit Game(const GameOptions& options);
};
