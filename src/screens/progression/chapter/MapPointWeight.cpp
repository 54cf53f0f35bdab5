/*
 * Draws one chapter's point from two inputs: its place on the page selects the stronghold, and its
 * relation to the reached chapter selects the look. Init stores the index and the chapter before
 * drawing, since ShowLook and ShowRewardPreview read them. Afterwards SetMask and SetFight change
 * only the look, so the map can lock a point and reveal it later without another Init. Each change
 * of look also resets the sign.
 */
#include "screens/progression/chapter/MapPointWeight.h"

#include "data/tables/ChapterTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/rewards/PropRewardItem.h"
#include "model/state/UserModel.h"
#include "ui/EngineHelper.h"
#include "util/Utils.h"

namespace {

constexpr int kPointsPerGroup = 5;
/// From this place on a point is the great fortress, which has a single look.
constexpr int kFortressIndex = 14;

// Places 0 to 4 use stronghold 1, 5 to 9 use 2, and 10 to 13 use 3. Place 7 with look 2 gives
// "UI/Map/map_point_2_2", while place 14 ignores the look.
std::string CityPicture(int index, int look) {
  if (index >= kFortressIndex) return "UI/Map/map_point_5";
  return fmt::format("UI/Map/map_point_{}_{}", index / kPointsPerGroup + 1, look);
}

/// The name without the number before it; a name that has none is shown whole.
std::string_view BareName(const Static_Chapter_t& chapter) {
  const auto pieces = Utils::Split(chapter.Name, '.');
  return pieces.size() > 1 ? pieces[1] : std::string_view(chapter.Name);
}

/// Null when the chapter advertises nothing.
GoodsInfoPtr PromptRewardOf(int chapterId) {
  const auto awards = StaticChapterAward::Where([chapterId](const Static_ChapterAward_t& award) {
    return award.ChapterType == StaticChapterAward::kChapterBox && award.Chapter == chapterId &&
           !award.PromptReward.empty();
  });
  // When several boxes of the chapter advertise a reward, the last one found decides. If that one
  // has no type, nothing is shown, even if an earlier box had one.
  if (awards.empty() || awards.back()->PromptRewardType.empty()) return nullptr;
  auto goods = std::make_shared<GoodsInfo>();
  goods->ID = awards.back()->PromptReward;
  goods->type = static_cast<GoodsType>(Utils::IntParseByString(awards.back()->PromptRewardType));
  return goods;
}

}  // namespace

void MapPointWeight::Describe(Schema<MapPointWeight>& s) {
  s.Field("mCityImg", &MapPointWeight::mCityImg);
  s.Field("mGroupIdTxt", &MapPointWeight::mGroupIdTxt);
  s.Field("mChapterNameTxt", &MapPointWeight::mChapterNameTxt);
  s.Field("mUnLockTxt", &MapPointWeight::mUnLockTxt);
  s.Field("mUnlockObj", &MapPointWeight::mUnlockObj);
  s.Field("mNameBgImg", &MapPointWeight::mNameBgImg);
  s.Field("mRewardObj", &MapPointWeight::mRewardObj);
  s.Field("rewardItem", &MapPointWeight::rewardItem);
  s.Field("mSignObj", &MapPointWeight::mSignObj);
  s.Action("ButtonClick", &MapPointWeight::ButtonClick);
}

void MapPointWeight::Init(int index, const Static_Chapter_t& chapter, TapHandler action) {
  mIndex = index;
  mChapterId = chapter.Id;
  mBtnCallBack = std::move(action);
  mGroupIdTxt->text = std::to_string(chapter.Id);
  mChapterNameTxt->text = BareName(chapter);
  mUnLockTxt->text = chapter.UnlockDescribe;
  mUnlockObj->SetActive(!chapter.UnlockDescribe.empty());

  const int reached = UserModel::Instance->mChapterId;
  // With chapter 7 reached, 6 is passed, 7 is current and 8 is locked. Once the reached number
  // exceeds every chapter, no point is current.
  const Look lookAhead = mChapterId == reached ? Look::Current : Look::Locked;
  // This must precede the reward preview, which is placed by the width of the picture loaded here.
  ShowLook(mChapterId < reached ? Look::Passed : lookAhead);
  ShowRewardPreview(mChapterId < reached);
}

void MapPointWeight::SetMask() { ShowLook(Look::Locked); }

void MapPointWeight::SetFight() {
  constexpr float kPopTime = 0.2f;
  ShowLook(Look::Current);
  // ShowLook has just made the sign active at its usual size, so it is shrunk to nothing before
  // the tween grows it back to 1.
  mSignObj->SetScale(0);
  Tweens::Scale(mSignObj, 1, kPopTime);
}

void MapPointWeight::ShowLook(Look look) {
  const int number = static_cast<int>(look);
  EngineHelper::UpdateSpriteAtNativeSize(CityPicture(mIndex, number), mCityImg);
  EngineHelper::UpdateSprite(fmt::format("UI/Map/big_map_num_bar_{}", number), mNameBgImg);
  // The look decides the sign, so a caller that wants something else must call SignCtr after the
  // look is set.
  SignCtr(look == Look::Current);
}

void MapPointWeight::ShowRewardPreview(bool isPassed) {
  constexpr float kFortressShift = 30;
  // The preview sits half a picture's width to the right: a picture 200 wide gives 100, and the
  // fortress at place 14 gives 130.
  const float x = mCityImg->GetNode()->Size().x / 2 + (mIndex == kFortressIndex ? kFortressShift : 0);
  mRewardObj->SetLocalPosition(Vec3(x, mRewardObj->LocalPosition().y, 0));
  const GoodsInfoPtr goods = isPassed ? nullptr : PromptRewardOf(mChapterId);
  mRewardObj->SetActive(goods != nullptr);
  if (goods) rewardItem->InitMsg(goods);
}
