/*
 * Tests web requests and mail against servers that run inside the test itself, on the loopback
 * interface. An HTTPS server on its own thread echoes posts, a bare socket leaves clients waiting,
 * and ServeMail follows a fixed mail script, with or without TLS. Replies reach the tests through
 * the callback from Collect, which stores them in mAnswers; OnlyAnswer waits for one, checks that
 * no second follows and empties the list for the next request.
 */
#include "engine/platform/Web.h"

#include <httplib.h>

#include <future>

#include "engine/platform/Settings.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestCertificate.h"

namespace {

using testing::HasSubstr;

constexpr const char* kLoopback = "127.0.0.1";

/// A socket that accepts connections and says nothing by itself.
class Listener {
 public:
  // The port is left at zero, so the system picks a free one, and getsockname reads it back.
  Listener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The system completes a connection even if nobody calls accept, so a client gets through and
    // then waits for a reply.
    listen(descriptor, 1);
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
  }
  ~Listener() { close(descriptor); }

  int descriptor = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
};

/// Plays the server's side of one mail session and returns all that the client said.
std::string ServeMail(const Listener& listener, SSL_CTX* tls) {
  BIO* stream = BIO_new_socket(accept(listener.descriptor, nullptr, nullptr), BIO_CLOSE);
  std::string heard;
  // Reads until the bytes heard during this call end with the given text, then replies. An empty
  // ending matches at once, which lets the server speak first. A client that hangs up ends the
  // loop too, so the session cannot hang on it.
  const auto answer = [&](std::string_view ending, const char* reply) {
    const size_t start = heard.size();
    for (char byte = 0; !std::string_view(heard).substr(start).ends_with(ending) && BIO_read(stream, &byte, 1) == 1;) {
      heard += byte;
    }
    BIO_puts(stream, reply);
  };
  answer("", "220 ready\r\n");
  // Without TLS the server still offers a login, to show that the client does not take it.
  answer("\n", tls ? "250-hello\r\n250 STARTTLS\r\n" : "250-hello\r\n250 AUTH PLAIN\r\n");
  answer("\n", "220 go on\r\n");
  if (tls) {
    // From here on the TLS layer lies on top of the socket. The lambda holds the stream by
    // reference, so its later reads and writes go through TLS.
    stream = BIO_push(BIO_new_ssl(tls, 0), stream);
    for (const char* reply : {"250-hello\r\n250 AUTH PLAIN\r\n", "334 \r\n", "235 in\r\n", "250 ok\r\n", "250 ok\r\n", "354 go on\r\n"}) {
      answer("\n", reply);
    }
    answer("\r\n.\r\n", "250 queued\r\n");
    answer("\n", "221 bye\r\n");
  }
  BIO_free_all(stream);
  return heard;
}

class WebTest : public GameTest {
 protected:
  WebTest() {
    // Writing to a client that has hung up would otherwise end the whole test program.
    signal(SIGPIPE, SIG_IGN);
    Settings::Set("ca_file", mAuthorityFile);
    mServer.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
    });
    mUrl = fmt::format("https://{}:{}", kLoopback, mServer.bind_to_any_port(kLoopback));
    // listen_after_bind blocks, hence the thread. The port was bound before, so mUrl is already
    // complete.
    mServing = std::jthread([this] { mServer.listen_after_bind(); });
    while (!mServer.is_running()) std::this_thread::yield();
  }
  ~WebTest() override {
    // The game ends first, while the members its callbacks use still exist. The server must then
    // be stopped before mServing is destroyed, because that joins the thread.
    Stop();
    mServer.stop();
  }

  Web::Callback Collect() {
    return [this](const WebResponse& response) { mAnswers.push_back(response); };
  }

  WebResponse OnlyAnswer() {
    // An answer must not arrive within the sending call itself, or the list would already be
    // filled here.
    EXPECT_TRUE(mAnswers.empty());
    WaitUntil([&] { return !mAnswers.empty(); });
    // The further frames give a wrong second answer time to show up.
    Step(3);
    EXPECT_EQ(mAnswers.size(), 1u);
    return std::exchange(mAnswers, {}).at(0);
  }

  WebResponse Ask(const WebRequest& request) {
    Web::Send(request, Collect());
    return OnlyAnswer();
  }

  // The order of these members matters: the certificate takes the path, and the server takes the
  // certificate and key.
  std::filesystem::path mAuthorityFile = options.dataFolder / "ca.pem";
  TestCertificate mCertificate{mAuthorityFile};
  httplib::SSLServer mServer{mCertificate.certificate, mCertificate.key};
  std::jthread mServing;
  std::string mUrl;
  std::vector<WebResponse> mAnswers;
};

TEST_F(WebTest, ARoutinePostsOverTls) {
  WebResponse response;
  const WebRequest request{.url = mUrl + "/echo", .body = "猫", .headers = {"Content-Type: a/b"}};
  const RoutineHandle fetch = Spawn<Component>()->StartRoutine(Web::Fetch(request, response));
  ASSERT_TRUE(WaitUntil([&] { return !fetch.IsRunning(); }));
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "a/b猫");
}

TEST_F(WebTest, EachFailureIsReportedOnce) {
  const Listener silent;
  EXPECT_EQ(Ask({.url = mUrl + "/nowhere"}).error, "HTTP/1.1 404 Not Found");
  // The echoed body alone has 8 bytes, twice the limit.
  EXPECT_THAT(Ask({.url = mUrl + "/echo", .body = "too long", .largestReply = 4}).error, HasSubstr("too large"));
  EXPECT_THAT(Ask({.url = fmt::format("http://{}:{}", kLoopback, silent.port), .timeoutSeconds = 0.05f}).error,
              HasSubstr("timed out"));
  EXPECT_FALSE(Ask({.url = "file://" + mAuthorityFile.string()}).Succeeded());
  // This comes last because the earlier requests to mUrl need the test authority.
  Settings::Set("ca_file", "");
  EXPECT_THAT(Ask({.url = mUrl + "/echo", .body = ""}).error, HasSubstr("certificate"));
}

TEST_F(WebTest, EndingTheGameDropsARequestInSilence) {
  const Listener silent;
  Web::Send({.url = fmt::format("http://{}:{}", kLoopback, silent.port)}, Collect());
  Step(3);
  Start();
  Step(3);
  // The list belongs to the fixture and outlives the game, so a late answer would show here.
  EXPECT_TRUE(mAnswers.empty());
}

TEST_F(WebTest, MailGoesOverTlsOrNotAtAll) {
  const Listener listener;
  Mail mail{kLoopback, listener.port, "cat@a.test", "secret", "rat@b.test", "猫\r\nBcc: x", "hello"};

  // std::async copies its arguments, and a copied Listener would close the shared descriptor when
  // destroyed, hence std::cref.
  auto session = std::async(ServeMail, std::cref(listener), nullptr);
  Web::SendMail(mail, Collect());
  EXPECT_FALSE(OnlyAnswer().Succeeded());
  // The session returns only the client's words, so the server's own offer of AUTH does not count.
  EXPECT_THAT(session.get(), Not(HasSubstr("AUTH")));

  session = std::async(ServeMail, std::cref(listener), mServer.ssl_context());
  Web::SendMail(mail, Collect());
  EXPECT_EQ(OnlyAnswer().error, "");
  // The line break in the subject must not start a header of its own. The cat appears as its three
  // UTF-8 bytes, and "hello" in Base64.
  EXPECT_THAT(session.get(), AllOf(HasSubstr("RCPT TO:<rat@b.test>"), HasSubstr("Subject: =?UTF-8?Q?=E7=8C=AB"),
                                   HasSubstr("aGVsbG8="), Not(HasSubstr("Bcc"))));

  // No mail session is running for this one: the address has to be refused without a server's
  // reply.
  mail.to += "\r\nRCPT TO:<spy@c.test>";
  Web::SendMail(mail, Collect());
  EXPECT_EQ(OnlyAnswer().error, "not a mail address");
}

}  // namespace
