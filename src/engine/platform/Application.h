#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"

/// The running program and the desktop around it.
namespace Application {

struct Setup {
  std::filesystem::path dataFolder;
  bool debug = false;
  /// Runs without display or sound, and keeps links and the clipboard to itself.
  bool headless = false;
};
/// Called by the engine when it starts.
void Configure(Setup setup);

std::string Version();
bool IsDebugBuild();
/// Where the player's files are kept.
const std::filesystem::path& DataFolder();
/// The game's folder under the XDG data folder.
std::filesystem::path DefaultDataFolder();
std::filesystem::path ProgramFolder();
/// The system and processor, such as "Linux x86_64".
std::string DeviceModel();
/// Whether any network interface besides the loopback is up.
bool IsNetworkReachable();

/// While set, each frame starts as soon as the one before it is shown, without waiting for the screen's turn: for a
/// loading screen, whose frames have little to draw and much to load.
void SetUnpaced(bool unpaced);
bool IsUnpaced();

/// Ends the run after this frame.
void Quit();
bool IsQuitRequested();
/// Fires once on every orderly way out, closing the window included, while the scene still stands. The store is flushed
/// afterwards.
Event<>& Quitting();

/// Hands a link to the desktop, and tells whether it was taken.
bool OpenUrl(const std::string& url);
/// The links of this run, oldest first.
const std::vector<std::string>& OpenedUrls();
void SetClipboard(const std::string& text);
std::string Clipboard();

}  // namespace Application
