#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "ui/CustomBehaviour.h"

struct WebRequest;

/// Sends JSON over https to the game's web server without holding up a frame. Exactly one of a request's two callbacks
/// runs, later and on the main thread; neither does once the game has ended. Bodies are personal data and are never
/// logged.
class NetManager : public CustomBehaviour {
 public:
  /// Receives a null value when the reply holds nothing usable.
  using Success = std::function<void(const nlohmann::json& reply)>;
  using Failure = std::function<void(const std::string& error)>;

  static inline Ref<NetManager> Instance;

  void OnCreate() override;

  /// Only an object counts as a usable reply.
  void Post(const std::string& url, const nlohmann::ordered_json& body, Success success, Failure fail);

  /// Any JSON value counts as a usable reply.
  void Get(const std::string& url, Success success, Failure fail);

  /// The seconds allowed for a whole request.
  float Timeout = 10;

 private:
  Routine Exchange(WebRequest request, Success success, Failure fail);
};

namespace NetHelper {

/// The addresses that this device's own host name resolves to.
std::vector<std::string> GetAddressIPs();

}  // namespace NetHelper
