/*
 * Keeps the look of the courtyard's entrances in step with whether their features are open. The
 * derived classes differ only in the feature and the red-dot rule they hand to the shared base,
 * which asks for both once a second.
 */
#include "app/home/HomeBuildings.h"

#include "data/rules/RedDots.h"
#include "data/rules/UnlockRules.h"
#include "engine/widgets/Image.h"
#include "ui/EngineHelper.h"

FishCtrl::FishCtrl() : HomeBuilding(UIName::Fish, GameFunction::GoFishIsMaxCountRed) {}
EndlessCtr::EndlessCtr() : HomeBuilding(UIName::ClimbTower, GameFunction::EndLessIsRed) {}
TreeCtr::TreeCtr() : HomeBuilding(UIName::DivineTree, GameFunction::DivineTreesIsRed) {}
WarOrderCtr::WarOrderCtr() : HomeBuilding(UIName::BattlePass, GameFunction::BattlePassIsRed) {}
CatCtr::CatCtr() : HomeBuilding(UIName::Cat, GameFunction::CatIsRed) {}
InbornCtrl::InbornCtrl() : HomeBuilding(UIName::NeiGongTalent, GameFunction::InbornIsRed) {}

void HomeBuilding::Describe(Schema<HomeBuilding>& s) {
  s.Base<BaseDialog>();
  s.Field("mTownSR", &HomeBuilding::mTownSR);
  s.Field("mBgNameSR", &HomeBuilding::mBgNameSR);
  s.Field("mRedObj", &HomeBuilding::mRedObj);
  s.Field("mLockObj", &HomeBuilding::mLockObj);
  s.Field("mSpinObj", &HomeBuilding::mSpinObj);
}

void HomeBuilding::SetInit() {
  Refresh();
  // SetInit runs from OnStart and again from MainUI::InitEachSigle. Dropping the old timer first
  // keeps it to one per building.
  RemoveScheduler(mCheckTimer);
  mCheckTimer = StartScheduler([this] { Refresh(); }, 1, kForever);
}

void HomeBuilding::Refresh() {
  const bool unlocked = GameFunction::IsUIOpen(uIName, false);
  UnlockToggle(unlocked);
  // The rule is asked only when the feature is open, because && stops at a locked one.
  mRedObj->SetActive(unlocked && mIsRed());
}

void HomeBuilding::UnlockToggle(bool unlocked) {
  constexpr float kLockedGrey = 0.55f;
  mTownSR->material.grey = unlocked ? 0 : kLockedGrey;
  EngineHelper::UpdateSprite(unlocked ? "UI/MainUi/bg_lab_pic_1" : "UI/MainUi/bg_lab_pic_0", mBgNameSR);
  mLockObj->SetActive(!unlocked);
  mSpinObj->SetActive(unlocked);
}
