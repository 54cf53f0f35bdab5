/*
 * Checks when two colliders count as touching and which of their nodes are told. Place builds a
 * node with a collider and a Diary; the world's fixed steps find the contacts and call the Diary,
 * and Heard advances the world and hands over the new entries. The first test skips the steps and
 * compares the shapes directly.
 */
#include "engine/contact/Collider.h"
#include "tests/engine/BareWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Diary : public Component, public ContactReceiver {
 public:
  void OnStart() override { started = true; }
  void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }
  void OnCollisionEnter(Collider& other) override { Note("bump ", other); }

  // Empties the diary, so each call returns what came since the last one.
  std::vector<std::string> Take() { return std::exchange(entries, {}); }

  std::vector<std::string> entries;
  bool started = false;
  Action reaction;

 private:
  void Note(const std::string& what, const Collider& other) {
    // Contacts must not reach a component before its OnStart.
    EXPECT_TRUE(started);
    // Written before the reaction runs, because the reaction may destroy the other collider.
    entries.push_back(what + other.tag);
    if (reaction) reaction();
  }
};

class ContactTest : public BareWorld {
 protected:
  template <class Shape = SphereCollider>
  static Shape* Place(const std::string& tag, const Vec3& position, bool isTrigger = false) {
    Node* node = Node::Create(tag);
    node->SetPosition(position);
    node->AddComponent<Diary>();
    auto* collider = node->AddComponent<Shape>();
    collider->tag = tag;
    collider->isTrigger = isTrigger;
    return collider;
  }

  /// What the collider's node has been told, after some more fixed steps.
  static std::vector<std::string> Heard(const Collider* collider) {
    Step(4);
    return collider->GetComponent<Diary>()->Take();
  }
};

TEST_F(ContactTest, ShapesTouchWhereTheirSurfacesDo) {
  const auto* capsule = Place<CapsuleCollider>("capsule", {});
  auto* box = Place<BoxCollider>("box", {});
  // A negative scale mirrors the box but must still give it a positive size: it reaches 2 to
  // either side, and 1 up and in depth.
  box->GetNode()->SetScale({-4, 2, 2});
  const auto* ball = Place("ball", {});
  // The ball's radius is 0.5. Above the capsule, whose top is at 1, contact therefore ends at 1.5,
  // between 1.45 and 1.55. At the box's corner (2, 1) the distance counts: 2.3, 1.3 is 0.42 away
  // and touches, while 2.4, 1.4 is 0.57 away and does not.
  const struct {
    Vec3 at;
    bool touchesCapsule, touchesBox;
  } cases[] = {{{0, 1.45f, 0}, true, true},    {{0, 1.55f, 0}, false, false},   {{0.9f, 1.2f, 0}, false, true},
               {{2.3f, 1.3f, 0}, false, true}, {{2.4f, 1.4f, 0}, false, false}, {{0, 0, 1.1f}, false, true}};
  for (const auto& [at, touchesCapsule, touchesBox] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", at.x, at.y, at.z));
    ball->GetNode()->SetPosition(at);
    EXPECT_EQ(ball->WorldShape().Overlaps(capsule->WorldShape()), touchesCapsule);
    EXPECT_EQ(ball->WorldShape().Overlaps(box->WorldShape()), touchesBox);
  }
  EXPECT_EQ(capsule->ClosestPoint({4, 0.25f, 0}), Vec3(0.5f, 0.25f, 0));
  EXPECT_EQ(box->ClosestPoint({9, 9, 0}), Vec3(2, 1, 0));
  // A point inside the box is its own closest point.
  EXPECT_EQ(box->ClosestPoint({1, 0, 0}), Vec3(1, 0, 0));
}

TEST_F(ContactTest, BothSidesHearOneEntryAndOneExitButNothingOfADisabledCollider) {
  const auto* area = Place("area", {}, true);
  auto* cat = Place("cat", {});
  EXPECT_THAT(Heard(area), ElementsAre("enter cat"));
  // Disabling ends the contact without an exit, and enabling begins it anew. That is why the cat,
  // whose diary is first read at the end, has two entries but one exit.
  cat->SetEnabled(false);
  EXPECT_THAT(Heard(area), IsEmpty());
  cat->SetEnabled(true);
  EXPECT_THAT(Heard(area), ElementsAre("enter cat"));
  cat->GetNode()->SetPosition(Vec2(5, 0));
  EXPECT_THAT(Heard(area), ElementsAre("exit cat"));
  EXPECT_THAT(Heard(cat), ElementsAre("enter area", "enter area", "exit area"));
}

TEST_F(ContactTest, OnlyFittingKindsMeet) {
  // Two triggers in the same place ignore each other, and so do a 3D and a 2D collider.
  const auto* bullet = Place("bullet", {}, true);
  Place("area", {}, true);
  auto* flat = Place("flat", {0, 0, 9}, true);
  flat->is2D = true;
  // The card lies 9 units in depth from the other flat collider, and they still meet: depth does
  // not count between 2D colliders.
  Place("card", {})->is2D = true;
  EXPECT_THAT(Heard(bullet), IsEmpty());
  EXPECT_THAT(Heard(flat), ElementsAre("enter card"));

  // Solid colliders without a body do not report each other; one body on either side is enough for
  // the bump.
  const auto* wall = Place("wall", {9, 0, 0});
  const auto* rock = Place("rock", {9, 0, 0});
  EXPECT_THAT(Heard(wall), IsEmpty());
  rock->GetNode()->AddComponent<PhysicsBody>();
  EXPECT_THAT(Heard(wall), ElementsAre("bump rock"));
  rock->GetNode()->SetPosition(Vec2(20, 0));
  EXPECT_THAT(Heard(wall), IsEmpty());
}

TEST_F(ContactTest, AReceiverMayDestroyWhatItWasAboutToMeet) {
  const auto* bullet = Place("bullet", {}, true);
  const Ref<Node> first = Place("first", {})->GetNode();
  const Ref<Node> second = Place("second", {})->GetNode();
  // The first entry destroys both nodes at once, while the contact with the second is still to be
  // reported. That report must be dropped, without touching the dead node.
  bullet->GetComponent<Diary>()->reaction = [&] { World::DestroyNow({first, second}); };
  EXPECT_THAT(Heard(bullet), ElementsAre("enter first"));
  EXPECT_THAT(mErrors, IsEmpty());
}

}  // namespace
