/*
 * Keeps one shared state for the run and asks SDL and the system about the program's surroundings.
 * Configure replaces the setup that the data folder, debug, link and clipboard functions read;
 * until then the setup is headless, so links and clipboard texts stay in memory. Quit only raises
 * a flag for others to poll.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Singleton.h"

namespace fs = std::filesystem;

namespace Application {
namespace {

struct State {
  Setup setup{.headless = true};
  bool quitRequested = false;
  bool unpaced = false;
  Event<> quitting;
  std::vector<std::string> openedUrls;
  std::string headlessClipboard;
};

Singleton<State> state;

/// Takes over a text that SDL has allocated.
std::string Adopt(char* text) {
  // Copied before the free, since the text is gone afterwards; null becomes an empty string.
  const std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // A relative value counts as unset, so the result is either absolute or empty.
  return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

void Configure(Setup setup) { state->setup = std::move(setup); }

void SetUnpaced(bool unpaced) { state->unpaced = unpaced; }
bool IsUnpaced() { return state->unpaced; }

std::string Version() { return INKCLAW_VERSION; }
bool IsDebugBuild() { return state->setup.debug; }
const fs::path& DataFolder() { return state->setup.dataFolder; }
fs::path ProgramFolder() { return Adopt(SDL_GetBasePath()); }

fs::path DefaultDataFolder() {
  const fs::path chosen = FolderFromEnvironment("XDG_DATA_HOME");
  // With XDG_DATA_HOME at /data this gives /data/inkclaw; without it, a HOME of /home/player gives
  // /home/player/.local/share/inkclaw.
  return (chosen.empty() ? FolderFromEnvironment("HOME") / ".local/share" : chosen) / "inkclaw";
}

std::string DeviceModel() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.machine);
}

bool IsNetworkReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // One running interface is enough, whether or not a remote host would answer through it.
    reachable |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return reachable;
}

void Quit() { state->quitRequested = true; }
bool IsQuitRequested() { return state->quitRequested; }
Event<>& Quitting() { return state->quitting; }

bool OpenUrl(const std::string& url) {
  // Recorded before the attempt, so links that the desktop refuses are listed too.
  state->openedUrls.push_back(url);
  return state->setup.headless || SDL_OpenURL(url.c_str()) == 0;
}

const std::vector<std::string>& OpenedUrls() { return state->openedUrls; }

void SetClipboard(const std::string& text) {
  if (state->setup.headless) {
    state->headlessClipboard = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning("clipboard: {}", SDL_GetError());
  }
}

std::string Clipboard() { return state->setup.headless ? state->headlessClipboard : Adopt(SDL_GetClipboardText()); }

}  // namespace Application
