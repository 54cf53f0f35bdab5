#pragma once

#include "ui/CustomBehaviour.h"
#include "ui/MessageManager.h"

class Image;
class Text;

/// The top bar: stamina, diamonds, gold, and the head and fight power of the hero on duty.
class HeadWidget : public CustomBehaviour, public IMessageHandler {
 public:
  static void Describe(Schema<HeadWidget>& s);

  /// Opens the settings.
  void ButtonClick();

  void OnStart() override;
  void MessageCallbackHandler(const std::string&, const std::any&) override { Refresh(); }

 private:
  void Refresh();

  Ref<Text> _PhysicalCountTxt;
  Ref<Text> _DiamondCountTxt;
  Ref<Text> _GoldCountTxt;
  Ref<Image> mRoleImg;
  Ref<Text> mFightTxt;
};
