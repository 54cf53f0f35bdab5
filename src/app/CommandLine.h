#pragma once

#include "app/Game.h"

namespace CLI {
class App;
}

/// Adds the options that every program containing the game understands, and lets it report a bad one in a single line.
void AddGameOptions(CLI::App& app, GameOptions& options);
