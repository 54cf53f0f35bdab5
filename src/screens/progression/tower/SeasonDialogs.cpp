/*
 * Fills the season's dialogs about its environment and its rank rewards as they open. The
 * environment dialog lets SeasonViews set the picture and takes the description from the row
 * returned. The reward dialog makes one row per table entry, and the entry's position alone
 * decides which row is the champion's, so the table must begin with the first place.
 */
#include "screens/progression/tower/SeasonDialogs.h"

#include "data/tables/BattleTables.h"
#include "data/tables/RankTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/rewards/PropRewardItem.h"
#include "screens/progression/tower/SeasonViews.h"
#include "util/Utils.h"

void EndlessMsgDialog::Describe(Schema<EndlessMsgDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mEffectNameImg", &EndlessMsgDialog::mEffectNameImg);
  s.Field("mEffectRemainTxt", &EndlessMsgDialog::mEffectRemainTxt);
}

void EndlessMsgDialog::OnStart() {
  if (const auto* effect = SeasonViews::ShowEnvironment(mEffectNameImg)) mEffectRemainTxt->text = effect->Describe;
}

void EndlessSortRewardItem::Describe(Schema<EndlessSortRewardItem>& s) {
  s.Field("mLabelImgObj", &EndlessSortRewardItem::mLabelImgObj);
  s.Field("mSortIntervalTxt", &EndlessSortRewardItem::mSortIntervalTxt);
  s.Field("mMingTranform", &EndlessSortRewardItem::mMingTranform);
  s.Field("mPropRewards", &EndlessSortRewardItem::mPropRewards);
}

void EndlessSortRewardItem::Init(int index, const Static_RankReward_t& reward) {
  constexpr float kRangeShift = 40;
  const auto places = Utils::Split(reward.Rank);
  // An entry without places returns before anything is set, so its row stays as the template made
  // it.
  if (places.empty()) return Log::Error("a rank reward names no places");
  const bool isChampion = index == 0;
  mLabelImgObj->SetActive(isChampion);
  // Places 4 and 10 read "4-10"; the champion's row shows just the first part.
  mSortIntervalTxt->text =
      isChampion ? std::string(places.front()) : fmt::format("{}-{}", places.front(), places.back());
  if (!isChampion) {
    for (Node* part : {mSortIntervalTxt->GetNode(), mMingTranform.Get()}) {
      // The shift adds to the current position, so a second Init on the same row would move it
      // another 40.
      part->SetAnchoredPosition(part->AnchoredPosition() + Vec2(kRangeShift, 0));
    }
  }
  SeasonViews::ShowRankReward(reward, mPropRewards);
}

void EndLessSortRewardDialog::Describe(Schema<EndLessSortRewardDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mSortRewardItemTemplate", &EndLessSortRewardDialog::mSortRewardItemTemplate);
  s.Field("mContentTran", &EndLessSortRewardDialog::mContentTran);
}

void EndLessSortRewardDialog::OnStart() {
  int index = 0;
  for (const Static_RankReward_t& reward : StaticRankReward::GetAllDatas()) {
    Instantiate(mSortRewardItemTemplate, mContentTran)->Init(index++, reward);
  }
}
