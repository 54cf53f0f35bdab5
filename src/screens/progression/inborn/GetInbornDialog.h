#pragma once

#include "ui/BaseDialog.h"

class Text;

/// Offers inner-power points for an advert, and runs "GetInborn" once they are granted.
class GetInbornDialog : public BaseDialog {
 public:
  static void Describe(Schema<GetInbornDialog>& s);

  void WatchAdvert();
  void OnStart() override;

 private:
  Ref<Text> mGetInbornCount;
  Ref<Text> mAdsAddNeiGongCount;
};
