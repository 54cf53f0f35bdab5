/*
 * Runs the yard: it seats the player's cats on random spots, marks those whose gift is ready and
 * handles the prayer and its quick blessing. The spot number ties everything together, as it
 * indexes the parents, bubbles, talk nodes and poses and is the key of mCatDiction. Seating
 * therefore comes before the first bubble update, and a scheduler then repeats that update each
 * second. The prayer choice comes back from its dialog as a message, and taking it both redraws
 * the item and sends it to the API.
 */
#include "screens/features/cats/CatUI.h"

#include <array>
#include <numeric>

#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/UnlockRules.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "model/api/FeatureApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/ResourceManager.h"
#include "ui/SceneChange.h"
#include "ui/overlays/TransitionScene.h"
#include "util/RandomHelper.h"

namespace {

// The position in this array is the spot number, so the order must agree with the node lists, the
// pose children and the two constants below: "ChairClick" is 1 and "BallClick" is 3.
constexpr std::array<std::string_view, 4> kSpotButtons = {"HightClick", "ChairClick", "TripsClick", "BallClick"};
constexpr int kChairSpot = 1;
constexpr int kBallSpot = 3;
constexpr int kMeows = 2;
const Vec3 kTalkScale(0.8f, 0.8f, 1);
constexpr float kTalkGrowTime = 0.1f;
constexpr float kTalkStayTime = 1.5f;

// A countdown of exactly 0 already counts as back.
bool IsBack(const TravelCatInfo& cat) { return cat.downTime <= 0; }

}  // namespace

void CatUI::Describe(Schema<CatUI>& s) {
  s.Base<BaseDialog>();
  s.Field("mCatParent", &CatUI::mCatParent);
  s.Field("mCatBubble", &CatUI::mCatBubble);
  s.Field("mCatTalk", &CatUI::mCatTalk);
  s.Field("mChair", &CatUI::mChair);
  s.Field("mBall", &CatUI::mBall);
  s.Field("mParyItem", &CatUI::mParyItem);
  s.Field("mBlessAdsButton", &CatUI::mBlessAdsButton);
  s.Action("ButtonClick", &CatUI::ButtonClick);
  s.Action("StartGuideEvent", &CatUI::StartGuideEvent);
}

void CatUI::OnStart() {
  MessageManager::Instance->AddListener(Constant::NSG_NOTIFY_UPDATE_KEEPCAT_PARY, this);
  TransitionScene::Instance->DoMaskOut();
  UserModel& user = *UserModel::Instance;
  // An empty record list is given a check before anything reads it, because the seating and the
  // welcome below work from that list.
  if (user.mTravelCatInfos.empty()) user.CheckTravelCatData();

  SeatCats();
  const std::vector<TravelCatInfoPtr> cats = user.mTravelCatInfos.Values();
  if (std::ranges::any_of(cats, &TravelCatInfo::isNew))
    DialogManager::Instance->CreateDialog(Constant::CatWelcomeDialog);
  PlaceTalkBubbles();
  // The prayer is stored on the cats, and the last one's record stands for the present choice. No
  // cats or an empty id falls back to gold.
  const bool hasPrayer = !cats.empty() && !cats.back()->blessPropsID.empty();
  UpdatePary(hasPrayer ? cats.back()->blessPropsID : Constant::Gold_ID);
  UpdateBubble();
  ShowBlessButton();
  StartScheduler(
      [this] {
        UpdateBubble();
        ShowBlessButton();  // The day may turn while the yard is open.
      },
      1, kForever);
}

void CatUI::SeatCats() {
  std::vector<int> freeSpots(mCatParent.size());
  std::iota(freeSpots.begin(), freeSpots.end(), 0);
  for (const auto& [id, cat] : UserModel::Instance->mTravelCatInfos) {
    // A cat beyond the number of spots is logged and left out of mCatDiction, so it gets no model,
    // bubble or tap.
    if (freeSpots.empty()) {
      Log::Error("the yard has no spot for the cat {}", id);
      continue;
    }
    const int spot = RandomHelper::RandomItem(freeSpots);
    // Removes by value, since RandomItem gives the spot number and not its index. If 1 is drawn
    // from 0, 1, 2, 3, the next cat draws from 0, 2, 3.
    std::erase(freeSpots, spot);
    mCatDiction[spot] = cat;
    InstanceCat(*cat, spot);
  }
}

void CatUI::InstanceCat(const TravelCatInfo& cat, int spot) {
  const Node* model = ResourceManager::Instance->LoadTemplate("CatModel/" + cat.id);
  if (!model) return Log::Error("the cat {} has no model", cat.id);
  // A cat's model keeps one child for each pose, in spot order, so the same number picks the
  // parent in the yard and the pose in the model.
  Node* pose = Instantiate(model, mCatParent[spot])->Child(spot);
  pose->SetActive(true);
  pose->GetComponentInChildren<Skeleton>()->SetAnimation(0, spot == kChairSpot ? "content" : "animation", true);
  // These two poses bring their own furniture.
  if (spot == kChairSpot) mChair->SetActive(false);
  if (spot == kBallSpot) mBall->SetActive(false);
}

void CatUI::PlaceTalkBubbles() {
  for (int spot = 0; spot < Count(mCatTalk); ++spot) {
    // The bubbles stand in world space and the talk nodes in screen space, so each position is
    // projected through the camera. This is done once, when the yard opens. There must be at least
    // as many bubbles as talk nodes, because at() throws past the end.
    mCatTalk[spot]->SetPosition(Camera::Main->WorldToScreen(Vec2(mCatBubble.at(spot)->Position())));
  }
}

void CatUI::UpdateBubble() {
  for (const auto& [spot, cat] : mCatDiction) mCatBubble[spot]->SetActive(IsBack(*cat));
}

// Each call also reaches the API, including the one made when the yard opens with the stored
// choice.
void CatUI::UpdatePary(const std::string& paryID) {
  mParyID = paryID;
  mParyItem->Init(paryID);
  ApiHelper::TravelCatBless(paryID);
}

void CatUI::ShowBlessButton() {
  const int dailyLimit = StaticConfig::GetIntDataById("FastPrayMaxCount");
  // A pending guide blessing keeps the button visible even when the day's limit is used up.
  mBlessAdsButton->SetActive(mIsHasGuide || UserModel::Instance->mTravelCatBlessAdsTimes < dailyLimit);
}

void CatUI::MessageCallbackHandler(const std::string&, const std::any& msg) {
  const auto* id = MessagePayload<std::string>(msg);
  // A payload that is not a string, or an id that the player's props do not contain, leaves the
  // present prayer unchanged.
  if (id && UserModel::Instance->mProps.contains(*id)) UpdatePary(*id);
}

void CatUI::StartGuideEvent(const std::string& parameter) {
  if (parameter == "blessGuide") mIsHasGuide = true;
}

void CatUI::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (const auto spot = std::ranges::find(kSpotButtons, parameter); spot != kSpotButtons.end()) {
    TapSpot(static_cast<int>(spot - kSpotButtons.begin()));
  } else if (parameter == "Pary") {
    DialogManager::Instance->CreateDialog(Constant::CatParyDialog, {{"CatPary", mParyID}});
  } else if (parameter == "ParyAds") {
    Bless();
  } else if (parameter == "CatHouse") {
    DialogManager::Instance->CreateDialog(Constant::CatHouseDialog);
  } else if (parameter == "Close" && GameFunction::IsUIOpen(UIName::Scene, true)) {
    LeaveForScene(Constant::MainScene);
  }
}

void CatUI::TapSpot(int spot) {
  // This check also keeps operator[] below from adding a null cat for an empty spot.
  if (!mCatDiction.contains(spot)) return;
  const TravelCatInfo& cat = *mCatDiction[spot];
  // A cat that is still away from its gift only meows and talks; the API is asked only once the
  // countdown has run out.
  if (!IsBack(cat)) {
    AudioManager::Instance->PlaySound(fmt::format("Sound/CatMusic{0}", RandomHelper::RandomRange(0, kMeows)), false);
    CatTalk(spot);
    return;
  }
  ApiHelper::ReceiveTravelCatReward(cat.id, [&](ApiErrCode code, const GoodsList& goods) {
    if (code != ApiErrCode::Ok) return;
    PropsCommonDialog::Open(goods);
    mCatBubble[spot]->SetActive(false);
  });
}

void CatUI::CatTalk(int spot) {
  Node* talk = mCatTalk[spot];
  // A second tap during the talk has to stop the first sequence, or its final callback would hide
  // the new talk too early.
  Tweens::Kill(talk);
  talk->SetScale(0);
  Tweens::Sequence(talk)
      .Append(Tweens::Scale(talk, kTalkScale, kTalkGrowTime))
      .AppendInterval(kTalkStayTime)
      .AppendCallback([talk] { talk->SetScale(0); });
}

void CatUI::Bless() {
  const auto bless = [refresh = Guard([this] { ShowBlessButton(); })] {
    ApiHelper::TravelCatQualityBless();
    refresh();
  };
  // Reading the flag also clears it, so the guide gives one blessing without an advert. It is
  // cleared before the refresh, which then judges the button by the daily limit alone.
  if (std::exchange(mIsHasGuide, false)) return bless();
  GameFunction::ShowRewardAd(DataConstant::DivineTrees_Ads, bless);
}
