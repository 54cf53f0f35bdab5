/*
 * `Step` swaps a fresh set of pairs into `mOverlaps` and delivers what differs from the old set,
 * to both sides of each pair. Pairs hold serial numbers instead of pointers, so `Deliver` can look
 * both colliders up again just before the calls.
 */
#include "engine/contact/Contacts.h"

#include "engine/core/World.h"

namespace {

bool CanMeet(const Collider& a, const Collider& b) {
  if (a.is2D != b.is2D || a.GetNode() == b.GetNode()) return false;
  if (a.isTrigger || b.isTrigger) return a.isTrigger != b.isTrigger;
  return a.GetComponentInParent<PhysicsBody>() || b.GetComponentInParent<PhysicsBody>();
}

// The end of a contact between solid colliders falls through all branches, as `ContactReceiver`
// has no call for it.
void Tell(ContactReceiver& receiver, Collider& other, bool isTrigger, bool isEntering) {
  if (isTrigger && isEntering) {
    receiver.OnTriggerEnter(other);
  } else if (isTrigger) {
    receiver.OnTriggerExit(other);
  } else if (isEntering) {
    receiver.OnCollisionEnter(other);
  }
}

}  // namespace

Contacts::Contacts() {
  World::FixedStepEnded().Listen(this, [this] { Step(); });
}

int64_t Contacts::Add(Collider& collider) {
  // Counting starts at 1, so a collider's initial serial of 0 matches no entry. Rising numbers
  // make the map run in the order of enabling.
  mColliders.emplace(++mLastSerial, &collider);
  return mLastSerial;
}

void Contacts::Step() {
  // What this very step has created must start before it hears of a contact.
  World::RunStarts();
  const std::set<Pair> before = std::exchange(mOverlaps, FindOverlaps());
  const auto deliverChanges = [this](const std::set<Pair>& pairs, const std::set<Pair>& unchanged, bool isEntering) {
    for (const Pair& pair : pairs) {
      if (unchanged.contains(pair)) continue;
      Deliver(pair.first, pair.second, isEntering);
      Deliver(pair.second, pair.first, isEntering);
    }
  };
  deliverChanges(before, mOverlaps, false);
  deliverChanges(mOverlaps, before, true);
}

std::set<Contacts::Pair> Contacts::FindOverlaps() const {
  struct Placed {
    int64_t serial;
    const Collider* collider;
    ContactShape shape;
  };
  std::vector<Placed> earlier;
  std::set<Pair> overlaps;
  for (const auto& [serial, collider] : mColliders) {
    const ContactShape shape = collider->WorldShape();
    for (const Placed& other : earlier) {
      // The map runs upwards, so the smaller serial comes first in each pair. Colliders 3 and 7
      // are (3, 7) in every step, which comparing the sets relies on.
      if (shape.Overlaps(other.shape) && CanMeet(*collider, *other.collider)) overlaps.emplace(other.serial, serial);
    }
    earlier.push_back({serial, collider, shape});
  }
  return overlaps;
}

void Contacts::Deliver(int64_t toSerial, int64_t otherSerial, bool isEntering) {
  // A receiver told earlier in this step may have disabled either collider, which removes it from
  // the map.
  if (!mColliders.contains(toSerial) || !mColliders.contains(otherSerial)) return;
  const Collider& own = *mColliders.at(toSerial);
  Collider& other = *mColliders.at(otherSerial);
  for (Component* component : own.GetNode()->GetComponents<Component>()) {
    auto* receiver = dynamic_cast<ContactReceiver*>(component);
    // Asked anew for each receiver, because the one before may have switched this one off.
    if (!receiver || !component->IsActiveAndEnabled()) continue;
    Log::Catch("contact: ", [&] { Tell(*receiver, other, own.isTrigger || other.isTrigger, isEntering); });
  }
}
