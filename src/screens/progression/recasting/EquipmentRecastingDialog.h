#pragma once

#include <string>
#include <vector>

#include "model/state/Records.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class ColorCtr;
class Group;
class Image;
class OpenEggWidget;
class ParticleSystem;
class Skeleton;
class Text;
class WeaponTemp;

/// The flow of the recasting scene, for the weapon that the run context names: it is shown, painted, forged by the
/// smith and presented with its new attribute.
class EquipmentRecastingDialog : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<EquipmentRecastingDialog>& s);

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  /// `Forging` begins as soon as the hammers are paid.
  enum class Stage { Start, Drawing, Forging };

  void ButtonClick(const std::string& name);
  void InitStart();
  void SlideInStart();
  void SetWeaponIcon(WeaponType type);
  void StartRecastingEquip();
  void InitDraw();
  void SetColor(Color color, int materialIndex);
  void FinishRecasting();
  void InitRecastCenter();
  Routine Forge();
  void OnHammerBlow();
  void Unveil();
  void InitFinished();

  /// By weapon type, from the sword.
  std::vector<Ref<WeaponTemp>> mWeapons;
  Ref<Group> weaponCGroup;

  // Each stage's panel, by the group that fades it.
  Ref<Group> recastStartC_g;
  Ref<Group> recastDrawC_g;
  Ref<Group> recastCenterC_g;

  Ref<Text> mNameTxt;
  Ref<Text> mNeedHummerCountTxt;
  Ref<Node> mRemainTxt;
  Ref<Text> mAttributeTxt;
  /// The lesson leads on to the drawing stage, so it is offered only to a player who can pay.
  Ref<Node> mLesson;

  std::vector<Ref<ColorCtr>> ColorCtrs;
  Ref<Image> mBrushTip;
  Ref<Node> mFishishRecastBtnObj;

  Ref<Skeleton> mSmith;
  /// Where the smith strikes from.
  std::vector<Ref<Node>> mPosTrans;
  Ref<ParticleSystem> mSparks;

  Ref<Node> mRecastFinishedObj;
  Ref<OpenEggWidget> mLightObj;
  Ref<Node> mFishedAllObj;
  Ref<Node> mHalo;
  Ref<Text> mFinishedAttributeTxt;
  Ref<Text> mFinishedNameTxt;

  Stage mStage = Stage::Start;
  EquipmentInfoPtr equipmentInfo;
  Ref<WeaponTemp> mChooseObj;
};
