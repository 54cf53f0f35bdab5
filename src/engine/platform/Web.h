#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

struct WebRequest {
  /// Only http and https. Redirections are not followed.
  std::string url;
  /// With a body it is a POST, without one a GET.
  std::optional<std::string> body;
  /// Each as "Name: value".
  std::vector<std::string> headers;
  /// For the whole request, in real time.
  float timeoutSeconds = 10;
  /// A longer reply fails the request.
  size_t largestReply = 4 << 20;
};

struct WebResponse {
  bool Succeeded() const { return error.empty(); }

  /// What went wrong in transport, or the status line of a status from 400 up.
  std::string error;
  /// 0 when no answer came.
  int status = 0;
  std::string body;
};

/// A plain-text mail, sent over TLS after signing in as the sender.
struct Mail {
  std::string server;
  int port = 587;
  std::string from;
  std::string password;
  std::string to;
  std::string subject;
  std::string content;
};

/// Transfers that never block a frame. Certificates are always verified: against the setting `ca_file` if it is set,
/// else against the system's. `done` runs exactly once, on the main thread in a later frame, unless the game ends
/// first.
namespace Web {

using Callback = std::function<void(const WebResponse&)>;

void Send(const WebRequest& request, Callback done);
/// The same for routines: `co_await Web::Fetch(request, response);`.
Routine Fetch(WebRequest request, WebResponse& response);
void SendMail(const Mail& mail, Callback done);

/// Called once a frame. With transfers under way, it first waits up to `patienceSeconds` for one of them to move.
void Poll(float patienceSeconds = 0);

}  // namespace Web
