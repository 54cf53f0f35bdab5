#include "app/Game.h"

#include "app/StartScene.h"
#include "engine/scene/Scenes.h"

Game::Game(const GameOptions& options) : Engine(options) {
  if (options.scene.empty()) return;
  Scenes::Load(options.scene);
  StartScene::Initialize();
}
