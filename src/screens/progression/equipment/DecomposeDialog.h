#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "screens/progression/equipment/Pieces.h"
#include "ui/BaseDialog.h"

class Image;
class PropItem;
class Text;

/// An entry of the level filter's list.
class LevelTab : public Component {
 public:
  static void Describe(Schema<LevelTab>& s);

  void Init(int level, std::function<void(int level)> callback);
  /// Whether it stands for the present filter.
  void Discoloration(bool isClick);

 private:
  void ButtonClick();

  Ref<Text> mLevelText;
  int Level = 0;
  std::function<void(int level)> CallBack;
};

/// Turns spare pieces into drawings. They are chosen by quality, up to a level, and one by one; a piece is chosen while
/// its cell is highlighted.
class DecomposeDialog : public BaseDialog {
 public:
  static void Describe(Schema<DecomposeDialog>& s);

  /// The pieces on offer, in the order of the list: none that is worn, and not the best weapon of any kind.
  static PieceList EquipmentSort();

  void OnStart() override;

 private:
  static constexpr int kNoFilter = 1000;

  void BuildList();
  void EventClick(int64_t uid);
  bool IsQualityOn(int quality) const;
  void QualityClick(int quality);
  /// Drops every piece above the filter's level from the choice.
  void ToggleClick();
  void ButtonClick(const std::string& name);
  void OpenFilter();
  void LevlEventClick(int level);
  /// Closes the list and keeps the choice as it is.
  void SetFilter(int level);
  void Decompose();

  Ref<PropItem> mEquipment;
  Ref<Node> mEquipmentParent;
  Ref<Node> mNoEquiment;
  /// By quality, from 1. A toggle is on while its mark shows.
  std::vector<Ref<Node>> mQualityMarks;
  Ref<Node> mDropDownList;
  Ref<LevelTab> mLevlProfab;
  Ref<Node> mLevlProfabParent;
  Ref<Text> mLevlText;
  Ref<Image> mScreenImage;
  /// The filter's arrow while closed and while open.
  std::vector<SpritePtr> mScreenLists;

  std::vector<Ref<PropItem>> mPropitems;
  /// The highest level that the quality toggles choose.
  int mLevel = kNoFilter;
  /// The drop-down's height as laid out, which a long list fills, and the part of it that is not the list.
  float mMostFilterHeight = 0;
  float mFilterFrameHeight = 0;
};
