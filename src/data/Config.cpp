#include "data/Config.h"

#include "engine/platform/Settings.h"

namespace {

constexpr const char* kDefaultPort = ":3107";

}  // namespace

std::string Config::HTTP_URL(const std::string& path) {
  const std::string host = Settings::Get("server_host");
  if (host.empty()) return {};
  // The colons within a bracketed IPv6 address are no port.
  const bool hasPort = host.find(':') != std::string::npos && !host.ends_with(']');
  return "https://" + host + (hasPort ? "" : kDefaultPort) + "/" + path;
}
