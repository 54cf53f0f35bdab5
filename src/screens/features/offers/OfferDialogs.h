#pragma once

#include <string>

#include "screens/features/offers/ResourceOffer.h"
#include "ui/BaseDialog.h"

class PropRewardItem;
class Text;

/// Offers some of the prop in the parameter "Gettheresource" for an advert. With nothing to offer it only toasts the
/// shortage.
class GettheresourceDialog : public BaseDialog {
 public:
  static void Describe(Schema<GettheresourceDialog>& s);

  void OnStart() override;
  /// "close" or "ReceiveReward".
  void ButtonClick(const std::string& type);

 private:
  void Init();
  void TurnDown(const std::string& propsID);
  void ReceiveReward();

  /// Fixed when the dialog starts, so that it is granted as it was shown.
  ResourceOffer mOffer;
  Ref<PropRewardItem> rewardItem;
  Ref<Text> mPropName;
  Ref<Text> mPropCount;
  Ref<Text> mAdsCount;
};

/// Offers stamina for an advert.
class PhysicalIsNotEnoughDialog : public BaseDialog {
 public:
  static void Describe(Schema<PhysicalIsNotEnoughDialog>& s);

  void OnStart() override;
  /// "close" or "addPhysical".
  void ButtonClick(const std::string& parameter);

 private:
  void AddPhysicalForAdvert();

  Ref<Text> mAddPhysical;
};

/// Sends a player who is short of something to the pond.
class GettheresourceAdsDialog : public BaseDialog {
 public:
  static void Describe(Schema<GettheresourceAdsDialog>& s);

  void ButtonClick();
  void Close() { CloseDialog(); }
};
