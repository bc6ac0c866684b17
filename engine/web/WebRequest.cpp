#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/ResourceError.h"
#include "engine/Resources.h"
#include "engine/Texture2D.h"

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Append(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace

// One network transfer: an easy handle driven by its own multi handle, so
// that polling never blocks and needs no thread.
struct WebRequest::Transfer {
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer(const std::string& url, std::chrono::milliseconds timeOut, std::string* body) {
    InitCurlOnce();
    easy = curl_easy_init();
    multi = curl_multi_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Only the network: a redirect must never reach a local file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_multi_add_handle(multi, easy);
  }
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The result once the transfer has ended, else none.
  std::optional<CURLcode> Poll() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
      if (msg->msg == CURLMSG_DONE) return msg->data.result;
    return std::nullopt;
  }

  std::string ErrorOf(CURLcode code) const {
    if (code == CURLE_OPERATION_TIMEDOUT) return std::string(kTimeOutError);
    return errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
  }
};

WebRequest::WebRequest(std::string url, std::chrono::milliseconds timeOut)
    : url_(std::move(url)), timeOut_(timeOut) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Failed(std::string url, std::string error) {
  auto request = std::make_shared<WebRequest>(std::move(url));
  request->sent_ = true;
  request->Finish(std::move(error));
  return request;
}

bool WebRequest::IsNetworkUrl(std::string_view url) {
  return StartsWith(url, "http://") || StartsWith(url, "https://");
}

bool WebRequest::IsFileUrl(std::string_view url) { return StartsWith(url, kFileScheme); }

std::string WebRequest::FileUrl(const std::string& path) { return std::string(kFileScheme) + path; }

void WebRequest::Send() {
  if (sent_) return;
  sent_ = true;
  if (IsFileUrl(url_)) ReadFile();
  else if (IsNetworkUrl(url_)) transfer_ = std::make_unique<Transfer>(url_, timeOut_, &bytes_);
  else Finish("unsupported location: " + url_);
}

void WebRequest::ReadFile() {
  const std::string path = url_.substr(kFileScheme.size());
  auto bytes = Resources::ReadFile(path);
  if (!bytes) return Finish("cannot read file " + path);
  bytes_ = std::move(*bytes);
  Finish({});
}

bool WebRequest::Update() {
  if (!sent_) Send();
  if (done_ || !transfer_) return done_;
  const auto result = transfer_->Poll();
  if (!result) return false;
  curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &responseCode_);
  if (*result != CURLE_OK) Finish(transfer_->ErrorOf(*result));
  else if (responseCode_ >= 400) Finish("HTTP " + std::to_string(responseCode_));
  else Finish({});
  transfer_.reset();
  return true;
}

WebRequest& WebRequest::Wait() {
  while (!Update()) curl_multi_poll(transfer_->multi, nullptr, 0, 50, nullptr);
  return *this;
}

void WebRequest::Finish(std::string error) {
  error_ = std::move(error);
  if (!error_.empty()) bytes_.clear();
  done_ = true;
}

std::shared_ptr<Texture2D> WebRequest::Texture() {
  if (decoded_ || !done_ || !error_.empty()) return texture_;
  decoded_ = true;
  try {
    texture_ = Texture2D::Decode(url_, bytes_);
  } catch (const ResourceError&) {
    texture_ = nullptr;
  }
  return texture_;
}

}  // namespace Engine
