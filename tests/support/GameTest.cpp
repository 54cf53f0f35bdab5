/*
 * Runs the game around each test and restarts it when a test asks for a scene.
 */
#include "tests/support/GameTest.h"

GameTest::GameTest() {
  options.scene.clear();
  Start();
}

GameTest::~GameTest() {
  Stop();
  // An exception leaving a destructor would end the program, so it becomes a test failure here.
  EXPECT_NO_THROW(CheckLog());
}

void GameTest::Launch(const std::string& scene) {
  options.scene = scene;
  Start();
  Step();
}

void GameTest::StartUp() {
  Launch("StartScene");
  Run("until button enterGame");
}
