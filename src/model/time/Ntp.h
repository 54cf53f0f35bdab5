#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A client of the network time protocol. It touches nothing of the game, so it may run on any thread.
namespace Ntp {

struct Server {
  std::string host;
  std::string port = "123";

  bool operator==(const Server&) const = default;
};

/// Reads "host, host:port, [v6 address]:port".
std::vector<Server> ParseServers(std::string_view list);

/// The transmit time in milliseconds since 1970; none unless a synchronised server sent the answer.
std::optional<int64_t> Decode(std::span<const uint8_t> answer);

/// Asks the server once, blocking for the name lookup and up to nine seconds for the answer.
std::optional<int64_t> Query(const Server& server);

}  // namespace Ntp
