// The registry of battle objects, and every question about who is near whom.

#include <algorithm>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleEffectObjectData.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/Battlefield.h"
#include "battle/views/BattleBaseObjectUnit.h"

namespace {

using Camp = BattleObjectCampType;
using Layer = BattleObjectHierarchyType;

// This is the upper limit for a search, while kNoEnemyDistance is the answer when a search finds
// nobody.
constexpr float kAnyDistance = 999999;
constexpr float kNoEnemyDistance = 99999;
constexpr int kLastSlot = 99;
/// A step up the field is this much deeper.
constexpr float kDepthPerUnit = 0.001f;

// Everything but PLAYER maps to PLAYER, NONE included, so asking for the hostiles of NONE yields
// the player's side.
Camp Opposite(Camp camp) { return camp == Camp::PLAYER ? Camp::ENEMY : Camp::PLAYER; }

// The cast is unchecked and relies on mBaseType, so an object tagged EFFECT must really be a
// BattleEffectObjectData.
BattleEffectObjectData* AsEffect(const BattleObjectPtr& object) {
  return object->mBaseType == BattleBaseObjectType::EFFECT ? static_cast<BattleEffectObjectData*>(object.get())
                                                           : nullptr;
}

// Inactive effects stay listed until the next PruneObjects, hence the test of mIsActive. Position
// 0 means no place in the ring.
bool IsRingSpirit(const BattleObjectPtr& object) {
  const BattleEffectObjectData* effect = AsEffect(object);
  return effect && effect->mIsActive && effect->mSpiritPosId != 0;
}

/// The hero stays registered even while it is down.
bool HasLeft(const BattleObjectPtr& object) {
  if (object->mIsActive) return false;
  const BattleUnitObjectData* fighter = object->AsFighter();
  return !fighter || !fighter->mIsPlayer;
}

/// None for an object that keeps its own depth.
std::optional<float> LayerDepth(const BattleBaseObjectData& object) {
  // The order of the tests matters: a unit gets the unit depth whatever its layer says, and a
  // bullet on the default layer is caught before the effect depth is given out.
  if (object.mBaseType == BattleBaseObjectType::UNIT) return GameHierarchy::UNIT;
  if (object.mBattleObjectHierarchyType == Layer::BOTTOM_LAYER) return GameHierarchy::BOTTOM;
  if (object.mBattleObjectHierarchyType == Layer::COMMON_UNIT) return GameHierarchy::UNIT;
  if (object.mBaseType == BattleBaseObjectType::BULLET) return GameHierarchy::BULLET;
  if (object.mBattleObjectHierarchyType == Layer::DEFAULT) return GameHierarchy::EFFECT;
  return std::nullopt;
}

// The sort is stable, so objects at equal distance keep the order they had.
template <class Pointer>
void SortByDistance(std::vector<Pointer>& objects, Vec2 point) {
  std::ranges::stable_sort(objects, {}, [point](const Pointer& object) { return PlanarDistance(object->Pos(), point); });
}

// The member pointer chooses which numbering is searched. With 1 and 3 held the result is 2; when
// 1 to 99 are all held it is 0, the same value that marks an effect without a slot.
int LowestFreeSlot(const std::vector<BattleObjectPtr>& objects, int BattleEffectObjectData::*slot) {
  std::vector<int> held;
  for (const BattleObjectPtr& object : objects) {
    const BattleEffectObjectData* effect = AsEffect(object);
    if (effect && effect->mIsActive && effect->*slot != 0) held.push_back(effect->*slot);
  }
  for (int candidate = 1; candidate <= kLastSlot; ++candidate) {
    if (std::ranges::find(held, candidate) == held.end()) return candidate;
  }
  return 0;
}

}  // namespace

// Fighters are held twice, in the general list and in their camp's list, so anything that removes
// them has to treat both alike. Keys are unique only until ClearObjects restarts the counter.
void BattleManager::AddBattleObjectData(BattleObjectPtr data) {
  data->mUniqueKey = uniqueObjectKey++;
  if (BattleUnitObjectData* fighter = data->AsFighter()) {
    if (fighter->mCampType == Camp::PLAYER) mPlayerUnits.push_back(fighter->SharedFighter());
    if (fighter->mCampType == Camp::ENEMY) mEnemyUnits.push_back(fighter->SharedFighter());
  }
  mBattleObjectList.push_back(std::move(data));
}

// The object is only told to end; PruneObjects takes it off the lists once it is inactive. An
// unknown key has no effect.
void BattleManager::DestroyUnitByKey(int key) {
  for (const BattleObjectPtr& object : mBattleObjectList) {
    if (object->mUniqueKey == key) object->End();
  }
}

void BattleManager::UpdateObjects(float dt) {
  // By index: what is created on the way takes its step in the same pass.
  for (size_t i = 0; i < mBattleObjectList.size(); ++i) mBattleObjectList[i]->BattleUpdate(dt);
  // Pruning waits until the loop is over, since erasing inside it would shift the indices and make
  // it skip objects.
  PruneObjects();
  for (const BattleObjectPtr& object : mBattleObjectList) {
    // Depth follows the height on the field within each layer: at y = 50 an object lies 0.05
    // deeper than its layer's base. Objects without a layer depth are left as they are.
    if (const std::optional<float> depth = LayerDepth(*object)) object->SetPosZ(object->mPos.y * kDepthPerUnit + *depth);
  }
}

// OnRemoved is called in a pass of its own, while the list still holds every object, and only then
// are the entries erased.
void BattleManager::PruneObjects() {
  for (const BattleObjectPtr& object : mBattleObjectList) {
    if (HasLeft(object)) object->OnRemoved();
  }
  std::erase_if(mBattleObjectList, HasLeft);
  for (std::vector<BattleUnitPtr>* camp : {&mPlayerUnits, &mEnemyUnits}) {
    // This is the same condition as HasLeft, which keeps the camp lists in step with the general
    // one and keeps the hero in both.
    std::erase_if(*camp, [](const BattleUnitPtr& unit) { return !unit->mIsActive && !unit->mIsPlayer; });
  }
}

void BattleManager::ClearObjects() {
  // The exchange empties the member before the first OnRemoved, so a callback that looks at the
  // registry finds no objects, while the temporary keeps them alive until the loop ends.
  for (const BattleObjectPtr& object : std::exchange(mBattleObjectList, {})) object->OnRemoved();
  mPlayerUnits.clear();
  mEnemyUnits.clear();
  mPlayerData = nullptr;
  mBossData = nullptr;
  mBattlefieldEffectDataList.clear();
  mBattlefieldExecutionList.clear();
  uniqueObjectKey = 1;
  uniqueSkillKey = 1;
}

// The result refers to the live list, so it changes as units join or are pruned. The static empty
// list gives NONE something to refer to.
const std::vector<BattleUnitPtr>& BattleManager::GetAppointCampUnitList(Camp camp) const {
  static const std::vector<BattleUnitPtr> kNobody;
  if (camp == Camp::NONE) return kNobody;
  return camp == Camp::PLAYER ? mPlayerUnits : mEnemyUnits;
}

const std::vector<BattleUnitPtr>& BattleManager::GetHostileUnitList(Camp camp) const {
  return GetAppointCampUnitList(Opposite(camp));
}

// There is no separate list of bullets, so each call scans all objects and builds a new vector.
// Bullets that have ended but are not yet pruned are included.
std::vector<BattleBulletPtr> BattleManager::GetAppointCampBulletList(Camp camp) const {
  std::vector<BattleBulletPtr> bullets;
  for (const BattleObjectPtr& object : mBattleObjectList) {
    if (object->mBaseType == BattleBaseObjectType::BULLET && object->mCampType == camp) {
      bullets.push_back(std::static_pointer_cast<BattleBulletObjectData>(object));
    }
  }
  return bullets;
}

std::vector<BattleBulletPtr> BattleManager::GetHostileBulletList(Camp camp) const {
  return GetAppointCampBulletList(Opposite(camp));
}

// The camp is the one searched, not the one asking. Units that cannot be attacked are passed over,
// a tie goes to the unit registered first, and null is returned when nobody qualifies.
BattleUnitPtr BattleManager::GetOneNearestEnemyByPos(Vec2 pos, Camp camp) const {
  const BattleUnitPtr* nearest = nullptr;
  float nearestDistance = kAnyDistance;
  for (const BattleUnitPtr& unit : GetAppointCampUnitList(camp)) {
    const float distance = PlanarDistance(unit->Pos(), pos);
    if (distance < nearestDistance && unit->IsEnableAttacked()) {
      nearest = &unit;
      nearestDistance = distance;
    }
  }
  return nearest ? *nearest : nullptr;
}

BattleUnitPtr BattleManager::GetOnePlayerNearestEnemy() const {
  return GetOneNearestEnemyByPos(mPlayerData->Pos(), Camp::ENEMY);
}

// With nobody to attack, the answer is 99999 rather than an error, which GetSafePos reads as very
// far from danger.
float BattleManager::GetNearestEnemyDis(Vec2 pos, Camp camp) const {
  const BattleUnitPtr nearest = GetOneNearestEnemyByPos(pos, camp);
  return nearest ? PlanarDistance(nearest->Pos(), pos) : kNoEnemyDistance;
}

// A unit exactly at the range is left out. The keys in alreadyAttackList are skipped, and the
// result keeps the camp list's order, not the order of distance.
std::vector<BattleUnitPtr> BattleManager::GetCanAttackBattleEnemyListInRangeWithoutTarget(
    Vec2 pos, float range, const std::vector<int>& alreadyAttackList, Camp camp) const {
  std::vector<BattleUnitPtr> found;
  for (const BattleUnitPtr& unit : GetAppointCampUnitList(camp)) {
    if (PlanarDistance(unit->Pos(), pos) >= range || !unit->IsEnableAttacked()) continue;
    if (std::ranges::find(alreadyAttackList, unit->mUniqueKey) == alreadyAttackList.end()) found.push_back(unit);
  }
  return found;
}

// Measured from the hero and sorted nearest first; GetSomePlayerNearestEnemy depends on that order
// when it cuts the list.
std::vector<BattleUnitPtr> BattleManager::GetCanAttackBattleEnemyListInRange(float range, Camp camp) const {
  std::vector<BattleUnitPtr> found = GetCanAttackBattleEnemyListInRangeWithoutTarget(mPlayerData->Pos(), range, {}, camp);
  SortByDistance(found, mPlayerData->Pos());
  return found;
}

std::vector<BattleUnitPtr> BattleManager::GetSomePlayerNearestEnemy(int num) const {
  std::vector<BattleUnitPtr> found = GetCanAttackBattleEnemyListInRange(kAnyDistance, Camp::ENEMY);
  // The clamp lets the list shrink but never grow, as growing would add null pointers: asking for
  // 5 of 3 gives 3, and a negative number gives none.
  found.resize(std::clamp(num, 0, Count(found)));
  return found;
}

std::vector<BattleObjectPtr> BattleManager::GetEffectElementItem(float range) const {
  std::vector<BattleObjectPtr> found;
  for (const BattleObjectPtr& object : mBattleObjectList) {
    const BattleEffectObjectData* effect = AsEffect(object);
    if (!effect || effect->mEffectType != EffectUnitType::ITEM) continue;
    if (PlanarDistance(effect->Pos(), mPlayerData->Pos()) < range) found.push_back(object);
  }
  SortByDistance(found, mPlayerData->Pos());
  return found;
}

// Counts those that can be attacked now, whereas GetNotDeadBattleEnemyNum also counts living
// enemies that cannot be.
int BattleManager::GetCanAttackBattleEnemyNum() const {
  return std::ranges::count_if(mEnemyUnits, &BattleUnitObjectData::IsEnableAttacked);
}

int BattleManager::GetNotDeadBattleEnemyNum() const {
  return std::ranges::count(mEnemyUnits, false, &BattleUnitObjectData::mIsDead);
}

bool BattleManager::IsInBoundary(Vec2 pos) const { return mScene->Bounds().Contains(pos); }

// The battlefield is asked only when mIsSourceMaterial is set; otherwise no position counts as
// blocked.
bool BattleManager::IsInSceneObjectRange(Vec2 pos) const {
  return mIsSourceMaterial && mScene->mBattlefield->IsInObstacle(pos);
}

// The camp alone decides, so its bullets and effects enter the static state along with its units.
void BattleManager::SetTargetCampUnitEnterStaticStateExceptPlayer(Camp camp) {
  for (const BattleObjectPtr& object : mBattleObjectList) {
    if (object->mCampType == camp) object->EnterStaticState();
  }
}

// A null target spares nobody. BattleRebirth lifts the state through SetAllUnitCancelStaticState.
void BattleManager::SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target) {
  for (const BattleObjectPtr& object : mBattleObjectList) {
    if (object.get() != target) object->EnterStaticState();
  }
}

void BattleManager::SetAllUnitCancelStaticState() {
  for (const BattleObjectPtr& object : mBattleObjectList) object->CancelStaticState();
}

void BattleManager::HideAllUnit(const BattleBaseObjectData* notData) {
  for (const BattleObjectPtr& object : mBattleObjectList) {
    // An object may have no view, so the pointer is tested before use.
    if (object.get() != notData && object->mBattleBaseObjectUnit) object->mBattleBaseObjectUnit->Hide();
  }
}

void BattleManager::CancelHideAllUnit() {
  for (const BattleObjectPtr& object : mBattleObjectList) {
    if (object->mBattleBaseObjectUnit) object->mBattleBaseObjectUnit->Display();
  }
}

void BattleManager::KillAllEnemy() {
  // Indexing with a fresh size each time tolerates a Dead call that adds enemies, and those are
  // killed as well.
  for (size_t i = 0; i < mEnemyUnits.size(); ++i) mEnemyUnits[i]->Dead();
}

// Only marks the effects as returning; BattleProcessUpdate calls this as a wave ends, before the
// wait for the next.
void BattleManager::RecoverAllReward() {
  for (const BattleObjectPtr& object : mBattleObjectList) {
    BattleEffectObjectData* effect = AsEffect(object);
    if (effect && effect->mIsNeedReturn) effect->mIsReturning = true;
  }
}

int BattleManager::GetTurretPositionId() const {
  return LowestFreeSlot(mBattleObjectList, &BattleEffectObjectData::mPosId);
}

int BattleManager::GetSpiritPositionId() const {
  return LowestFreeSlot(mBattleObjectList, &BattleEffectObjectData::mSpiritPosId);
}

int BattleManager::GetSpiritNum() const { return std::ranges::count_if(mBattleObjectList, IsRingSpirit); }

// Closes gaps by numbering downwards in list order: spirits at 1, 4 and 5 become 3, 2 and 1. The
// count uses the same test as the loop, so no spirit is given 0, which would drop it from the
// ring.
void BattleManager::ResetSpiritPositionId() {
  int place = GetSpiritNum();
  for (const BattleObjectPtr& object : mBattleObjectList) {
    if (IsRingSpirit(object)) AsEffect(object)->mSpiritPosId = place--;
  }
}
