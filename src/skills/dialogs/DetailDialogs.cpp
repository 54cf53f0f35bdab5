/*
 * Fills two pop-ups, one describing a talent level by level, the other describing a treasure and
 * offering to trade it. Both take their subject from the "Data" parameter when they start and
 * close at once if there is none. The talent side only displays. The treasure side keeps its
 * subject, because a later tap passes it to BattleManager to be bought or sold; a completed trade
 * is then saved and the shop that opened the dialog, if any, is repainted.
 */
#include "skills/dialogs/DetailDialogs.h"

#include "battle/flow/BattleManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "engine/widgets/Text.h"
#include "skills/build/RunBuild.h"
#include "skills/dialogs/BuildLooks.h"
#include "skills/dialogs/LevelPips.h"
#include "skills/dialogs/SelectTreasureDialog.h"
#include "skills/dialogs/TalentWidgets.h"
#include "ui/DialogManager.h"

namespace {

constexpr float kOutlineAlpha = 125 / 255.f;
// The list starts at level 2, so the first entry of singleTalentLvMsgs describes level 2, the
// second level 3, and so on.
constexpr int kFirstListedLevel = 2;

}  // namespace

void SingleTalentLvMsg::Describe(Schema<SingleTalentLvMsg>& s) {
  s.Field("mLightColor", &SingleTalentLvMsg::mLightColor);
  s.Field("mBlackColor", &SingleTalentLvMsg::mBlackColor);
  s.Field("mTextLabel", &SingleTalentLvMsg::mTextLabel);
  s.Field("mTextLevel", &SingleTalentLvMsg::mTextLevel);
  s.Field("mTextContent", &SingleTalentLvMsg::mTextContent);
}

void SingleTalentLvMsg::Init(int lv, const std::string& des, int currentLv) {
  mTextLevel->text = std::to_string(lv);
  mTextContent->text = des;
  for (Text* text : {mTextLabel, mTextLevel, mTextContent}) {
    text->color = currentLv < lv ? mBlackColor : mLightColor;
    text->outlineColor = text->color;
    // The outline copies the text colour and then gets its own alpha, so this must come after the
    // copy or it would be overwritten.
    text->outlineColor.a = kOutlineAlpha;
  }
}

void TalentDetailDialog::Describe(Schema<TalentDetailDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mCard", &TalentDetailDialog::mCard);
  s.Field("mLevelPips", &TalentDetailDialog::mLevelPips);
  s.Field("mTextSummary", &TalentDetailDialog::mTextSummary);
  s.Field("mLevelsObject", &TalentDetailDialog::mLevelsObject);
  s.Field("singleTalentLvMsgs", &TalentDetailDialog::singleTalentLvMsgs);
}

void TalentDetailDialog::OnStart() {
  const auto talent = GetParameter<BattleTalentPtr>("Data");
  // Must come before the widgets are filled, since everything below reads the talent.
  if (!talent) return CloseDialog();
  mCard->Init(talent);
  mTextSummary->text = talent->mTalentDescribe;
  mLevelPips->SetActive(IsActiveTalent(*talent));
  mLevelPips->ShowTalentLevel(talent->mCurTalentLevel, talent->mMaxTalentLevel);
  mLevelsObject->SetActive(IsActiveTalent(*talent));
  int level = kFirstListedLevel;
  for (SingleTalentLvMsg* line : singleTalentLvMsgs) {
    // Lines above the talent's highest level are hidden: with a maximum of 4, the lines for levels
    // 2, 3 and 4 remain.
    line->SetActive(level <= talent->mMaxTalentLevel);
    line->Init(level, GetDesByLevel(*talent, level), talent->mCurTalentLevel);
    ++level;
  }
}

void TreasureDetailDialog::Describe(Schema<TreasureDetailDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mFace", &TreasureDetailDialog::mFace);
  s.Field("mTextDescribe", &TreasureDetailDialog::mTextDescribe);
  s.Field("mTextSummary", &TreasureDetailDialog::mTextSummary);
  s.Field("mBuyButton", &TreasureDetailDialog::mBuyButton);
  s.Field("mTextBuyPrice", &TreasureDetailDialog::mTextBuyPrice);
  s.Field("mSellButton", &TreasureDetailDialog::mSellButton);
  s.Field("mTextSellPrice", &TreasureDetailDialog::mTextSellPrice);
  s.Action("OnClick", &TreasureDetailDialog::OnClick);
}

void TreasureDetailDialog::OnStart() {
  mBattleTreasureData = GetParameter<BattleTreasurePtr>("Data");
  if (!mBattleTreasureData) return CloseDialog();
  const BattleTreasureData& treasure = *mBattleTreasureData;
  mFace->Show(treasure);
  mTextDescribe->text = GetDesByLevel(treasure, treasure.mCurTreasureLevel);
  mTextSummary->text = treasure.mTreasureDescribe;
  BuildLooks::ShowPrice(mTextBuyPrice, treasure.GetCostMoney());
  mTextSellPrice->text = std::to_string(treasure.GetSellMoney());
  // Only the presence of "Buy" matters here, not its value. It decides between the two buttons, so
  // they never show together.
  const bool isOffer = parameters.Has("Buy");
  // An offer that has already been sold can still be looked at, but has no button.
  mBuyButton->SetActive(isOffer && !treasure.mIsAlreadySell);
  // "CanSell" defaults to true, so an owned treasure can be sold unless the opener forbids it.
  mSellButton->SetActive(!isOffer && GetParameter("CanSell", true));
}

void TreasureDetailDialog::OnClick(const std::string& name) {
  if (name == "Buy") {
    Buy();
  } else if (name == "Sell") {
    BattleManager::Instance->SellTreasure(mBattleTreasureData);
    FinishTrade();
  }
  // Reached for every name, so a tap elsewhere closes the dialog, and so does a purchase that was
  // refused with a tip.
  ClickClose();
}

void TreasureDetailDialog::Buy() {
  // Asked before anything changes: a refusal returns early, so nothing is bought, saved or
  // repainted.
  const BuyTreasureResult result = BattleManager::Instance->CanBuyTreasure(*mBattleTreasureData);
  if (result == BuyTreasureResult::NO_POS) return DialogManager::Instance->ShowTip("槽位已满！");
  if (result == BuyTreasureResult::NO_MONEY) return DialogManager::Instance->ShowTip("货币不足！");
  BattleManager::Instance->BuyTreasure(mBattleTreasureData);
  FinishTrade();
}

void TreasureDetailDialog::FinishTrade() {
  // Both kinds of trade end here, so a new kind should too, or it would be neither saved nor shown
  // in the shop.
  BattleManager::Instance->SaveBattleInfo();
  if (auto* shop = parameters.GetObject<SelectTreasureDialog>("Dialog")) shop->RefreshTreasure();
}
