/*
 * Leads the player through recasting a weapon: a start panel, a painting step, a forging scene and
 * the result. `OnStart` picks the weapon's view, and the buttons move `mStage` from `Start` to
 * `Drawing` to `Forging`, each step accepting just its own button. Painting is left to
 * `RecastingEquipManager`, which gets the weapon type, the draw area and finally the casting
 * request. When its callback comes, `InitRecastCenter` starts the `Forge` routine, whose last
 * swing leads to `Unveil` and then `InitFinished`. `mChooseObj` and `equipmentInfo` are used
 * throughout, so both have to be set before the first step.
 */
#include "screens/progression/recasting/EquipmentRecastingDialog.h"

#include "battle/flow/RunningManager.h"
#include "data/StaticConfig.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/rewards/GoodsLook.h"
#include "model/state/UserModel.h"
#include "screens/progression/equipment/Pieces.h"
#include "screens/progression/recasting/Painting.h"
#include "screens/progression/recasting/RecastingEquipManager.h"
#include "screens/progression/recasting/WeaponTemp.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/effects/SmallEffects.h"
#include "ui/overlays/TransitionScene.h"
#include "ui/skins/WeaponPicture.h"

namespace {

constexpr const char* kCostKey = "RecastingPropConsume";
constexpr const char* kSwing = "animation";
/// The weapon's height while it stands on the anvil.
constexpr float kOnAnvilY = 215;

// Owning exactly the cost is enough. Both the tutorial and the start button depend on this check.
bool HasEnoughHammers() {
  return UserModel::Instance->PropCount(Constant::CatingHammer_ID) >= StaticConfig::GetLongDataById(kCostKey);
}

RecastingEquipManager& Manager() { return *RecastingEquipManager::Instance; }

}  // namespace

void EquipmentRecastingDialog::Describe(Schema<EquipmentRecastingDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mWeapons", &EquipmentRecastingDialog::mWeapons);
  s.Field("weaponCGroup", &EquipmentRecastingDialog::weaponCGroup);
  s.Field("recastStartC_g", &EquipmentRecastingDialog::recastStartC_g);
  s.Field("recastDrawC_g", &EquipmentRecastingDialog::recastDrawC_g);
  s.Field("recastCenterC_g", &EquipmentRecastingDialog::recastCenterC_g);
  s.Field("mNameTxt", &EquipmentRecastingDialog::mNameTxt);
  s.Field("mNeedHummerCountTxt", &EquipmentRecastingDialog::mNeedHummerCountTxt);
  s.Field("mRemainTxt", &EquipmentRecastingDialog::mRemainTxt);
  s.Field("mAttributeTxt", &EquipmentRecastingDialog::mAttributeTxt);
  s.Field("mLesson", &EquipmentRecastingDialog::mLesson);
  s.Field("ColorCtrs", &EquipmentRecastingDialog::ColorCtrs);
  s.Field("mBrushTip", &EquipmentRecastingDialog::mBrushTip);
  s.Field("mFishishRecastBtnObj", &EquipmentRecastingDialog::mFishishRecastBtnObj);
  s.Field("mSmith", &EquipmentRecastingDialog::mSmith);
  s.Field("mPosTrans", &EquipmentRecastingDialog::mPosTrans);
  s.Field("mSparks", &EquipmentRecastingDialog::mSparks);
  s.Field("mRecastFinishedObj", &EquipmentRecastingDialog::mRecastFinishedObj);
  s.Field("mLightObj", &EquipmentRecastingDialog::mLightObj);
  s.Field("mFishedAllObj", &EquipmentRecastingDialog::mFishedAllObj);
  s.Field("mHalo", &EquipmentRecastingDialog::mHalo);
  s.Field("mFinishedAttributeTxt", &EquipmentRecastingDialog::mFinishedAttributeTxt);
  s.Field("mFinishedNameTxt", &EquipmentRecastingDialog::mFinishedNameTxt);
  s.Action("ButtonClick", &EquipmentRecastingDialog::ButtonClick);
}

void EquipmentRecastingDialog::OnStart() {
  equipmentInfo = RunningManager::Instance->mEquipmentInfo;
  const WeaponType type = equipmentInfo ? Pieces::WeaponTypeOf(*equipmentInfo) : WeaponType::None;
  SetWeaponIcon(type);
  // No view for the weapon means that nothing can be painted, so the player goes back to the main
  // scene. The check stands before the calls below because they use `mChooseObj` without testing
  // it.
  if (!mChooseObj) return EngineHelper::LoadSceneAsync(Constant::MainScene);

  TransitionScene::Instance->DoMaskOut();
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_SHOW_FINISHED, this);
  Manager().SetWeaponType(type);
  InitStart();
  SlideInStart();
}

// The finish button is shown when this message arrives, and `InitRecastCenter` hides it again.
void EquipmentRecastingDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_SHOW_FINISHED) mFishishRecastBtnObj->SetActive(true);
}

// The stage check drops clicks that come too late, such as a second press on start while its panel
// is still fading out. Closing works at any stage.
void EquipmentRecastingDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "CloseBtn") EngineHelper::LoadSceneAsync(Constant::MainScene);
  if (name == "StartRecastingBtn" && mStage == Stage::Start) StartRecastingEquip();
  if (name == "FinishRecastingBtn" && mStage == Stage::Drawing) FinishRecasting();
}

// The type counts from 1 and the list from 0, so type 1 takes `mWeapons[0]`. Outside the list
// `mChooseObj` stays null, which `OnStart` tests.
void EquipmentRecastingDialog::SetWeaponIcon(WeaponType type) {
  const int index = static_cast<int>(type) - 1;
  if (index < 0 || index >= Count(mWeapons)) return;
  mChooseObj = mWeapons[index];
  mChooseObj->SetActive(true);
}

void EquipmentRecastingDialog::InitStart() {
  // Casting attributes are the sign of an earlier recast. Such a weapon shows them and its painted
  // picture; a new one shows the `mRemainTxt` text instead.
  const bool isRecast = !equipmentInfo->castingsAttributes.empty();
  mNameTxt->text = GoodsLook::Of(GoodsType::Equip, equipmentInfo->ID).name;
  mNeedHummerCountTxt->text = StaticConfig::GetDataById(kCostKey);
  mRemainTxt->SetActive(!isRecast);
  mAttributeTxt->SetActive(isRecast);
  mAttributeTxt->text = Pieces::RecastText(*equipmentInfo);
  mChooseObj->SetState(false, 1);
  if (isRecast) mChooseObj->SetWeaponIcon(WeaponPicturePath(equipmentInfo->UID));
  mLesson->SetActive(HasEnoughHammers());
}

void EquipmentRecastingDialog::SlideInStart() {
  constexpr float kRise = 1500;
  constexpr float kPanelY = -633;
  constexpr float kSlideSeconds = 0.4f;
  constexpr float kFadeSeconds = 0.6f;
  Node* weapon = mChooseObj->GetNode();
  Node* panel = recastStartC_g->GetNode();
  panel->SetActive(true);
  // The starting places are set before the tweens are made: the weapon rises from -1500 to 215 and
  // the panel from -2133 to -633.
  weapon->SetLocalPosition(Vec2(0, -kRise));
  panel->SetLocalPosition(Vec2(0, kPanelY - kRise));
  recastStartC_g->alpha = 0;
  weaponCGroup->alpha = 0;
  Tweens::Sequence(this)
      .Append(Tweens::LocalMoveY(weapon, kOnAnvilY, kSlideSeconds))
      .Join(Tweens::LocalMoveY(panel, kPanelY, kSlideSeconds))
      .Join(Tweens::Fade(recastStartC_g.Get(), 1, kFadeSeconds))
      .Join(Tweens::Fade(weaponCGroup.Get(), 1, kFadeSeconds));
}

void EquipmentRecastingDialog::StartRecastingEquip() {
  constexpr float kAreaSeconds = 0.3f;
  constexpr float kSeconds = 0.25f;
  constexpr float kTracingAlpha = 0.5f;
  // Returns before the stage changes, so the start button keeps working after the tip.
  if (!HasEnoughHammers()) return DialogManager::Instance->AddTipDialog("重铸锤不足");
  mStage = Stage::Drawing;
  // Brings a slide-in that is still running to its end. Otherwise it would go on moving the weapon
  // and fading the panel against the tweens below.
  Tweens::Complete(this);
  recastDrawC_g->SetActive(true);
  recastDrawC_g->alpha = 0;
  mChooseObj->SetState(true, 1);
  mChooseObj->mDrawAreaC_g->alpha = 0;
  Tweens::Sequence(this)
      .Append(Tweens::Fade(mChooseObj->mDrawAreaC_g.Get(), 1, kAreaSeconds))
      .Join(Tweens::Fade(mChooseObj->mUpWeaponCG.Get(), kTracingAlpha, kSeconds))
      .Join(Tweens::Scale(recastStartC_g->GetNode(), 0, kSeconds))
      .Join(Tweens::Fade(recastStartC_g.Get(), 0, kSeconds))
      .Join(Tweens::LocalMoveY(mChooseObj->GetNode(), 0, kSeconds))
      .Join(Tweens::Fade(recastDrawC_g.Get(), 1, kSeconds))
      .InsertCallback(kSeconds, [this] { recastStartC_g->SetActive(false); });
  InitDraw();
}

// Connects the pots to `SetColor` and makes the first one the default, with its sign and the brush
// tip in its colour. Then painting is switched on and the manager is told the area to paint in.
void EquipmentRecastingDialog::InitDraw() {
  for (ColorCtr* pot : ColorCtrs) pot->mChooseAction = std::bind_front(&EquipmentRecastingDialog::SetColor, this);
  if (!ColorCtrs.empty()) {
    ColorCtrs.front()->SetSign();
    mBrushTip->color = ColorCtrs.front()->color;
  }
  Manager().mIsDraw = true;
  Manager().SetDrawSize(mChooseObj->DrawAreaRect());
}

void EquipmentRecastingDialog::SetColor(Color color, int materialIndex) {
  mBrushTip->color = color;
  for (ColorCtr* pot : ColorCtrs) {
    // Pots are told apart by their material index, not by colour. The sign of the chosen index is
    // left as it is.
    if (pot->mMaterialIndex != materialIndex) pot->HideSign();
  }
}

void EquipmentRecastingDialog::FinishRecasting() {
  // The stage moves on just when the manager returns true, which shuts out a second press. On
  // false it stays at `Drawing` and the player can try again. The forging scene waits for the
  // callback.
  if (Manager().CastingEquipemnt(equipmentInfo->UID, Guard([this] { InitRecastCenter(); }))) mStage = Stage::Forging;
}

void EquipmentRecastingDialog::InitRecastCenter() {
  // Ends the opening tweens of the drawing step before `Forge` fades the same groups the other
  // way.
  Tweens::Complete(this);
  Manager().mIsDraw = false;
  Manager().HideDrawObj();
  mFishishRecastBtnObj->SetActive(false);
  recastCenterC_g->SetActive(true);
  recastCenterC_g->alpha = 0;
  // The weapon now takes the picture stored under its UID, as `InitStart` does for one that was
  // recast earlier.
  mChooseObj->SetWeaponIcon(WeaponPicturePath(equipmentInfo->UID));
  // Listens before `Forge` starts, so the blows of both swings get their sound and sparks.
  mSmith->timelineEvent.Listen(this, [this](const std::string&) { OnHammerBlow(); });
  StartRoutine(Forge());
}

Routine EquipmentRecastingDialog::Forge() {
  constexpr float kFadeSeconds = 0.2f;
  constexpr float kEntrySeconds = 0.5f;
  constexpr float kFirstSwingSeconds = 0.8f;
  constexpr float kHopSeconds = 0.2f;
  Tweens::Fade(mChooseObj->mDrawAreaC_g.Get(), 0, kFadeSeconds);
  Tweens::Fade(mChooseObj->mUpWeaponCG.Get(), 1, kFadeSeconds);
  Tweens::Fade(recastDrawC_g.Get(), 0, kFadeSeconds);
  Tweens::Fade(recastCenterC_g.Get(), 1, kFadeSeconds);
  Tweens::LocalMoveY(mChooseObj->GetNode(), kOnAnvilY, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  // Waits for the fade above; switched off earlier, the group would vanish at once.
  recastDrawC_g->SetActive(false);
  mChooseObj->SetState(false, 1);

  Tweens::Move(mSmith->GetNode(), mPosTrans.at(0)->Position(), kEntrySeconds);
  co_await Seconds(kEntrySeconds);
  mSmith->SetAnimation(0, kSwing, false);
  co_await Seconds(kFirstSwingSeconds);
  Tweens::Move(mSmith->GetNode(), mPosTrans.at(1)->Position(), kHopSeconds);
  co_await Seconds(kHopSeconds);
  mSmith->SetAnimation(0, kSwing, false);
  // Attached after the second swing has started, so that the end of the first one does not unveil
  // the weapon too soon.
  mSmith->completed.Listen(this, [this](const std::string&) { Unveil(); });
}

// Runs on each timeline event of the smith, whatever its name, so the sound, sparks and jolt
// follow the animation and not the waits in `Forge`.
void EquipmentRecastingDialog::OnHammerBlow() {
  constexpr float kJolt = 22;
  constexpr float kJoltSeconds = 0.25f;
  AudioManager::Instance->PlaySound("Sound/Forge_Blow");
  mSparks->Play();
  Tweens::Shake(weaponCGroup->GetNode(), kJolt, kJoltSeconds);
}

void EquipmentRecastingDialog::Unveil() {
  recastCenterC_g->SetActive(false);
  mChooseObj->SetActive(false);
  mRecastFinishedObj->SetActive(true);
  // The light gets its callback before it is switched on, and that callback brings up the result.
  mLightObj->Init(Guard([this] { InitFinished(); }));
  mLightObj->SetActive(true);
}

void EquipmentRecastingDialog::InitFinished() {
  constexpr float kScale = 0.5f;
  constexpr float kAngle = -30;
  AudioManager::Instance->PlaySound("Sound/UI_GetProp");
  mFishedAllObj->SetActive(true);
  // Read again from the equipment for the result, while the name is taken over from the start
  // panel.
  mFinishedAttributeTxt->text = Pieces::RecastText(*equipmentInfo);
  mFinishedNameTxt->text = mNameTxt->text;
  Node* weapon = mChooseObj->GetNode();
  // `Unveil` had hidden the weapon. It returns at half size, tilted, at the place that its own
  // view defines for the result.
  weapon->SetActive(true);
  weapon->SetScale(kScale);
  weapon->SetAngle(kAngle);
  weapon->SetLocalPosition(mChooseObj->mResultPosition);
  // Comes last, so the draw area is read after the weapon has been scaled, turned and moved.
  mHalo->SetPosition(mChooseObj->DrawAreaRect().Position());
}
