#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

class Image;
class SpriteRenderer;

/// Small operations on top of the engine that many screens share.
namespace EngineHelper {

/// Shows the picture `resPath`, such as "Common/Prop/main_icon_2": on an image as its override picture. A missing one
/// is logged as a warning and clears the picture.
void UpdateSprite(const std::string& resPath, Image* target);
void UpdateSprite(const std::string& resPath, SpriteRenderer* target);
/// The same, and gives the image the size of the picture.
void UpdateSpriteAtNativeSize(const std::string& resPath, Image* target);

/// Shows the saved picture data folder + `path` + ".png" as the image's base picture, a frame later. One that cannot be
/// read is logged as a warning and changes nothing.
Routine LoadTexture(std::string path, Ref<Image> image);

/// Changes the scene behind the transition mask, which the arriving scene has to open.
void LoadSceneAsync(const std::string& sceneName, Action completed = {});

/// Fades the images and texts on and below `obj` out; `callBack` runs at the end of every single fade.
void SetObjectFadeOut(Node* obj, float time, const Action& callBack);

}  // namespace EngineHelper
