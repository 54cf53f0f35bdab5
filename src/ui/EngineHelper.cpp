#include "ui/EngineHelper.h"

#include "engine/motion/Tween.h"
#include "engine/platform/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/ResourceManager.h"

namespace EngineHelper {
namespace {

SpritePtr FindPicture(const std::string& resPath) {
  if (const Node* picture = ResourceManager::Instance->LoadTemplate("Res/" + resPath)) {
    return picture->GetComponent<SpriteRenderer>()->picture;
  }
  Log::Warning("未找到图片:" + resPath);
  return nullptr;
}

void FadeOut(Drawable* drawable, float time, const Action& callBack) {
  if (drawable) Tweens::Fade(drawable, 0, time).OnComplete(callBack);
}

}  // namespace

void UpdateSprite(const std::string& resPath, Image* target) {
  if (!target) return Log::Error("no image to show {}", resPath);
  target->overridePicture = FindPicture(resPath);
}

void UpdateSprite(const std::string& resPath, SpriteRenderer* target) {
  if (!target) return Log::Error("no sprite to show {}", resPath);
  target->picture = FindPicture(resPath);
}

void UpdateSpriteAtNativeSize(const std::string& resPath, Image* target) {
  UpdateSprite(resPath, target);
  if (target) target->SetNativeSize();
}

Routine LoadTexture(std::string path, Ref<Image> image) {
  co_await NextFrame();
  const std::filesystem::path file = std::filesystem::path(path + ".png").relative_path().lexically_normal();
  const SpritePtr picture = *file.begin() == ".." ? nullptr : Sprites::LoadPng(Application::DataFolder() / file);
  if (!picture) {
    Log::Warning("cannot read the picture {}", file.string());
  } else if (image) {
    image->picture = picture;
  }
}

void SetObjectFadeOut(Node* obj, float time, const Action& callBack) {
  FadeOut(obj->GetComponent<Image>(), time, callBack);
  for (Node* child : obj->Children()) {
    FadeOut(child->GetComponent<Image>(), time, callBack);
    FadeOut(child->GetComponent<Text>(), time, callBack);
    if (child->ChildCount() > 0) SetObjectFadeOut(child, time, callBack);
  }
}

}  // namespace EngineHelper
