/*
 * Fills the bag with a cell for each spare piece and each material in stock, and rebuilds it from
 * the player state instead of patching single cells. `Init` lists the pieces and materials;
 * `UpdateInterface` empties both parents first and then calls it again, on the equipment message
 * or after a successful quick equip. A click on a piece leads to the information dialog, which is
 * told whether the hero on duty can hold it. The red dots come from the list of new pieces in
 * `RunningManager`, which shrinks with clicks and is cleared when the dialog goes.
 */
#include "screens/progression/equipment/EquipmentDialog.h"

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/RewardRules.h"
#include "data/tables/ItemTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "model/api/HeroApi.h"
#include "model/rewards/PropItem.h"
#include "model/rewards/PropRewardItem.h"
#include "model/state/UserModel.h"
#include "screens/progression/heroes/BackGround.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

constexpr float kFadeInSeconds = 0.3f;

void EventClickProp(const std::string& id) {
  PropRewardItem::OpenDetail(GameFunction::GetGoodsInfo(GoodsType::Props, id, 1));
}

// The result follows the order of the owned pieces, not that of `uids`, and a UID that is not
// owned adds no slot.
std::vector<int> SlotsOf(const std::vector<int64_t>& uids) {
  std::vector<int> slots;
  for (const auto& [uid, piece] : UserModel::Instance->mEquipmentInfos) {
    if (std::ranges::count(uids, uid) > 0) slots.push_back(static_cast<int>(Pieces::SlotOf(*piece)));
  }
  return slots;
}

}  // namespace

void EquipmentDialog::Describe(Schema<EquipmentDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mAnimRoot", &EquipmentDialog::mAnimRoot);
  s.Field("mBackGroundScript", &EquipmentDialog::mBackGroundScript);
  s.Field("mEquipment", &EquipmentDialog::mEquipment);
  s.Field("mEquipmentParent", &EquipmentDialog::mEquipmentParent);
  s.Field("mObjParent", &EquipmentDialog::mObjParent);
  s.Field("mNoEquipment", &EquipmentDialog::mNoEquipment);
  s.Field("mNoProp", &EquipmentDialog::mNoProp);
  s.Action("ButtonClick", &EquipmentDialog::ButtonClick);
}

// A piece that is no weapon has type `None` and so counts as wearable whatever the hero holds.
// Both lists are sorted after the split, by different keys.
EquipmentDialog::Bag EquipmentDialog::EquipmentSort() {
  const WeaponType held = GameFunction::GetOnWarWeaponType();
  Bag bag;
  for (const EquipmentInfoPtr& piece : Pieces::Spare()) {
    const WeaponType type = Pieces::WeaponTypeOf(*piece);
    const bool isWearable = type == WeaponType::None || type == held;
    (isWearable ? bag.wearable : bag.otherWeapons).push_back(piece);
  }
  Pieces::SortBySlot(bag.wearable);
  Pieces::SortByScore(bag.otherWeapons);
  return bag;
}

void EquipmentDialog::OnStart() {
  MessageManager::Instance->AddListener(Constant::MSG_UPDATE_EQUIPMENT, this);
  Init();
  mAnimRoot->alpha = 0;
  Tweens::Fade(mAnimRoot.Get(), 1, kFadeInSeconds);
}

// The dots last for one visit: pieces that were never clicked lose their new mark here as well.
void EquipmentDialog::OnDestroy() {
  if (RunningManager::Instance) RunningManager::Instance->ClearNewEquipment();
}

void EquipmentDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_UPDATE_EQUIPMENT) UpdateInterface();
}

void EquipmentDialog::Init() {
  const Bag bag = EquipmentSort();
  for (const EquipmentInfoPtr& piece : bag.wearable) AddPiece(piece->UID, false);
  for (const EquipmentInfoPtr& piece : bag.otherWeapons) AddPiece(piece->UID, true);
  mNoEquipment->SetActive(bag.wearable.empty() && bag.otherWeapons.empty());
  AddMaterials();
}

// The old cells must go first, because `Init` only adds cells and would list the bag twice.
void EquipmentDialog::UpdateInterface() {
  mEquipmentParent->DestroyChildren();
  mObjParent->DestroyChildren();
  Init();
  mBackGroundScript->Init(false);
  MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_PROPS);
}

// The grey mask is more than a look: `EventClick` reads it back to tell the information dialog
// whether the piece can be worn.
void EquipmentDialog::AddPiece(int64_t uid, bool isGreyed) {
  PropItem* cell = Instantiate(mEquipment, mEquipmentParent);
  const auto open = [this, cell](int64_t) { EventClick(*cell); };
  cell->Init(uid, open, true);
  cell->MaskSetActive(isGreyed);
  cell->RedDotSetActive(std::ranges::count(RunningManager::Instance->mNewEquipMentInfos, uid) > 0);
}

// The notice starts visible and is hidden once a prop of the material type turns up. Props without
// a table row or of another type are passed over.
void EquipmentDialog::AddMaterials() {
  mNoProp->SetActive(true);
  for (const auto& [id, count] : UserModel::Instance->mProps) {
    const Static_Prop_t* row = StaticProp::Find(id);
    if (!row || static_cast<PropType>(row->Type) != PropType::EquipMaterial) continue;
    mNoProp->SetActive(false);
    if (count == 0) continue;
    Instantiate(mEquipment, mObjParent)->Init(GameFunction::GetGoodsInfo(GoodsType::Props, id, count), EventClickProp);
  }
}

// The UID leaves the list of new pieces as well as the dot leaving the cell; otherwise the next
// rebuild would light the dot again. The mask is inverted on the way: a greyed cell passes false,
// meaning that the piece cannot be worn.
void EquipmentDialog::EventClick(PropItem& cell) {
  RunningManager::Instance->RemoveEquipment(cell.mPropID);
  cell.RedDotSetActive(false);
  DialogManager::Instance->CreateDialog(Constant::InformationDialog, {{"EquipmentInformation", cell.mEquipmentInfo},
                                                                      {"EquipmentInformationIsMask", !cell.IsMask()}});
}

void EquipmentDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "Shade") CloseDialog();
  if (name == "FastEquipment") QuickEquip();
  if (name == "Decompose") DialogManager::Instance->CreateDialog(Constant::DecomposeDialog);
}

// A failed call or an empty list of worn pieces leaves the page as it is. Otherwise the bag is
// rebuilt before the animation message, which carries the changed slots as a vector of ints, the
// same form that the information dialog sends.
void EquipmentDialog::QuickEquip() {
  ApiHelper::QuicklyOnEquipment([this](ApiErrCode code, const std::vector<int64_t>& worn) {
    if (code != ApiErrCode::Ok || worn.empty()) return;
    UpdateInterface();
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_EQUIPANIM, SlotsOf(worn));
    // The hero in the courtyard behind this page takes up the new weapon too.
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_CHANGE_WEAPON);
    MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_PROPS);
    Pieces::ShowLevelTransferTip();
  });
}
