/*
 * Shows the map page that holds the player's reached chapter, fills its slots with points, and
 * then either opens that chapter's card or plays the journey from the point before it. OnStart
 * picks mCurPage first, because every later step works through it. PlacePoints then sets mNewPoint
 * and mOldPoint, and both endings depend on them. The animation's scheduled steps read these
 * references again later, and a tap on a point comes back through HanldeClick.
 */
#include "screens/progression/chapter/ChapterMapDialog.h"

#include "data/tables/ChapterTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "model/state/UserModel.h"
#include "screens/progression/chapter/ChapterLevelDialog.h"
#include "screens/progression/chapter/MapPointWeight.h"
#include "screens/progression/heroes/HeroViews.h"

namespace {

constexpr int kLastChapterOfFirstPage = 15;

/// The position of the page's content that has the point in the middle of the view.
Vec2 ViewOn(const MapPointWeight& point) { return -point.GetNode()->Parent()->AnchoredPosition(); }

}  // namespace

void ChapterMapPage::Describe(Schema<ChapterMapPage>& s) {
  s.Field("mContentRect", &ChapterMapPage::mContentRect);
  s.Field("mPointesRoot", &ChapterMapPage::mPointesRoot);
  s.Field("mRoleObj", &ChapterMapPage::mRoleObj);
  s.Field("mRoleHead", &ChapterMapPage::mRoleHead);
}

void ChapterMapDialog::Describe(Schema<ChapterMapDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mChapterPointObj", &ChapterMapDialog::mChapterPointObj);
  s.Field("mPage1", &ChapterMapDialog::mPage1);
  s.Field("mPage2", &ChapterMapDialog::mPage2);
  s.Field("mPassLvObj", &ChapterMapDialog::mPassLvObj);
  s.Field("mChapterDialog", &ChapterMapDialog::mChapterDialog);
}

void ChapterMapDialog::OnStart() {
  // The reached chapter may lie past the end of the table. If 15 were the last chapter and 16 the
  // reached one, the cap keeps the first page instead of opening a second one without points.
  const int lastOpenChapter = std::min(UserModel::Instance->mChapterId, StaticChapter::GetLastChapterID());
  const bool isSecondPage = lastOpenChapter > kLastChapterOfFirstPage;
  mPage1->SetActive(!isSecondPage);
  mPage2->SetActive(isSecondPage);
  mCurPage = isSecondPage ? mPage2 : mPage1;
  if (const auto* hero = HeroViews::OnDutyRow()) HeroViews::ShowHeadIcon(*hero, mCurPage->mRoleHead);
  PlacePoints(isSecondPage);
  // An empty page, or one without slots, yields no point, and both endings dereference mNewPoint.
  if (!mNewPoint) return;
  if (parameters.Has("PassLevel")) {
    PlayAnim();
  } else {
    ShowReachedChapter();
  }
}

std::vector<const Static_Chapter_t*> ChapterMapDialog::ChaptersOnPage(bool isSecondPage) {
  std::vector<const Static_Chapter_t*> chapters = StaticChapter::GetAllDatas(ChapterLevelType::Level);
  std::erase_if(chapters, [&](const Static_Chapter_t* chapter) {
    return chapter->Id == 0 || (chapter->Id > kLastChapterOfFirstPage) != isSecondPage;
  });
  return chapters;
}

void ChapterMapDialog::PlacePoints(bool isSecondPage) {
  const std::vector<Node*> slots = mCurPage->mPointesRoot->Children();
  MapPointWeight* previous = nullptr;
  int index = 0;
  for (const auto* chapter : ChaptersOnPage(isSecondPage)) {
    if (index == Count(slots)) {
      Log::Error("the map has no place for chapter {}", chapter->Id);
      break;
    }
    MapPointWeight* point = Instantiate(mChapterPointObj, slots[index]);
    point->Init(index++, *chapter, [this](int chapterId) { HanldeClick(chapterId); });
    if (chapter->Id == UserModel::Instance->mChapterId) {
      mNewPoint = point;
      mOldPoint = previous ? previous : point;
    }
    previous = point;
  }
  // No point matched the reached chapter, so both references fall back to the last point placed.
  // On an empty page they stay null.
  if (mNewPoint) return;
  mNewPoint = previous;
  mOldPoint = previous;
}

void ChapterMapDialog::ShowReachedChapter() {
  HanldeClick(UserModel::Instance->mChapterId);
  mCurPage->mRoleObj->SetPosition(mNewPoint->GetNode()->Position());
  // Moving the content by the negated slot position centres the point: a slot at (120, -300) puts
  // the content at (-120, 300).
  mCurPage->mContentRect->SetAnchoredPosition(ViewOn(*mNewPoint));
}

void ChapterMapDialog::HanldeClick(int chapterId) { Instantiate(mChapterDialog, GetNode())->InitUI(chapterId); }

void ChapterMapDialog::PlayAnim() {
  constexpr float kCelebrationTime = 2.5f;
  constexpr float kOldSignTime = 2.7f;
  mCurPage->mContentRect->SetAnchoredPosition(ViewOn(*mOldPoint));
  // Init has already hidden the sign of a passed chapter, so it is brought back for the
  // celebration.
  mOldPoint->SignCtr(true);
  mPassLvObj->SetActive(true);
  StartSchedulerOnce([this] { mPassLvObj->SetActive(false); }, kCelebrationTime);
  if (mOldPoint.Get() == mNewPoint.Get()) return;
  // Init gave the new point the current look. It is locked again here so that SetFight can reveal
  // it on arrival.
  mNewPoint->SetMask();
  StartSchedulerOnce([this] { MoveAnim(); }, kCelebrationTime);
  // The move starts at 2.5 s and ends at 2.75 s, so the old sign goes out at 2.7 s, just before
  // the arrival.
  StartSchedulerOnce([this] { mOldPoint->SignCtr(false); }, kOldSignTime);
}

void ChapterMapDialog::MoveAnim() {
  constexpr float kTravelTime = 0.25f;
  Tweens::AnchoredMove(mCurPage->mContentRect, ViewOn(*mNewPoint), kTravelTime).OnComplete([this] {
    mNewPoint->SetFight();
  });
}
