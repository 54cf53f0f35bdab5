/*
 * Shows a skill's name, description and pictures, and moves a paw along the shape to draw.
 * `OnStart` stores the skill id, which `MovePosition` later needs to find its path. `Move` goes
 * through a delay, a jump to the first point and an endless loop, while `MovePosition` follows one
 * path endlessly. Both keep the running tween in `mSequence`, so starting either movement stops
 * the other.
 */
#include "screens/progression/heroes/StuntDialog.h"

#include "data/tables/BattleTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/EngineHelper.h"

namespace {

constexpr int kCorners = 3;
constexpr float kStartDelay = 0.4f;
constexpr float kJumpSeconds = 0.01f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kSideSeconds = 0.8f;
constexpr float kPathSeconds = 1;

}  // namespace

void StuntDialog::Describe(Schema<StuntDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mStuntTxt", &StuntDialog::mStuntTxt);
  s.Field("mStuntDesTxt", &StuntDialog::mStuntDesTxt);
  s.Field("mStuntNameImg", &StuntDialog::mStuntNameImg);
  s.Field("mContentImg", &StuntDialog::mContentImg);
  s.Field("mHandTran", &StuntDialog::mHandTran);
  s.Field("mPosTran", &StuntDialog::mPosTran);
  s.Action("Move", &StuntDialog::Move);
  s.Action("MovePosition", &StuntDialog::MovePosition);
  s.Action("CloseBtnClick", &StuntDialog::ClickClose);
}

void StuntDialog::OnStart() {
  mStuntId = GetParameter<std::string>("id");
  const auto* skill = StaticSkill::GetSkill(mStuntId);
  const auto* role = StaticRole::GetRole(GetParameter<std::string>("roleID"));
  if (!skill || !role) return;
  EngineHelper::UpdateSprite("Common/Skill/ace_name_" + skill->ID, mStuntNameImg);
  mStuntTxt->text = skill->Name;
  mStuntDesTxt->text = skill->Description;
  EngineHelper::UpdateSprite("Common/Skill/cat_skillbar_" + role->ScribeShape, mContentImg);
}

void StuntDialog::Move() {
  // The loop indexes the first three way points directly, so a shorter list is refused here.
  if (Count(mPosTran) < kCorners) return Log::Error("the paw needs {} way points", kCorners);
  mSequence.Kill();
  // Each stage replaces `mSequence` when the one before completes, so a later `Kill` reaches
  // whichever stage is running. The jump to the first corner comes before `LoopOverCorners` fades
  // the paw in.
  mSequence = Tweens::Sequence(this).AppendInterval(kStartDelay).OnComplete([this] {
    mSequence = Tweens::Move(mHandTran->GetNode(), mPosTran[0]->Position(), kJumpSeconds);
    mSequence.OnComplete([this] { LoopOverCorners(); });
  });
}

void StuntDialog::LoopOverCorners() {
  Node* hand = mHandTran->GetNode();
  mSequence = Tweens::Sequence(this);
  mSequence.Append(Tweens::Fade(mHandTran, 1, kFadeSeconds)).Append(Tweens::Scale(hand, 1, kFadeSeconds));
  // The remainder makes the order 1, 2, 0: the paw ends each round on the corner where the next
  // one starts.
  for (int corner = 1; corner <= kCorners; ++corner) {
    mSequence.Append(Tweens::Move(hand, mPosTran[corner % kCorners]->Position(), kSideSeconds));
  }
  mSequence.Append(Tweens::Fade(mHandTran, 0, kFadeSeconds)).SetLoops(Tween::kForever);
}

void StuntDialog::MovePosition() {
  const std::vector<Vec2> points = GetVector3();
  if (points.empty()) return Log::Error("the paw has no path for the skill {}", mStuntId);
  Node* hand = mHandTran->GetNode();
  hand->SetPosition(points.front());
  mHandTran->alpha = 1;
  mSequence.Kill();
  mSequence = Tweens::Path(hand, points, kPathSeconds).SetLoops(Tween::kForever);
}

// Takes the children in their order in the node tree, as world positions. An empty result means
// that no element bears the skill's id or that it has no children; `MovePosition` logs both alike.
std::vector<Vec2> StuntDialog::GetVector3() const {
  std::vector<Vec2> points;
  const auto path = std::ranges::find_if(mPosTran, [this](const Node* node) { return node->name == mStuntId; });
  if (path == mPosTran.end()) return points;
  for (const Node* point : (*path)->Children()) points.push_back(point->ToWorld(Vec2()));
  return points;
}
