/*
 * Lists spare equipment as cells, lets the player choose by tap, quality or level, and has the
 * chosen pieces broken down. The highlight of a cell is the choice itself: the handlers only
 * switch highlights, and Decompose gathers the highlighted cells at the end. The quality marks and
 * mLevel are shared state that decides which cells a handler touches. The cells and mLevel must
 * therefore exist before the first QualityClick, which is the order OnStart keeps.
 */
#include "screens/progression/equipment/DecomposeDialog.h"

#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/tables/ChapterTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/HeroApi.h"
#include "model/rewards/PropItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"

namespace {

constexpr Color kActiveColor = Color::Hex(0xf48020);
constexpr Color kInactiveColor = Color::Hex(0xa78a62);
/// Past this chapter the third quality is chosen from the start, too.
constexpr int kLastChapterKeepingQuality3 = 3;
/// Above the first tab and below the last, inside the scrolling column of the kit.
constexpr float kTabListPadding = 2 * 6;

// The shown number is scaled: filter level 3 reads as three times kShownPerLevel, while
// comparisons use the unscaled 3.
std::string FilterText(int level) { return fmt::format("lv.{} 以下", level * PropItem::kShownPerLevel); }

}  // namespace

void LevelTab::Describe(Schema<LevelTab>& s) {
  s.Field("mLevelText", &LevelTab::mLevelText);
  s.Action("ButtonClick", &LevelTab::ButtonClick);
}

void LevelTab::Init(int level, std::function<void(int)> callback) {
  Level = level;
  CallBack = std::move(callback);
  mLevelText->text = FilterText(level);
}

void LevelTab::Discoloration(bool isClick) { mLevelText->color = isClick ? kActiveColor : kInactiveColor; }

void LevelTab::ButtonClick() {
  if (CallBack) CallBack(Level);
}

void DecomposeDialog::Describe(Schema<DecomposeDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mEquipment", &DecomposeDialog::mEquipment);
  s.Field("mEquipmentParent", &DecomposeDialog::mEquipmentParent);
  s.Field("mNoEquiment", &DecomposeDialog::mNoEquiment);
  s.Field("mQualityMarks", &DecomposeDialog::mQualityMarks);
  s.Field("mDropDownList", &DecomposeDialog::mDropDownList);
  s.Field("mLevlProfab", &DecomposeDialog::mLevlProfab);
  s.Field("mLevlProfabParent", &DecomposeDialog::mLevlProfabParent);
  s.Field("mLevlText", &DecomposeDialog::mLevlText);
  s.Field("mScreenImage", &DecomposeDialog::mScreenImage);
  s.Field("mScreenLists", &DecomposeDialog::mScreenLists);
  s.Action("QualityClick", &DecomposeDialog::QualityClick);
  s.Action("ToggleClick", &DecomposeDialog::ToggleClick);
  s.Action("ButtonClick", &DecomposeDialog::ButtonClick);
}

PieceList DecomposeDialog::EquipmentSort() {
  PieceList pieces = Pieces::Spare();
  // The highest-scoring weapon of each type is left out by its UID, so it gets no cell and cannot
  // be chosen here.
  for (const WeaponType type : kWeaponTypes) {
    const int64_t best = GameFunction::GetMaxScoreEquipment(EquipmentType::Weapon, type);
    std::erase_if(pieces, [best](const auto& piece) { return piece->UID == best; });
  }
  Pieces::SortBySlot(pieces);
  return pieces;
}

void DecomposeDialog::OnStart() {
  // Both heights are measured before OpenFilter first resizes the drop-down, since a later reading
  // could return an already shortened size. A drop-down of 400 around a scrolling view of 300
  // leaves a frame of 100.
  mMostFilterHeight = mDropDownList->Size().y;
  mFilterFrameHeight = mMostFilterHeight - mLevlProfabParent->Parent()->Size().y;
  BuildList();
  // QualityClick compares each piece with mLevel, so the filter is set first.
  SetFilter(kNoFilter);
  // BuildList has switched all marks off, so each of these clicks turns its quality on.
  QualityClick(1);
  QualityClick(2);
  if (UserModel::Instance->mChapterId > kLastChapterKeepingQuality3) QualityClick(3);
}

void DecomposeDialog::BuildList() {
  mEquipmentParent->DestroyChildren();
  // The list points at the cells just destroyed, so the two are always emptied together.
  mPropitems.clear();
  for (const EquipmentInfoPtr& piece : EquipmentSort()) {
    // A cell finds its piece by the UID, and one that would find none, or another piece, could not be broken down.
    if (UserModel::Instance->mEquipmentInfos.Get(piece->UID) != piece) continue;
    PropItem* cell = Instantiate(mEquipment, mEquipmentParent);
    cell->Init(piece->UID, std::bind_front(&DecomposeDialog::EventClick, this), true);
    mPropitems.push_back(cell);
  }
  mNoEquiment->SetActive(mPropitems.empty());
  // The marks go out along with the old cells, to agree with a fresh list in which nothing is
  // chosen. The level filter is not touched and survives a rebuild.
  for (Node* mark : mQualityMarks) mark->SetActive(false);
}

// A tap flips one cell and leaves the quality marks alone, so a mark may be on while some cells of
// its quality are off.
void DecomposeDialog::EventClick(int64_t uid) {
  for (PropItem* cell : mPropitems) {
    if (cell->mPropID == uid) cell->HighLightSetActive(!cell->IsHeigh());
  }
}

bool DecomposeDialog::IsQualityOn(int quality) const {
  // Qualities count from 1 and marks from 0, so quality 1 reads mark 0. A quality without a mark
  // counts as off.
  return quality >= 1 && quality <= Count(mQualityMarks) && mQualityMarks[quality - 1]->IsActive();
}

void DecomposeDialog::QualityClick(int quality) {
  if (quality < 1 || quality > Count(mQualityMarks)) return;
  const bool isOn = !IsQualityOn(quality);
  mQualityMarks[quality - 1]->SetActive(isOn);
  for (PropItem* cell : mPropitems) {
    const EquipmentInfo& piece = *cell->mEquipmentInfo;
    // Pieces above the level limit keep their state. With a limit of 4, switching quality 2 on
    // highlights its level 4 pieces but leaves those of level 5 as they were.
    if (piece.quality == quality && piece.level <= mLevel) cell->HighLightSetActive(isOn);
  }
}

// Only removes highlights above the limit; it adds none below it.
void DecomposeDialog::ToggleClick() {
  for (PropItem* cell : mPropitems) {
    if (cell->mEquipmentInfo->level > mLevel) cell->HighLightSetActive(false);
  }
}

void DecomposeDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "shade") CloseDialog();
  if (name == "Decompose") Decompose();
  if (name == "OK") OpenFilter();
  if (name == "Reset") SetFilter(kNoFilter);
}

void DecomposeDialog::OpenFilter() {
  mDropDownList->SetActive(true);
  mLevlText->color = kActiveColor;
  mScreenImage->picture = mScreenLists.at(1);
  // Pressing the button while the list is already open would otherwise add a second set of tabs.
  mLevlProfabParent->DestroyChildren();
  const Static_Chapter_t* chapter = StaticChapter::GetChapter(UserModel::Instance->mChapterId);
  if (!chapter) return;
  for (int level = 1; level <= chapter->BoxEquipLevel; ++level) {
    LevelTab* tab = Instantiate(mLevlProfab, mLevlProfabParent);
    tab->Init(level, std::bind_front(&DecomposeDialog::LevlEventClick, this));
    tab->Discoloration(level == mLevel);
  }
  // A short list draws the drop-down up to it, so that no empty gap opens above the button under the tabs.
  const float tabs = static_cast<float>(std::max(chapter->BoxEquipLevel, 0)) * mLevlProfab->GetNode()->Size().y;
  // With a frame of 100 and tabs 40 high, three tabs need 100 + 120 + 12 = 232. Ten would need
  // 512, so the height stops at the original 400 and the column scrolls.
  const float height = std::min(mMostFilterHeight, mFilterFrameHeight + tabs + kTabListPadding);
  mDropDownList->SetSize({mDropDownList->Size().x, height});
}

void DecomposeDialog::LevlEventClick(int level) {
  // Sets mLevel, which the loop below compares against, and closes the drop-down.
  SetFilter(level);
  for (PropItem* cell : mPropitems) {
    const EquipmentInfo& piece = *cell->mEquipmentInfo;
    // For a marked quality the level alone now decides, overriding earlier taps: with a limit of
    // 3, level 3 goes on and level 4 goes off. Unmarked qualities keep their highlights.
    if (IsQualityOn(piece.quality)) cell->HighLightSetActive(piece.level <= mLevel);
  }
}

// Changes the limit and the look of the filter but no highlights, so a reset leaves the present
// choice as it is.
void DecomposeDialog::SetFilter(int level) {
  mLevel = level;
  const bool isFiltered = level != kNoFilter;
  mLevlText->text = isFiltered ? FilterText(level) : "按等级筛选";
  mLevlText->color = isFiltered ? kActiveColor : kInactiveColor;
  mScreenImage->picture = mScreenLists.at(0);
  mDropDownList->SetActive(false);
  mLevlProfabParent->DestroyChildren();
}

void DecomposeDialog::Decompose() {
  // UIDs are gathered rather than cells, because the answer's callback rebuilds the list and
  // destroys the cells.
  std::vector<int64_t> chosen;
  for (const PropItem* cell : mPropitems) {
    if (cell->IsHeigh()) chosen.push_back(cell->mPropID);
  }
  ApiHelper::BreakEquipment(chosen, [this](ApiErrCode code, const GoodsList& drawings) {
    // After a refusal the cells and the choice stay as they are, so the player can try again.
    if (code != ApiErrCode::Ok) return;
    // Nothing is chosen afterwards, so a second press cannot destroy what the player has just spared.
    BuildList();
    PropsCommonDialog::Open(drawings);
    MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_EQUIPMENT);
  });
}
