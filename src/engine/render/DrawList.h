#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/Visual.h"

class Camera;

/// All active visuals from back to front: the world, then the screen canvases. Drawing walks it forwards and hit
/// testing backwards, so the two always agree.
class DrawList {
 public:
  static inline Singleton<DrawList> Instance;

  struct Item {
    Visual* visual = nullptr;
    Drawable* drawable = nullptr;  ///< The same, or null for a modifier.
    const DrawState* state = nullptr;
    uint64_t sortKey = 0;
    int treeIndex = 0;
  };

  /// The items as the scene is now. They are good until the scene changes or this is called again.
  const std::vector<Item>& Refresh();
  /// The active cameras as of the last refresh.
  const std::vector<Camera*>& Cameras() const { return mCameras; }

 private:
  /// A visual in tree order, with the state that is in force for it; a modifier's own state derives from that one.
  struct Entry {
    Visual* visual = nullptr;
    Drawable* drawable = nullptr;
    int state = 0;
  };

  void Index(const Node& node, int state);
  void Sort();

  std::optional<uint64_t> mTreeVersion;
  std::vector<Entry> mEntries;
  std::vector<Camera*> mCameras;
  std::vector<DrawState> mStates;
  std::vector<Item> mItems;
};
