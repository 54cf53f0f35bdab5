#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class Image;
class Text;
class TreeWidge;

/// The divine trees as a stack of pages, over the one button that starts, collects or breaks through. It only mirrors
/// the player's state: growth goes on while it is closed.
class DivineTreesDialog : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<DivineTreesDialog>& s);

  void OnCreate() override;
  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  /// "DivineTrees", "CompleteNow", "TreasureMap", "Detail" or "Close".
  void ButtonClick(const std::string& parameter);
  /// From "startGuide" to "endGuide", finishing at once needs no advert.
  void StartGuideEvent(const std::string& parameter);

 private:
  /// In the order of `mSprites` and `mSpritesImage`.
  enum class Look { Idle, Growing, Grown, Breakthrough };
  static Look CurrentLook();

  void BuildPages();
  int PageOf(int tree) const;
  void Instants(int page);
  void UpDivineTrees();
  void UpdateLantern();

  /// Shows the coins and the action area as the state has them.
  void InitTrees();
  void ShowLook(Look look);
  void StartUpgrade();
  void Collect();
  void QuicklyComplete();

  Ref<Text> mText;
  Ref<Text> mDesText;
  Ref<Image> mLingYunIcon;
  Ref<Text> mLevel;
  Ref<Text> mPrice;
  Ref<Text> mPropCount;
  Ref<Image> mTreesImage;
  Ref<Image> mButtonImage;
  Ref<Node> mTupoImage;
  Ref<Node> mCompleterImage;
  std::vector<SpritePtr> mSprites;
  std::vector<SpritePtr> mSpritesImage;
  Ref<Node> mAdsButton;
  Ref<Node> mUI;
  Ref<Node> mContent;
  /// The bottom page, and the two that alternate above it.
  Ref<TreeWidge> mTree1;
  Ref<TreeWidge> mTree2;
  Ref<TreeWidge> mTree3;

  /// The pages, top first.
  std::vector<Ref<TreeWidge>> mList;
  bool mIsHasGuide = false;
};
