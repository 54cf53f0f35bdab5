#pragma once

/// Settings of the build.
namespace Config {

inline constexpr const char* VERSION_LANGUARE = "ZH";

/// When false the device clock counts as valid network time at once.
inline constexpr bool NTP_CHECK_ENBALE = true;

inline constexpr int TIMEZONE_OFFSET_HOUR = 8;

/// The default prefix of every web request.
inline constexpr const char* HTTP_URL = "https://localhost:3107/";

}  // namespace Config

/// Tags a data-asset class with the name that editing tools list it under.
struct ConfigTypeAttribute {
  const char* TypeName;
};
