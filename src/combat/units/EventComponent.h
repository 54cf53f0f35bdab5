#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/units/UnitComponent.h"

namespace Vy::Combat {

/// What comes with a unit's event.
struct TriggerDataBase {
  virtual ~TriggerDataBase() = default;

  ActionExcutionReason mReason = ActionExcutionReason::None;
  ExecDataPtr mExecData;
};

struct TriggerDataReceiveDamage : TriggerDataBase {
  Ref<UnitEntity> mAttackUnit;
  Ref<UnitEntity> mAttackedUnit;
  int mDamage = 0;
  bool mIsCrit = false;
};

struct TriggerDataReleaseSkill : TriggerDataBase {
  std::shared_ptr<SkillDataObject> mSkillData;
};

/// A listener to a unit's events. One that is no entity removes itself before it is deleted.
class IEventHandler {
 public:
  virtual void EventHandler(const std::string& eventType, const TriggerDataBase& triggerData) = 0;

 protected:
  ~IEventHandler() = default;
};

/// A unit's events by name. The framework itself raises none.
class EventComponent : public UnitComponent {
 public:
  /// A listener is listed once for each name.
  void AddListener(const std::string& name, IEventHandler* listener);
  void AddListener(EventTriggerType type, IEventHandler* listener) { AddListener(EnumName(type), listener); }
  void RemoveListener(const std::string& name, IEventHandler* listener) { std::erase(mListen[name], listener); }
  void RemoveListener(EventTriggerType type, IEventHandler* listener) { RemoveListener(EnumName(type), listener); }
  void RemoveAllListener(IEventHandler* listener);

  /// Calls the listeners, the latest first. One that is added or removed meanwhile is not called.
  void TriggerEvent(const std::string& name, const TriggerDataBase& data);
  void TriggerEvent(EventTriggerType type, const TriggerDataBase& data) { TriggerEvent(EnumName(type), data); }

 private:
  bool IsListening(const std::string& name, IEventHandler* listener);

  std::map<std::string, std::vector<IEventHandler*>> mListen;
};

}  // namespace Vy::Combat
