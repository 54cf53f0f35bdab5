/*
 * Turns a level into a number of lit stars, the picture of its tier and their positions.
 */
#include "model/rewards/Stars.h"

#include "engine/widgets/Image.h"

void Stars::Describe(Schema<Stars>& s) {
  s.Field("mStars", &Stars::mStars);
  s.Field("mChildStars", &Stars::mChildStars);
  s.Field("mPitch", &Stars::mPitch);
}

void Stars::Show(int level, bool centred) {
  const int places = Count(mChildStars);
  const int shownLevel = std::clamp(level, 0, places * Count(mStars));
  // With 5 places, level 7 lights (7 - 1) % 5 + 1 = 2 stars with picture (7 - 1) / 5 = 1, while
  // level 5 still lights 5 with picture 0.
  const int lit = shownLevel == 0 ? 0 : (shownLevel - 1) % places + 1;
  const float middle = ((centred ? lit : places) - 1) / 2.f;
  for (int i = 0; i < places; ++i) {
    mChildStars[i]->SetActive(i < lit);
    if (i >= lit) continue;
    mChildStars[i]->picture = mStars[(shownLevel - 1) / places];
    mChildStars[i]->GetNode()->SetAnchoredPosition({(i - middle) * mPitch, 0});
  }
}
