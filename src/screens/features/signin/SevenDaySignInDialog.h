#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/BaseDialog.h"

class Animator;
class Image;
class PropRewardItem;
class Text;

/// The gifts of a new player's first week: today's, or once that is taken, a look at tomorrow's.
class SevenDaySignInDialog : public BaseDialog {
 public:
  static void Describe(Schema<SevenDaySignInDialog>& s);

  void OnStart() override { Init(); }
  /// "Close" or "Receive".
  void ButtonClick(const std::string& pamter);

 private:
  void Init();
  void Animate(bool isTaken);
  void ShowDay(int day);
  void SetItem(int Index);
  void Receive();

  std::vector<Ref<PropRewardItem>> mSignItem;
  /// The count of the first, and best, item.
  Ref<Text> mMaxReveiveCount;
  Ref<Animator> mAnimator;
  Ref<Node> ReveiveButton;
  Ref<Node> NextDayButton;
  /// From the second day on.
  std::vector<SpritePtr> mDayTimeSprite;
  Ref<Image> mDay;
};
