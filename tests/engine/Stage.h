/*
 * Lets a test write a scene as text, load it through the real resource path and operate it with a
 * pointer. LoadScene stores the text in a temporary folder, makes that the resource root and runs
 * one frame, in which the pending load is finished. Hold and Lift change the pointer state and run
 * a frame for it to take effect.
 */
#pragma once

#include <unistd.h>

#include <fstream>

#include "engine/scene/Resources.h"
#include "engine/widgets/Arranger.h"
#include "engine/widgets/PointerEvents.h"
#include "tests/engine/BareWorld.h"

/// A bare world with a scene written in the test, and a pointer.
class Stage : public BareWorld {
 protected:
  ~Stage() override { std::filesystem::remove_all(mRoot); }

  void LoadScene(const std::string& elements) {
    std::filesystem::create_directories(mRoot / "Scenes");
    std::ofstream(mRoot / "Scenes/Stage.xml") << "<Scene>" << elements << "</Scene>";
    Resources::SetRoots({mRoot});
    Scenes::Load("Stage");
    Run();
  }
  void LoadCanvas(const std::string& elements) { LoadScene("<Canvas>" + elements + "</Canvas>"); }

  template <class T>
  static T& Get(std::string_view name) {
    return *Ref<T>(Ref<Node>(Node::Find(name))->GetComponent<T>());
  }

  // The pointer acts before the step, so components see its events in the same frame. Arranging
  // comes last, so the next frame's pointer meets the finished layout.
  void Run(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      PointerEvents::Update(mPointer);
      Step();
      Arranger::ArrangeAll();
    }
  }
  // The pointer stays down through later calls of Run until Lift.
  void Hold(Vec2 position) {
    mPointer = {position, true};
    Run();
  }
  void Lift() {
    mPointer.held = false;
    Run();
  }
  void Tap(Vec2 position) {
    Hold(position);
    Lift();
  }

  static inline const Vec2 kMiddle{540, 960};

 private:
  PointerState mPointer;
  // The process id keeps test processes that run side by side out of each other's folders.
  std::filesystem::path mRoot = std::filesystem::temp_directory_path() / fmt::format("inkclaw-stage-{}", getpid());
};
