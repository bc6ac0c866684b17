/*
 * Runs one request for an http, https or file address and keeps its result. Setters come first,
 * then Send; a file is read at once, while a network request becomes a libcurl handle in a
 * WebTransfers, either its own or one passed in. Update or Wait moves it along, Complete judges
 * the outcome, and every ending passes through Finish, which records the error and releases the
 * transfer. An empty error string means success.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/ResourceError.h"
#include "engine/Resources.h"
#include "engine/Texture2D.h"
#include "engine/WWWForm.h"
#include "engine/web/WebTransfers.h"

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// libcurl takes any return value other than the byte count it offered as a write error and ends
// the transfer.
size_t AppendToText(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

size_t AppendToFile(char* data, size_t size, size_t count, void* out) {
  // With an element size of 1, fwrite returns bytes, so a full disk gives a short count and
  // libcurl stops the transfer.
  return std::fwrite(data, 1, size * count, static_cast<std::FILE*>(out));
}

std::string Escaped(CURL* easy, const std::string& text) {
  char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
  std::string out = escaped ? escaped : "";
  curl_free(escaped);
  return out;
}

}  // namespace

// One network transfer: an easy handle attached to the transfers that
// advance it, with the sink of its body.
struct WebRequest::Transfer {
  WebTransfers& transfers;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::FILE* file = nullptr;
  // Stays false when Start gives up before attaching, so the destructor knows whether there is
  // anything to detach.
  bool attached = false;
  // libcurl writes here through a stored pointer, so the buffer has to live as long as the handle;
  // that is also why a Transfer is not copied.
  char errorText[CURL_ERROR_SIZE] = {};

  explicit Transfer(WebTransfers& t) : transfers(t), easy(curl_easy_init()) {}
  ~Transfer() {
    // The order matters: a handle must leave its transfers before it is cleaned up, and the header
    // list and file it points to are released only after that.
    if (attached) transfers.Detach(easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    if (file) std::fclose(file);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Flushes the body's file to disk; false when it could not be written.
  bool CloseFile() {
    if (!file) return true;
    // fflush hands the buffered bytes to the system and fsync has them put on disk. The file is
    // closed even if this fails, and the pointer is cleared so the destructor does not close it
    // again.
    const bool written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    return written && closed;
  }

  std::string ErrorOf(CURLcode code) const {
    if (code == CURLE_OPERATION_TIMEDOUT) return std::string(kTimeOutError);
    // The buffer is empty when libcurl had no details to give; the general text for the code is
    // used then.
    return errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
  }
};

WebRequest::WebRequest(std::string url, std::chrono::milliseconds timeOut)
    : url_(std::move(url)), timeOut_(timeOut) {}

// Defined here because Transfer is a complete type only in this file, and destroying the request
// has to destroy its transfer.
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Failed(std::string url, std::string error) {
  auto request = std::make_shared<WebRequest>(std::move(url));
  // Marked as sent so that Update and Wait return at once and nothing goes out. The error must not
  // be empty, or the request would count as successful.
  request->sent_ = true;
  request->Finish(std::move(error));
  return request;
}

bool WebRequest::IsNetworkUrl(std::string_view url) {
  return StartsWith(url, "http://") || StartsWith(url, "https://");
}

bool WebRequest::IsFileUrl(std::string_view url) { return StartsWith(url, kFileScheme); }

std::string WebRequest::FileUrl(const std::string& path) { return std::string(kFileScheme) + path; }

void WebRequest::SetForm(const WWWForm& form) {
  CURL* easy = curl_easy_init();
  std::string body;
  // Names and values are escaped apart, so their own & and = cannot split a field: a field "a b"
  // with the value "c&d" becomes a%20b=c%26d.
  for (const auto& [name, value] : form.Fields()) {
    if (!body.empty()) body += '&';
    body += Escaped(easy, name) + "=" + Escaped(easy, value);
  }
  curl_easy_cleanup(easy);
  SetBody(std::move(body), "application/x-www-form-urlencoded");
}

void WebRequest::SetBody(std::string bytes, std::string contentType) {
  body_ = std::move(bytes);
  contentType_ = std::move(contentType);
}

// Adds and never replaces: setting a name twice puts two lines in the list.
void WebRequest::SetHeader(std::string name, std::string value) { headers_.emplace_back(std::move(name), std::move(value)); }

void WebRequest::SetDownloadFile(std::filesystem::path file) { downloadFile_ = std::move(file); }

void WebRequest::Send() {
  if (sent_) return;
  if (IsNetworkUrl(url_)) {
    own_ = std::make_unique<WebTransfers>();
    // sent_ is still false here on purpose: the overload sets it, and would return without doing
    // anything if it were already true. The transfer keeps a reference to *own_, so own_ must
    // outlive it.
    return Send(*own_);
  }
  sent_ = true;
  if (IsFileUrl(url_)) ReadFile();
  else Finish("unsupported location: " + url_);
}

// For sharing one WebTransfers among requests; it must outlive the transfer. File addresses are
// refused here, unlike in Send without arguments.
void WebRequest::Send(WebTransfers& transfers) {
  if (sent_) return;
  sent_ = true;
  if (!IsNetworkUrl(url_)) return Finish("not an http or https address: " + url_);
  Start(transfers);
}

void WebRequest::Start(WebTransfers& transfers) {
  auto transfer = std::make_unique<Transfer>(transfers);
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  // Only the network: a redirect must never reach a local file.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // Limits the whole transfer, not just connecting. For libcurl 0 means no limit, and negative
  // times are raised to 0.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(0, timeOut_.count())));
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  // Leads from the handle back to this request. libcurl now holds the address of this object, and
  // of bytes_ below, so the request must stay where it is until it is done.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  if (body_) {
    // libcurl does not copy the body, so body_ must not change while the transfer runs. The size
    // is passed apart because the bytes may contain zeros.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_->data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
    transfer->headers = curl_slist_append(transfer->headers, ("Content-Type: " + contentType_).c_str());
  }
  for (const auto& [name, value] : headers_)
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  if (downloadFile_) {
    transfer->file = std::fopen(downloadFile_->c_str(), "wb");
    // The transfer is still a local here, so returning frees the handle and headers without a
    // detach.
    if (!transfer->file) return Finish("cannot write " + downloadFile_->string());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendToFile);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer->file);
  } else {
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendToText);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bytes_);
  }
  transfers.Attach(easy);
  transfer->attached = true;
  transfer_ = std::move(transfer);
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
  // Only a request with its own transfers is driven here; one sent into shared transfers moves
  // when those are performed.
  if (!done_ && own_) own_->Perform();
  return done_;
}

WebRequest& WebRequest::Wait() {
  if (!sent_) Send();
  // File reads and refused addresses are done by now and skip the loop. Otherwise it waits in
  // steps of up to 50 ms; with shared transfers, Perform advances the other requests too.
  while (!done_ && transfer_) {
    transfer_->transfers.Wait(std::chrono::milliseconds(50));
    transfer_->transfers.Perform();
  }
  return *this;
}

void WebRequest::Complete(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &responseCode_);
  // Closed before the outcome is judged, so that a body which could not be written fails the
  // request. A libcurl error is reported first, then a status from 400 up, such as "HTTP 404",
  // then the failed write.
  const bool written = transfer_->CloseFile();
  if (code != CURLE_OK) Finish(transfer_->ErrorOf(code));
  else if (responseCode_ >= 400) Finish("HTTP " + std::to_string(responseCode_));
  else if (!written) Finish("cannot write " + downloadFile_->string());
  else Finish({});
}

void WebRequest::Abort(std::string error) {
  if (done_) return;
  // Keeps a request aborted before it was sent from being started by a later Update or Wait.
  sent_ = true;
  Finish(std::move(error));
}

void WebRequest::Finish(std::string error) {
  error_ = std::move(error);
  // A failed request keeps no partial body.
  if (!error_.empty()) bytes_.clear();
  done_ = true;
  // Closes the download file if it is still open, so this has to come before the file is removed
  // below. The error code variable keeps a missing file from throwing.
  transfer_.reset();
  if (!error_.empty() && downloadFile_) {
    std::error_code ec;
    std::filesystem::remove(*downloadFile_, ec);
  }
}

float WebRequest::Progress() const {
  // Done means 1 for a failed request as well.
  if (done_) return 1.0f;
  if (!transfer_) return 0.0f;
  curl_off_t length = -1, received = 0;
  curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  curl_easy_getinfo(transfer_->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  // libcurl reports -1 while the length is unknown, and progress stays at 0 then. With a known
  // length, 250 of 1000 bytes give 0.25.
  if (length <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(length)));
}

int64_t WebRequest::BytesTransferred() const {
  // The counts live in the handle, so this falls back to 0 once Finish has released the transfer.
  if (!transfer_) return 0;
  curl_off_t sent = 0, received = 0;
  curl_easy_getinfo(transfer_->easy, CURLINFO_SIZE_UPLOAD_T, &sent);
  curl_easy_getinfo(transfer_->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  return static_cast<int64_t>(sent + received);
}

std::shared_ptr<Texture2D> WebRequest::Texture() {
  // Asking too early does not set decoded_, so a later call can still decode. After that the work
  // is done once, and a failed decode is remembered as null instead of being tried again.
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
