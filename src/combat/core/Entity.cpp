/*
 * Builds, links, updates and tears down the entities of a tree. Creation hands ownership to the
 * root and leaves plain pointers between parents and children; destruction runs the hooks and
 * marks objects as disposed, but frees no entity. Timers advance only through `Update`, which the
 * entity's own `UpdateComponent` calls during the root's pass.
 */
#include "combat/core/Entity.h"

#include "combat/core/MasterEntity.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/TypeInfo.h"
#include "util/IdGenerater.h"

namespace Vy::Combat {

namespace {

/// Timer ids keep growing across entities and roots.
struct TimerIds {
  static inline Singleton<TimerIds> Instance;

  int64_t UniqueID = 1;
};

}  // namespace

MasterEntity* Entity::Master() {
  if (!MasterEntity::Instance) throw std::logic_error("entities need a BattleContext in the scene");
  return MasterEntity::Instance.get();
}

Entity* Entity::NewEntity(std::unique_ptr<Entity> owned, Entity* parent, const std::any& initData) {
  if (!parent) parent = Master();
  Entity* entity = owned.get();
  // The parent's root rather than the current one, so that no link leads from one tree into another.
  entity->mRoot = parent->mRoot;
  entity->Id = IdGenerater::GenerateId();
  // Comes after `mRoot` is set and before any component is added, since `Attach` lists components
  // with the root. `Awake` runs last and so finds the parent in place.
  entity->mRoot->Entities[typeid(*entity)].push_back(std::move(owned));
  entity->AddComponent<UpdateComponent>();
  parent->AddChild(entity);
  entity->Awake(initData);
  return entity;
}

void Entity::Destroy(Entity* entity) {
  // The flag is raised before any hook runs, so a hook that destroys this entity again returns
  // here.
  if (!entity || std::exchange(entity->mIsBeingDestroyed, true)) return;
  // Children and components still exist during `OnDestroy`, and a failure in it doesn't stop the
  // disposal.
  Log::Catch("destroying an entity: ", [&] { entity->OnDestroy(); });
  Log::Catch("disposing of an entity: ", [&] { entity->Dispose(); });
}

void Entity::Dispose() {
  // A copy, because a child may take its siblings along.
  const std::vector<Entity*> children = mChildren;
  for (auto child = children.rbegin(); child != children.rend(); ++child) Destroy(*child);
  mChildren.clear();
  if (mParent) mParent->RemoveChild(this);
  for (Component* component : mComponents.Values()) {
    if (!component->IsDisposed()) Log::Catch("destroying a component: ", [&] { component->OnDestroy(); });
    component->Dispose();
  }
  mComponents.clear();
  // Dropping a timer also drops the source that `WaitAsync` put in its callback, which frees the
  // coroutines waiting on it.
  RemoveAllScheduler();
  mIsDisposed = true;
  Expire();
}

void Entity::AddChild(Entity* child) {
  mChildren.push_back(child);
  child->mParent = this;
  child->OnSetParent(this);
}

void Entity::RemoveChild(Entity* child) {
  std::erase(mChildren, child);
  child->mParent = mRoot;
  child->OnSetParent(mRoot);
}

void Entity::SetParent(Entity* parent) {
  // Leaving a parent already puts the entity under the root, so null ends there. A move between
  // two parents calls `OnSetParent` twice, first with the root.
  if (mParent) mParent->RemoveChild(this);
  if (parent) parent->AddChild(this);
}

Component* Entity::Attach(std::unique_ptr<Component> owned, const std::any& initData) {
  Component* component = owned.get();
  component->mEntity = this;
  // On a duplicate, `owned` still holds the new component and frees it as the exception leaves.
  if (!mComponents.emplace(typeid(*component), component).second) {
    throw std::logic_error("the entity already has a " + NameOfType(typeid(*component)));
  }
  mOwnedComponents.push_back(std::move(owned));
  mRoot->AllComponents.push_back(component);
  component->Setup(initData);
  return component;
}

void Entity::Detach(std::type_index type) {
  Component* component = mComponents.at(type);
  component->OnDestroy();
  component->Dispose();
  mComponents.erase(type);
}

int64_t Entity::StartScheduler(Action callback, float intervalTime, int loopTimes) {
  const int64_t id = ++TimerIds::Instance->UniqueID;
  // A disposed entity still hands out an id, but no timer stands behind it.
  if (!mIsDisposed) {
    mSchedulerList[id] =
        std::make_shared<SchedulerItem>(SchedulerItem{intervalTime, 0, loopTimes, std::move(callback)});
  }
  return id;
}

int64_t Entity::StartSchedulerOnce(Action callback, float intervalTime) {
  return StartScheduler(std::move(callback), intervalTime, 0);
}

Task Entity::WaitAsync(float seconds) {
  const auto source = std::make_shared<TaskSource>();
  StartSchedulerOnce([source] { source->Complete(true); }, seconds);
  return source->GetTask();
}

void Entity::Update(float dt) {
  if (mSchedulerList.empty()) return;
  // Callbacks may add or remove timers, so the pass walks a copy, whose shared pointers keep each
  // item alive while it fires. A new timer waits for the next pass.
  for (const auto& [id, item] : std::vector(mSchedulerList.begin(), mSchedulerList.end())) {
    if (mIsDisposed) return;
    Advance(id, *item, dt);
  }
}

// With an interval of 1 and steps of 0.6, it fires at 1.2 and restarts from 0. The count is tested
// before it is lowered: 2 fires at 2, 1 and 0, then is removed. A negative count passes both tests
// and stays.
void Entity::Advance(int64_t schedulerId, SchedulerItem& item, float dt) {
  item.mTime += dt;
  if (item.mTime < item.mIntervalTime) return;
  item.mTime = 0;
  if (item.mLoopTimes == 0) RemoveScheduler(schedulerId);
  if (item.mLoopTimes > 0) --item.mLoopTimes;
  if (item.mAction) Log::Catch("entity timer: ", item.mAction);
}

}  // namespace Vy::Combat
