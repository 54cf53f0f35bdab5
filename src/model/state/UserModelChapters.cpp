// Tutorial progress, and a chapter fight from entry to settlement.

#include "data/Constant.h"
#include "data/Progress.h"
#include "data/rules/RewardRules.h"
#include "data/tables/ChapterTables.h"
#include "engine/core/Log.h"
#include "model/state/ListHelpers.h"
#include "model/state/UserModel.h"
#include "util/Saturating.h"
#include "util/Utils.h"

namespace {

// Stores tutorial progress and carries a chapter fight from entry to settlement. EntreChapterLevel
// opens the fight, UpdateFightChapterMonstoerWave follows its waves, and UpdateGameLevel closes it
// and, for the main chapter, moves progress on through AdvanceMainChapter. What is earned waits in
// two places: boxes in mChapterRewardBoxs and drops, first-clear awards among them, in
// mFightChapterDropInfos. The Receive methods only mark or clear these, so the goods must be
// handed out by the caller.
void AddFirstClearAward(UserModel& user, const Static_Chapter_t& chapter) {
  const auto ids = Utils::ParseList<std::string>(chapter.FirstClearAwardProp);
  const auto counts = Utils::ParseList<int64_t>(chapter.FirstClearAwardCount);
  if (counts.size() < ids.size()) Log::Error("Chapter {} lists a first-clear prop without a count", chapter.Id);
  // Props and counts pair up by position, and the shorter list sets the end: with three props and
  // two counts, the third prop is left out.
  for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
    const GoodsInfoPtr award = MakeGoods(GoodsType::Props, ids[i], counts[i]);
    // Set before the drop is added, because AddChapterDrop chooses the gold pile by this flag.
    award->isOnlyOneTimes = true;
    user.AddChapterDrop(award);
  }
}

/// Records a new best wave in the main chapter, with the boxes that it earns and, at the last wave, the next chapter.
void AdvanceMainChapter(UserModel& user, int waveIndex) {
  user.mChapterMonsterWaveIndex = waveIndex;
  for (const int boxWave : StaticChapterAward::GetChapterRewards(user.mChapterId)) {
    // Goes through all box waves up to this one, so a jump in progress skips none: with boxes at
    // 5, 10 and 15, wave 12 earns the first two. Boxes already there are left alone by
    // AddChapterRewardBox.
    if (boxWave <= waveIndex) user.AddChapterRewardBox(user.mChapterId, boxWave);
  }
  const Static_Chapter_t* chapter = StaticChapter::GetChapter(user.mChapterId);
  if (!chapter || waveIndex < chapter->MaxWaves) return;
  // The boxes above needed the old chapter number. The award below uses the row fetched before
  // this step, so it belongs to the chapter just cleared.
  ++user.mChapterId;
  user.mChapterMonsterWaveIndex = 0;
  AddFirstClearAward(user, *chapter);
}

GoodsList RollBoxContents(int chapterId, const Static_ChapterAward_t& award) {
  GoodsList contents = GameFunction::GetTableGoods(award.ChapterTargetRewardType, award.ChapterTargetRewardID,
                                                   award.ChapterTargetRewardValue);
  for (const GoodsInfoPtr& goods : contents) {
    if (goods->type != GoodsType::Equip) continue;
    // Equipment takes its quality and level from the chapter; without a match it keeps the values
    // it came with.
    if (const GoodsInfoPtr piece = GameFunction::GetChapterLevelEquip(chapterId, goods->ID)) {
      goods->quality = piece->quality;
      goods->level = piece->level;
    }
  }
  return contents;
}

bool IsGold(const GoodsInfo& goods) { return goods.type == GoodsType::Props && goods.ID == Constant::Gold_ID; }

}  // namespace

void UserModel::UpdateGuide(int groupID, int guideIndx) {
  mGuideGroupID = groupID;
  mGuideIndexID = guideIndx;
  mDataIsChanged = true;
}

void UserModel::AddFinishedGuideGroupID(int groupID) {
  AddOnce(mFinishedGuideGroupList, groupID);
  mDataIsChanged = true;
}

void UserModel::UpdateGuideTaskID(int key) {
  mCurGuideTaskId = key;
  mDataIsChanged = true;
}

void UserModel::EntreChapterLevel(int chapterID) {
  mFightChapterID = chapterID;
  // The tower leaves its last wave here, at which this fight would otherwise be settled if it is given up early.
  mFightChapterMonsterWaveIndex = 0;
  mDataIsChanged = true;
}

void UserModel::UpdateFightChapterMonstoerWave(int wave) {
  mFightChapterMonsterWaveIndex = wave;
  // Replaying another chapter leaves the main progress alone, and a weaker run cannot lower it:
  // with a best of 12, wave 3 keeps 12.
  if (mFightChapterID == mChapterId) mChapterMonsterWaveIndex = std::max(mChapterMonsterWaveIndex, wave);
  mDataIsChanged = true;
}

void UserModel::UpdateGameLevel(int chapterID, int waveIndex) {
  mFightChapterID = 0;
  mFightChapterMonsterWaveIndex = 0;
  mDataIsChanged = true;
  // Clearing a chapter raises mChapterId, so settling the same chapter again stops here and cannot
  // repeat the first-clear award.
  if (chapterID != mChapterId) return;
  // Equality must pass: UpdateFightChapterMonstoerWave may already have raised the best to this
  // very wave during the fight, and its boxes are still to be added.
  if (waveIndex >= mChapterMonsterWaveIndex) AdvanceMainChapter(*this, waveIndex);
  if (mClimbTowerRankInfos.empty()) InitClimbTowerRankInfos();
  // Takes the settled chapter and wave, since mChapterId may have moved on by now.
  AddTravelCat(chapterID, waveIndex);
}

void UserModel::AddChapterRewardBox(int chapterId, int waveIndex) {
  const int boxID = ::LevelWave(chapterId, waveIndex);
  // A box is rolled once and stays in the map after it is received, so it is neither rolled again
  // nor offered twice.
  if (mChapterRewardBoxs.contains(boxID)) return;
  const Static_ChapterAward_t* award = StaticChapterAward::GetReward(chapterId, waveIndex);
  if (!award) return;
  const GoodsList contents = RollBoxContents(chapterId, *award);
  // An empty box would be stored for good, even when its row is mended later.
  if (contents.empty()) return;
  mChapterRewardBoxs[boxID] =
      std::make_shared<ChapterRewardInfo>(ChapterRewardInfo{boxID, TaskStatus::Completed, contents});
  mDataIsChanged = true;
}

void UserModel::AddChapterDrop(const GoodsInfoPtr& goodsInfo) {
  if (!goodsInfo) return;
  // First-clear gold stays apart from ordinary gold, which an advert may double.
  const auto pile = std::ranges::find_if(mFightChapterDropInfos, [&](const GoodsInfoPtr& pending) {
    // Only gold is merged. With 100 ordinary and 500 first-clear gold pending, a drop of 50
    // ordinary gold gives 150 and 500; other goods get an entry each.
    return IsGold(*goodsInfo) && IsGold(*pending) && pending->isOnlyOneTimes == goodsInfo->isOnlyOneTimes;
  });
  if (pile == mFightChapterDropInfos.end()) {
    // The caller's object itself joins the list, and later gold may be added to its count.
    mFightChapterDropInfos.push_back(goodsInfo);
  } else {
    (*pile)->count = SaturatingAdd((*pile)->count, goodsInfo->count);
  }
  mDataIsChanged = true;
}

void UserModel::ReceiveChapterBox(int boxID) {
  if (const ChapterRewardInfoPtr box = mChapterRewardBoxs.Get(boxID)) {
    box->taskStatue = TaskStatus::Received;
    mDataIsChanged = true;
  }
}

void UserModel::ReceiveChapterDrop() {
  mFightChapterDropInfos.clear();
  mDataIsChanged = true;
}

void UserModel::UpdateFightAutoTime(float time) {
  // The argument is the time to add, not a new total.
  mFightAutoTime += time;
  mDataIsChanged = true;
}

void UserModel::UpdateIsOpenAutoFight(bool key) {
  mIsOpenAutoFight = key;
  mDataIsChanged = true;
}

void UserModel::CancelBattleInfo() {
  // Only the flag drops; the rest of the snapshot stays in mBattleData.
  mBattleData.mIsFighting = false;
  mDataIsChanged = true;
}
