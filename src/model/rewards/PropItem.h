#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "model/state/GoodsInfo.h"

class Image;
class Stars;
class Text;
struct EquipmentInfo;

/// The cell of a piece of equipment or a material on the equipment and hero screens.
class PropItem : public Component {
 public:
  using PieceAction = std::function<void(int64_t uid)>;
  using PropAction = std::function<void(const std::string& id)>;
  /// A piece's level is shown five times as large as it is kept.
  static constexpr int kShownPerLevel = 5;

  static void Describe(Schema<PropItem>& s);

  void Init(const GoodsInfoPtr& info, PropAction callBack);
  /// An owned piece; with `isShow`, one that is worn gets the frame of worn pieces.
  void Init(int64_t uid, PieceAction callBack, bool isShow);
  /// A slot of the hero screen, which may be empty.
  void InitCharacter(int64_t uid, PieceAction callBack);

  void ShowLevel(bool show);
  void MaskSetActive(bool show) { mMaskAndClick->SetActive(show); }
  void HighLightSetActive(bool show) { mHighLight->SetActive(show); }
  void RedDotSetActive(bool show) { mRedDot->SetActive(show); }
  bool IsMask() const { return mMaskAndClick->IsActive(); }
  bool IsHeigh() const { return mHighLight->IsActive(); }
  bool IsRed() const { return mRedDot->IsActive(); }
  void ButtonClick();

  /// The piece's UID, or 0.
  int64_t mPropID = 0;
  std::string mID;
  std::shared_ptr<EquipmentInfo> mEquipmentInfo;

 private:
  /// Tells whether the player owns it.
  bool ShowPiece(int64_t uid, PieceAction callBack);
  void ShowWornFrame(int quality);
  void ShowLevelText(int level);

  Ref<Node> mHighLight;
  Ref<Image> mPropIcon;
  Ref<Text> mPropLevel;
  Ref<Image> mPropBg;
  Ref<Node> mMaskAndClick;
  Ref<Text> mPropNum;
  Ref<Stars> mStars;
  Ref<Node> mRedDot;
  PieceAction mCallBack;
  PropAction mPropCallback;
};
