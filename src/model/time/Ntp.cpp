#include "model/time/Ntp.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>

#include "engine/core/Parse.h"

namespace Ntp {
namespace {

constexpr size_t kPacketSize = 48;
/// No leap second, version 3, client mode.
constexpr uint8_t kRequestFlags = 0x1B;
constexpr int kServerMode = 4;
constexpr int kLeapUnsynchronised = 3;
constexpr int kMaxStratum = 15;
constexpr size_t kTransmitSeconds = 40;
constexpr size_t kTransmitFraction = 44;
constexpr int64_t kSecondsFrom1900To1970 = 2'208'988'800;
constexpr int64_t kSecondsPerEra = int64_t{1} << 32;
constexpr timeval kReceiveTimeout{.tv_sec = 9, .tv_usec = 0};

/// A connected datagram socket, which hears nobody but its peer.
class Socket {
 public:
  explicit Socket(const addrinfo& peer) : mHandle(socket(peer.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    mIsConnected = mHandle >= 0 &&
                   setsockopt(mHandle, SOL_SOCKET, SO_RCVTIMEO, &kReceiveTimeout, sizeof kReceiveTimeout) == 0 &&
                   connect(mHandle, peer.ai_addr, peer.ai_addrlen) == 0;
  }
  Socket(const Socket&) = delete;
  ~Socket() {
    if (mHandle >= 0) close(mHandle);
  }

  /// Sends the packet and receives the answer into it. Returns what was received; nothing after a failure.
  std::span<const uint8_t> Exchange(std::span<uint8_t> packet) const {
    if (!mIsConnected || send(mHandle, packet.data(), packet.size(), 0) < 0) return {};
    const ssize_t received = recv(mHandle, packet.data(), packet.size(), 0);
    return packet.first(received < 0 ? 0 : received);
  }

 private:
  int mHandle;
  bool mIsConnected = false;
};

int64_t BigEndianWord(std::span<const uint8_t> packet, size_t offset) {
  int64_t word = 0;
  for (const uint8_t byte : packet.subspan(offset, sizeof(uint32_t))) word = word << 8 | byte;
  return word;
}

Server ParseServer(std::string_view text) {
  Server server;
  const size_t colon = text.rfind(':');
  // Among several colons the last starts a port only when the address before it is in brackets.
  if (colon != std::string_view::npos && (colon == text.find(':') || text[colon - 1] == ']')) {
    server.port = text.substr(colon + 1);
    text = text.substr(0, colon);
  }
  server.host = text.starts_with('[') && text.ends_with(']') ? text.substr(1, text.size() - 2) : text;
  return server;
}

}  // namespace

std::vector<Server> ParseServers(std::string_view list) {
  std::vector<Server> servers;
  for (const std::string_view entry : Parse::Split(list, ",")) servers.push_back(ParseServer(entry));
  return servers;
}

std::optional<int64_t> Decode(std::span<const uint8_t> answer) {
  if (answer.size() < kPacketSize) return std::nullopt;
  const int leap = answer[0] >> 6;
  const int mode = answer[0] & 0b111;
  const int stratum = answer[1];
  if (mode != kServerMode || leap == kLeapUnsynchronised || stratum < 1 || stratum > kMaxStratum) return std::nullopt;

  int64_t seconds = BigEndianWord(answer, kTransmitSeconds);
  const int64_t fraction = BigEndianWord(answer, kTransmitFraction);
  if (seconds == 0 && fraction == 0) return std::nullopt;
  // The count of seconds wraps in February 2036; what would lie before 1968 belongs to the era after that.
  if (seconds < kSecondsPerEra / 2) seconds += kSecondsPerEra;
  return (seconds - kSecondsFrom1900To1970) * 1000 + (fraction * 1000 >> 32);
}

std::optional<int64_t> Query(const Server& server) {
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(server.host.c_str(), server.port.c_str(), &hints, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  std::array<uint8_t, kPacketSize> packet{kRequestFlags};
  return Decode(Socket(*addresses).Exchange(packet));
}

}  // namespace Ntp
