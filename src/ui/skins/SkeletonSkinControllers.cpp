/*
 * Puts the worn weapon on a skeleton. A piece without casting attributes wears a ready skin at
 * once; one with them has its picture loaded by a routine, after which EquipSkin builds a skin
 * around it. `mPendingLoad` stays set from the request until the picture has arrived, so that
 * OnEnable can start the load again. OnCreate must come first, since the dressing methods do
 * nothing without the skeleton it finds.
 */
#include "ui/skins/SkeletonSkinControllers.h"

#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/tables/ItemTables.h"
#include "engine/motion/Skeleton.h"
#include "engine/widgets/Image.h"
#include "model/state/UserModel.h"
#include "ui/EngineHelper.h"
#include "ui/ResourceManager.h"
#include "ui/skins/SkeletonSkinConfigData.h"
#include "ui/skins/WeaponPicture.h"

namespace {

/// A hidden node that goes with the routine that holds it, however that ends.
struct TemporaryNode {
  // The node is inactive because its image only receives the loaded picture and is not meant to be
  // seen.
  explicit TemporaryNode(Node* parent) : node(Node::Create("WeaponPicture", parent)) { node->SetActive(false); }
  // Two copies would both destroy the same node.
  TemporaryNode(const TemporaryNode&) = delete;
  ~TemporaryNode() {
    if (node) node->Destroy();
  }

  Ref<Node> node;
};

}  // namespace

void WeaponSkinController::OnCreate() {
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_CHANGE_WEAPON, this);
  mSkeleton = GetComponent<Skeleton>();
}

void WeaponSkinController::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route != Constant::MSG_NOTIFY_CHANGE_WEAPON) return;
  const RoleInfoPtr role = GameFunction::GetOnWarRole();
  const EquipmentSlotInfoPtr slot = UserModel::Instance->mEquipmentSlotInfos.Get(EquipmentType::Weapon);
  if (role && slot) InitEquipSkin(role->ID, slot->equipmentUID);
}

void WeaponSkinController::InitEquipSkin(const std::string& roleID, int64_t equipUID) {
  // A rig with a single skin has no other to change into.
  if (!mSkeleton || !mSkeleton->rig || mSkeleton->rig->skins.size() <= 1) return;
  const EquipmentInfoPtr piece = UserModel::Instance->mEquipmentInfos.Get(equipUID);
  const Static_Equip_t* row = piece ? StaticEquip::GetEquip(piece->ID) : nullptr;
  if (!row) return;
  if (piece->castingsAttributes.empty()) return InitEquipSkin(row->Icon);

  // A load still running for the previous piece could otherwise finish late and replace the new
  // weapon.
  mPictureLoad.Stop();
  // The action copies both arguments, as it may run long after this call has returned.
  mPendingLoad = [=, this] { mPictureLoad = StartRoutine(LoadTexture(roleID, equipUID)); };
  if (GetNode()->IsActiveInHierarchy()) mPendingLoad();
}

void WeaponSkinController::OnEnable() {
  // A pending action without a running routine means that the load never started or was cut short.
  // The second test prevents a duplicate load.
  if (mPendingLoad && !mPictureLoad.IsRunning()) mPendingLoad();
}

void WeaponSkinController::InitEquipSkin(const std::string& skinName) {
  if (!mSkeleton) return;
  mPictureLoad.Stop();
  // Both leftovers must go: a pending load would put the painted weapon back at the next OnEnable,
  // and OptimizeSkin would mix in the old custom skin.
  mPendingLoad = nullptr;
  customSkin = nullptr;
  mSkeleton->Wear(skinName);
}

// The ID is taken by value because the routine uses it after the wait, when the caller's string
// may be gone.
Routine WeaponSkinController::LoadTexture(std::string roleID, int64_t equipUID) {
  const TemporaryNode holder(GetNode());
  const Ref<Image> image = holder.node->AddComponent<Image>();
  co_await EngineHelper::LoadTexture(WeaponPicturePath(equipUID), image);
  // Clearing only after the wait keeps the request alive if the routine is stopped before the
  // picture arrives.
  mPendingLoad = nullptr;
  EquipSkin(roleID, image->picture);
}

void WeaponSkinController::EquipSkin(const std::string& roleID, const SpritePtr& sprite) {
  if (!mSkeleton || !mSkeleton->rig) return Log::Warning("换装失败：没有包含<Skeleton>组件");
  const auto config = ResourceManager::Instance->LoadResource<SkeletonSkinConfigData>("Data/RoleSkin/" + roleID);
  if (!config) return;

  std::shared_ptr<Skin> skin;
  for (const SkeletonEquipHook& hook : config->equippables) {
    const int slot = mSkeleton->rig->FindSlot(hook.slot);
    const SkinPtr source = mSkeleton->rig->FindSkin(hook.templateSkin);
    const SpritePtr attachment = source ? source->GetAttachment(slot, hook.templateAttachment) : nullptr;
    if (!attachment) {
      Log::Warning("{} has no attachment {} in the skin {}", roleID, hook.templateAttachment, hook.templateSkin);
      continue;
    }
    // The first hook that matches supplies the base attachments. Later hooks replace only their
    // own attachment in that skin, even when they name another template skin.
    if (!skin) skin = std::make_shared<Skin>(Skin{CustomSkinName(), source->attachments});
    skin->SetAttachment(slot, hook.templateAttachment, sprite ? sprite : attachment);
  }
  customSkin = skin;
  mSkeleton->SetSkin(customSkin);
  OnSkinEquipped();
}

void WeaponSkinController::RefreshSkeletonAttachments() {
  if (mSkeleton) mSkeleton->SetSlotsToSetupPose();
}

void WeaponSkinController::OptimizeSkin() {
  if (!mSkeleton || !mSkeleton->rig) return;
  // The rig's first skin is the base and the custom one is added to it. `customSkin` itself stays
  // unchanged, so a repeated call starts from the same two skins.
  const auto skin = std::make_shared<Skin>(Skin{"Repacked skin", mSkeleton->rig->skins.at(0)->attachments});
  if (customSkin) skin->AddSkin(*customSkin);
  mSkeleton->SetSkin(skin);
}
