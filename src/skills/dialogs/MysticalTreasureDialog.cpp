/*
 * Presents one surprise from a table row and carries out its effect. OnStart hides the content,
 * and Reveal looks up the row and fills the widgets after a short delay. A tap then leads to
 * DealMysticalTreasureEffect, directly or after an advert, where the row's type picks the effect.
 * The dialog ends through Leave, which resumes the battle, except when the surprise opens a talent
 * choice that needs the battle to stay paused.
 */
#include "skills/dialogs/MysticalTreasureDialog.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleScene.h"
#include "data/DataConstant.h"
#include "data/rules/AdvertRules.h"
#include "data/tables/ChapterTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "skills/build/RunBuild.h"
#include "skills/dialogs/BuildLooks.h"
#include "ui/AudioManager.h"

namespace {

/// Keeps a finger that is still drawing off the buttons.
constexpr float kRevealDelay = 0.3f;
/// What the tutorial's button gives.
constexpr const char* kGuideSurpriseId = "2001";
/// Shown when the hero has no talent to raise.
constexpr const char* kFallbackTalentId = "103";

// The table holds the type as a plain value. One that the switch in DealMysticalTreasureEffect
// doesn't list falls to its default and has no effect.
MysticalTreasureType EffectOf(const Static_ChapterMysticalTreasure_t& row) {
  return static_cast<MysticalTreasureType>(row.Type);
}

}  // namespace

void MysticalTreasureDialog::Describe(Schema<MysticalTreasureDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mRootObject", &MysticalTreasureDialog::mRootObject);
  s.Field("mTextTitle", &MysticalTreasureDialog::mTextTitle);
  s.Field("mTextDescribe", &MysticalTreasureDialog::mTextDescribe);
  s.Field("mTextEffect", &MysticalTreasureDialog::mTextEffect);
  s.Field("mImageIcon", &MysticalTreasureDialog::mImageIcon);
  s.Field("mLevelObject", &MysticalTreasureDialog::mLevelObject);
  s.Field("mCommonObject", &MysticalTreasureDialog::mCommonObject);
  s.Field("mTextOk", &MysticalTreasureDialog::mTextOk);
  s.Field("mAdObject", &MysticalTreasureDialog::mAdObject);
  s.Field("mCancelButton", &MysticalTreasureDialog::mCancelButton);
  s.Field("mTextCancel", &MysticalTreasureDialog::mTextCancel);
  s.Field("mGuideObject", &MysticalTreasureDialog::mGuideObject);
  s.Action("OnClick", &MysticalTreasureDialog::OnClick);
  s.Action("StartGuideEvent", &MysticalTreasureDialog::StartGuideEvent);
}

void MysticalTreasureDialog::OnStart() {
  mRootObject->SetActive(false);
  StartSchedulerOnce([this] { Reveal(); }, kRevealDelay);
}

// Reveal reads this flag once, so the event has to arrive before the reveal delay of 0.3 s is over
// to change which buttons appear.
void MysticalTreasureDialog::StartGuideEvent(const std::string& /*parameter*/) { mFirstSlotIsSpecial = true; }

void MysticalTreasureDialog::Reveal() {
  mStaticData = StaticChapterMysticalTreasure::Find(GetParameter<std::string>("MysticalTreasureId"));
  // With an unknown id there is nothing to offer, and the battle must be resumed or it would stay
  // paused behind a dialog that is gone.
  if (!mStaticData) return Leave();
  mRootObject->SetActive(true);
  mCommonObject->SetActive(!mFirstSlotIsSpecial);
  mGuideObject->SetActive(mFirstSlotIsSpecial);
  mTextTitle->text = mStaticData->Name;
  mTextDescribe->text = mStaticData->Describe;
  mTextEffect->text = mStaticData->EffectDescribe;
  mTextOk->text = mStaticData->OKButtonText;
  mTextCancel->text = mStaticData->NoButtonText;
  BuildLooks::ShowIcon(mImageIcon, mStaticData->Icon);
  mAdObject->SetActive(NeedsAdvert());
  // Without an advert to pay there is no way to decline, and "Ok" is the only choice.
  mCancelButton->SetActive(NeedsAdvert());
  const bool raisesTalent = EffectOf(*mStaticData) == MysticalTreasureType::MAXLV_TALENT;
  mLevelObject->SetActive(raisesTalent);
  // Must follow the general texts above, because it replaces the title, effect and icon with those
  // of the talent.
  if (raisesTalent) ShowTalentToRaise();
}

void MysticalTreasureDialog::ShowTalentToRaise() {
  const BattleTalentPtr owned = BattleManager::Instance->mPlayerData->GetOneNotMaxLvTalent();
  // The dialog shows a talent made anew from the id, not the hero's own. If the hero has none left
  // to raise, the fallback only fills the display: DealMysticalTreasureEffect checks the hero
  // again before raising anything.
  mBattleTalentData = MakeTalent(owned ? owned->mTalentId : kFallbackTalentId);
  mTextTitle->text = mBattleTalentData->mTalentName;
  mTextEffect->text = mBattleTalentData->mTalentDescribe;
  BuildLooks::ShowIcon(mImageIcon, mBattleTalentData->mTalentIcon);
}

// Mind the direction: 0 means that the surprise costs an advert, any other value that it is free.
bool MysticalTreasureDialog::NeedsAdvert() const { return mStaticData->isAD == 0; }

void MysticalTreasureDialog::OnClick(const std::string& name) {
  PlayClickSound();
  if (name == "Ok" && NeedsAdvert()) {
    GameFunction::ShowRewardAd(DataConstant::Battle_Mystical_Treasure, Guard([this] { DealMysticalTreasureEffect(); }));
  } else if (name == "Ok") {
    DealMysticalTreasureEffect();
  } else if (name == "Guide") {
    // Swaps the row shown for the tutorial's, so that the switch on mStaticData applies that one
    // instead. No advert is asked for on this path.
    mStaticData = StaticChapterMysticalTreasure::Find(kGuideSurpriseId);
    DealMysticalTreasureEffect();
  } else if (name == "Cancel") {
    Leave();
  }
}

void MysticalTreasureDialog::DealMysticalTreasureEffect() {
  // The call can come from an advert that ends after the dialog has gone.
  if (GetDestroy()) return;
  BattleManager& battle = *BattleManager::Instance;
  BattlePlayerObjectData& hero = *battle.mPlayerData;
  // A failed lookup, possible on the tutorial's path, counts as NONE, so the dialog simply leaves.
  switch (mStaticData ? EffectOf(*mStaticData) : MysticalTreasureType::NONE) {
    case MysticalTreasureType::SELECT_TALENT:
      // The battle stays paused until the choice is made.
      battle.StartSelectTalent(false);
      // Skips Leave on purpose of the pause: calling it here would resume the battle under the
      // choice just opened.
      return CloseDialog();
    case MysticalTreasureType::MAXLV_TALENT:
      // The talent was chosen at the reveal, so the hero is asked again whether there is still one
      // to raise.
      if (mBattleTalentData && !hero.IsNotHaveCanLevelUpTalent()) hero.MaxLvOneTalent(*mBattleTalentData);
      break;
    case MysticalTreasureType::GET_SKILL: hero.AddSkillById(mStaticData->Skill, 1); break;
    case MysticalTreasureType::ATTRIBUTE:
      hero.ApplyAttributeChanges(mStaticData->AttributeType, mStaticData->AttributeUp);
      break;
    case MysticalTreasureType::GUIDE_MAX_ALL_TALENT: hero.MaxLvAllTalent(); break;
    case MysticalTreasureType::CHANGE_ROLE: battle.mScene->ChangeRole(); break;
    default: break;
  }
  Leave();
}

void MysticalTreasureDialog::Leave() {
  BattleManager::Instance->Resume();
  CloseDialog();
}
