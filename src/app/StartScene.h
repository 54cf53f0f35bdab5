#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

/// Brings the game from a cold start to the enter button, and from there to its first playable scene.
class StartScene : public Component {
 public:
  static inline Ref<StartScene> Instance;
  static void Describe(Schema<StartScene>& s);

  /// The load hook: sends a launch into any other scene through the start scene. A scene whose name begins with "Test"
  /// is entered afterwards; one with "Demo" in its name runs on its own.
  static void Initialize();

  /// Enters the tutorial battle for a new player, else the home screen.
  void EntryGame();

  void OnCreate() override;
  void OnStart() override;

 private:
  Routine StartInit();
  Routine PreloadRes();

  /// The folders whose indexed files are preloaded.
  std::vector<std::string> mResourcesPathList;
  /// The test scene to enter in place of the game, if any.
  std::string EnterScene;
};
