/*
 * Shows one hero with its name, level, fight power, weapon and model, above the state of the
 * equipment slots. Init draws the hero on duty and each slot; UpdateShow then replaces the hero,
 * the weapon and the model for a chosen one. Both go through ShowHero and ShowWeapon, which keep
 * the record and the weapon uid that ButtonClick and CreateModel use later. Messages about
 * equipment lead back into the same path through Refresh.
 */
#include "screens/progression/heroes/BackGround.h"

#include "data/Constant.h"
#include "data/rules/ContentRules.h"
#include "data/rules/HeroRules.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/ResourceApi.h"
#include "model/rewards/PropItem.h"
#include "model/state/UserModel.h"
#include "screens/progression/heroes/HeroViews.h"
#include "ui/DialogManager.h"

namespace {

constexpr float kPopSeconds = 0.3f;

/// A slot that was never used has no record and reads as empty.
EquipmentSlotInfo SlotOf(EquipmentType type) {
  const EquipmentSlotInfoPtr slot = UserModel::Instance->mEquipmentSlotInfos.Get(type);
  return slot ? *slot : EquipmentSlotInfo{type};
}

// The price is that of the level after the present one: a slot at level 4 asks for row 5, and
// where there is no such row the answer is false. An empty slot never qualifies, whatever its
// level. Costs are passed as negative amounts, in the same order as the prop ids.
bool CanStrengthen(const EquipmentSlotInfo& slot) {
  const auto* cost = StaticEquipStrengthen::GetEquipStrength(slot.level + 1);
  const auto* position = StaticEquipPosition::GetEquipmentSlot(slot.type);
  if (slot.equipmentUID == 0 || !cost || !position) return false;
  return ApiHelper::PropIsEnough({position->Drawing, Constant::Gold_ID}, {-cost->CostPaper, -cost->CostGold}, false);
}

}  // namespace

void BackGround::Describe(Schema<BackGround>& s) {
  s.Field("mRoleName", &BackGround::mRoleName);
  s.Field("mRoleLevel", &BackGround::mRoleLevel);
  s.Field("mRoleWaponeType", &BackGround::mRoleWaponeType);
  s.Field("mCombatEffectiveness", &BackGround::mCombatEffectiveness);
  s.Field("mRoleParent", &BackGround::mRoleParent);
  s.Field("mRecasting", &BackGround::mRecasting);
  s.Field("mEquippedParent", &BackGround::mEquippedParent);
  s.Field("mObject", &BackGround::mObject);
  s.Field("mRedDots", &BackGround::mRedDots);
  s.Field("mEquipmentLevel", &BackGround::mEquipmentLevel);
  s.Action("ButtonClick", &BackGround::ButtonClick);
}

// The scales must be taken here, before a pop-in sets a slot to 0; PopIn and TweenEquipend index
// this list in step with mEquippedParent.
void BackGround::OnCreate() {
  for (const Ref<Node>& slot : mEquippedParent) mParentList.push_back(slot->Scale());
}

void BackGround::OnStart() {
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_EQUIPANIM, this);
  MessageManager::Instance->AddListener(Constant::MSG_ROLE_EQUIOMENT, this);
  Init(true);
  for (int index = 0; index < Count(mEquippedParent); ++index) PopIn(index);
}

void BackGround::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  // A change of equipment redraws the figures and slots but makes no new model for the hero on
  // duty. The other message, which carries slot numbers, does; a payload of another type is
  // ignored.
  if (route == Constant::MSG_ROLE_EQUIOMENT) {
    Refresh(false);
    MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_PROPS);
  } else if (const auto* slots = MessagePayload<std::vector<int>>(msg)) {
    TweenEquipend(*slots);
    Refresh(true);
  }
}

void BackGround::Refresh(bool isCreate) {
  // Copied first because Init puts the hero on duty into mRoleInfo. UpdateShow then brings the
  // selected hero back, and rebuilds the model even when isCreate is false.
  const RoleInfoPtr shown = mRoleInfo;
  Init(isCreate);
  if (shown && !shown->isOnWar) UpdateShow(shown->ID);
}

void BackGround::Init(bool isCreate) {
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  if (!hero) return;
  ShowHero(hero);
  for (int index = 0; index < Count(mObject); ++index) ShowSlot(index);
  // The weapon uid has to be stored before CreateModel, which hands it to the skin.
  ShowWeapon(SlotOf(EquipmentType::Weapon).equipmentUID);
  if (isCreate) CreateModel(hero->ID);
}

void BackGround::UpdateShow(const std::string& roleId) {
  // Comes first because the isOnWar test below reads the record stored here. The hero on duty
  // shows the weapon in the slot; another hero shows the best-scored weapon of its own type, even
  // when the slot holds a different one.
  ShowHero(HeroViews::OwnedOrFresh(roleId));
  int64_t weapon = SlotOf(EquipmentType::Weapon).equipmentUID;
  if (const auto* role = StaticRole::GetRole(roleId); role && !mRoleInfo->isOnWar) {
    weapon = GameFunction::GetMaxScoreEquipment(EquipmentType::Weapon, static_cast<WeaponType>(role->WeaponType));
  }
  mObject.front()->SetActive(weapon != 0);
  // The dot still judges the weapon slot, as the level belongs to the slot and not to the piece on
  // show.
  mRedDots.front()->SetActive(weapon != 0 && CanStrengthen(SlotOf(EquipmentType::Weapon)));
  mObject.front()->InitCharacter(weapon, [this](int64_t uid) { EventClick(uid); });
  ShowWeapon(weapon);
  CreateModel(roleId);
}

void BackGround::ShowHero(RoleInfoPtr hero) {
  mRoleInfo = std::move(hero);
  const auto* role = StaticRole::GetRole(mRoleInfo->ID);
  if (!role) return;
  HeroViews::ShowWeaponName(role->WeaponType, mRoleWaponeType);
  mRoleName->text = role->Name;
  mRoleLevel->text = fmt::format("lv.{}", mRoleInfo->level);
  mCombatEffectiveness->text = std::to_string(GameFunction::GetRoleFightPower(role->Id, mRoleInfo->level));
}

void BackGround::ShowSlot(int index) {
  // List positions start at 0 and slot types at 1, so position 0 is type 1, the weapon.
  const EquipmentSlotInfo slot = SlotOf(static_cast<EquipmentType>(index + 1));
  mEquipmentLevel[index]->text = std::to_string(slot.level);
  mEquipmentLevel[index]->GetNode()->Parent()->SetActive(slot.level > 0);
  mObject[index]->SetActive(slot.equipmentUID != 0);
  const auto showInformation = [this](int64_t uid) { EventClick(uid); };
  mObject[index]->Init(slot.equipmentUID, showInformation, true);
  mRedDots[index]->SetActive(CanStrengthen(slot));
}

void BackGround::ShowWeapon(int64_t uid) {
  mCurWeaponUID = uid;
  const EquipmentInfoPtr weapon = UserModel::Instance->mEquipmentInfos.Get(uid);
  // A uid without a record hides the mark, as does a weapon with no cast attributes.
  mRecasting->SetActive(weapon && !weapon->castingsAttributes.empty());
}

void BackGround::CreateModel(const std::string& roleID) {
  // The old model goes first so that models do not pile up under the parent; an unknown id leaves
  // the parent bare.
  mRoleParent->DestroyChildren();
  const auto* role = StaticRole::GetRole(roleID);
  if (!role) return Log::Error("找不到角色id：{}", roleID);
  GameFunction::InitRoleUISkin(*mRoleParent, role->ModID, mCurWeaponUID);
}

void BackGround::TweenEquipend(const std::vector<int>& data) {
  for (int index = 0; index < Count(mEquippedParent); ++index) {
    // A slot caught halfway through an earlier pop-in would otherwise stay at a partial scale, so
    // each one is first put back to its layout scale. The data holds slot types: {1, 3} pops
    // positions 0 and 2.
    Tweens::Kill(mEquippedParent[index]);
    mEquippedParent[index]->SetScale(mParentList[index]);
    if (std::ranges::count(data, index + 1) > 0) PopIn(index);
  }
}

void BackGround::PopIn(int index) {
  mEquippedParent[index]->SetScale(0);
  Tweens::Scale(mEquippedParent[index], mParentList[index], kPopSeconds).SetEase(Ease::OutBack);
}

void BackGround::EventClick(int64_t equipment) {
  const EquipmentInfoPtr piece = UserModel::Instance->mEquipmentInfos.Get(equipment);
  if (piece) DialogManager::Instance->CreateDialog(Constant::InformationDialog, {{"EquipmentInformation", piece}});
}

void BackGround::ButtonClick() {
  DialogManager::Instance->CreateDialog(Constant::AttributeDetailsDialog, {{"AttributeDetails", mRoleInfo}});
}
