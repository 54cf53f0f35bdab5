#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/api/ApiTypes.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class Image;
class PropRewardItem;
class Text;

/// One day on the sign-in page. A tap claims today's reward, and on any other day shows what the reward is.
class SignInItem : public Component {
 public:
  static void Describe(Schema<SignInItem>& s);

  /// `onSigned` runs once today's reward has been claimed here.
  void Init(int day, std::function<void()> onSigned = {});
  void ReceiveBtnClick();

 private:
  void ShowReward();
  void CreateModel(const std::string& roleID);
  void ShowState();
  bool IsClaimable() const;
  void ReceiveCallBack(ApiErrCode error, const GoodsList& goods);
  static void ShowDetail(const GoodsInfoPtr& goodsInfo);

  Ref<Text> mDayTxt;
  Ref<Node> mBtnRecieveObj;
  Ref<Node> mHaveRecievedObj;
  /// Today's highlight.
  Ref<Node> mLineObj;
  /// The frame and picture of the reward, whatever its type.
  Ref<Image> mBgIcon;
  Ref<Image> mIcon;
  Ref<Text> mGoodCount;
  /// The level of a piece of equipment.
  Ref<Node> mEquipObj;
  Ref<Text> mLvTxt;
  /// Where a hero stands on the last day of a page.
  Ref<Node> mRoleTransform;

  int mDayCount = 0;
  GoodsInfoPtr mCurrentInfo;
  std::function<void()> mOnSigned;
};

/// The seven days of the sign-in cycle among which today lies.
class SignInDialog : public BaseDialog {
 public:
  static void Describe(Schema<SignInDialog>& s);

  void OnStart() override { Init(); }
  void ButtonClick() { ClickClose(); }

 private:
  void Init();
  void ShowRoosterTalk();

  std::vector<Ref<SignInItem>> inItem;
  /// The rooster asks for today's page until it is signed.
  Ref<Text> mRoosterTalk;
};

/// Tomorrow's sign-in reward, beside the notice board. Signing in does not change it, so it joins no route by itself.
class TomorrowReward : public Component, public IMessageHandler {
 public:
  static void Describe(Schema<TomorrowReward>& s);

  void OnStart() override { ShowTomorrowGet(); }
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  void ShowTomorrowGet();

  Ref<PropRewardItem> rewardItem;
};
