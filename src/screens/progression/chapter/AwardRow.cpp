/*
 * Fills one award row: caption, collected mark and a cell for each item. The goods come from the
 * award table, and equipment is then matched to its chapter before the cells are made.
 */
#include "screens/progression/chapter/AwardRow.h"

#include "data/rules/RewardRules.h"
#include "data/tables/ChapterTables.h"
#include "engine/widgets/Text.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardCells.h"

namespace {

constexpr float kCellScale = 0.6f;

/// The award's goods, with equipment at the quality and level that its chapter gives.
GoodsList PreviewOf(const Static_ChapterAward_t& award) {
  GoodsList listed = GameFunction::GetTableGoods(award.ChapterTargetRewardType, award.ChapterTargetRewardID,
                                                 award.ChapterTargetRewardValue);
  for (const GoodsInfoPtr& goods : listed) {
    // Only equipment has a chapter version; other goods stay as the table lists them.
    if (goods->type != GoodsType::Equip) continue;
    const GoodsInfoPtr piece = GameFunction::GetChapterLevelEquip(award.Chapter, goods->ID);
    // Without a chapter piece the item keeps the quality and level it came with.
    if (!piece) continue;
    goods->quality = piece->quality;
    goods->level = piece->level;
  }
  return listed;
}

}  // namespace

void AwardRow::Describe(Schema<AwardRow>& s) {
  s.Field("mItem", &AwardRow::mItem);
  s.Field("mItemRoot", &AwardRow::mItemRoot);
  s.Field("mChapterWave", &AwardRow::mChapterWave);
  s.Field("mReceived", &AwardRow::mReceived);
  s.Field("mNoReceived", &AwardRow::mNoReceived);
}

void AwardRow::ShowAward(int chapterID, int waveIndex, const std::string& caption, bool isReceived) {
  mChapterWave->text = caption;
  mReceived->SetActive(isReceived);
  mNoReceived->SetActive(!isReceived);
  const auto* award = StaticChapterAward::GetReward(chapterID, waveIndex);
  if (!award) return;
  // A row can be shown again for another award, so the old cells go first or the new ones would
  // pile up behind them.
  mItemRoot->DestroyChildren();
  for (const GoodsInfoPtr& goods : PreviewOf(*award)) AddRewardCell(mItem, mItemRoot, kCellScale, goods);
}
