#pragma once

#include <string>

#include "ui/BaseDialog.h"

class PropRewardItem;
class Text;

/// Asks for a rating: at most once a day, and never again after one was given.
class FiveStarAppraiseDialog : public BaseDialog {
 public:
  static void Describe(Schema<FiveStarAppraiseDialog>& s);

  void OnStart() override;
  /// "five", "roast" or "next".
  void ButtonClick(const std::string& parameter);
};

/// Offers a one-time reward for opening the questionnaire.
class QuestionFeedBackDialog : public BaseDialog {
 public:
  static void Describe(Schema<QuestionFeedBackDialog>& s);

  void OnStart() override;
  /// "close" or "goFeedBack".
  void ButtonClick(const std::string& parameter);

 private:
  void GoFeedBack();

  Ref<PropRewardItem> mGoldReward;
  Ref<PropRewardItem> mDiamondReward;
};

/// The age advice: the publisher's if there is any, else the layout's own.
class SuitableAgeDialog : public BaseDialog {
 public:
  static void Describe(Schema<SuitableAgeDialog>& s);

  void OnStart() override;

 private:
  Ref<Text> mText;
};
