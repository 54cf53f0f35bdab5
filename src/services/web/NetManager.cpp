/*
 * Carries JSON requests to the server and hands back parsed replies. Post and Get only prepare a
 * WebRequest and start Exchange, a routine that checks the address, waits for the transfer, and
 * then calls either `fail` with a reason or `success` with the parsed value. The presence of a
 * body is what tells a post from a get, and it decides how strict ReadReply is. NetHelper is
 * separate and asks the system's resolver directly.
 */
#include "services/web/NetManager.h"

#include <netdb.h>
#include <unistd.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Web.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr size_t kLargestReply = 1 << 20;
constexpr int kFirstRedirectStatus = 300;
constexpr std::string_view kSecureScheme = "https://";

/// The part of an https address that may be logged: neither host nor query.
std::string PathOf(const std::string& url) {
  const size_t start = url.find('/', kSecureScheme.size());
  return start == std::string::npos ? "/" : url.substr(start, url.find('?', start) - start);
}

/// Empty for a reply that can be read. Redirections are never followed, so they count as failures.
std::string ErrorOf(const WebResponse& response) {
  if (response.Succeeded() && response.status >= kFirstRedirectStatus) return "the server redirected the request";
  return response.error;
}

nlohmann::json ReadReply(const std::string& text, bool mustBeObject) {
  nlohmann::json reply = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // A discarded value is no object either, so unreadable text fails both tests.
  if (mustBeObject ? reply.is_object() : !reply.is_discarded()) return reply;
  Log::Warning("数据为空");
  return nullptr;
}

}  // namespace

void NetManager::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
}

void NetManager::Post(const std::string& url, const nlohmann::ordered_json& body, Success success, Failure fail) {
  WebRequest request{.url = url, .headers = {"Content-Type: application/json;charset=utf-8"}};
  // Invalid UTF-8 in a text would make a default dump throw; with `replace` the bad bytes become
  // replacement characters.
  request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  StartRoutine(Exchange(std::move(request), std::move(success), std::move(fail)));
}

void NetManager::Get(const std::string& url, Success success, Failure fail) {
  WebRequest request{.url = url, .headers = {"Content-Type: application/json"}};
  StartRoutine(Exchange(std::move(request), std::move(success), std::move(fail)));
}

// The parameters are taken by value because the routine outlives its caller; references would
// dangle after the first co_await.
Routine NetManager::Exchange(WebRequest request, Success success, Failure fail) {
  if (!request.url.starts_with(kSecureScheme)) {
    // Waiting a frame keeps this failure from reaching the caller before Post or Get has returned.
    co_await NextFrame();
    if (fail) fail(request.url.empty() ? "no server is set" : "only https addresses are allowed");
    co_return;
  }
  const std::string path = PathOf(request.url);
  const bool isPost = request.body.has_value();
  if (isPost) Log::Debug("请求地址:{} 请求的数据：{} bytes", path, request.body->size());
  request.timeoutSeconds = Timeout;
  request.largestReply = kLargestReply;
  WebResponse response;
  co_await Web::Fetch(request, response);

  if (const std::string error = ErrorOf(response); !error.empty()) {
    Log::Error("{}: {}", path, error);
    if (fail) fail(error);
    co_return;
  }
  if (isPost) Log::Debug("返回数据：status {}, {} bytes", response.status, response.body.size());
  const nlohmann::json reply = ReadReply(response.body, isPost);
  // An unreadable reply also ends here, as null, so callers must check the value.
  if (success) success(reply);
}

std::vector<std::string> NetHelper::GetAddressIPs() {
  // The extra zeroed byte, which gethostname is not told of, keeps a cut name terminated.
  char hostName[HOST_NAME_MAX + 1] = {};
  // Without a socket type, getaddrinfo may list the same address once for each type.
  const addrinfo wanted{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (gethostname(hostName, HOST_NAME_MAX) != 0 || getaddrinfo(hostName, nullptr, &wanted, &found) != 0) return {};
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);
  std::vector<std::string> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    char text[NI_MAXHOST];
    // NI_NUMERICHOST asks for the address in digits instead of a reverse name lookup. An entry
    // that cannot be converted is left out.
    const int failure = getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    if (!failure) addresses.emplace_back(text);
  }
  return addresses;
}
