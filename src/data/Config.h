#pragma once

#include <string>

/// Settings of the build.
namespace Config {

inline constexpr const char* VERSION_LANGUARE = "ZH";

/// When false the device clock counts as valid network time at once.
inline constexpr bool NTP_CHECK_ENBALE = true;

inline constexpr int TIMEZONE_OFFSET_HOUR = 8;

/// The address of `path` on the game's web server, from the setting `server_host`; empty when there is no server.
std::string HTTP_URL(const std::string& path);

}  // namespace Config

/// Tags a data-asset class with the name that editing tools list it under.
struct ConfigTypeAttribute {
  const char* TypeName;
};
