/*
 * Fills the dialogs around the travel cats from the static tables and UserModel. The cat house
 * makes one row per table entry, and each row refreshes its own countdown. The prayer dialog only
 * remembers the tapped choice and, when confirmed, sends it out as a message, leaving the listener
 * to apply it. The welcome dialog picks one new cat and reports it through the API when the player
 * taps the button.
 */
#include "screens/features/cats/CatDialogs.h"

#include "data/Constant.h"
#include "data/Progress.h"
#include "data/rules/HeroRules.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/FeatureApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/state/UserModel.h"
#include "services/sharing/QvGameShareManager.h"
#include "ui/AudioManager.h"
#include "ui/EngineHelper.h"
#include "ui/MessageManager.h"
#include "util/Utils.h"

namespace {

constexpr float kUnmetAlpha = 0.5f;

void ShowCat(const Static_TravelCat_t& cat, Image* icon, Text* name) {
  EngineHelper::UpdateSpriteAtNativeSize("UI/Cat/" + cat.ModID, icon);
  name->text = cat.Name;
}

/// Gold, then the fragments of the player's heroes from the rarest down.
std::vector<std::string> PrayerChoices() {
  std::vector<std::string> ids = GameFunction::GetUnlokedRoles();
  std::erase_if(ids, [](const std::string& id) {
    // Ids without a prop row have to go before the sort below, which reads the quality through the
    // row without a null check.
    if (StaticProp::Contains(id)) return false;
    Log::Error("the hero {} has no prop to pray for", id);
    return true;
  });
  // The sort is stable, so heroes of equal quality keep the order of the unlocked list: qualities
  // 3, 5, 3 become 5, 3, 3 with the first 3 still ahead of the second.
  std::ranges::stable_sort(ids, std::greater(), [](const std::string& id) { return StaticProp::GetProps(id)->Quality; });
  // Gold goes in after the sort, so its own quality cannot move it from the front.
  ids.insert(ids.begin(), Constant::Gold_ID);
  return ids;
}

}  // namespace

void CatItem::Describe(Schema<CatItem>& s) {
  s.Base<BaseDialog>();
  s.Field("mCatIcon", &CatItem::mCatIcon);
  s.Field("mCatName", &CatItem::mCatName);
  s.Field("mCatUnlockCndition", &CatItem::mCatUnlockCndition);
  s.Field("mUnlock", &CatItem::mUnlock);
}

void CatItem::Init(const Static_TravelCat_t& cat) {
  mCatID = cat.Id;
  // UnlockChapter holds chapter and wave in one number on the same scale as LevelWave, so a plain
  // comparison is enough; ChapterOf and WaveOf split it again for the text.
  mIsReached = UserModel::Instance->LevelWave() >= cat.UnlockChapter;
  ShowCat(cat, mCatIcon, mCatName);
  mCatUnlockCndition->text = fmt::format("通过第{0}-{1}关获得", ChapterOf(cat.UnlockChapter), WaveOf(cat.UnlockChapter));
  mCatIcon->color.a = mIsReached ? 1 : kUnmetAlpha;
  mUnlock->SetActive(!mIsReached);
  // Has to come after the unlock text is set, since it replaces that text with the countdown for a
  // cat that has moved in.
  UpdateTime();
}

void CatItem::OnStart() {
  StartScheduler([this] { UpdateTime(); }, 1, kForever);
}

void CatItem::UpdateTime() {
  // Progress can pass a cat's unlock point a battle before the cat moves in.
  const TravelCatInfoPtr cat = UserModel::Instance->mTravelCatInfos.Get(mCatID);
  if (mIsReached && cat) mCatUnlockCndition->text = Utils::GetTimeHMS(cat->downTime) + "后获得道具";
}

void CatHouseDialog::Describe(Schema<CatHouseDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mCatObj", &CatHouseDialog::mCatObj);
  s.Field("mCatParent", &CatHouseDialog::mCatParent);
}

void CatHouseDialog::OnStart() {
  for (const Static_TravelCat_t& cat : StaticTravelCat::GetAllDatas()) Instantiate(mCatObj, mCatParent)->Init(cat);
}

void CatParyDialog::Describe(Schema<CatParyDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mObject", &CatParyDialog::mObject);
  s.Field("mParent", &CatParyDialog::mParent);
  s.Action("ButtonClick", &CatParyDialog::ButtonClick);
}

void CatParyDialog::OnStart() {
  // Without the parameter no cells are made, and the pending choice stays empty.
  if (const auto* current = parameters.Find<std::string>("CatPary")) SetInfo(*current);
}

void CatParyDialog::SetInfo(const std::string& paryID) {
  for (const std::string& id : PrayerChoices()) {
    PropRewardItem* cell = Instantiate(mObject, mParent);
    cell->InitCatPray(id, id == paryID, [this](const std::string& chosen) { EventClick(chosen); });
    props.push_back(cell);
    // The present choice is also the pending one, so confirming without a tap sends it again. An
    // id that is not among the choices leaves mTempId empty.
    if (id == paryID) mTempId = id;
  }
}

void CatParyDialog::EventClick(const std::string& id) {
  mTempId = id;
  // Keeps the choice single: the mark is cleared on each cell except the tapped one, which is left
  // as it is.
  for (const Ref<PropRewardItem>& cell : props) {
    if (cell->PrayId() != id) cell->HideShowChooseImg();
  }
}

void CatParyDialog::ButtonClick() {
  ClickClose();
  // CatUI listens to this route and decides whether to take the id.
  MessageManager::Instance->EmitMessage(Constant::NSG_NOTIFY_UPDATE_KEEPCAT_PARY, mTempId);
}

void CatWelcomeDialog::Describe(Schema<CatWelcomeDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mCatIcon", &CatWelcomeDialog::mCatIcon);
  s.Field("mCatText", &CatWelcomeDialog::mCatText);
  s.Action("ButtonClick", &CatWelcomeDialog::ButtonClick);
}

void CatWelcomeDialog::OnStart() {
  const std::vector<TravelCatInfoPtr> cats = UserModel::Instance->mTravelCatInfos.Values();
  const auto newcomer = std::ranges::find_if(cats, &TravelCatInfo::isNew);
  // With no new cat mCatId stays empty, and the button then closes the dialog without calling the
  // API.
  if (newcomer == cats.end()) return;
  mCatId = (*newcomer)->id;
  if (const auto* row = StaticTravelCat::GetTravelCat(mCatId)) ShowCat(*row, mCatIcon, mCatText);
  QvGameShareManager::Instance->ShowUnlockCat();
}

void CatWelcomeDialog::ButtonClick() {
  if (!mCatId.empty()) ApiHelper::TravelCatIsStart(mCatId);
  ClickClose();
}
