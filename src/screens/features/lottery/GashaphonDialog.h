#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "model/api/ApiTypes.h"
#include "ui/BaseDialog.h"

class Image;
class Skeleton;
class Text;

/// The lucky draw's capsule machine. Adverts earn the rolls that a draw costs; there is one draw a day, three in all.
class GashaphonDialog : public BaseDialog {
 public:
  static void Describe(Schema<GashaphonDialog>& s);

  void OnStart() override;
  /// "return", "luckDraw", "rule", "address", "hideReward" or "advertisement".
  void ButtonClick(const std::string& type);

 private:
  void Init();
  void ShowDrawButton(bool isShown);
  /// Records the draw and grants its prize together, so that leaving during the animation loses nothing.
  void PerformFirstAnimation(ApiErrCode errCode);
  Routine ShowLotteryResult(GoodsList prize);
  void HideReward();

  Ref<Node> mAdvertisementObj;
  Ref<Text> mAdvertisementTxt;
  Ref<Node> mLunckDrawObj;
  Ref<Text> mLuckDrawCount;
  Ref<Text> mActiveTime;
  Ref<Image> mBlackPanel;
  /// The machine, and the capsule that opens on the prize panel.
  Ref<Skeleton> mSpin_1;
  Ref<Skeleton> mSpin_2;
  Ref<Node> mGifeShow;
  Tween mPulse;
};
