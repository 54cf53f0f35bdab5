#pragma once

#include <string>
#include <vector>

#include "ui/BaseDialog.h"

class Image;
class PropRewardItem;
class Text;
struct Static_TravelCat_t;

/// A row of the cat house: how to get the cat, or when its next gift is due.
class CatItem : public BaseDialog {
 public:
  static void Describe(Schema<CatItem>& s);

  void Init(const Static_TravelCat_t& cat);
  void OnStart() override;

 private:
  void UpdateTime();

  Ref<Image> mCatIcon;
  Ref<Text> mCatName;
  Ref<Text> mCatUnlockCndition;
  Ref<Node> mUnlock;
  std::string mCatID;
  bool mIsReached = false;
};

/// Lists every travel cat, met or not.
class CatHouseDialog : public BaseDialog {
 public:
  static void Describe(Schema<CatHouseDialog>& s);

  void OnStart() override;

 private:
  Ref<CatItem> mCatObj;
  Ref<Node> mCatParent;
};

/// Chooses what the cats bring back: gold, or fragments of one of the player's heroes. "CatPary" is the present choice.
class CatParyDialog : public BaseDialog {
 public:
  static void Describe(Schema<CatParyDialog>& s);

  void OnStart() override;
  /// Confirms and closes.
  void ButtonClick();

 private:
  void SetInfo(const std::string& paryID);
  void EventClick(const std::string& id);

  Ref<PropRewardItem> mObject;
  Ref<Node> mParent;
  std::string mTempId;
  std::vector<Ref<PropRewardItem>> props;
};

/// Greets the first cat that is still new.
class CatWelcomeDialog : public BaseDialog {
 public:
  static void Describe(Schema<CatWelcomeDialog>& s);

  void OnStart() override;
  void ButtonClick();

 private:
  Ref<Image> mCatIcon;
  Ref<Text> mCatText;
  std::string mCatId;
};
