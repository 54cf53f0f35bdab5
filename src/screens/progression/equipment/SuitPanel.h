#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Text;
struct Static_Suit_t;

/// One bonus of a set, with the number of pieces that it takes.
class SuitLine : public Component {
 public:
  static void Describe(Schema<SuitLine>& s);

  void Init(const Static_Suit_t& step);
  /// Turns the line green and ticks it.
  void MarkActive();

 private:
  Ref<Text> mNeed;
  Ref<Text> mBonus;
  Ref<Node> mActiveMark;
};

/// The part of the information dialog about a piece's set. It stays hidden for a piece of no set.
class SuitPanel : public Component {
 public:
  static void Describe(Schema<SuitPanel>& s);

  /// The name and the bonuses.
  void Init(const std::string& suitID);
  /// After `Init`: adds how many pieces are worn and, with `markActive`, which bonuses that earns.
  void ShowProgress(bool markActive);

 private:
  Ref<Text> SuitName;
  Ref<Text> SuitNum;
  std::vector<Ref<SuitLine>> mLines;
  /// One for each line that is shown.
  std::vector<const Static_Suit_t*> mSteps;
};
