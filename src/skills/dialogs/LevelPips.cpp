/*
 * Lays out a centred row of sockets and lights the gems up to a level. Both public methods go
 * through Arrange, which resets the whole row, so one component can be shown again with other
 * levels.
 */
#include "skills/dialogs/LevelPips.h"

#include "engine/widgets/Image.h"

namespace {

constexpr float kBlinkAlpha = 0.2f;
constexpr float kBlinkTime = 0.6f;

}  // namespace

void LevelPips::Describe(Schema<LevelPips>& s) {
  s.Field("mLevelList", &LevelPips::mLevelList);
  s.Field("mLevelValueList", &LevelPips::mLevelValueList);
  s.Field("mSpacing", &LevelPips::mSpacing);
}

void LevelPips::ShowTalentLevel(int level, int maxLevel) {
  // Whole-number division keeps a socket at the centre: 5 levels give middle 2, and 4 levels give
  // 1, so that row reaches further right.
  const int middle = (maxLevel - 1) / 2;
  Arrange(maxLevel, level, static_cast<float>(middle));
  // Level 0 has no gem to blink, and a level beyond the row would index past the list.
  if (level < 1 || level > Count(mLevelValueList)) return;
  mBlink = Tweens::Fade(mLevelValueList[level - 1], kBlinkAlpha, kBlinkTime).SetLoops(Tween::kForever, LoopType::Yoyo);
}

// Halves are kept here: at level 2 the middle is 0.5, so with a spacing of 44 the sockets lie at
// -22 and 22.
void LevelPips::ShowTreasureLevel(int level) { Arrange(level, level, (level - 1) / 2.f); }

void LevelPips::Arrange(int sockets, int lit, float middle) {
  // The old blink must end before the alphas are reset, or it would go on changing its gem.
  mBlink.Kill();
  for (int i = 0; i < Count(mLevelList); ++i) {
    mLevelList[i]->SetActive(i < sockets);
    mLevelList[i]->SetAnchoredPosition({mSpacing * (i - middle), 0});
  }
  for (int i = 0; i < Count(mLevelValueList); ++i) {
    mLevelValueList[i]->SetActive(i < lit);
    mLevelValueList[i]->color.a = 1;
  }
}
