#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "model/state/Records.h"

class Image;
class Stars;
class Text;
struct Static_Role_t;

/// Writes an offer's price and shows the currency that it is in.
void ShowOfferPrice(const ShopItemInfo& offer, Text& price, Image* currency);

/// An offer of the shop in its quality frame. It shares the record, which a re-roll may drop from the player state.
class OfferView : public Component {
 public:
  using Pressed = std::function<void(const ShopItemInfoPtr& info)>;
  static void Describe(Schema<OfferView>& s);

  /// A sold offer ignores the press.
  void ButtonClick();

 protected:
  void ShowOffer(const ShopItemInfoPtr& info, Pressed callback);

  Ref<Image> mPropIcon;

 private:
  ShopItemInfoPtr mInfo;
  Pressed mCallBack;
  Ref<Image> mPropBG;
  Ref<Text> mName;
  Ref<Stars> mStars;
};

/// A goods card of the shop page.
class ShopItem : public OfferView {
 public:
  static void Describe(Schema<ShopItem>& s);

  void Init(const ShopItemInfoPtr& info, Pressed callback);
  /// Pops the icon.
  void ShowPlayAnim();

 private:
  Ref<Text> mPropPrices;
  Ref<Image> mPropPriceImage;
  Ref<Node> mPropSoldGameobject;
  Ref<Node> mPropNoSoldGameobject;
  Ref<Image> mPoropBGImage;
  /// The backgrounds: sold, then on sale.
  std::vector<SpritePtr> msprites;
  Ref<Node> mMask;
  Ref<Text> mCount;
};

/// The offer on the purchase dialog; for fragments, with the hero's progress toward the next level.
class ShopItemPreview : public OfferView {
 public:
  static void Describe(Schema<ShopItemPreview>& s);

  void InitItem(const ShopItemInfoPtr& info, Pressed callback);

 private:
  void ShowFragments(const ShopItemInfo& offer);
  /// The fragments held against those that the hero's next level takes.
  void RoleSplinter(const Static_Role_t& role);

  Ref<Node> mRole;
  Ref<Node> mEquitem;
  Ref<Text> mFragmentCount;
  Ref<Image> mFragmentIcon;
  Ref<Image> mQuitemWeapon;
  Ref<Text> mRoleList;
  Ref<Image> mTogglePirce;
};
