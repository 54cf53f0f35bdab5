#include "ui/EngineHelperTools.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <fstream>
#include <span>
#include <sstream>

#include "engine/platform/Web.h"
#include "engine/scene/Resources.h"

namespace EngineHelper {
namespace {

bool IsBetween(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

/// A line that is not vertical, as y = slope * x + intercept.
struct SlopedLine {
  SlopedLine(Vec2 start, Vec2 end)
      : slope((end.y - start.y) / (end.x - start.x)), intercept(start.y - slope * start.x) {}
  Vec2 At(float x) const { return {x, slope * x + intercept}; }

  float slope;
  float intercept;
};

Vec2 Crossing(Vec2 aStart, Vec2 aEnd, Vec2 bStart, Vec2 bEnd) {
  if (aStart.x == aEnd.x) return SlopedLine(bStart, bEnd).At(aStart.x);
  const SlopedLine a(aStart, aEnd);
  if (bStart.x == bEnd.x) return a.At(bStart.x);
  const SlopedLine b(bStart, bEnd);
  return b.At((a.intercept - b.intercept) / (b.slope - a.slope));
}

}  // namespace

std::string GetTextForStreamingAssets(const std::string& fullPath) {
  const std::string file = "StreamingAssets/" + fullPath + ".csv";
  if (auto text = Resources::ReadFile(file)) return std::move(*text);
  Log::Error("error while reading files : " + file);
  return {};
}

std::string GetTextForFullPath(const std::string& fullPath) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::ifstream stream(fullPath, std::ios::binary);
  if (!stream) {
    Log::Error("cannot read {}", fullPath);
    return {};
  }
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str().substr(content.view().starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

Routine GetTextForRemote(std::string url, std::function<void(const std::string&)> callback) {
  Log::Debug("url:" + url);
  const WebRequest request{.url = url, .timeoutSeconds = 30};
  WebResponse response;
  co_await Web::Fetch(request, response);
  if (!response.Succeeded()) Log::Error("cannot fetch {}: {}", url, response.error);
  if (callback) callback(response.Succeeded() ? response.body : std::string());
}

void SendEmail(const std::string& smtpAddress, int port, const std::string& subject, const std::string& toEmail,
               const std::string& fromEmail, const std::string& password, const std::string& content) {
  Web::SendMail({smtpAddress, port, fromEmail, password, toEmail, subject, content}, [](const WebResponse& response) {
    if (!response.Succeeded()) Log::Error("the mail was not sent: {}", response.error);
  });
}

std::string GetMacAddress() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
  std::string address;
  for (const ifaddrs* each = first; each && address.empty(); each = each->ifa_next) {
    if (!each->ifa_addr || each->ifa_addr->sa_family != AF_PACKET || (each->ifa_flags & IFF_LOOPBACK)) continue;
    Log::Debug(each->ifa_name);
    const auto* link = reinterpret_cast<const sockaddr_ll*>(each->ifa_addr);
    for (const int byte : std::span(link->sll_addr, link->sll_halen)) address += fmt::format("{:02X}", byte);
  }
  return address;
}

Routine WaitUntilAnimCompleted(Tween tween) {
  const auto completed = std::make_shared<bool>(false);
  tween.OnComplete([completed] { *completed = true; });
  co_await Until([&] { return *completed; });
}

Vec2 GetIntersection(Vec2 lineAStart, Vec2 lineAEnd, Vec2 lineBStart, Vec2 lineBEnd, bool isInside) {
  const Vec2 a = lineAEnd - lineAStart;
  const Vec2 b = lineBEnd - lineBStart;
  if ((a.x == 0 && b.x == 0) || (a.y == 0 && b.y == 0)) return {};
  const Vec2 point = Crossing(lineAStart, lineAEnd, lineBStart, lineBEnd);
  const bool onBoth =
      IsInsideLine(lineAStart, lineAEnd, point.x, point.y) && IsInsideLine(lineBStart, lineBEnd, point.x, point.y);
  return !isInside || onBoth ? point : Vec2();
}

bool IsInsideLine(Vec2 start, Vec2 end, float x, float y) {
  return IsBetween(x, start.x, end.x) && IsBetween(y, start.y, end.y);
}

double PointToLine(Vec2 point1, Vec2 point2, Vec2 position) {
  const glm::dvec2 segment = glm::dvec2(point2) - glm::dvec2(point1);
  const glm::dvec2 offset = glm::dvec2(position) - glm::dvec2(point1);
  const double square = glm::dot(segment, segment);
  const double along = square > 0 ? std::clamp(glm::dot(offset, segment) / square, 0.0, 1.0) : 0;
  return glm::length(offset - segment * along);
}

Node* NextUnderPointer(const PointerEvent& data) {
  for (Node* hit : PointerEvents::HitList(data.position)) {
    if (hit != data.hovered) return hit;
  }
  return nullptr;
}

}  // namespace EngineHelper
