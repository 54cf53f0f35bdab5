/*
 * Runs web requests and outgoing mail through one libcurl multi handle. `Send` and `SendMail` add
 * a transfer to the client and set it up at once; the network work happens in `Poll`, which hands
 * finished transfers to their callbacks and then destroys them. `Fetch` takes the same path for
 * routines, waiting frame after frame until its callback has stored an answer. What libcurl points
 * into lives in the transfer, which therefore must not move while its handle exists.
 */
#include "engine/platform/Web.h"

#include <curl/curl.h>

#include <list>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Settings.h"

namespace Web {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr int kImplicitTlsMailPort = 465;
constexpr float kMailTimeoutSeconds = 100;

long Milliseconds(float seconds) { return ToInt(seconds * 1000); }

/// One request or mail, with everything that libcurl points into while it runs.
class Transfer {
 public:
  Transfer(const std::string& url, const char* protocols, float timeoutSeconds, Callback done) : mDone(std::move(done)) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(timeoutSeconds));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or giving up would wait for a name lookup that hangs
    Set(CURLOPT_ERRORBUFFER, mErrorText);
    if (const std::string authorities = Settings::Get("ca_file"); !authorities.empty()) {
      Set(CURLOPT_CAINFO, authorities.c_str());
      // libcurl would otherwise search its default certificate directory besides the file, and
      // accept what the file does not cover.
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // The handle goes first, since it still points at the content and the lists.
    curl_easy_cleanup(mHandle);
    curl_mime_free(mContent);
    for (curl_slist* list : mLists) curl_slist_free_all(list);
  }

  CURL* Handle() const { return mHandle; }

  // `curl_easy_setopt` is variadic and converts nothing, so the value must already have the type
  // that the option reads: `1L` and not `1`, or a `curl_off_t` for a large size.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(mHandle, option, value);
  }

  void SetList(CURLoption option, const std::vector<std::string>& entries) {
    // libcurl copies the strings but not the list, so the list is kept here until the transfer
    // ends. Without entries it stays null.
    curl_slist*& list = mLists.emplace_back();
    for (const std::string& entry : entries) list = curl_slist_append(list, entry.c_str());
    Set(option, list);
  }

  void SetMailContent(const std::string& text) {
    mContent = curl_mime_init(mHandle);
    curl_mimepart* part = curl_mime_addpart(mContent);
    curl_mime_data(part, text.data(), text.size());
    curl_mime_type(part, "text/plain; charset=utf-8");
    curl_mime_encoder(part, "base64");
    Set(CURLOPT_MIMEPOST, mContent);
  }

  void CollectReply(size_t largestReply) {
    mLargestReply = largestReply;
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
  }

  /// Makes it fail with this message, without touching the network.
  void Refuse(std::string error) {
    mResponse.error = std::move(error);
    // Without a URL libcurl ends the transfer with an error, so the callback still comes from
    // `Poll` and not from inside the call that refused.
    Set(CURLOPT_URL, static_cast<const char*>(nullptr));
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(mHandle, CURLINFO_RESPONSE_CODE, &status);
    mResponse.status = static_cast<int>(status);
    // An error noted by `OnBody` or `Refuse` wins, since libcurl's own would only name the
    // consequence.
    if (mResponse.error.empty()) mResponse.error = DescribeFailure(result);
    if (mDone) Log::Catch("web: ", [&] { mDone(mResponse); });
  }

 private:
  static size_t OnBody(char* data, size_t, size_t length, void* user) {
    auto& self = *static_cast<Transfer*>(user);
    // The body comes in pieces, so the sum is checked before each is added. A reply of exactly the
    // limit passes; one byte more makes libcurl abort.
    if (self.mResponse.body.size() + length > self.mLargestReply) {
      self.mResponse.error = "the reply is too large";
      return CURL_WRITEFUNC_ERROR;
    }
    self.mResponse.body.append(data, length);
    return length;
  }

  static size_t OnHeader(char* data, size_t, size_t length, void* user) {
    const std::string_view line(data, length);
    // A later status line, as after a 100 Continue, replaces the earlier one. The line end is cut
    // off, so "HTTP/1.1 404 Not Found" remains.
    if (line.starts_with("HTTP/")) {
      static_cast<Transfer*>(user)->mStatusLine = line.substr(0, line.find_last_not_of(" \r\n") + 1);
    }
    return length;
  }

  std::string DescribeFailure(CURLcode result) const {
    if (result != CURLE_OK) return *mErrorText ? mErrorText : curl_easy_strerror(result);
    return mResponse.status >= kFirstErrorStatus ? mStatusLine : "";
  }

  CURL* mHandle = curl_easy_init();
  curl_mime* mContent = nullptr;
  std::vector<curl_slist*> mLists;
  char mErrorText[CURL_ERROR_SIZE] = {};
  size_t mLargestReply = 0;
  std::string mStatusLine;
  WebResponse mResponse;
  Callback mDone;
};

class Client {
 public:
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    mMulti = curl_multi_init();
  }
  Client(const Client&) = delete;
  ~Client() {
    // Transfers still under way end here without their callback.
    mTransfers.clear();
    curl_multi_cleanup(mMulti);
    curl_global_cleanup();
  }

  /// It starts with the next poll, so it can be set up until then.
  Transfer& Add(const std::string& url, const char* protocols, float timeoutSeconds, Callback done) {
    Transfer& transfer = mTransfers.emplace_back(url, protocols, timeoutSeconds, std::move(done));
    curl_multi_add_handle(mMulti, transfer.Handle());
    return transfer;
  }

  void Poll(float patienceSeconds) {
    // With no transfers, `curl_multi_poll` would still sit out the whole wait.
    if (mTransfers.empty()) return;
    curl_multi_poll(mMulti, nullptr, 0, static_cast<int>(Milliseconds(patienceSeconds)), nullptr);
    int remaining = 0;
    curl_multi_perform(mMulti, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &remaining)) {
      const auto transfer = std::ranges::find(mTransfers, message->easy_handle, &Transfer::Handle);
      // The callback may start new transfers, as adding to a list leaves this iterator valid. The
      // result is read before the handle is removed, because removing it invalidates the message.
      transfer->Finish(message->data.result);
      curl_multi_remove_handle(mMulti, transfer->Handle());
      mTransfers.erase(transfer);
    }
  }

 private:
  CURLM* mMulti = nullptr;
  // A list, because libcurl holds addresses inside each transfer and a vector would move them as
  // it grows.
  std::list<Transfer> mTransfers;
};

Singleton<Client> client;

/// Header text in any script, and with no way to start another header.
std::string EncodedWords(std::string_view text) {
  // Tested only where a character starts, so a word can run over: 45 plus the 12 of a four-byte
  // character make 57. With the 12 around it that is 69, within the 75 that RFC 2047 allows.
  constexpr size_t kLongestWord = 48;
  std::string words;
  std::string word;
  for (const unsigned char byte : text) {
    // Continuation bytes in UTF-8 have the form 10xxxxxx. Breaking only before other bytes keeps a
    // character such as C3 A9 in one word.
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    if (startsCharacter && word.size() >= kLongestWord) {
      words += fmt::format("=?UTF-8?Q?{}?=\r\n ", word);
      word.clear();
    }
    // Plain letters are escaped too: "Hi" becomes "=48=69", and a line break "=0D=0A".
    word += fmt::format("={:02X}", byte);
  }
  return word.empty() ? words : fmt::format("{}=?UTF-8?Q?{}?=", words, word);
}

}  // namespace

void Send(const WebRequest& request, Callback done) {
  Transfer& transfer = client->Add(request.url, "http,https", request.timeoutSeconds, std::move(done));
  transfer.CollectReply(request.largestReply);
  transfer.SetList(CURLOPT_HTTPHEADER, request.headers);
  if (request.body) {
    // The size has to come before the copy, or libcurl would measure the body up to its first zero
    // byte.
    transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    transfer.Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
  }
}

// `response` is written only after the wait, so it must outlive the routine.
Routine Fetch(WebRequest request, WebResponse& response) {
  // Shared with the callback, since the routine may be stopped before the answer comes.
  const auto answer = std::make_shared<std::optional<WebResponse>>();
  Send(request, [answer](const WebResponse& received) { *answer = received; });
  while (!answer->has_value()) co_await NextFrame();
  response = std::move(**answer);
}

void SendMail(const Mail& mail, Callback done) {
  const char* scheme = mail.port == kImplicitTlsMailPort ? "smtps" : "smtp";
  const std::string url = fmt::format("{}://{}:{}", scheme, mail.server, mail.port);
  Transfer& transfer = client->Add(url, scheme, kMailTimeoutSeconds, std::move(done));
  // Both addresses go into header lines as they are, where a line break would begin another
  // header. The transfer is already added by now, so the refusal reaches `done` as well.
  if ((mail.from + mail.to).find_first_of("\r\n<>") != std::string::npos) {
    transfer.Refuse("not a mail address");
    return;
  }
  // On ports other than 465 the connection starts in the clear. This demands the switch to TLS
  // before signing in, and fails the mail if the server does not offer it.
  transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  transfer.Set(CURLOPT_FORBID_REUSE, 1L);
  transfer.Set(CURLOPT_USERNAME, mail.from.c_str());
  transfer.Set(CURLOPT_PASSWORD, mail.password.c_str());
  transfer.Set(CURLOPT_MAIL_FROM, mail.from.c_str());
  transfer.SetList(CURLOPT_MAIL_RCPT, {mail.to});
  transfer.SetList(CURLOPT_HTTPHEADER, {"From: " + mail.from, "To: " + mail.to, "Subject: " + EncodedWords(mail.subject)});
  transfer.SetMailContent(mail.content);
}

void Poll(float patienceSeconds) {
  if (client.Exists()) client->Poll(patienceSeconds);
}

}  // namespace Web
