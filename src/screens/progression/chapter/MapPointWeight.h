#pragma once

#include <functional>

#include "engine/core/Component.h"

class Image;
class PropRewardItem;
class Text;
struct Static_Chapter_t;

/// One chapter on the map: a stronghold with a name plate, and what passing it brings.
class MapPointWeight : public Component {
 public:
  using TapHandler = std::function<void(int chapterId)>;
  static void Describe(Schema<MapPointWeight>& s);

  /// `index`, its place on the page, decides which stronghold it is.
  void Init(int index, const Static_Chapter_t& chapter, TapHandler action);
  /// Takes the locked look.
  void SetMask();
  /// Takes the look of the current chapter and pops the sign in.
  void SetFight();
  void SignCtr(bool isShow) { mSignObj->SetActive(isShow); }
  void ButtonClick() { mBtnCallBack(mChapterId); }

 private:
  /// The values are part of the pictures' names.
  enum class Look { Locked = 1, Current, Passed };

  void ShowLook(Look look);
  void ShowRewardPreview(bool isPassed);

  Ref<Image> mCityImg;
  Ref<Text> mGroupIdTxt;
  Ref<Text> mChapterNameTxt;
  Ref<Text> mUnLockTxt;
  Ref<Node> mUnlockObj;
  Ref<Image> mNameBgImg;
  Ref<Node> mRewardObj;
  Ref<PropRewardItem> rewardItem;
  Ref<Node> mSignObj;

  int mIndex = 0;
  int mChapterId = 0;
  TapHandler mBtnCallBack;
};
