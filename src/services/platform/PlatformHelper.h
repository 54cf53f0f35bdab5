#pragma once

#include <string>

/// What the game asks of the device it runs on.
namespace PlatformHelper {

/// Opens the application that handles a link.
void GotoOtherApp(const std::string& url);

void CopyText(const std::string& text);
void GotoAppPermissionSettings();

/// Opens the link that joins the players' group; does nothing when no `group_link` is set.
void AddQQClub(const std::string& qqNum, const std::string& qqkey);

/// Whether the screen's safe area is shorter than the screen.
bool IsNotch();

/// Deletes the packages that adverts have downloaded into the game's own folders; false when that failed (logged).
bool ClearAdCache();

/// Called at the end of start-up; this platform has nothing to do then.
void OnAfterGameInited();

}  // namespace PlatformHelper
