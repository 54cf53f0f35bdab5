#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "tools/drive/Driver.h"

/// A fixture that is a `Driver` with a running game: the real assets, an empty data folder and, until `Launch`, an
/// empty world. An error in the log fails the test unless it has been allowed.
class GameTest : public testing::Test, public Driver {
 public:
  using Driver::Run;

 protected:
  GameTest();
  ~GameTest() override;

  /// Starts afresh on the same data folder, with this launch scene, and runs the first frame.
  void Launch(const std::string& scene);

  /// Starts afresh on the same data folder and plays the start-up to the enter button.
  void StartUp();

  /// A component on a new node of its own.
  template <class T>
  static T* Spawn(Node* parent = nullptr) {
    return Node::Create(TypeOf<T>().name, parent)->template AddComponent<T>();
  }
};
