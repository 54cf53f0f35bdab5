#pragma once

#include "skills/dialogs/TalentWidgets.h"

class LevelPips;

/// One card of the talent choice. A tap hands it to its dialog.
class SelectTalentItem : public NoLevelTalentItem {
 public:
  static void Describe(Schema<SelectTalentItem>& s);

  void Init(BattleTalentPtr talent);
  void OnClick(const std::string& name);
  const BattleTalentPtr& Offer() const { return mBattleTalentData; }

 private:
  Ref<LevelPips> mLevelPips;
  Ref<Node> mEvolutionObject;
};
