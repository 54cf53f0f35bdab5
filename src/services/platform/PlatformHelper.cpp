/*
 * Carries the game's requests to the device through the engine's platform classes, and merely logs
 * or does nothing where there is no counterpart.
 */
#include "services/platform/PlatformHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "services/web/WebAddress.h"
#include "util/FileHelper.h"

namespace PlatformHelper {

void GotoOtherApp(const std::string& url) { Application::OpenUrl(url); }

void CopyText(const std::string& text) { Application::SetClipboard(text); }

void GotoAppPermissionSettings() { Log::Debug("this platform has no permission settings"); }

void AddQQClub(const std::string& /*qqNum*/, const std::string& qqkey) {
  const std::string link = Settings::Get("group_link");
  // The configured link is a prefix to which the key is appended. Encoding keeps characters such
  // as & or # in the key from changing the address.
  if (!link.empty()) GotoOtherApp(link + WebAddress::PercentEncode(qqkey));
}

bool IsNotch() { return Screen::SafeArea().Height() != Screen::kHeight; }

bool ClearAdCache() {
  // The game keeps no cache apart from its data folder.
  return Log::Catch("clearing the advert cache: ", [] { FileHelper::DeleteFile(Application::DataFolder(), ".apk"); });
}

void OnAfterGameInited() {}

}  // namespace PlatformHelper
