#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class GuideCtrl;
class Text;

/// The battle scene's side of the tutorial: the events by which its steps steer the fight, the markers and hints on
/// the field, and the triggers that the fight posts.
class BattleTutorial : public Component {
 public:
  static void Describe(Schema<BattleTutorial>& s);
  static bool IsLessonFinished(int group);

  /// An unknown id is ignored.
  void StartGuideEvent(const std::string& guideID);
  void EndGuideEvent(const std::string& guideID);
  void BattleUpdate(float step);

  /// Whether a line released at that point may be run. One that misses what the current lesson asks for may not.
  bool JudgeLine(Vec2 release);
  /// The player is not idle, so the hint line can wait.
  void NoteTouch() { mCheckGuideLineTimer = 0; }
  /// Takes the hint line away, if it shows, and lets the fight go on.
  void EndGuideLineAnim();
  void ShowMp(bool shown);
  /// The reminder of how to attack, for when the guided part is over.
  void ShowDemo() {
    mIsDemoShown = true;
    mGuideYanshi->SetActive(true);
  }

 private:
  struct GuideEvent;

  static const GuideEvent* FindEvent(const std::string& guideID);
  void Retreat();
  bool JudgeSweep();

  void CheckGuideLine(float step);
  void StartGuideLineAnim();
  void UpdateGuideLineAnim(float time);
  void UpdateGuideTrigger(float step);

  Ref<Node> mGuideNoviceMoveObject;
  Ref<Node> mGuideTargetPosObject;
  Ref<Node> mGuideNoviceKillObject;
  Ref<Node> mGuideNoviceKillObject2;
  Ref<Node> mGuideNoviceExpObject;
  Ref<Node> mGuideExpPosObject;
  /// What the spotlight of the MP and experience lessons aims at.
  Ref<Node> mGuideSeeMpObject;
  Ref<Node> mGuideLineHand;
  Ref<Node> mGuideYanshi;
  Ref<Node> mMpPanel;
  Ref<Node> mTransitionPanel;
  Ref<Text> mTransitionText;
  /// The lessons that break into a running fight. They are offered only in a calm moment.
  Ref<GuideCtrl> mInterruptions;

  bool mIsDemoShown = false;
  float mCheckGuideLineTimer = 0;
  /// The hint line; empty while none shows.
  std::vector<Vec2> mGuideLineMsg;
  /// The point of it that the hand is heading for.
  int mCurTargetPosId = 0;
  /// The battle time spent in the waves of the hero try-out and of the retreat.
  float mGuideTimer1 = 0;
  float mGuideTimer2 = 0;
};
