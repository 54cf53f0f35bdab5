#pragma once

#include "combat/abilities/AbilityEntity.h"
#include "combat/attributes/AttributeRecords.h"

namespace Vy::Combat {

class BuffExpandAbilityEntity;
struct EventData;

/// Changes its unit while it lasts, and takes back exactly what it has done when it ends. Copies stack without limit.
class BuffAbilityEntity : public AbilityEntity, public IEventHandler {
 public:
  void Awake(const std::any& initData) override;
  void Update(float dt) override;
  /// Statuses, attribute changes, child buffs, extensions, action lists.
  void ActivateAbility() override;
  /// Child buffs, statuses, attribute changes, extensions, listeners.
  void EndAbility() override;
  /// Runs the lists that wait for this event.
  void EventHandler(const std::string& eventType, const TriggerDataBase& triggerData) override;

  /// Starts an action list, which ends with the buff at the latest.
  void ExecEvent(const EventData& eventData) { ExecEventUnder(this, eventData); }
  /// The same for a list that ends with `parent` instead.
  void ExecEventUnder(Entity* parent, const EventData& eventData);

  std::shared_ptr<BuffDataObject> mBuffData;
  /// Empty for the buffs of a unit's own data.
  Ref<UnitEntity> mCasterUnit;
  /// The seconds left; 0 or less is no limit.
  float mLifeTime = -1;

 private:
  /// Applies the items one by one, for as long as nothing that they set off has ended the buff.
  template <class Item>
  void ApplyEach(const std::vector<Item>& items, void (BuffAbilityEntity::*apply)(const Item&));
  void ApplyChange(const AttributeModify& change);
  void AddChildBuff(const std::shared_ptr<BuffDataObject>& asset);
  void AddExtension(const std::shared_ptr<BuffExpandAbilityConfigBase>& config);
  void ArmList(const EventData& eventData);

  /// `sign` is 1 to make the change and -1 to take it back.
  void ChangeAttribute(const AttributeModify& change, int sign);
  bool ComesFrom(const BuffDataObject* asset) const;

  /// Stays set while the buff ends, even if that takes the unit with it.
  UnitEntity* mUnit = nullptr;
  const BuffAbilityEntity* mParentBuff = nullptr;
  StatusType mHeldStatus{};
  std::vector<AttributeModify> mAppliedChanges;
  std::vector<BuffAbilityEntity*> mChildBuffs;
  std::vector<BuffExpandAbilityEntity*> mBuffExpandAbilityList;
};

}  // namespace Vy::Combat
