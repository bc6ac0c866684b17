/*
 * Puts a rule-driven responder on top of WsServer. Each text frame goes to Impl::OnText, which
 * records it and picks a reply from the rules the test has set. Rules and recorded frames are
 * shared between the server's side and the test's thread, so both reach them under one mutex.
 * Matters of the connection itself, such as refusing, closing or dropping, pass straight to
 * WsServer.
 */
#include "tests/support/FakeGameServer.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/support/WsServer.h"

namespace Gomoku::Test {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& j) { return j.dump(); }

// With exceptions off, malformed text yields a discarded value, not a JSON null. It isn't an
// object, so the readers below treat all its members as missing.
Json ParseOrNull(const std::string& text) { return Json::parse(text, nullptr, false); }

// Members of a client frame, read without throwing whatever the client sent.
std::string TextMember(const Json& frame, const char* key) {
  // The checks must come first: on a const object, operator[] with an absent key is undefined
  // behaviour.
  return frame.is_object() && frame.contains(key) && frame[key].is_string() ? frame[key].get<std::string>() : "";
}

int IntMember(const Json& frame, const char* key) {
  return frame.is_object() && frame.contains(key) && frame[key].is_number_integer() ? frame[key].get<int>() : -1;
}

}  // namespace

struct FakeGameServer::Impl {
  mutable std::mutex mutex;  // guards what follows
  std::vector<Frame> frames;
  std::map<std::string, std::string> answers;  // action -> reply members after "ID"
  bool silent = false;
  std::unique_ptr<WsServer> ws;  // last, so that it stops before the state above goes

  void OnText(int conn, const std::string& text);
};

// Picks the reply under the lock but sends it after the lock is released, so a send doesn't hold
// up a test that wants the frames or sets a rule.
void FakeGameServer::Impl::OnText(int conn, const std::string& text) {
  std::string reply;
  {
    std::lock_guard lock(mutex);
    // Recorded before the silent check, so a test can still see what reached a silent server.
    frames.push_back({conn, text});
    if (silent) return;
    Json frame = ParseOrNull(text);
    std::string kind = TextMember(frame, "T");
    if (kind == "Ping") {
      // Gives the ping's "P" back unchanged, or null if it had none.
      reply = Dump(Json{{"T", "Pong"}, {"P", frame.contains("P") ? frame["P"] : Json()}});
    } else if (kind == "Req") {
      auto it = answers.find(TextMember(frame, "A"));
      // A call without a rule stays open; the test can answer it later with Send and Resp.
      if (it == answers.end()) return;
      // For ID 7 and a stored rule of ,"P":{} this makes {"T":"Resp","ID":7,"P":{}}.
      reply = "{\"T\":\"Resp\",\"ID\":" + std::to_string(IntMember(frame, "ID")) + it->second + "}";
    }
  }
  if (!reply.empty()) ws->Send(conn, reply);
}

FakeGameServer::FakeGameServer(Options options) : impl_(std::make_unique<Impl>()) {
  WsServer::Handlers handlers;
  // Holds the address of Impl, not of the FakeGameServer. Impl is on the heap and stops ws before
  // its other members go, so the pointer outlasts the handler's use.
  handlers.OnText = [impl = impl_.get()](int conn, const std::string& text) { impl->OnText(conn, text); };
  impl_->ws = std::make_unique<WsServer>(WsServer::Options{options.Tls, options.CommonNameOnly, 0}, std::move(handlers));
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FakeGameServer::~FakeGameServer() = default;

uint16_t FakeGameServer::Port() const { return impl_->ws->Port(); }

std::string FakeGameServer::Url(std::string_view host) const { return impl_->ws->Url(host); }

const std::string& FakeGameServer::CertificatePem() const { return impl_->ws->CertificatePem(); }

// Returns a copy, so the caller can walk through it while new frames arrive.
std::vector<FakeGameServer::Frame> FakeGameServer::Frames() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->frames;
}

std::vector<std::string> FakeGameServer::FramesOfKind(std::string_view kind) const {
  std::vector<std::string> out;
  for (const auto& frame : Frames()) {
    // A frame that isn't a JSON object, or has no text "T", counts as kind "".
    if (TextMember(ParseOrNull(frame.Text), "T") == kind) out.push_back(frame.Text);
  }
  return out;
}

int FakeGameServer::Accepted() const { return impl_->ws->Accepted(); }

int FakeGameServer::Connections() const { return impl_->ws->Connections(); }

bool FakeGameServer::IsOpen(int conn) const { return impl_->ws->IsOpen(conn); }

void FakeGameServer::Answer(const std::string& action, const std::string& resultJson) {
  std::lock_guard lock(impl_->mutex);
  // Pasted into the reply unchecked, so resultJson must itself be valid JSON. A later Answer or
  // AnswerError for the same action replaces the rule.
  impl_->answers[action] = ",\"P\":" + resultJson;
}

void FakeGameServer::AnswerError(const std::string& action, const std::string& error) {
  std::lock_guard lock(impl_->mutex);
  // Dumping through Json adds the quotes and escapes that a plain error text needs.
  impl_->answers[action] = ",\"E\":" + Dump(Json(error));
}

void FakeGameServer::SetSilent(bool silent) {
  std::lock_guard lock(impl_->mutex);
  impl_->silent = silent;
}

void FakeGameServer::SetRefuse(bool refuse) { impl_->ws->SetRefuse(refuse); }

void FakeGameServer::SetDeaf(bool deaf) { impl_->ws->SetDeaf(deaf); }

void FakeGameServer::Send(int conn, std::string text) { impl_->ws->Send(conn, std::move(text)); }

void FakeGameServer::Close(int conn) { impl_->ws->Close(conn); }

void FakeGameServer::Drop(int conn) { impl_->ws->Drop(conn); }

std::string FakeGameServer::Resp(int id, const std::string& resultJson) {
  return "{\"T\":\"Resp\",\"ID\":" + std::to_string(id) + ",\"P\":" + resultJson + "}";
}

std::string FakeGameServer::RespError(int id, const std::string& error) {
  return "{\"T\":\"Resp\",\"ID\":" + std::to_string(id) + ",\"E\":" + Dump(Json(error)) + "}";
}

std::string FakeGameServer::Call(std::string_view kind, int id, const std::string& action,
                                 const std::string& paramJson) {
  std::string text =
      "{\"T\":" + Dump(Json(std::string(kind))) + ",\"ID\":" + std::to_string(id) + ",\"A\":" + Dump(Json(action));
  // An empty paramJson leaves "P" out altogether: Call("Push", 3, "Move", "") gives
  // {"T":"Push","ID":3,"A":"Move"}.
  if (!paramJson.empty()) text += ",\"P\":" + paramJson;
  return text + "}";
}

int FakeGameServer::IdOf(const std::string& frame) { return IntMember(ParseOrNull(frame), "ID"); }

std::string FakeGameServer::ActionOf(const std::string& frame) { return TextMember(ParseOrNull(frame), "A"); }

}  // namespace Gomoku::Test
