#pragma once

#include <memory>

#include "battle/objects/BattleTypes.h"
#include "engine/core/Math.h"

/// The model of anything on the battlefield: its state and rules. It never draws; its view does.
class BattleBaseObjectData : public std::enable_shared_from_this<BattleBaseObjectData> {
 public:
  explicit BattleBaseObjectData(BattleBaseObjectType type) : mBaseType(type) {}
  BattleBaseObjectData(const BattleBaseObjectData&) = delete;
  BattleBaseObjectData& operator=(const BattleBaseObjectData&) = delete;
  virtual ~BattleBaseObjectData() = default;

  virtual void Init() { mPos = {}; }
  virtual void BattleUpdate(float /*dt*/) {}
  virtual float GetMoveSpeed() const { return kDefaultMoveSpeed; }
  void EnterStaticState() { mIsStatic = true; }
  void CancelStaticState() { mIsStatic = false; }
  /// It has left the registry: lets go of other objects, and stays readable itself.
  virtual void OnRemoved() {}
  /// Ends the life of the model and of its view.
  void End();

  /// Null unless this is the hero or an enemy.
  virtual BattleUnitObjectData* AsFighter() { return nullptr; }

  // These keep a fighter inside the battlefield.
  void SetPos(const Vec3& position);
  void SetPosWithOutZ(Vec2 position) { SetPos({position, mPos.z}); }
  void ChangePosWithOutZ(Vec2 offset) { SetPosWithOutZ(Pos() + offset); }

  void SetPosZ(float z) { mPos.z = z; }
  /// On the battlefield's plane.
  Vec2 Pos() const { return {mPos.x, mPos.y}; }
  /// The middle of the body, which is what gets hit.
  Vec2 BodyPos() const { return Pos() + mBodyCenterPos; }
  void ChangeDirectionByAngle(float angle);

  Vec3 mPos;
  /// Copied from the view's template, so that it outlasts the view.
  Vec2 mBodyCenterPos;
  BattleBaseObjectType mBaseType;
  BattleObjectCampType mCampType = BattleObjectCampType::NONE;
  int mUniqueKey = 1;
  bool mIsActive = true;
  bool mIsHide = false;
  bool mIsInvincible = false;
  /// Frozen: no decisions, no animation.
  bool mIsStatic = false;
  /// Null before the view is made and after it is given back.
  BattleBaseObjectUnit* mBattleBaseObjectUnit = nullptr;
  BattleObjectDirectionType mCurDirection = BattleObjectDirectionType::LEFT;
  BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;

 protected:
  /// Runs after every move.
  virtual void CheckPosBoundary() {}

 private:
  static constexpr float kDefaultMoveSpeed = 0.3f;
};

/// Counts an appearance delay down. False while it lasts; in the step that ends it, `dt` shrinks to what is left over.
bool PassAppearDelay(float& delay, float& dt);
