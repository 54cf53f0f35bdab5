#pragma once

#include <string>
#include <vector>

#include "model/state/BattleData.h"
#include "ui/BaseDialog.h"

class Animator;
class CommonTalentItem;
class Group;
class HertAttributeUI;
class Image;
class SelectTalentItem;
class Text;

/// The choice of one of three talents, over the paused battle. It shows the battle manager's offers, and every way out
/// of it resumes the battle. Parameters: "IsLevelUp" shows the hero's new level; "IsGetAllTalentGuide" keeps the
/// buttons that the tutorial battle otherwise hides.
class SelectTalentDialog : public BaseDialog {
 public:
  static void Describe(Schema<SelectTalentDialog>& s);
  void OnStart() override;

  void OnClick(const std::string& name);
  void StartGuideEvent(const std::string& parameter);
  /// Gives the hero the card's talent, unless a choice has been made already.
  void TakeCard(const SelectTalentItem& card);

  void RefreshTreasurePaint();
  void RefreshAutoFightPaint();

 private:
  void TriggerLessons();
  void Reveal();
  void RefreshTalent();
  void RefreshButtons();
  void InitAttribute();
  void ShowPassiveSummary();
  void ShowOffers(BattleTalentList offers);

  void Refresh();
  void GetAll();
  void TakeAll();
  void ChooseTalentAfterCallBack(const BattleTalentData& talent);
  void TakeNextLevel();
  void OpenTreasureShop();
  Params AsOpener() { return {{"IsOpenByTalent", true}, {"SelectTalentDialog", this}}; }
  /// A level's choice stays with the saved run until it is made.
  void KeepIfLevelUp();
  void Leave();

  void PlayOpening();
  /// All cards fade: the one taken swells and the others shrink. With none singled out, all swell.
  void DismissCards(const SelectTalentItem* taken, Action done);

  bool mIsAlreadySelect = false;
  bool mIsNeedButton = false;
  // What a lesson has asked for.
  bool mFirstSlotIsSpecial = false;
  bool mIsGuideRefresh = false;
  bool mIsGuideGetAll = false;
  BattleTalentPtr mUpLvBattleTalentData;

  Ref<Node> mRootObject;
  Ref<Node> mOfferObject;
  std::vector<Ref<SelectTalentItem>> mTalentList;
  std::vector<Ref<CommonTalentItem>> mActiveTalentList;
  /// What fades in as the dialog opens.
  std::vector<Ref<Group>> mFadeGroups;

  Ref<Node> mRefreshButton;
  Ref<Node> mRefreshAdMark;
  Ref<Text> mTextFreeRefresh;
  Ref<Node> mGetAllButton;

  /// Once switched on, it plays a burst and then shows the card of the next level.
  Ref<Node> mUpLevelObject;
  Ref<SelectTalentItem> mUpLevelTalentItem;

  Ref<Node> mUpBarObject;
  Ref<Image> mImageHead;
  Ref<Node> mPlayerLevelObject;
  Ref<Text> mTextPlayerLevel;
  Ref<Image> mImageAutoFight;
  /// Its clips are "rest" and "pulse".
  Ref<Animator> mTreasureObject;
  Ref<Text> mTextTreasureMoney;

  Ref<Node> mAttributeObject;
  Ref<Node> mAttributeParent;
  Ref<HertAttributeUI> mAttributeTemplate;
};
