/*
 * Runs the choice of talent cards during a paused battle. The offers live in the battle's
 * mCanSelectTalentDataList, not in the dialog: Reveal, refreshes and guide events all paint the
 * cards from that list, and taking all of them reads it too. A pick goes to the hero and is saved,
 * then either the cards are dismissed or the picked talent's next level is offered for an advert.
 * mIsAlreadySelect keeps a choice from being made twice, and Leave is the common exit that drops
 * the kept choice, resumes the battle and closes.
 */
#include "skills/dialogs/SelectTalentDialog.h"

#include <algorithm>

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/BattleWaveData.h"
#include "battle/flow/CurrentBattle.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/scene/BattleTutorial.h"
#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/UnlockRules.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "guide/GuideManager.h"
#include "model/state/UserModel.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "skills/build/GuideOffers.h"
#include "skills/build/RunBuild.h"
#include "skills/dialogs/BuildLooks.h"
#include "skills/dialogs/SelectTalentItem.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

/// Keeps a finger that is still drawing from picking a card.
constexpr float kRevealDelay = 0.3f;
constexpr float kOpeningTime = 0.4f;
constexpr float kUpBarAway = 1000;
constexpr float kDismissTime = 0.3f;
constexpr float kTakenScale = 1.2f;
constexpr float kPassedOverScale = 0.5f;

/// All cards can be taken at once when their qualities add up to more than this.
constexpr int kGetAllQuality = 9;
// How far the refresh button moves left of the centre to make room for the button that takes all
// cards.
constexpr float kButtonOffset = 220;

// The lessons of the tutorial battle's three choices.
constexpr int kFirstChoiceGroup = 1003;
constexpr int kSecondChoiceGroup = 1005;
constexpr int kThirdChoiceGroup = 1006;

BattleTalentList DrawOffers() { return Battle().GetComplexCanObtainTalent(kTalentOfferCount); }

void ReportPick(const BattleTalentData& talent) {
  DataAnalyticsManager::Instance->SelectTalent(talent.mTalentId, Battle().mCurWave);
}

/// Whether a pick is followed by the offer of its next level, which then starts its cooling time.
bool ClaimNextLevelOffer(const BattleTalentData& talent) {
  BattleManager& battle = Battle();
  // Passive talents and those at their highest level have no next level to offer, and the tutorial
  // battle keeps to its own lessons.
  if (!IsActiveTalent(talent) || talent.IsMaxLevel() || battle.IsTutorial()) return false;
  // The start wave itself is still excluded: with a setting of 5, the first such offer can come in
  // wave 6.
  if (battle.mCurWave <= StaticConfig::GetIntDataById("AdditionalSkillStartWave")) return false;
  const int coolDown = StaticConfig::GetIntDataById("AdditionalSkillCD");
  // A start time of 0 stands for no offer yet in this battle, so the first one needs no cooling
  // time.
  const bool isFirst = battle.mShowStartTime == 0;
  // With a cooling time of 60 and the last offer at 100, a pick at 159 gets none and one at 160
  // does.
  if (!isFirst && std::abs(battle.mTotalTime - battle.mShowStartTime) < coolDown) return false;
  // Asking claims the offer, whether or not the player then accepts it. Call this once per pick
  // and only if the offer will be shown.
  battle.mShowStartTime = battle.mTotalTime;
  return true;
}

void AnnounceWave() {
  const BattleWaveData* wave = Battle().GetCurWaveData();
  // A boss wave is not announced here, nor is anything when the battle has no current wave.
  if (wave && !wave->IsBoss()) BattleShowInfoManager::Instance->ShowWaveMsg(std::to_string(Battle().mCurWave));
}

}  // namespace

void SelectTalentDialog::Describe(Schema<SelectTalentDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mRootObject", &SelectTalentDialog::mRootObject);
  s.Field("mOfferObject", &SelectTalentDialog::mOfferObject);
  s.Field("mTalentList", &SelectTalentDialog::mTalentList);
  s.Field("mActiveTalentList", &SelectTalentDialog::mActiveTalentList);
  s.Field("mFadeGroups", &SelectTalentDialog::mFadeGroups);
  s.Field("mRefreshButton", &SelectTalentDialog::mRefreshButton);
  s.Field("mRefreshAdMark", &SelectTalentDialog::mRefreshAdMark);
  s.Field("mTextFreeRefresh", &SelectTalentDialog::mTextFreeRefresh);
  s.Field("mGetAllButton", &SelectTalentDialog::mGetAllButton);
  s.Field("mUpLevelObject", &SelectTalentDialog::mUpLevelObject);
  s.Field("mUpLevelTalentItem", &SelectTalentDialog::mUpLevelTalentItem);
  s.Field("mUpBarObject", &SelectTalentDialog::mUpBarObject);
  s.Field("mImageHead", &SelectTalentDialog::mImageHead);
  s.Field("mPlayerLevelObject", &SelectTalentDialog::mPlayerLevelObject);
  s.Field("mTextPlayerLevel", &SelectTalentDialog::mTextPlayerLevel);
  s.Field("mImageAutoFight", &SelectTalentDialog::mImageAutoFight);
  s.Field("mTreasureObject", &SelectTalentDialog::mTreasureObject);
  s.Field("mTextTreasureMoney", &SelectTalentDialog::mTextTreasureMoney);
  s.Field("mAttributeObject", &SelectTalentDialog::mAttributeObject);
  s.Field("mAttributeParent", &SelectTalentDialog::mAttributeParent);
  s.Field("mAttributeTemplate", &SelectTalentDialog::mAttributeTemplate);
  s.Action("OnClick", &SelectTalentDialog::OnClick);
  s.Action("StartGuideEvent", &SelectTalentDialog::StartGuideEvent);
}

void SelectTalentDialog::OnStart() {
  // Has to be read before TriggerLessons, which depends on it; RefreshButtons uses it later to
  // show the buttons even in the tutorial.
  mIsNeedButton = parameters.Has("IsGetAllTalentGuide");
  mRootObject->SetActive(false);
  StartSchedulerOnce([this] { Reveal(); }, kRevealDelay);
  TriggerLessons();
}

void SelectTalentDialog::TriggerLessons() {
  GuideManager& guide = *GuideManager::Instance;
  if (mIsNeedButton) guide.TriggerCommand(GuideCommand::NotifyTriggerGetAllTalent);
  if (!Battle().IsTutorial()) return;
  const auto finished = BattleTutorial::IsLessonFinished;
  // The lesson groups act as progress marks: a choice's lesson starts when the one before it is
  // finished and its own is not, so at most one of the two is triggered.
  if (finished(kFirstChoiceGroup) && !finished(kSecondChoiceGroup)) {
    guide.TriggerCommand(GuideCommand::NotifyTriggerGuideBattleSelectTalent2);
  } else if (finished(kSecondChoiceGroup) && !finished(kThirdChoiceGroup)) {
    guide.TriggerCommand(GuideCommand::NotifyTriggerGuideBattleSelectTalent3);
  }
}

void SelectTalentDialog::Reveal() {
  RefreshTalent();
  // With no offers there is nothing to pick, and leaving here resumes the battle before any
  // content was shown.
  if (Battle().mCanSelectTalentDataList.empty()) return Leave();
  // Comes after the check for offers, so an empty choice is not kept.
  KeepIfLevelUp();
  mRootObject->SetActive(true);
  InitAttribute();
  PlayOpening();
}

void SelectTalentDialog::RefreshTalent() {
  // A reference to the battle's own list, so the guide's offers assigned below replace what the
  // battle holds. The buttons and TakeAll then work on the same cards that are shown.
  BattleTalentList& offers = Battle().mCanSelectTalentDataList;
  if (mFirstSlotIsSpecial) offers = GuideOffers::GetGuideTalent();
  for (int i = 0; i < Count(mTalentList); ++i) {
    // Cards beyond the number of offers are hidden and left unfilled, because there is no offer at
    // their index.
    mTalentList[i]->SetActive(i < Count(offers));
    if (i < Count(offers)) mTalentList[i]->Init(offers[i]);
  }
  CommonTalentItem::ShowActiveTalents(mActiveTalentList);
  RefreshButtons();
}

void SelectTalentDialog::RefreshButtons() {
  const int freeLeft = Battle().mFreeRefreshTalentNum;
  // Shows what is left against the configured allowance, such as 1/2 after one of two free
  // refreshes.
  mTextFreeRefresh->text = fmt::format("免费:{}/{}", freeLeft, BattleConfigData::Instance->mFreeRefreshTalentNum);
  mTextFreeRefresh->SetActive(freeLeft > 0);
  // The advert mark takes the place of the free count, matching the choice that Refresh makes from
  // the same number.
  mRefreshAdMark->SetActive(freeLeft <= 0);

  int qualitySum = 0;
  for (const BattleTalentPtr& offer : Battle().mCanSelectTalentDataList) qualitySum += offer->mTalentQuality;
  // The sum must exceed 9: qualities 3, 3 and 4 make 10 and show the button, while three of
  // quality 3 do not.
  const bool canGetAll = qualitySum > kGetAllQuality;
  const bool showsButtons = !Battle().IsTutorial() || mIsNeedButton;
  mGetAllButton->SetActive(showsButtons && canGetAll);
  mRefreshButton->SetActive(showsButtons);
  // The refresh button sits at the centre when it is alone. Only x changes; the height set in the
  // layout is kept.
  mRefreshButton->SetAnchoredPosition({canGetAll ? -kButtonOffset : 0, mRefreshButton->AnchoredPosition().y});

  DataAnalyticsManager& analytics = *DataAnalyticsManager::Instance;
  if (canGetAll) analytics.OnRewardVideoButtonShow(DataConstant::RewardVideo_Battle_Select_All);
  analytics.OnRewardVideoButtonShow(DataConstant::RewardVideo_Battle_Refresh_Talent);
}

void SelectTalentDialog::InitAttribute() {
  const BattlePlayerObjectData& hero = Hero();
  mPlayerLevelObject->SetActive(parameters.Has("IsLevelUp"));
  mTextPlayerLevel->text = std::to_string(ToInt(hero.Attribute(AttributeType::CurLevel)));
  EngineHelper::UpdateSprite("Common/Role/head_" + hero.GetModID(), mImageHead);
  ShowPassiveSummary();

  mImageAutoFight->SetActive(GameFunction::IsUIOpen(UIName::AutoFight, false));
  RefreshAutoFightPaint();
  mTreasureObject->SetActive(GameFunction::IsUIOpen(UIName::Treasure, false));
  RefreshTreasurePaint();
  // Carries the shop's signal over from the battle's HUD; OpenTreasureShop puts it to rest.
  if (Scene().mHud->IsTreasureShopAnimPaint()) mTreasureObject->Play("pulse");
}

void SelectTalentDialog::ShowPassiveSummary() {
  const AttributeMap summary = Hero().GetPassiveBattleTalentAttribute();
  mAttributeObject->SetActive(!summary.empty());
  // Adds a row for each attribute and removes none, so this may run only once per dialog. Reveal
  // is its one source.
  for (const auto& [code, total] : summary) Instantiate(mAttributeTemplate, mAttributeParent)->Init(code, total);
}

void SelectTalentDialog::RefreshTreasurePaint() { mTextTreasureMoney->text = std::to_string(Battle().mTreasureMoney); }

// The button shows what a tap would switch to.
void SelectTalentDialog::RefreshAutoFightPaint() {
  EngineHelper::UpdateSprite(Battle().mIsAutoFight ? "Battle/btn_autobattle_off" : "Battle/btn_autobattle_on",
                             mImageAutoFight);
}

void SelectTalentDialog::ShowOffers(BattleTalentList offers) {
  // Stores the offers first, because RefreshTalent and the check for an empty list both read them
  // from the battle.
  Battle().mCanSelectTalentDataList = std::move(offers);
  RefreshTalent();
  if (Battle().mCanSelectTalentDataList.empty()) return Leave();
  KeepIfLevelUp();
  // Deals the cards again from nothing, also when a previous deal is still running.
  BuildLooks::DealCards(mTalentList);
}

void SelectTalentDialog::StartGuideEvent(const std::string& parameter) {
  if (parameter == "specialFirstSkill") {
    mFirstSlotIsSpecial = true;
  } else if (parameter == "GuideRefresh") {
    ShowOffers(GuideOffers::GetBeforeGuideRefreshTalent());
    // Prepares the next tap on refresh: it will bring the guide's cards and cost neither a free
    // refresh nor an advert.
    mIsGuideRefresh = true;
  } else if (parameter == "GuideGetAll") {
    // The next tap on the button that takes all cards will need no advert.
    mIsGuideGetAll = true;
  } else if (parameter == "FoucsExp") {
    ShowOffers(GuideOffers::GetGuideBattleTalent1());
  } else if (parameter == "GuideBattleTalent2") {
    ShowOffers(GuideOffers::GetGuideBattleTalent2());
  } else if (parameter == "GuideBattleTalent3") {
    ShowOffers(GuideOffers::GetGuideBattleTalent3());
  }
}

void SelectTalentDialog::OnClick(const std::string& name) {
  // Ignores taps once a choice is made, while the cards are still fading away or the dialog is
  // closing.
  if (mIsAlreadySelect) return;
  PlayClickSound();
  if (name == "SelectTalent" || name == "Skip") {
    // Leaves without taking a card.
    Leave();
  } else if (name == "Refresh") {
    Refresh();
  } else if (name == "GetAll") {
    GetAll();
  } else if (name == "RecieveBtn") {
    // The next level is granted in the callback of the advert, not by the tap itself.
    GameFunction::ShowRewardAd(DataConstant::Battle_GetUp_Talent, Guard([this] { TakeNextLevel(); }));
  } else if (name == "NoNeedBtn") {
    Battle().SaveBattleInfo();
    Leave();
  } else if (name == "AutoFight") {
    DialogManager::Instance->CreateDialog(Constant::AutoFightDialog, AsOpener());
  } else if (name == "Treasure") {
    OpenTreasureShop();
  }
}

void SelectTalentDialog::Refresh() {
  // Reads and clears the flag in one step, so the guide's refresh works once and later taps follow
  // the normal rules.
  if (std::exchange(mIsGuideRefresh, false)) {
    ShowOffers(GuideOffers::GetGuideRefreshTalent());
  } else if (Battle().mFreeRefreshTalentNum > 0) {
    // Counted down before ShowOffers, because that repaints the free count and the advert mark
    // from this number.
    --Battle().mFreeRefreshTalentNum;
    ShowOffers(DrawOffers());
    // The new cards are kept for a resumed run, and so must be the refresh that drew them.
    Battle().SaveBattleInfo();
  } else {
    GameFunction::ShowRewardAd(DataConstant::Battle_Refresh_Talent, Guard([this] { ShowOffers(DrawOffers()); }));
  }
}

void SelectTalentDialog::GetAll() {
  // The tutorial's free take is used up here; after it the advert is needed again.
  if (std::exchange(mIsGuideGetAll, false)) return TakeAll();
  GameFunction::ShowRewardAd(DataConstant::Battle_GetAll_Talent, Guard([this] { TakeAll(); }));
}

void SelectTalentDialog::TakeAll() {
  // Sets the flag and tests its old value together, so a second call cannot give the hero the same
  // cards again.
  if (std::exchange(mIsAlreadySelect, true)) return;
  for (const BattleTalentPtr& offer : Battle().mCanSelectTalentDataList) Hero().SelectOneTalent(offer);
  Battle().SaveBattleInfo();
  // Done right away rather than left to Leave, which runs only after the cards have faded out.
  BattleManager::DropLevelChoice();
  // Without a taken card all of them are treated as taken. The wave is announced last, once the
  // battle has resumed and the dialog is closing.
  DismissCards(nullptr, [this] {
    Leave();
    AnnounceWave();
  });
}

void SelectTalentDialog::TakeCard(const SelectTalentItem& card) {
  // Cards call this directly and not through OnClick, so it needs its own guard against a second
  // tap during the dismissal.
  if (std::exchange(mIsAlreadySelect, true)) return;
  PlayClickSound();
  const BattleTalentPtr talent = card.Offer();
  Hero().SelectOneTalent(talent);
  Battle().SaveBattleInfo();
  BattleManager::DropLevelChoice();
  // An offer of the next level keeps the dialog open and the battle paused, so the cards are not
  // dismissed on this path.
  if (ClaimNextLevelOffer(*talent)) return ChooseTalentAfterCallBack(*talent);
  DismissCards(&card, [this] { Leave(); });
  ReportPick(*talent);
}

void SelectTalentDialog::ChooseTalentAfterCallBack(const BattleTalentData& talent) {
  // TakeCard has just set this flag. Unless it is cleared, OnClick would ignore both buttons of
  // the new offer and TakeNextLevel would return at once.
  mIsAlreadySelect = false;
  // A talent picked at level 2 is offered at level 3. ClaimNextLevelOffer has already ruled out
  // talents at their highest level.
  mUpLvBattleTalentData = MakeTalent(talent.mTalentId, talent.mCurTalentLevel + 1);
  mOfferObject->SetActive(false);
  mUpLevelObject->SetActive(true);
  DataAnalyticsManager::Instance->OnRewardVideoButtonShow(DataConstant::RewardVideo_Talent_UpGrade);
  // Repaints the row of active talents after the pick; the cards it also fills lie in the part
  // hidden above.
  RefreshTalent();
  mUpLevelTalentItem->Init(mUpLvBattleTalentData);
}

void SelectTalentDialog::TakeNextLevel() {
  // Guards against the advert's callback arriving twice or after another choice.
  if (std::exchange(mIsAlreadySelect, true)) return;
  Hero().SelectOneTalent(mUpLvBattleTalentData);
  Battle().SaveBattleInfo();
  ReportPick(*mUpLvBattleTalentData);
  Leave();
}

void SelectTalentDialog::OpenTreasureShop() {
  // Ends the signal in the scene as well as on this button, so that the next dialog does not start
  // pulsing again.
  Scene().EndTreasureShopAnim();
  mTreasureObject->Play("rest");
  Scene().OpenSelectTreasureDialog(AsOpener());
}

void SelectTalentDialog::KeepIfLevelUp() {
  // Only a choice that comes from a level-up is kept; the counterpart is DropLevelChoice, called
  // on a pick and in Leave.
  if (parameters.Has("IsLevelUp")) Battle().KeepLevelChoice();
}

void SelectTalentDialog::Leave() {
  BattleManager::DropLevelChoice();
  Battle().Resume();
  CloseDialog();
}

void SelectTalentDialog::PlayOpening() {
  for (Group* group : mFadeGroups) {
    group->alpha = 0;
    Tweens::Fade(group, 1, kOpeningTime);
  }
  // The bar is put out of place first and then slides 1000 units to its resting height, in step
  // with the fade.
  mUpBarObject->SetAnchoredPosition({0, kUpBarAway});
  Tweens::AnchoredMoveY(mUpBarObject, 0, kOpeningTime);
  BuildLooks::DealCards(mTalentList);
}

void SelectTalentDialog::DismissCards(const SelectTalentItem* taken, Action done) {
  for (SelectTalentItem* card : mTalentList) {
    Node* node = card->GetNode();
    // A quick pick can come while the card is still being dealt, and that tween would work against
    // the new scale.
    Tweens::Kill(node);
    // The taken card grows to 1.2 while the others shrink to 0.5; with no single card taken, all
    // grow.
    Tweens::Scale(node, !taken || card == taken ? kTakenScale : kPassedOverScale, kDismissTime);
    Tweens::Fade(node->GetOrAddComponent<Group>(), 0, kDismissTime);
  }
  // Waits as long as the tweens last, so the dialog does not close before the cards have faded.
  Delay(kDismissTime, std::move(done));
}
