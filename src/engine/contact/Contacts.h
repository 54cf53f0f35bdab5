#pragma once

#include <map>
#include <set>

#include "engine/contact/Collider.h"
#include "engine/core/Singleton.h"

/// Compares, after each fixed step, which colliders overlap with those that did the step before, and tells their
/// receivers: first the exits, then the entries, each in the order in which the colliders were enabled.
class Contacts : public Object {
 public:
  static inline Singleton<Contacts> Instance;

  Contacts();

  /// Returns the serial number to remove it with. No number is used twice, so a collider that comes back starts afresh.
  int64_t Add(Collider& collider);
  void Remove(int64_t serial) { mColliders.erase(serial); }

 private:
  using Pair = std::pair<int64_t, int64_t>;

  void Step();
  std::set<Pair> FindOverlaps() const;
  void Deliver(int64_t toSerial, int64_t otherSerial, bool isEntering);

  std::map<int64_t, Collider*> mColliders;
  std::set<Pair> mOverlaps;
  int64_t mLastSerial = 0;
};
