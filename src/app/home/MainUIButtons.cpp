/*
 * Turns the name of a tapped home screen button into an action. A name found in the table opens
 * its dialog or scene, once its feature gate, if it has one, lets it through; the hero's talk and
 * the advert box need more than a place and are handled by name. The debug buttons come in by
 * their own entry, which can also settle the current chapter by entering and leaving it through
 * the API without a battle.
 */
#include <map>
#include <optional>

#include "app/home/MainUI.h"
#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"
#include "model/api/ChapterApi.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/SceneChange.h"

namespace {

struct Destination {
  /// A dialog's path or a scene's name.
  const char* place;
  /// The feature that must be open.
  std::optional<UIName> gate;
  // Both kinds of place are plain strings, so this flag alone decides whether GoTo creates a
  // dialog or changes the scene.
  bool isScene = false;
};

const std::map<std::string, Destination> kDestinations = {
    {"question", {Constant::QuestionFeedBackDialog}},
    {"SetUp", {Constant::SetUpDialog}},
    {"sign", {Constant::SignInDialog}},
    {"SevenDaySignln", {Constant::SevenDaySignInDialog}},
    {"WXShareInvite", {Constant::WXInviteDialog}},
    {"lottery", {Constant::GashaphonDialog}},
    {"HangUpBtn", {Constant::HangUpDialog}},
    {"task", {Constant::TaskDialog}},
    {"EndlessTowerBtn", {Constant::EndlessDialog, UIName::ClimbTower}},
    {"inborn", {Constant::InbornDialog, UIName::NeiGongTalent}},
    {"DivineTrees", {Constant::DivineTreesDialog, UIName::DivineTree}},
    {"Warorder", {Constant::WarOrderDialog, UIName::BattlePass}},
    {"KeepCat", {Constant::CatScene, UIName::Cat, true}},
    {"GoFishBtn", {Constant::FishScene, UIName::Fish, true}},
};

void GoTo(const Destination& destination) {
  // An entry without a gate goes straight on. With one, a closed feature ends the tap here, before
  // any dialog or scene is asked for.
  if (destination.gate && !GameFunction::IsUIOpen(*destination.gate, true)) return;
  if (!destination.isScene) return DialogManager::Instance->CreateDialog(destination.place);
  LeaveForScene(destination.place);
}

void PassCurrentChapter() {
  // Sent as the number of finished waves in place of a played count, together with a battle time
  // of 0.
  constexpr int kPastEveryWave = 99;
  const int chapter = UserModel::Instance->mChapterId;
  // The user's chapter is the next one to clear, so it lies past the last ID once all are done: if
  // the last were 30, a value of 31 stops here.
  if (chapter > StaticChapter::GetLastChapterID()) return DialogManager::Instance->AddTipDialog("已通关所有关卡");
  ApiHelper::EntryGamelevel(chapter, [&](ApiErrCode entered) {
    if (entered != ApiErrCode::Ok) return;
    ApiHelper::ExitGameLevel(kPastEveryWave, 0, [&](ApiErrCode settled) {
      if (settled == ApiErrCode::Ok) DialogManager::Instance->AddTipDialog(fmt::format("跳过通关:{}", chapter));
    });
  });
}

}  // namespace

void MainUI::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (const auto destination = kDestinations.find(parameter); destination != kDestinations.end()) {
    GoTo(destination->second);
  } else if (parameter == "roleTalk") {
    RoleTalk();
  } else if (parameter == "adsBox") {
    // A tap names its advert position; the check that opens the same dialog by itself passes no
    // parameters.
    DialogManager::Instance->CreateDialog(Constant::AdsRewardDialog,
                                          {{"AdPosition", DataConstant::AdPosition_Main_AdBoxReward}});
  }
}

void MainUI::GMButtonClick(const std::string& parameter) {
  if (parameter == "GMTool") DialogManager::Instance->CreateDialog("UI/GMTOOL/GMTOOLDialog");
  if (parameter == "PassLevel") PassCurrentChapter();
}

void MainUI::RoleTalk() {
  constexpr float kPopTime = 0.1f;
  constexpr float kReadingTime = 1.5f;
  Node* bubble = mCatTalk->GetNode()->Parent();
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  // The bubble's x scale doubles as its state: 0 means closed, and OnComplete sets it back to 0. A
  // tap while it is showing therefore neither changes the words nor starts a second sequence.
  if (bubble->Scale().x != 0 || !hero) return;
  mCatTalk->text = StaticRole::GetRandomDialogue(hero->ID);
  // The bubble opens mirrored; the layout mirrors its text back.
  Tweens::Sequence(this)
      .Append(Tweens::Scale(bubble, Vec3(-1, 1, 1), kPopTime))
      .AppendInterval(kReadingTime)
      .OnComplete([bubble] { bubble->SetScale(0); });
}
