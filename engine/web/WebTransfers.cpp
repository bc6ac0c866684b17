/*
 * Moves libcurl transfers for the requests that attach their easy handles. Perform advances them
 * all and hands each ended one's result to its request, found through the handle's private
 * pointer.
 */
#include "engine/web/WebTransfers.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/web/WebRequest.h"

namespace Engine {
namespace {

void InitCurlOnce() {
  // The global libcurl set-up has to come before the first multi handle; call_once keeps it to a
  // single run however many instances are built.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebTransfers::WebTransfers() {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

WebTransfers::~WebTransfers() { curl_multi_cleanup(static_cast<CURLM*>(multi_)); }

void WebTransfers::Attach(void* easy) {
  curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
  ++running_;
}

void WebTransfers::Detach(void* easy) {
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
  --running_;
}

void WebTransfers::Perform() {
  if (running_ == 0) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int active = 0;
  curl_multi_perform(multi, &active);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    WebRequest* request = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
    // Completing detaches the handle; the message stays readable until then.
    if (request) request->Complete(static_cast<int>(msg->data.result));
  }
}

void WebTransfers::Wait(std::chrono::milliseconds most) {
  if (running_ == 0) return;
  // Socket activity ends the wait early, so a return does not mean that a transfer has finished;
  // Perform has to run next to find out.
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(most.count()), nullptr);
}

}  // namespace Engine
