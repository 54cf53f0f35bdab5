#pragma once

#include <vector>

#include "engine/core/Node.h"

/// Notices that rise and vanish, and make room for the next.
class RisingStack {
 public:
  /// Pushes the older notices up until this one has room.
  void Add(Node& notice);
  /// One frame. A notice is destroyed once it is far enough above the place of the template it was made from.
  void Rise(const Node& noticeTemplate);

 private:
  /// The oldest first.
  std::vector<Ref<Node>> mNotices;
};
