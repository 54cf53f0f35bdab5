#pragma once

#include "ui/BaseDialog.h"

class ChapterLevelDialog;
class Image;
class MapPointWeight;
struct Static_Chapter_t;

/// One scrolling page of the map.
class ChapterMapPage : public Component {
 public:
  static void Describe(Schema<ChapterMapPage>& s);

  /// Its pivot lies where the slots have their anchor, so the opposite of a slot's position brings that into view.
  Ref<Node> mContentRect;
  /// Its children are the slots of the points, in the order of the journey.
  Ref<Node> mPointesRoot;
  Ref<Node> mRoleObj;
  Ref<Image> mRoleHead;
};

/// The battle tab: the journey through the chapters. It opens with the card of the reached chapter or, given the
/// parameter "PassLevel", by travelling on from the chapter just passed.
class ChapterMapDialog : public BaseDialog {
 public:
  static void Describe(Schema<ChapterMapDialog>& s);

  /// The campaign chapters that a page shows, in file order: the first page holds chapters 1 to 15 and the second the
  /// later ones. The tutorial battle has no point.
  static std::vector<const Static_Chapter_t*> ChaptersOnPage(bool isSecondPage);

  const ChapterMapPage& Page(bool isSecondPage) const { return isSecondPage ? *mPage2 : *mPage1; }

  /// Opens the card of that chapter.
  void HanldeClick(int chapterId);

  void OnStart() override;

 private:
  void PlacePoints(bool isSecondPage);
  void ShowReachedChapter();
  void PlayAnim();
  void MoveAnim();

  Ref<MapPointWeight> mChapterPointObj;
  Ref<ChapterMapPage> mPage1;
  Ref<ChapterMapPage> mPage2;
  Ref<Node> mPassLvObj;
  Ref<ChapterLevelDialog> mChapterDialog;

  Ref<ChapterMapPage> mCurPage;
  /// The reached chapter's point and the one before it. They are the same at the start of a page, and are both the last
  /// point once every chapter is passed.
  Ref<MapPointWeight> mNewPoint;
  Ref<MapPointWeight> mOldPoint;
};
