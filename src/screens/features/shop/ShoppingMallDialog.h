#pragma once

#include <string>
#include <vector>

#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class AdvertBoxPanel;
class Group;
class MysteryBoxPanel;
class ShopItem;
class Text;
class TimedBoxPanel;

/// The shop tab: six offers on the stall and five boxes below it.
class ShoppingMallDialog : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<ShoppingMallDialog>& s);

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  /// "Flushed" (new offers), "Open1", "Open10", "LookAds", "Diamond", "Gold", "Prop", "Gratis" or "close".
  void ButtonClick(const std::string& type);
  /// After "firstGuide10TimesCard" this page's ten-opens guarantee the tutorial's hero. "guideHeroFound" passes over
  /// the step that praises that hero unless a guided ten-open has brought it and it is still to be unlocked.
  void StartGuideEvent(const std::string& parameter);

 private:
  void InitShopItem(bool isPlayAnim);
  void RefreshForAdvert();
  void UpdateRefreshTime();
  void Tick();
  void FadeIn();

  bool mIsHasGuide = false;
  std::vector<Ref<ShopItem>> mShopItemProp;
  Ref<Text> mFlushedTime;
  Ref<Group> mRoot1;
  Ref<Group> mRoot2;
  Ref<Group> mRoot3;
  Ref<MysteryBoxPanel> mGoodsBox;
  Ref<AdvertBoxPanel> mDiamondBox;
  Ref<AdvertBoxPanel> mGoldBox;
  Ref<AdvertBoxPanel> mDrawBox;
  Ref<TimedBoxPanel> mTimedBox;
};
