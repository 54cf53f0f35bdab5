#pragma once

#include <functional>
#include <string>

#include "data/Enums.h"
#include "ui/BaseDialog.h"

class Image;
class Text;

/// A row of the grant tool: a tap grants the thing, and the row then shows the new holding.
class GMItem : public Component {
 public:
  using Grant = std::function<void(const std::string& id)>;
  static void Describe(Schema<GMItem>& s);

  void Init(GoodsType type, const std::string& id, Grant grant);
  void ButtonClick();

 private:
  void ShowHolding();

  GoodsType mType = GoodsType::None;
  std::string mItemID;
  Grant mCallBack;
  Ref<Text> mName;
  Ref<Text> mCount;
  Ref<Image> mIcon;
  Ref<Image> mBg;
};

/// The developers' grant tool: lists of all fragments, heroes, equipment and props. Its home button is hidden.
class GMTOOLDialog : public BaseDialog {
 public:
  static void Describe(Schema<GMTOOLDialog>& s);

  void OnStart() override;
  /// "close".
  void ButtonClick(const std::string& parameter);

 private:
  Ref<GMItem> mGMItem;
  Ref<Node> mRoleRoot;
  Ref<Node> mEquipRoot;
  Ref<Node> mPropsRoot;
  Ref<Node> mFragmentRoot;
};
