#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "combat/core/Class.h"
#include "combat/core/Component.h"
#include "combat/core/Task.h"
#include "engine/core/OrderedMap.h"

namespace Vy::Combat {

class MasterEntity;

/// A node of the framework's own tree, with components and timers that count battle time.
///
/// The root owns it, disposed or not, until the end of the frame in which the root itself goes; so code may run on in
/// an entity that has just been destroyed. Keep it in a `Ref`, which reads as empty once it is disposed.
class Entity : public Object {
 public:
  static constexpr int kForever = -1;

  /// The current root. Throws when there is none.
  static MasterEntity* Master();

  /// Registers the entity, gives it an `UpdateComponent`, adds it to `parent` and wakes it.
  template <class T>
  static T* CreateWithParent(Class<T> type, Entity* parent, const std::any& initData = {}) {
    return static_cast<T*>(NewEntity(type.Construct(), parent, initData));
  }
  template <class T>
  static T* CreateWithParent(Entity* parent, const std::any& initData = {}) {
    return static_cast<T*>(NewEntity(std::make_unique<T>(), parent, initData));
  }
  /// Under the root.
  template <class T>
  static T* Create(const std::any& initData = {}) {
    return CreateWithParent<T>(nullptr, initData);
  }
  template <class T>
  T* CreateChild(const std::any& initData = {}) {
    return CreateWithParent<T>(this, initData);
  }

  /// Calls `OnDestroy`, then disposes of the children, the components and the timers; failures are logged. Does nothing
  /// for null or for an entity whose destruction has already begun.
  static void Destroy(Entity* entity);
  static bool IsVaild(const Entity* entity) { return entity && !entity->mIsDisposed; }
  bool IsDisposed() const { return mIsDisposed; }

  // The tree

  Entity* Parent() const { return mParent; }
  template <class T>
  T* GetParent() const {
    return dynamic_cast<T*>(mParent);
  }
  const std::vector<Entity*>& Children() const { return mChildren; }
  /// Does not take the child from an earlier parent.
  void AddChild(Entity* child);
  /// The root becomes the child's parent, without listing it.
  void RemoveChild(Entity* child);
  void SetParent(Entity* parent);

  // Components: at most one of each class.

  /// Throws when there is one of that class already.
  template <class T>
  T* AddComponent(Class<T> type, const std::any& initData = {}) {
    return static_cast<T*>(Attach(type.Construct(), initData));
  }
  template <class T>
  T* AddComponent(const std::any& initData = {}) {
    return static_cast<T*>(Attach(std::make_unique<T>(), initData));
  }
  /// `T` may be a base class.
  template <class T>
  T* GetComponent() const {
    for (const auto& [type, component] : mComponents) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  /// Throws unless there is one of exactly this class.
  template <class T>
  void RemoveComponent() {
    Detach(typeid(T));
  }

  // Timers. They are not those of `CustomBehaviour`, and count their loops differently.

  /// Fires `loopTimes` + 1 times, or for ever when that is negative: at most once a pass, dropping the excess time.
  int64_t StartScheduler(Action callback, float intervalTime, int loopTimes);
  int64_t StartSchedulerOnce(Action callback, float intervalTime);
  /// A timer that is removed during its entity's pass is still visited in it.
  void RemoveScheduler(int64_t schedulerId) { mSchedulerList.erase(schedulerId); }
  void RemoveAllScheduler() { mSchedulerList.clear(); }
  /// Never completes if the entity is disposed first.
  Task WaitAsync(float seconds);

  virtual void Awake(const std::any& initData) { InitData = initData; }
  virtual void OnDestroy() {}
  virtual void OnSetParent(Entity* /*parent*/) {}
  /// Runs the timers, so an override calls it first.
  virtual void Update(float dt);

  int64_t Id = 0;
  std::string Name;
  std::any InitData;

 protected:
  /// From the moment `Destroy` is entered.
  bool IsBeingDestroyed() const { return mIsBeingDestroyed; }

 private:
  friend class MasterEntity;

  struct SchedulerItem {
    float mIntervalTime;
    float mTime;
    int mLoopTimes;
    Action mAction;
  };

  static Entity* NewEntity(std::unique_ptr<Entity> entity, Entity* parent, const std::any& initData);
  void Dispose();
  Component* Attach(std::unique_ptr<Component> component, const std::any& initData);
  void Detach(std::type_index type);
  void Advance(int64_t schedulerId, SchedulerItem& item, float dt);

  MasterEntity* mRoot = nullptr;
  Entity* mParent = nullptr;
  std::vector<Entity*> mChildren;
  OrderedMap<std::type_index, Component*> mComponents;
  /// Removed components too: the root lists them until its next pass.
  std::vector<std::unique_ptr<Component>> mOwnedComponents;
  OrderedMap<int64_t, std::shared_ptr<SchedulerItem>> mSchedulerList;
  bool mIsBeingDestroyed = false;
  bool mIsDisposed = false;
};

/// Gives an entity its turn in the root's pass. Disabling it freezes the entity's timers.
class UpdateComponent : public Component {
 public:
  void Update(float dt) override { GetEntity()->Update(dt); }
};

}  // namespace Vy::Combat
