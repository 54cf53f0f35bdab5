#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/BaseDialog.h"

class Image;
class Text;
struct Static_ChapterTreasure_t;

/// A treasure on the shelves of the collection.
class TreasureProp : public Component {
 public:
  static void Describe(Schema<TreasureProp>& s);

  /// `index` counts from 1.
  void Init(const Static_ChapterTreasure_t& treasure, int index, std::function<void(const std::string&)> callback);
  void SetLight(bool isLight) { mLightImage->SetActive(isLight); }
  void SetUnlck(bool showLock) { mUnlckImage->SetActive(showLock); }
  void ButtonClick() { mCallBack(mTreasureID); }

  std::string mTreasureID;

 private:
  Ref<Text> mTreasureName;
  Ref<Image> mQulityImage;
  Ref<Image> mTreasureIcon;
  Ref<Node> mUnlckImage;
  Ref<Node> mLightImage;
  /// The shelf under a whole row, which its first cell carries.
  Ref<Node> mDownDi;
  std::function<void(const std::string&)> mCallBack;
};

/// The collection: every treasure there is, and what the chosen one does at each of its levels.
class TreasureMapDialog : public BaseDialog {
 public:
  static void Describe(Schema<TreasureMapDialog>& s);

  /// The owned treasures in the order obtained, then the rest in table order; each part sorted by rising quality.
  static std::vector<const Static_ChapterTreasure_t*> SortList(const std::vector<std::string>& ownedIds);

  /// Chooses a treasure.
  void EventClick(const std::string& id);
  void ButtonClick(const std::string& name);
  /// In a debug build, "gainTreasure" grants the chosen treasure. No layout offers it.
  void GMButtonClick(const std::string& parameter);
  void OnStart() override;

 private:
  void SetTreaureIcon(const Static_ChapterTreasure_t& treasure);
  /// Shows the chosen treasure's effect at a level, counted from 1.
  void SetDestan(int level);

  Ref<TreasureProp> mTreasureTemplate;
  Ref<Node> mParent;
  Ref<Text> mMapProgress;
  Ref<Image> mTreasureBG;
  Ref<Image> mTreasureIcon;
  Ref<Text> mTreasureName;
  /// The mark of a treasure not owned.
  Ref<Node> mUnlock;
  Ref<Text> mTreasureDestan;
  Ref<Text> mUnlockDexText;
  /// The level tabs, and their normal and chosen pictures.
  std::vector<Ref<Image>> mButtonImage;
  std::vector<SpritePtr> mSprites;

  std::string mTreasureID;
  std::vector<Ref<TreasureProp>> mList;
};
