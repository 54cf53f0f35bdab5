/*
 * Paints a talent as an offer card on top of the plain card that it extends, and passes a tap to
 * the dialog around it. The base Init has to run first: it stores the talent that the rest reads,
 * and it sets frames that are partly replaced afterwards.
 */
#include "skills/dialogs/SelectTalentItem.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "engine/widgets/Image.h"
#include "skills/build/RunBuild.h"
#include "skills/dialogs/BuildLooks.h"
#include "skills/dialogs/LevelPips.h"
#include "skills/dialogs/SelectTalentDialog.h"

void SelectTalentItem::Describe(Schema<SelectTalentItem>& s) {
  s.Base<NoLevelTalentItem>();
  s.Field("mLevelPips", &SelectTalentItem::mLevelPips);
  s.Field("mEvolutionObject", &SelectTalentItem::mEvolutionObject);
  s.Action("OnClick", &SelectTalentItem::OnClick);
}

void SelectTalentItem::Init(BattleTalentPtr talent) {
  NoLevelTalentItem::Init(std::move(talent));
  const BattleTalentData& offer = *mBattleTalentData;
  const bool isActive = IsActiveTalent(offer);
  BuildLooks::ShowTalentFrame(mImageIconBack, offer);
  // An active talent keeps the name bar of its class from the base Init; any other gets the bar of
  // its quality, 3 for a quality of 3.
  if (!isActive) BuildLooks::ShowFrame(mImageNameBack, "skill_name_bar", offer.mTalentQuality);
  mLevelPips->SetActive(isActive);
  mLevelPips->ShowTalentLevel(offer.mCurTalentLevel, offer.mMaxTalentLevel);
  const auto talentClass = static_cast<TalentClass>(offer.mTalentClass);
  mEvolutionObject->SetActive(isActive && BattleManager::Instance->mPlayerData->IsAlreadyEvolution(talentClass));
}

void SelectTalentItem::OnClick(const std::string& name) {
  if (name == "SelectTalent") GetComponentInParent<SelectTalentDialog>()->TakeCard(*this);
}
