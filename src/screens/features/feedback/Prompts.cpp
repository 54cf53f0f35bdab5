/*
 * Runs three small dialogs: a rating prompt, a questionnaire offer and an age notice. OnStart
 * fills in or records what is shown, and in the first two ButtonClick branches on the string it is
 * given. The rating prompt reports to UserModel, while the questionnaire offer requests its reward
 * through ApiHelper and announces it with a message.
 */
#include "screens/features/feedback/Prompts.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/ListCells.h"
#include "data/rules/UnlockRules.h"
#include "engine/widgets/Text.h"
#include "model/api/ApiHelper.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "services/platform/BriskoHelper.h"
#include "services/platform/LocalNotificationManager.h"
#include "services/web/NetConfigManager.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/MessageManager.h"

void FiveStarAppraiseDialog::Describe(Schema<FiveStarAppraiseDialog>& s) {
  s.Base<BaseDialog>();
  s.Action("ButtonClick", &FiveStarAppraiseDialog::ButtonClick);
}

// Reported on opening, before any answer, so a prompt that is dismissed is reported too.
void FiveStarAppraiseDialog::OnStart() { UserModel::Instance->ShowFiveStar(); }

// A string other than "five" or "roast", such as "next", just closes the dialog. The notification
// permission is requested after every answer.
void FiveStarAppraiseDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "five") {
    BriskoHelper::InAppRating();
    UserModel::Instance->OpenFiveStar();
  } else if (parameter == "roast") {
    DialogManager::Instance->CreateDialog(Constant::AppraiseDialog);
  }
  CloseDialog();
  LocalNotificationManager::Instance->RequestNotificationPermission();
}

void QuestionFeedBackDialog::Describe(Schema<QuestionFeedBackDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mGoldReward", &QuestionFeedBackDialog::mGoldReward);
  s.Field("mDiamondReward", &QuestionFeedBackDialog::mDiamondReward);
  s.Action("ButtonClick", &QuestionFeedBackDialog::ButtonClick);
}

// Cell 0 is gold and cell 1 is diamonds. A missing cell counts as 0, so a list holding only 500
// shows 500 gold and 0 diamonds.
void QuestionFeedBackDialog::OnStart() {
  const auto amounts = StaticConfig::GetLongArrayDataById("QuestionnaireDiamondAward");
  mGoldReward->Init(MakeGoods(GoodsType::Props, Constant::Gold_ID, ListCells::At(amounts, 0).value_or(0)));
  mDiamondReward->Init(MakeGoods(GoodsType::Props, Constant::Diamond_ID, ListCells::At(amounts, 1).value_or(0)));
}

void QuestionFeedBackDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "close") CloseDialog();
  if (parameter == "goFeedBack") GoFeedBack();
}

// The reward is requested right after the page is opened, without waiting for any answers to it.
// On an error the dialog stays open, so the button can be pressed again.
void QuestionFeedBackDialog::GoFeedBack() {
  GameFunction::OpenUrl(NetConfigManager::Instance->GetQuestionnaireUrl());
  ApiHelper::UpdateQuestionFeedBackReward([this](ApiErrCode code, const GoodsList& goods) {
    if (code != ApiErrCode::Ok) return;
    PropsCommonDialog::Open(goods);
    CloseDialog();
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_RECEIVE_QUESTION_REWARD);
  });
}

void SuitableAgeDialog::Describe(Schema<SuitableAgeDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mText", &SuitableAgeDialog::mText);
}

void SuitableAgeDialog::OnStart() {
  const std::string advice = BriskoHelper::FetchAgeLimitTips();
  if (!advice.empty()) mText->text = advice;
}
