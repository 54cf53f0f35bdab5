/*
 * Shows the treasures as a grid of cells, together with the details of a chosen one. OnStart sorts
 * the table, makes a cell for each row and chooses the first; from then on a cell's click comes
 * back through its callback to EventClick. That stores the id in mTreasureID, which the level tabs
 * and the debug grant read later, so neither does anything without a choice. Ownership is looked
 * up in the user model when a cell or the details are drawn and isn't cached here.
 */
#include "screens/progression/treasures/TreasureMapDialog.h"

#include <algorithm>

#include "data/tables/ChapterTables.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/ResourceApi.h"
#include "model/rewards/GoodsLook.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

constexpr int kCellsPerShelf = 5;
constexpr Color kMissingColor = Color::Hex(0xff5137);
constexpr Color kOwnedColor = Color::Hex(0xb19880);

bool IsOwned(const std::string& id) { return std::ranges::count(UserModel::Instance->mTreasureIds, id) > 0; }

void ShowTreasure(const Static_ChapterTreasure_t& treasure, Image* frame, Image* icon, Text* name) {
  ShowQualityFrame(treasure.Quality, frame);
  EngineHelper::UpdateSprite("Common/Skill/" + treasure.Icon, icon);
  name->text = treasure.Name;
}

}  // namespace

void TreasureProp::Describe(Schema<TreasureProp>& s) {
  s.Field("mTreasureName", &TreasureProp::mTreasureName);
  s.Field("mQulityImage", &TreasureProp::mQulityImage);
  s.Field("mTreasureIcon", &TreasureProp::mTreasureIcon);
  s.Field("mUnlckImage", &TreasureProp::mUnlckImage);
  s.Field("mLightImage", &TreasureProp::mLightImage);
  s.Field("mDownDi", &TreasureProp::mDownDi);
  s.Action("ButtonClick", &TreasureProp::ButtonClick);
}

void TreasureProp::Init(const Static_ChapterTreasure_t& treasure, int index, std::function<void(const std::string&)> callback) {
  mTreasureID = treasure.ID;
  mCallBack = std::move(callback);
  // With five cells to a shelf and the index counted from 1, cells 1, 6 and 11 carry one.
  mDownDi->SetActive(index % kCellsPerShelf == 1);
  ShowTreasure(treasure, mQulityImage, mTreasureIcon, mTreasureName);
  SetUnlck(!IsOwned(treasure.ID));
}

void TreasureMapDialog::Describe(Schema<TreasureMapDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mTreasureTemplate", &TreasureMapDialog::mTreasureTemplate);
  s.Field("mParent", &TreasureMapDialog::mParent);
  s.Field("mMapProgress", &TreasureMapDialog::mMapProgress);
  s.Field("mTreasureBG", &TreasureMapDialog::mTreasureBG);
  s.Field("mTreasureIcon", &TreasureMapDialog::mTreasureIcon);
  s.Field("mTreasureName", &TreasureMapDialog::mTreasureName);
  s.Field("mUnlock", &TreasureMapDialog::mUnlock);
  s.Field("mTreasureDestan", &TreasureMapDialog::mTreasureDestan);
  s.Field("mUnlockDexText", &TreasureMapDialog::mUnlockDexText);
  s.Field("mButtonImage", &TreasureMapDialog::mButtonImage);
  s.Field("mSprites", &TreasureMapDialog::mSprites);
  s.Action("ButtonClick", &TreasureMapDialog::ButtonClick);
  s.Action("GMButtonClick", &TreasureMapDialog::GMButtonClick);
}

std::vector<const Static_ChapterTreasure_t*> TreasureMapDialog::SortList(const std::vector<std::string>& ownedIds) {
  auto rows = StaticChapterTreasure::Where([](const Static_ChapterTreasure_t&) { return true; });
  // In the key, false sorts before true, so owned rows come first. With owned ids B, A of equal
  // quality, B stays ahead of A by its position in ownedIds. Rows not owned all have the end
  // iterator as their last key, so those of equal quality tie and the stable sort keeps their
  // table order.
  std::ranges::stable_sort(rows, {}, [&](const Static_ChapterTreasure_t* row) {
    const auto obtained = std::ranges::find(ownedIds, row->ID);
    return std::tuple(obtained == ownedIds.end(), row->Quality, obtained);
  });
  return rows;
}

void TreasureMapDialog::OnStart() {
  const std::vector<std::string>& owned = UserModel::Instance->mTreasureIds;
  for (const Static_ChapterTreasure_t* treasure : SortList(owned)) {
    mList.emplace_back(Instantiate(mTreasureTemplate, mParent));
    // The cell is already in mList, so Count(mList) gives 1 for the first, as Init expects.
    mList.back()->Init(*treasure, Count(mList), [this](const std::string& id) { EventClick(id); });
  }
  mMapProgress->text = fmt::format("{}/{}", owned.size(), mList.size());
  if (mList.empty()) return Log::Error("there are no treasures to show");
  EventClick(mList.front()->mTreasureID);
}

void TreasureMapDialog::EventClick(const std::string& id) {
  const auto* treasure = StaticChapterTreasure::GetChapterTreasure(id);
  if (!treasure) return;
  // SetDestan reads mTreasureID, so the id is stored first. An unknown id has returned by now and
  // leaves the former choice standing.
  mTreasureID = id;
  SetTreaureIcon(*treasure);
  SetDestan(1);
  for (const Ref<TreasureProp>& cell : mList) cell->SetLight(cell->mTreasureID == id);
}

void TreasureMapDialog::SetTreaureIcon(const Static_ChapterTreasure_t& treasure) {
  const bool isOwned = IsOwned(treasure.ID);
  ShowTreasure(treasure, mTreasureBG, mTreasureIcon, mTreasureName);
  mUnlock->SetActive(!isOwned);
  mUnlockDexText->text = isOwned ? "重复获得将转化为残宝灵韵" : treasure.UnlockDescribe;
  mUnlockDexText->color = isOwned ? kOwnedColor : kMissingColor;
}

void TreasureMapDialog::SetDestan(int level) {
  const auto* treasure = StaticChapterTreasure::GetChapterTreasure(mTreasureID);
  if (!treasure) return;
  mTreasureDestan->text = treasure->AtLevel(level).description;
  // The tab at index i stands for level i + 1: at level 2 the tab at index 1 gets picture 1 and
  // the others picture 0. at() throws if mSprites has no such entry.
  for (int i = 0; i < Count(mButtonImage); ++i) mButtonImage[i]->picture = mSprites.at(i + 1 == level ? 1 : 0);
}

void TreasureMapDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "Close") return CloseDialog();
  // The name "Qulity2" chooses level 2; a name that matches no level does nothing beyond the click
  // sound.
  for (int level = 1; level <= LevelCells::kLevelCount; ++level) {
    if (name == fmt::format("Qulity{}", level)) SetDestan(level);
  }
}

void TreasureMapDialog::GMButtonClick(const std::string& parameter) {
  const auto* treasure = StaticChapterTreasure::GetChapterTreasure(mTreasureID);
  if (!Application::IsDebugBuild() || parameter != "gainTreasure" || !treasure) return;
  // Ownership is read before the grant, since afterwards a newly gained treasure could count as
  // owned and bring up the wrong tip.
  const bool wasOwned = IsOwned(mTreasureID);
  ApiHelper::UpdateGoods(GoodsType::Treasure, mTreasureID, 1);
  DialogManager::Instance->AddTipDialog(wasOwned ? "已拥有该宝物，自动转化灵韵" : "解锁该宝物:" + treasure->Name);
}
