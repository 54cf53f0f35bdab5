/*
 * Shows the season's ranking as a recycling list, with the player's own entry repeated in separate
 * labels. Opening starts the countdown and copies the sorted rank into mAllDatas; the list and the
 * own entry then both read that copy, so they agree with each other. A place is worked out as the
 * entry's position in the copy plus one, which makes the order of mAllDatas significant.
 */
#include "screens/progression/tower/EndlessSortMsgDialog.h"

#include <algorithm>
#include <array>

#include "data/Constant.h"
#include "data/rules/TextRules.h"
#include "engine/widgets/Text.h"
#include "model/state/UserModel.h"
#include "screens/progression/tower/SeasonViews.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

bool IsPlayer(const ClimbTowerPersonInfo& person) { return person.UID == Constant::ClimbTower_Rank_MyUID; }

}  // namespace

void SortItem::Describe(Schema<SortItem>& s) {
  s.Field("mRankTxt1", &SortItem::mRankTxt1);
  s.Field("mRankTxt2", &SortItem::mRankTxt2);
  s.Field("mNameTxt", &SortItem::mNameTxt);
  s.Field("mLayerCountTxt", &SortItem::mLayerCountTxt);
  s.Field("mPowerTxt", &SortItem::mPowerTxt);
  s.Field("mNameHideObj", &SortItem::mNameHideObj);
  s.Field("colorOne", &SortItem::colorOne);
  s.Field("colorTwo", &SortItem::colorTwo);
  s.Field("colorThree", &SortItem::colorThree);
  s.Field("colorNameNormal", &SortItem::colorNameNormal);
  s.Field("colorNameLight", &SortItem::colorNameLight);
}

// Rows are recycled, so the rank texts' visibility and the name's colour are set either way, or a
// reused row would keep the marks of its former entry.
void SortItem::Init(int rank, const ClimbTowerPersonInfo& person) {
  const std::array medalColors{colorOne, colorTwo, colorThree};
  const bool hasMedal = rank <= Count(medalColors);
  mRankTxt1->GetNode()->Parent()->SetActive(hasMedal);
  mRankTxt2->SetActive(!hasMedal);
  (hasMedal ? mRankTxt1 : mRankTxt2)->text = std::to_string(rank);
  // The rank counts from 1: rank 3 takes medalColors[2], while rank 4 has no medal and would be
  // out of bounds here.
  if (hasMedal) mRankTxt1->color = medalColors[rank - 1];

  mNameTxt->text = person.nickName;
  mNameTxt->color = IsPlayer(person) ? colorNameLight : colorNameNormal;
  mNameHideObj->SetActive(IsPlayer(person));
  mLayerCountTxt->text = std::to_string(person.levelID);
  mPowerTxt->text = GameFunction::GetScienceNumberByNormalFront(person.fightPower);
}

void EndlessSortMsgDialog::Describe(Schema<EndlessSortMsgDialog>& s) {
  s.Base<LongListDialog>();
  s.Field("mTimerTxt", &EndlessSortMsgDialog::mTimerTxt);
  s.Field("mRankCountTxt", &EndlessSortMsgDialog::mRankCountTxt);
  s.Field("mLayerCountTxt", &EndlessSortMsgDialog::mLayerCountTxt);
  s.Field("mPowerCountTxt", &EndlessSortMsgDialog::mPowerCountTxt);
  s.Action("SeasonDetailsBtn", &EndlessSortMsgDialog::SeasonDetailsBtn);
}

void EndlessSortMsgDialog::OnStart() {
  SeasonViews::RunCountdown(*this, mTimerTxt);
  for (const ClimbTowerPersonInfoPtr& person : UserModel::Instance->SortedClimbTowerRank())
    mAllDatas.push_back(*person);
  ShowList();
  ShowOwnEntry();
}

void EndlessSortMsgDialog::ShowOwnEntry() {
  // When the player isn't in the ranking, the three labels keep what they show already. Otherwise
  // an entry at index 4 is shown as place 5.
  const auto own = std::ranges::find_if(mAllDatas, IsPlayer);
  if (own == mAllDatas.end()) return;
  mRankCountTxt->text = std::to_string(own - mAllDatas.begin() + 1);
  mLayerCountTxt->text = std::to_string(own->levelID);
  mPowerCountTxt->text = GameFunction::GetScienceNumberByNormalFront(own->fightPower);
}

void EndlessSortMsgDialog::UpdateItem(int itemIndex, int dataIndex) {
  RowAt<SortItem>(itemIndex)->Init(dataIndex + 1, mAllDatas[dataIndex]);
}

void EndlessSortMsgDialog::SeasonDetailsBtn() {
  PlayClickSound();
  DialogManager::Instance->CreateDialog(Constant::CompetitionSeasonDialog);
}
