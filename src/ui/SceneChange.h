#pragma once

#include <string>

/// Closes every dialog, since dialogs outlive scenes, and changes to that scene.
void LeaveForScene(const std::string& sceneName);
