#pragma once
// A request for one location: "http://" and "https://" addresses go to the
// network (libcurl), "file://" paths are read from the disk. The request
// runs on the thread that polls it: Update advances it without blocking,
// Wait blocks until it is done or its time-out passes. Once done it offers
// an error text (empty on success), the bytes, the text and, for images, a
// decoded texture.
//
// Only internal callers may hand in "file://" locations (built-in resources,
// the read-only data folder, the download folder, the URL file cache);
// addresses from outside input must pass IsNetworkUrl first.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture2D;

class WebRequest {
 public:
  static constexpr std::string_view kTimeOutError = "TimeOut";
  static constexpr std::chrono::milliseconds kDefaultTimeOut{20000};

  explicit WebRequest(std::string url, std::chrono::milliseconds timeOut = kDefaultTimeOut);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts the request; a file is read at once, a network request begins.
  void Send();
  // Advances a network request without blocking; true once done.
  bool Update();
  // Blocks until done (or timed out); returns this request.
  WebRequest& Wait();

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

  void ReadFile();
  void Finish(std::string error);

  std::string url_;
  std::chrono::milliseconds timeOut_;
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
