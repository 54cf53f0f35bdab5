/*
 * Lists the inner-power talents in layers by unlock price and lets the player raise the chosen
 * one. `Init` builds the layers and chooses the first talent. Each click then goes through
 * `EventClick`, which stores the id that `UpdateInfo` and `LevelUp` work on. A gained level
 * refreshes the items, the layers and the details, because the total level decides what is
 * unlocked. When points run short, the dialog offers an advert for more while the allowance lasts.
 */
#include "screens/progression/inborn/InbornDialog.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/RedDots.h"
#include "data/tables/HeroTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Text.h"
#include "model/api/HeroApi.h"
#include "model/state/UserModel.h"
#include "screens/progression/heroes/HeroViews.h"
#include "screens/progression/inborn/InbornWidgets.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

constexpr Color kSpendableColor = Color::Hex(0xe16baa);
constexpr Color kShortColor = Color::Hex(0xff4100);

/// A part of the opening.
struct Cue {
  float delay;
  float seconds;
};
constexpr Cue kFirstBanner{0, 0.2f};
constexpr Cue kSecondBanner{0.1f, 0.2f};
constexpr Cue kLayers{0.4f, 0.8f};
constexpr Cue kDetails{0.6f, 0.3f};
constexpr float kDetailsY = -708;

/// The talent's story and its bonus: the total so far, or what the first level would give.
std::string DescriptionOf(const Static_NeigongTalent_t& talent, int level) {
  // `AttributeUp` is text and has to parse as one number. If it does not, the story is shown
  // without a bonus.
  const std::optional<float> perLevel = Utils::TryParse<float>(talent.AttributeUp);
  if (!perLevel) {
    Log::Error("the inborn talent {} must gain one number a level, not \"{}\"", talent.Id, talent.AttributeUp);
    return talent.Describe;
  }
  // The gain is linear: 0.02 a level at level 3 passes 0.06 to `Percent`, and level 0 counts as 1.
  // A negative gain brings its own minus sign, so just the others get a plus.
  return fmt::format("{}<color=#1CA255>{}{}{}%</color>", talent.Describe, talent.AttributeDescribe,
                     *perLevel < 0 ? "" : "+", HeroViews::Percent(*perLevel * std::max(level, 1)));
}

}  // namespace

void InbornDialog::Describe(Schema<InbornDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mInbornDrop", &InbornDialog::mInbornDrop);
  s.Field("mInbornLevel", &InbornDialog::mInbornLevel);
  s.Field("mChooseInborn", &InbornDialog::mChooseInborn);
  s.Field("mChooseDes", &InbornDialog::mChooseDes);
  s.Field("mConsumeInbornDrop", &InbornDialog::mConsumeInbornDrop);
  s.Field("mInbornTemplate", &InbornDialog::mInbornTemplate);
  s.Field("mTemplateParent", &InbornDialog::mTemplateParent);
  s.Field("mLevelUpButton", &InbornDialog::mLevelUpButton);
  s.Field("mUnLockText", &InbornDialog::mUnLockText);
  s.Field("mMaxText", &InbornDialog::mMaxText);
  s.Field("mTipTransform1", &InbornDialog::mTipTransform1);
  s.Field("mTipTransform2", &InbornDialog::mTipTransform2);
  s.Field("mCanvasGroup", &InbornDialog::mCanvasGroup);
  s.Field("mTipTransform3", &InbornDialog::mTipTransform3);
  s.Field("mLesson", &InbornDialog::mLesson);
  s.Action("ButtonClick", &InbornDialog::ButtonClick);
}

void InbornDialog::OnStart() {
  PlayOpening();
  Init();
  // The tutorial appears when no talent has a level yet and `InbornIsRed` holds, the same
  // condition that colours the points as spendable.
  mLesson->SetActive(TotalInbornLevel() == 0 && GameFunction::InbornIsRed());
}

void InbornDialog::PlayOpening() {
  Tweens::ScaleX(mTipTransform1, 1, kFirstBanner.seconds).SetDelay(kFirstBanner.delay);
  Tweens::ScaleX(mTipTransform2, 1, kSecondBanner.seconds).SetDelay(kSecondBanner.delay);
  Tweens::Fade(mCanvasGroup, 1, kLayers.seconds).SetDelay(kLayers.delay);
  Tweens::LocalMoveY(mTipTransform3, kDetailsY, kDetails.seconds).SetDelay(kDetails.delay);
}

// Builds one layer for each distinct unlock price. It appends to `mLayer` and `mInfos` without
// clearing them, so it has to run once per dialog.
void InbornDialog::Init() {
  OrderedMap<int, std::vector<int>> idsByUnlockPrice;
  for (const Static_NeigongTalent_t& talent : StaticNeigongTalent::GetAllDatas()) {
    idsByUnlockPrice[talent.UnlockPrice].push_back(talent.Id);
  }
  for (const auto& [price, ids] : idsByUnlockPrice) {
    mLayer.emplace_back(Instantiate(mInbornTemplate, mTemplateParent));
    const auto items = mLayer.back()->Init(ids, [this](int id) { EventClick(id); });
    mInfos.insert(mInfos.end(), items.begin(), items.end());
  }
  if (mInfos.empty()) return Log::Error("there are no inborn talents to show");
  // Goes through the same path as a click, so the light and the details are filled from the start.
  EventClick(mInfos.front()->mInbronID);
}

// The id is stored before `UpdateInfo`, which reads it from the field. Passing over all items also
// puts out the light of the previous choice.
void InbornDialog::EventClick(int id) {
  mChooseInbornID = id;
  for (const Ref<InbornItem>& item : mInfos) item->SetLight(item->mInbronID == id);
  UpdateInfo();
}

void InbornDialog::UpdateInfo() {
  const auto* talent = StaticNeigongTalent::GetNeiGongTalent(mChooseInbornID);
  if (!talent) return;
  const int total = TotalInbornLevel();
  mInbornDrop->text = std::to_string(UserModel::Instance->PropCount(Constant::NeiGongTalentPoint_ID));
  mInbornDrop->color = GameFunction::InbornIsRed() ? kSpendableColor : kShortColor;
  mInbornLevel->text = std::to_string(total);

  const int level = InbornLevelOf(talent->Id);
  // With an unlock price of 10 and a total of 7, an unlearned talent is locked. One that already
  // has a level counts as open whatever the total is.
  const bool isLocked = level == 0 && total < talent->UnlockPrice;
  const bool isMax = level >= talent->MaxLevel;
  // The large face takes the frame numbered `Layer`, while the items in the list take `Layer + 1`.
  mChooseInborn->Show(*talent, talent->Layer);
  mChooseDes->text = DescriptionOf(*talent, level);
  mConsumeInbornDrop->text = std::to_string(talent->Price);
  mUnLockText->SetActive(isLocked);
  mMaxText->SetActive(isMax);
  mLevelUpButton->SetActive(!isLocked && !isMax);
}

void InbornDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "close") CloseDialog();
  if (name == "levelUp") LevelUp();
  if (name == "tip") DialogManager::Instance->CreateDialog(Constant::InbornTalentTipDialog);
}

// Sends the request without checking the points first; the `NotEnough` result is what leads to the
// offer. Other failures change nothing here.
void InbornDialog::LevelUp() {
  ApiHelper::NeiGongTalentUpLevel(mChooseInbornID, [this](ApiErrCode code) {
    if (code == ApiErrCode::Ok) OnLevelGained();
    if (code == ApiErrCode::NotEnough) OfferPoints();
  });
}

void InbornDialog::OnLevelGained() {
  DialogManager::Instance->AddTipDialog("升级成功");
  // One level can open talents elsewhere: a total going from 9 to 10 lifts the masks and the lock
  // label of a layer priced at 10. So everything is refreshed, not just the chosen item.
  for (const Ref<InbornItem>& item : mInfos) item->LevelUpUpDate();
  for (const Ref<InbornLayer>& layer : mLayer) layer->UpdateInit();
  UpdateInfo();
}

// Once the advert allowance is used up, a tip is shown instead of the dialog. The callback
// refreshes the points and does not retry the level-up.
void InbornDialog::OfferPoints() {
  if (UserModel::Instance->mAddNeiGongPointAdsTimes >= StaticConfig::GetIntDataById("AdsAddNeiGongCount")) {
    return DialogManager::Instance->AddTipDialog("内功点不足");
  }
  DialogManager::Instance->CreateDialog(Constant::GetInbornDialog, {{"GetInborn", Guard([this] { UpdateInfo(); })}});
}

void InbornTalentTipDialog::Describe(Schema<InbornTalentTipDialog>& s) {
  s.Base<BaseDialog>();
  s.Action("CloseBtnClick", &InbornTalentTipDialog::ClickClose);
}
