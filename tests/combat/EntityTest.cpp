/*
 * Pins down the order in which entities do things: timers, updates, waits, destruction, changes of
 * parent and component handling. Most tests attach notes to entities, run a few passes and compare
 * the diary, so an expectation fixes both the order and the pass. Several callbacks change the
 * very structure that is being walked, by removing timers, creating entities or destroying
 * relatives, because there the order matters most.
 */
#include "tests/combat/CombatFixture.h"

namespace Vy::Combat {

namespace {

using CombatEntityTest = CombatFixture;

struct Probe : Entity {
  void Update(float dt) override {
    Entity::Update(dt);
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }

  Action onUpdate, onDestroy;
};

// A timer restarts from the pass on which it fired. With 1.5 passes, "thrice" fires on 2, then at
// 3.5 and so on 4, then at 5.5 and so on 6. Carrying the excess over would give 2, 3 and 5. The
// count of 2 means repeats after the first firing.
TEST_F(CombatEntityTest, TimersFireOnTheirPassAndDropTheExcess) {
  auto* entity = Entity::Create<Entity>();
  EXPECT_EQ(entity->StartSchedulerOnce(Noting("once"), 0), 2);
  entity->StartScheduler(Noting("thrice"), 1.5f * kPass, 2);
  const int64_t endless = entity->StartScheduler(Noting("endless"), 5 * kPass, Entity::kForever);
  NoteResult(entity->WaitAsync(3 * kPass));
  Pass(10);
  entity->RemoveScheduler(endless);
  Pass(10);
  EXPECT_THAT(mDiary, ElementsAre("once@1", "thrice@2", "true@3", "thrice@4", "endless@5", "thrice@6", "endless@10"));
  // Ids go on growing under a new root.
  mContext->ResetBattle();
  // The three timers took ids 2 to 4 and WaitAsync took 5, so 6 comes next.
  EXPECT_EQ(Entity::Create<Entity>()->StartSchedulerOnce({}, 0), 6);
}

TEST_F(CombatEntityTest, ARemovedTimerIsStillVisitedButNoneOfADisposedEntity) {
  auto* entity = Entity::Create<Entity>();
  // Removal does not cut short the pass under way: the later timers still run once on pass 1, the
  // throwing one included, until the entity itself is destroyed. The second pass shows that none
  // of them runs again.
  entity->StartSchedulerOnce([&] { entity->RemoveAllScheduler(); }, 0);
  entity->StartSchedulerOnce(Noting("removed"), 0);
  entity->StartSchedulerOnce([] { throw std::runtime_error("snag"); }, 0);
  entity->StartSchedulerOnce([&] { Entity::Destroy(entity); }, 0);
  entity->StartSchedulerOnce(Noting("too late"), 0);
  Pass(2);
  EXPECT_THAT(mDiary, ElementsAre("removed@1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("snag")));
}

TEST_F(CombatEntityTest, TheNewestUpdatesFirstAndANewcomerWaitsAPass) {
  auto* older = Entity::Create<Probe>();
  auto* newer = Entity::Create<Probe>();
  older->onUpdate = Noting("older");
  newer->onUpdate = [&] {
    Note("newer");
    Entity::Create<Probe>()->onUpdate = Noting("newest");
    // Otherwise "newer" would note itself and create another probe on pass 2 as well.
    newer->GetComponent<UpdateComponent>()->Enable = false;
  };
  Pass(2);
  EXPECT_THAT(mDiary, ElementsAre("newer@1", "older@1", "newest@2", "older@2"));
}

// The token is a parameter and so lives in the coroutine's frame, which makes its use count a
// count of live frames.
Task HoldWhileWaiting(Task task, std::shared_ptr<int> token) {
  co_await task;
  ++*token;
}

TEST_F(CombatEntityTest, AWaitOnADisposedEntityNeverResumesAndItsFramesAreFreed) {
  auto* entity = Entity::Create<Entity>();
  const auto token = std::make_shared<int>(0);
  HoldWhileWaiting(HoldWhileWaiting(entity->WaitAsync(kPass), token), token);
  // One use is the test's own and two belong to the nested frames. Back at 1, both frames are
  // gone, as is that of the wait asked for after Destroy.
  EXPECT_EQ(token.use_count(), 3);
  Entity::Destroy(entity);
  HoldWhileWaiting(entity->WaitAsync(kPass), token);
  EXPECT_EQ(token.use_count(), 1);
  Pass(2);
  EXPECT_EQ(*token, 0);
}

TEST_F(CombatEntityTest, ChildrenGoLastToFirstOnceEachEvenWhenTheyTakeOthersAlong) {
  const auto make = [&](Entity* parent, const std::string& name) {
    auto* probe = Entity::CreateWithParent<Probe>(parent);
    probe->onDestroy = Noting(name);
    return probe;
  };
  Probe* parent = make(nullptr, "parent");
  Probe* first = make(parent, "first");
  make(parent, "second");
  Probe* loose = make(parent, "loose");
  loose->SetParent(nullptr);
  // Replaces the plain note. Destroying "first" here makes it go before "second", and the repeated
  // Destroy of the parent adds no further note.
  make(parent, "third")->onDestroy = [&] {
    Note("third");
    Entity::Destroy(first);
    Entity::Destroy(parent);
  };
  const Ref<Entity> handle = parent;
  Entity::Destroy(parent);
  EXPECT_THAT(mDiary, ElementsAre("parent@0", "third@0", "first@0", "second@0"));
  EXPECT_FALSE(handle);
  // The root is the parent of a loose entity but does not list it among its children.
  EXPECT_EQ(loose->Parent(), Entity::Master());
  EXPECT_THAT(Entity::Master()->Children(), IsEmpty());
}

struct Mover : Entity {
  void OnSetParent(Entity* parent) override { parents.push_back(parent); }

  std::vector<Entity*> parents;
};

TEST_F(CombatEntityTest, AMovedEntityPassesThroughTheRoot) {
  auto* from = Entity::Create<Entity>();
  auto* to = Entity::Create<Entity>();
  auto* mover = from->CreateChild<Mover>();
  mover->SetParent(to);
  // The first entry comes from CreateChild, the other two from the single SetParent call.
  EXPECT_THAT(mover->parents, ElementsAre(from, Entity::Master(), to));
  EXPECT_THAT(from->Children(), IsEmpty());
  EXPECT_THAT(to->Children(), ElementsAre(mover));
  EXPECT_EQ(mover->GetParent<Mover>(), nullptr);
}

TEST_F(CombatEntityTest, ComponentsAreFoundByTheirBaseButAddedAndRemovedByTheirClass) {
  auto* entity = Entity::Create<Entity>();
  EXPECT_THROW(entity->AddComponent<UpdateComponent>(), std::logic_error);
  EXPECT_NE(entity->GetComponent<Component>(), nullptr);
  EXPECT_THROW(entity->RemoveComponent<Component>(), std::out_of_range);
  entity->RemoveComponent<UpdateComponent>();
  // The removed component stays registered at the root until the next pass.
  EXPECT_EQ(Entity::Master()->AllComponents.size(), 1);
  Pass();
  EXPECT_THAT(Entity::Master()->AllComponents, IsEmpty());
}

}  // namespace

}  // namespace Vy::Combat
