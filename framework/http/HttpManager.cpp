#include "framework/http/HttpManager.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace OriPlugin::Http {
namespace {

HttpManager* instance = nullptr;

// The queue keeps its own time; the transfer itself has no time-out.
std::shared_ptr<Engine::WebRequest> Untimed(const std::string& url) {
  return std::make_shared<Engine::WebRequest>(url, std::chrono::milliseconds(0));
}

}  // namespace

HttpManager* HttpManager::ins() {
  if (!instance) {
    auto* object = Engine::GameObject::Create("HttpManager(Auto)");
    object->SetPersistent(true);
    object->SetNeverSaved(true);
    object->AddComponent<HttpManager>();
  }
  return instance;
}

void HttpManager::Awake() { instance = this; }

void HttpManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  AbortAll();
}

HttpManager::~HttpManager() { AbortAll(); }

// No transfer may outlive the transfers that drive it.
void HttpManager::AbortAll() {
  for (const auto& request : _reqests) request->Abort();
  _reqests.clear();
}

std::shared_ptr<HttpRequest> HttpManager::Post(const std::string& url, const Engine::WWWForm& form,
                                               OnHttpResponse onResponse, OnProgress onProgress, float timeOut) {
  auto www = Untimed(url);
  www->SetForm(form);
  return Send(std::move(www), std::move(onResponse), std::move(onProgress), timeOut);
}

std::shared_ptr<HttpRequest> HttpManager::Get(const std::string& url, OnHttpResponse onResponse,
                                              OnProgress onProgress, float TimeOut) {
  return Send(Untimed(url), std::move(onResponse), std::move(onProgress), TimeOut);
}

std::shared_ptr<HttpRequest> HttpManager::SimplePost(const std::string& url, const Engine::WWWForm& form,
                                                     OnHttpResponse onResponse, OnProgress onProgress) {
  return Post(url, form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

std::shared_ptr<HttpRequest> HttpManager::SimpleGet(const std::string& url, OnHttpResponse onResponse,
                                                    OnProgress onProgress) {
  return Get(url, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

std::shared_ptr<HttpRequest> HttpManager::PostRaw(const std::string& url, std::string body, std::string contentType,
                                                  const Headers& headers, OnHttpResponse onResponse,
                                                  OnProgress onProgress, float timeOut) {
  auto www = Untimed(url);
  www->SetBody(std::move(body), std::move(contentType));
  for (const auto& [name, value] : headers) www->SetHeader(name, value);
  return Send(std::move(www), std::move(onResponse), std::move(onProgress), timeOut);
}

std::shared_ptr<HttpRequest> HttpManager::Send(std::shared_ptr<Engine::WebRequest> www, OnHttpResponse onResponse,
                                               OnProgress onProgress, float timeOut) {
  return ins()->Queue(std::move(www), std::move(onResponse), std::move(onProgress), timeOut);
}

std::shared_ptr<HttpRequest> HttpManager::Queue(std::shared_ptr<Engine::WebRequest> www, OnHttpResponse onResponse,
                                                OnProgress onProgress, float timeOut) {
  auto request = std::make_shared<HttpRequest>();
  request->www = std::move(www);
  request->onDone = std::move(onResponse);
  request->onProgress = std::move(onProgress);
  request->AddTime = Engine::Time::RealtimeSinceStartup();
  request->TimeOut = timeOut;
  request->www->Send(transfers_);
  _reqests.push_back(request);
  return request;
}

void HttpManager::Update() {
  if (_reqests.empty()) return;
  transfers_.Perform();
  const float now = Engine::Time::RealtimeSinceStartup();
  // Index walk: a callback may queue a request, which this pass visits too.
  for (size_t i = 0; i < _reqests.size();) {
    const std::shared_ptr<HttpRequest> request = _reqests[i];
    const bool left = Answer(i, request, now);
    request->CallOnProgress();
    // A timed-out transfer ends here; a finished one is left as it is.
    if (left) request->www->Abort(std::string(TIMEOUT_ERROR));
    else ++i;
  }
}

bool HttpManager::Answer(size_t index, const std::shared_ptr<HttpRequest>& request, float now) {
  request->EndIfStalled(now);
  const auto& www = *request->www;
  if (www.IsDone()) {
    _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(index));
    request->CallOnDone(www.Error().empty() ? std::nullopt : std::optional<std::string>(www.Error()));
    return true;
  }
  if (request->TimeOut <= 0 || now - request->AddTime < request->TimeOut) return false;
  request->CallOnDone(std::string(TIMEOUT_ERROR));
  // Callbacks only append, so the request still stands at its place.
  _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

}  // namespace OriPlugin::Http
