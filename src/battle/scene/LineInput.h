#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Polyline;

/// Turns the player's touch, or the plans of auto fight, into the line that the hero runs, and shows it in ink.
class LineInput : public Component {
 public:
  static void Describe(Schema<LineInput>& s);

  /// Whether a touch at this screen point is meant for the HUD's buttons.
  static bool IsInDeadZone(Vec2 screen);
  /// The touch, on the battlefield.
  static Vec2 GetMousePos();

  void UpdateDrawLineControll(float step);
  void UpdateDrawLineAuto(float step);
  /// Shows a line that the player has not drawn; an empty one wipes it away.
  void ShowLine(std::vector<Vec2> points);
  /// Ends the look of drawing: the ink goes and the colours come back.
  void Wipe();

 private:
  void ChooseInk();
  void TouchDown();
  void StartLine();
  void ReachForTouch();
  void TouchHeld();
  void AddPoint(Vec2 point);
  void FinishDrawLine();
  void LeaveStain();

  bool StartAutoAce();
  void DrawThrough(const std::vector<Vec2>& targets);

  Ref<Polyline> mLine;
  /// What a finished line leaves on the ground for a moment.
  Ref<Polyline> mStain;
  SpritePtr lineTex;
  /// The ink of a hero who has evolved, by talent class.
  std::vector<SpritePtr> mLineTexList;
  int maxPoints = 5000;
  /// How far the finger must move for the next point.
  int minPixelMove = 5;

  /// On the screen, where the last point was taken.
  Vec2 previousPosition;
  /// The present touch may add points.
  bool canDraw = false;
};
