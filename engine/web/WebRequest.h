#pragma once
// A request for one location: "http://" and "https://" addresses go to the
// network (libcurl), "file://" paths are read from the disk. The request
// runs on the thread that polls it: Update advances it without blocking,
// Wait blocks until it is done or its time-out passes. Once done it offers
// an error text (empty on success), the bytes, the text and, for images, a
// decoded texture.
//
// A network request is a GET unless it is given a body (a form or raw
// bytes), which makes it a POST. It runs alone (Send) or beside others on a
// shared WebTransfers (Send(transfers)), which then advances it. Its body
// may go to a file in place of memory.
//
// Only internal callers may hand in "file://" locations (built-in resources,
// the read-only data folder, the download folder, the URL file cache);
// addresses from outside input must pass IsNetworkUrl first.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Texture2D;
class WebTransfers;
class WWWForm;

class WebRequest {
 public:
  static constexpr std::string_view kTimeOutError = "TimeOut";
  static constexpr std::string_view kAbortedError = "Aborted";
  static constexpr std::chrono::milliseconds kDefaultTimeOut{20000};

  // A time-out of zero or less means none.
  explicit WebRequest(std::string url, std::chrono::milliseconds timeOut = kDefaultTimeOut);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Set before Send. A form is sent url-encoded; raw bytes with their type.
  void SetForm(const WWWForm& form);
  void SetBody(std::string bytes, std::string contentType);
  void SetHeader(std::string name, std::string value);
  // The body of a successful answer is written to this file (created or
  // truncated, flushed to disk when done) in place of Bytes(); a failed
  // request removes it.
  void SetDownloadFile(std::filesystem::path file);

  // Starts the request; a file is read at once, a network request begins.
  void Send();
  // Starts a network request on shared transfers, which advance it; they
  // must outlive the request's transfer (Abort ends it early).
  void Send(WebTransfers& transfers);
  // Advances a network request without blocking; true once done.
  bool Update();
  // Blocks until done (or timed out); returns this request.
  WebRequest& Wait();
  // Ends an unfinished request at once with this error.
  void Abort(std::string error = std::string(kAbortedError));

  // 0 to 1: the share of the answer's body received so far (0 while its
  // length is unknown), 1 once done.
  float Progress() const;
  // Bytes sent and received so far; they grow while the peer is alive.
  int64_t BytesTransferred() const;

  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }
  // Empty on success; "TimeOut" after the time-out, else what failed.
  const std::string& Error() const { return error_; }
  // The HTTP status of a network request; 0 for files and failures.
  long ResponseCode() const { return responseCode_; }
  const std::string& Bytes() const { return bytes_; }
  const std::string& Text() const { return bytes_; }
  // The bytes decoded as an image, once; none when they are not one.
  std::shared_ptr<Texture2D> Texture();

  // A finished request that failed with this error (a refused location).
  static std::shared_ptr<WebRequest> Failed(std::string url, std::string error);

  static bool IsNetworkUrl(std::string_view url);
  static bool IsFileUrl(std::string_view url);
  // "file://" followed by the absolute path.
  static std::string FileUrl(const std::string& path);

 private:
  struct Transfer;
  friend class WebTransfers;

  void ReadFile();
  void Finish(std::string error);
  // Called by the transfers when the network transfer has ended.
  void Complete(int curlCode);
  void Start(WebTransfers& transfers);

  std::string url_;
  std::chrono::milliseconds timeOut_;
  std::optional<std::string> body_;
  std::string contentType_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::optional<std::filesystem::path> downloadFile_;
  // Alone, a request drives transfers of its own; declared before the
  // transfer so that the transfer ends first.
  std::unique_ptr<WebTransfers> own_;
  std::unique_ptr<Transfer> transfer_;
  bool sent_ = false;
  bool done_ = false;
  std::string error_;
  long responseCode_ = 0;
  std::string bytes_;
  bool decoded_ = false;
  std::shared_ptr<Texture2D> texture_;
};

}  // namespace Engine
