/*
 * Plays the server's side of an HTTP exchange, so that a test can script the answers and look at
 * what the client sent. The test's thread queues replies and collects requests while httplib's
 * threads run Serve; one mutex guards everything they share. A request that finds no reply is held
 * until the destructor lets it go.
 */
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/TestCertificate.h"

/// The game's web server, over TLS on the loopback interface. It gives the queued replies in turn, and stays silent
/// when there is none.
class GameServer {
 public:
  static constexpr const char* kLoopback = "127.0.0.1";

  struct Reply {
    std::string body;
    int status = 200;
  };

  explicit GameServer(const std::filesystem::path& authorityFile) : mCertificate(authorityFile) {
    // Writing to a connection that the client has closed raises SIGPIPE, which would end the whole
    // test program by default.
    signal(SIGPIPE, SIG_IGN);
    mServer.set_keep_alive_max_count(1);
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request, response);
    };
    mServer.Post(".*", serve).Get(".*", serve);
    // The system picks a free port. Binding comes before the thread starts, so the port is known
    // once the constructor returns.
    port = mServer.bind_to_any_port(kLoopback);
    mServing = std::jthread([this] { mServer.listen_after_bind(); });
    while (!mServer.is_running()) std::this_thread::yield();
  }

  ~GameServer() {
    std::unique_lock lock(mMutex);
    mIsClosing = true;
    // A held handler needs the mutex to wake up, so it is released before the server is told to
    // stop.
    lock.unlock();
    mClosing.notify_all();
    mServer.stop();
  }

  void Queue(Reply reply) {
    const std::lock_guard lock(mMutex);
    mReplies.push_back(std::move(reply));
  }

  /// Each as "path content-type body".
  std::vector<std::string> TakeRequests() {
    const std::lock_guard lock(mMutex);
    return std::exchange(mRequests, {});
  }

  int port = 0;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mMutex);
    mRequests.push_back(request.path + " " + request.get_header_value("Content-Type") + " " + request.body);
    // The request is already recorded, so a test sees it even though no answer comes. Only closing
    // ends this wait: a reply queued later goes to a later request.
    if (mReplies.empty()) return mClosing.wait(lock, [this] { return mIsClosing; });
    response.status = mReplies.front().status;
    // Sent with every reply, but it matters only when the queued status is a redirect, such as
    // 302.
    response.set_header("Location", "/elsewhere");
    response.set_content(mReplies.front().body, "application/json");
    mReplies.pop_front();
  }

  TestCertificate mCertificate;
  std::mutex mMutex;
  std::condition_variable mClosing;
  bool mIsClosing = false;
  std::deque<Reply> mReplies;
  std::vector<std::string> mRequests;
  // Built from the certificate, which must therefore be declared before it.
  httplib::SSLServer mServer{mCertificate.certificate, mCertificate.key};
  // Declared last, so that it is joined before the server and the mutex it uses are destroyed.
  std::jthread mServing;
};
