#pragma once
// The client's plain HTTP requests: form posts, raw posts and downloads are
// started at once, advanced together over one set of transfers by the
// manager's per-frame step on the main thread, and answered through their
// callback with an error text or the finished request. A request that runs
// longer than its time-out is answered "TimeOut" and its transfer ended.
// Only http and https addresses are fetched.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/WWWForm.h"
#include "engine/web/WebTransfers.h"
#include "framework/http/HttpRequest.h"

namespace OriPlugin::Http {

class HttpManager : public Engine::Component {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  static constexpr float DEFAUT_TIMEOUT = 20;
  static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";

  // The live manager, created on first use on a persistent object of its own.
  static HttpManager* ins();

  static std::shared_ptr<HttpRequest> Post(const std::string& url, const Engine::WWWForm& form,
                                           OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
  static std::shared_ptr<HttpRequest> Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress,
                                          float TimeOut);
  static std::shared_ptr<HttpRequest> SimplePost(const std::string& url, const Engine::WWWForm& form,
                                                 OnHttpResponse onResponse, OnProgress onProgress = {});
  static std::shared_ptr<HttpRequest> SimpleGet(const std::string& url, OnHttpResponse onResponse,
                                                OnProgress onProgress = {});
  // A POST of raw bytes of the given type, with extra header fields.
  static std::shared_ptr<HttpRequest> PostRaw(const std::string& url, std::string body, std::string contentType,
                                              const Headers& headers, OnHttpResponse onResponse,
                                              OnProgress onProgress, float timeOut);
  // Starts and queues a request prepared by the caller (a body file, say).
  static std::shared_ptr<HttpRequest> Send(std::shared_ptr<Engine::WebRequest> www, OnHttpResponse onResponse,
                                           OnProgress onProgress, float timeOut);

  ~HttpManager() override;

  size_t Count() const { return _reqests.size(); }

  // The per-frame step (public so that a benchmark can time it alone).
  void Update() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<HttpRequest> Queue(std::shared_ptr<Engine::WebRequest> www, OnHttpResponse onResponse,
                                     OnProgress onProgress, float timeOut);
  // Answers one request if it is finished or timed out; true when it left.
  bool Answer(size_t index, const std::shared_ptr<HttpRequest>& request, float now);
  void AbortAll();

  Engine::WebTransfers transfers_;
  std::vector<std::shared_ptr<HttpRequest>> _reqests;
};

}  // namespace OriPlugin::Http
