#pragma once

#include "data/Enums.h"
#include "ui/BaseDialog.h"

class Image;

/// The entrance to a feature in the courtyard: grey and padlocked until the feature opens, then alive, with a red dot.
class HomeBuilding : public BaseDialog {
 public:
  static void Describe(Schema<HomeBuilding>& s);

  /// Applies the look now and every second from now on.
  void SetInit();

  void OnStart() override { SetInit(); }

 protected:
  HomeBuilding(UIName feature, bool (*isRed)()) : uIName(feature), mIsRed(isRed) {}

 private:
  void Refresh();
  void UnlockToggle(bool unlocked);

  UIName uIName;
  bool (*mIsRed)();
  int64_t mCheckTimer = 0;

  Ref<Image> mTownSR;
  Ref<Image> mBgNameSR;
  Ref<Node> mRedObj;
  Ref<Node> mLockObj;
  /// What moves about the building once it is open.
  Ref<Node> mSpinObj;
};

struct FishCtrl : HomeBuilding {
  FishCtrl();
};
struct EndlessCtr : HomeBuilding {
  EndlessCtr();
};
struct TreeCtr : HomeBuilding {
  TreeCtr();
};
struct WarOrderCtr : HomeBuilding {
  WarOrderCtr();
};
struct CatCtr : HomeBuilding {
  CatCtr();
};
struct InbornCtrl : HomeBuilding {
  InbornCtrl();
};
