#pragma once

#include "combat/abilities/AbilityEntity.h"

namespace Vy::Combat {

class BuffExpandAbilityEntity;
struct EventData;

/// An extension class's label for authors, its place among the others, and the entity that does its work.
struct BuffAttribute {
  std::string_view Type;
  int Order = 0;
  Class<BuffExpandAbilityEntity> ExcutionType;
};

/// The settings of an extension: code of its own that a buff brings along. The framework defines none.
struct BuffExpandAbilityConfigBase {
  static void Describe(Schema<BuffExpandAbilityConfigBase>& s);
  virtual ~BuffExpandAbilityConfigBase() = default;

  virtual BuffAttribute Attribute() const = 0;
  /// The extension, as a child of `executor` and not yet activated.
  BuffExpandAbilityEntity* CreateExecution(UnitEntity* executor, BuffAbilityEntity* buff) const;

  /// The least time between two reactions.
  float mTriggerIntervalTime = 0;
};

/// An extension at work; it ends with its buff. A subclass registers for the events that it wants.
class BuffExpandAbilityEntity : public AbilityEntity, public IEventHandler {
 public:
  void Awake(const std::any& initData) override;
  void Update(float dt) override;
  void ActivateAbility() override;
  /// Reacts, unless it has ended or has just done so.
  void EventHandler(const std::string& eventType, const TriggerDataBase& triggerData) override;

  /// Starts an action list for the buff. It lives under the unit, so it may outlast the buff.
  void ExecEvent(const EventData& eventData);

  const BuffExpandAbilityConfigBase* mConfig = nullptr;
  BuffAbilityEntity* mBuffAbility = nullptr;
  /// The seconds until it reacts again.
  float mTriggerIntervalTime = 0;

 protected:
  virtual void ExecEventHandler(const std::string& /*eventType*/, const TriggerDataBase& /*triggerData*/) {}
};

}  // namespace Vy::Combat
