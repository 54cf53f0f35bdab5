/*
 * Switches the layers of one large weapon picture and loads the painted image into place over its
 * drawing area.
 */
#include "screens/progression/recasting/WeaponTemp.h"

#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "screens/progression/recasting/RecastingEquipManager.h"
#include "ui/EngineHelper.h"

void WeaponTemp::Describe(Schema<WeaponTemp>& s) {
  s.Field("mDrawAreaC_g", &WeaponTemp::mDrawAreaC_g);
  s.Field("mUpWeaponCG", &WeaponTemp::mUpWeaponCG);
  s.Field("mResultPosition", &WeaponTemp::mResultPosition);
  s.Field("mWeaponChangeImg", &WeaponTemp::mWeaponChangeImg);
}

Node& WeaponTemp::DrawAreaRect() const { return *mDrawAreaC_g->GetNode(); }

void WeaponTemp::SetState(bool isShow, float alpha) {
  mDrawAreaC_g->SetActive(isShow);
  mUpWeaponCG->alpha = alpha;
}

void WeaponTemp::SetWeaponIcon(const std::string& path) {
  mWeaponChangeImg->GetNode()->SetLocalPosition(DrawAreaRect().LocalPosition());
  StartRoutine(LoadPicture(path));
}

Routine WeaponTemp::LoadPicture(std::string path) {
  const SpritePtr before = mWeaponChangeImg->picture;
  co_await EngineHelper::LoadTexture(path, mWeaponChangeImg);
  // An unchanged picture means that nothing was loaded, so size and scale are left alone.
  if (mWeaponChangeImg->picture == before) co_return;
  mWeaponChangeImg->SetNativeSize();
  // Undoes the reduction made on saving: a file 200 pixels wide is shown 600 wide, as it was
  // painted.
  mWeaponChangeImg->GetNode()->SetScale(RecastingSavePng::kReduction);
}
