#include "app/Game.h"

#include "app/StartScene.h"
#include "engine/scene/Scenes.h"
#include "services/sdk/StandInSdk.h"

Game::Game(const GameOptions& options) : Engine(options) {
  // The first event is written at once, where a named pipe would hold the start for ever.
  StandInSdk::EventFile();
  if (options.scene.empty()) return;
  Scenes::Load(options.scene);
  StartScene::Initialize();
}
