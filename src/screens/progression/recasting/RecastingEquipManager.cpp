/*
 * Prepares the painting surface for a weapon and turns the result into a picture file.
 * SetWeaponType picks the blank and gives the camera a new surface, SetDrawSize fits both to the
 * drawing area, and CastingEquipemnt pays before it requests the save. The saver only notes the
 * request; the capture waits for OnLateUpdate.
 */
#include "screens/progression/recasting/RecastingEquipManager.h"

#include <filesystem>

#include "data/Constant.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "model/api/HeroApi.h"
#include "ui/DialogManager.h"
#include "ui/skins/WeaponPicture.h"

void RecastingSavePng::Describe(Schema<RecastingSavePng>& s) { s.Field("mSource", &RecastingSavePng::mSource); }

void RecastingSavePng::Save2Png(std::string fileName, Action callBack) {
  if (isSaving) return;
  isSaving = true;
  mFileName = std::move(fileName);
  mCallBack = std::move(callBack);
}

void RecastingSavePng::OnLateUpdate() {
  if (!isSaving) return;
  try {
    Write();
  } catch (const std::exception& error) {
    Log::Error("the weapon's picture was not saved: {}", error.what());
    DialogManager::Instance->AddTipDialog("图案保存失败");
  }
  // The flag and the stored callback are cleared before the call, so the callback may itself
  // request another save.
  isSaving = false;
  if (const Action callBack = std::exchange(mCallBack, nullptr)) callBack();
}

void RecastingSavePng::Write() const {
  // A leading slash would make the path absolute and replace the data folder when joined, so the
  // root is stripped first.
  const auto folder =
      Application::DataFolder() / std::filesystem::path(Constant::RecastingEquip2PngPath).relative_path();
  Log::Debug("{}Exists {}[dir_name],", std::filesystem::exists(folder) ? "" : "No ", folder.string());
  std::filesystem::create_directories(folder);
  mSource->Capture().Reduced(kReduction).SavePng(folder / (mFileName + ".png"));
}

void RecastingEquipManager::Describe(Schema<RecastingEquipManager>& s) {
  s.Field("mSavePngCtrl", &RecastingEquipManager::mSavePngCtrl);
  s.Field("mLineCamera", &RecastingEquipManager::mLineCamera);
  s.Field("mDrawAllObj", &RecastingEquipManager::mDrawAllObj);
  s.Field("mSurfacePicture", &RecastingEquipManager::mSurfacePicture);
  s.Field("mSurfaceSize", &RecastingEquipManager::mSurfaceSize);
  s.Field("mBlanks", &RecastingEquipManager::mBlanks);
}

void RecastingEquipManager::OnCreate() {
  Instance = this;
  mCameraBase = mLineCamera->GetNode()->Position();
}

void RecastingEquipManager::SetWeaponType(WeaponType type) {
  // Types count from 1 and the list from 0: type 1 shows mBlanks[0].
  for (int i = 0; i < Count(mBlanks); ++i) mBlanks[i]->SetActive(i + 1 == static_cast<int>(type));
  mLineCamera->target = Sprites::MakeSurface(ToInt(mSurfaceSize.x), ToInt(mSurfaceSize.y));
  mSurfacePicture->picture = mLineCamera->target;
}

void RecastingEquipManager::SetDrawSize(const Node& area) {
  mDrawAllObj->SetActive(true);
  mSurfacePicture->GetNode()->SetSize(area.Size());
  mSurfacePicture->GetNode()->SetAnchoredPosition(area.AnchoredPosition());
  // The size is half the view's height. At 100 pixels per unit, for instance, an area 600 pixels
  // high gives 3.
  mLineCamera->orthographicSize = area.Size().y / kPixelsPerUnit / 2;
  mLineCamera->GetNode()->SetPosition(mCameraBase + Vec2(0, area.LocalPosition().y / kPixelsPerUnit));
}

bool RecastingEquipManager::CastingEquipemnt(int64_t equipUID, Action callBack) {
  bool isAccepted = false;
  // The answer has to arrive before this call returns, because isAccepted is a captured local that
  // is read on the next line.
  ApiHelper::CastingEquipemnt(equipUID, [&](ApiErrCode code) { isAccepted = code == ApiErrCode::Ok; });
  if (isAccepted) mSavePngCtrl->Save2Png(WeaponPictureName(equipUID), std::move(callBack));
  return isAccepted;
}
