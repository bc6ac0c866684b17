#include "tests/support/FakeGameServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace Gomoku::Test {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using Json = nlohmann::ordered_json;

std::string Dump(const Json& j) { return j.dump(); }

Json ParseOrNull(const std::string& text) { return Json::parse(text, nullptr, false); }

// Members of a client frame, read without throwing whatever the client sent.
std::string TextMember(const Json& frame, const char* key) {
  return frame.is_object() && frame.contains(key) && frame[key].is_string() ? frame[key].get<std::string>() : "";
}

int IntMember(const Json& frame, const char* key) {
  return frame.is_object() && frame.contains(key) && frame[key].is_number_integer() ? frame[key].get<int>() : -1;
}

// A self-signed certificate for "localhost" with its key, both PEM; with
// commonNameOnly it lacks the subject-alternative name.
struct SelfSigned {
  std::string Cert;
  std::string Key;
};

std::string ToPem(const std::function<int(BIO*)>& write) {
  BIO* bio = BIO_new(BIO_s_mem());
  if (write(bio) != 1) throw std::runtime_error("PEM write failed");
  char* data = nullptr;
  long size = BIO_get_mem_data(bio, &data);
  std::string pem(data, static_cast<size_t>(size));
  BIO_free(bio);
  return pem;
}

SelfSigned MakeSelfSigned(bool commonNameOnly) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  std::vector<std::pair<int, const char*>> extensions = {{NID_basic_constraints, "critical,CA:TRUE"}};
  if (!commonNameOnly) extensions.emplace_back(NID_subject_alt_name, "DNS:localhost");
  for (auto [nid, value] : extensions) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(cert, key, EVP_sha256());
  SelfSigned out{ToPem([&](BIO* b) { return PEM_write_bio_X509(b, cert); }), ToPem([&](BIO* b) {
                   return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr);
                 })};
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

class Server;

class ConnBase {
 public:
  virtual ~ConnBase() = default;
  virtual void Start() = 0;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
  virtual void Drop() = 0;
  virtual bool Open() const = 0;
};

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

}  // namespace

struct FakeGameServer::Impl {
  Options options;
  SelfSigned certificate;
  ssl::context tls{ssl::context::tls_server};
  net::io_context ioc;
  tcp::acceptor acceptor{ioc};
  std::thread thread;

  mutable std::mutex mutex;  // guards what follows
  std::vector<Frame> frames;
  std::map<std::string, std::string> answers;  // action -> reply members after "ID"
  std::map<int, std::shared_ptr<ConnBase>> conns;
  int accepted = 0;
  int connections = 0;
  bool silent = false;
  bool refuse = false;
  bool deaf = false;

  void Accept();
  void OnText(int conn, ConnBase& self, const std::string& text);
  std::shared_ptr<ConnBase> Find(int conn) {
    std::lock_guard lock(mutex);
    auto it = conns.find(conn);
    return it == conns.end() ? nullptr : it->second;
  }
};

namespace {

template <class Stream>
class Conn : public ConnBase, public std::enable_shared_from_this<Conn<Stream>> {
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

 public:
  template <class... Args>
  Conn(FakeGameServer::Impl& server, int id, tcp::socket socket, Args&... args)
      : server_(server), id_(id), ws_(std::move(socket), args...) {}

  void Start() override {
    if constexpr (kTls) {
      ws_.next_layer().async_handshake(ssl::stream_base::server,
                                       [self = this->shared_from_this()](beast::error_code ec) {
                                         if (!ec) self->AcceptWs();
                                       });
    } else {
      AcceptWs();
    }
  }

  void Send(std::string text) override {
    // Texts sent before the handshake has completed wait for it.
    net::post(ws_.get_executor(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
      if (self->ended_) return;
      self->writes_.push_back(std::move(text));
      if (self->open_ && self->writes_.size() == 1) self->WriteFront();
    });
  }

  void Close() override {
    net::post(ws_.get_executor(), [self = this->shared_from_this()] {
      if (!self->open_) return;
      self->open_ = false;
      self->ended_ = true;
      self->ws_.async_close(websocket::close_code::normal, [self](beast::error_code) {});
    });
  }

  void Drop() override {
    net::post(ws_.get_executor(), [self = this->shared_from_this()] {
      self->open_ = false;
      self->ended_ = true;
      beast::error_code ignored;
      beast::get_lowest_layer(self->ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
      beast::get_lowest_layer(self->ws_).socket().close(ignored);
    });
  }

  bool Open() const override { return open_; }

 private:
  void AcceptWs() {
    ws_.async_accept([self = this->shared_from_this()](beast::error_code ec) {
      if (ec) {
        self->ended_ = true;
        return;
      }
      self->open_ = true;
      bool deaf = false;
      {
        std::lock_guard lock(self->server_.mutex);
        ++self->server_.connections;
        deaf = self->server_.deaf;
      }
      if (!self->writes_.empty()) self->WriteFront();
      if (!deaf) self->Read();
    });
  }

  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec) {
        self->open_ = false;
        self->ended_ = true;
        return;
      }
      std::string text = beast::buffers_to_string(self->buffer_.data());
      self->buffer_.consume(self->buffer_.size());
      self->server_.OnText(self->id_, *self, text);
      self->Read();
    });
  }

  void WriteFront() {
    ws_.text(true);
    ws_.async_write(net::buffer(writes_.front()), [self = this->shared_from_this()](beast::error_code ec, size_t) {
      self->writes_.pop_front();
      if (ec) return self->writes_.clear();
      if (!self->writes_.empty()) self->WriteFront();
    });
  }

  FakeGameServer::Impl& server_;
  int id_;
  Stream ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> writes_;
  std::atomic<bool> open_{false};
  bool ended_ = false;  // closed, dropped or never opened: sends are dropped
};

}  // namespace

void FakeGameServer::Impl::Accept() {
  acceptor.async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
    if (ec) return;
    std::shared_ptr<ConnBase> conn;
    {
      std::lock_guard lock(mutex);
      ++accepted;
      if (!refuse) {
        int id = static_cast<int>(conns.size()) + 1;
        if (options.Tls) {
          conn = std::make_shared<Conn<TlsStream>>(*this, id, std::move(socket), tls);
        } else {
          conn = std::make_shared<Conn<PlainStream>>(*this, id, std::move(socket));
        }
        conns[id] = conn;
      }
    }
    if (conn) conn->Start();  // a refused socket closes as it goes out of scope
    Accept();
  });
}

void FakeGameServer::Impl::OnText(int conn, ConnBase& self, const std::string& text) {
  std::string reply;
  {
    std::lock_guard lock(mutex);
    frames.push_back({conn, text});
    if (silent) return;
    Json frame = ParseOrNull(text);
    std::string kind = TextMember(frame, "T");
    if (kind == "Ping") {
      reply = Dump(Json{{"T", "Pong"}, {"P", frame.contains("P") ? frame["P"] : Json()}});
    } else if (kind == "Req") {
      auto it = answers.find(TextMember(frame, "A"));
      if (it == answers.end()) return;
      reply = "{\"T\":\"Resp\",\"ID\":" + std::to_string(IntMember(frame, "ID")) + it->second + "}";
    }
  }
  if (!reply.empty()) self.Send(reply);
}

FakeGameServer::FakeGameServer(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  if (options.Tls) {
    impl_->certificate = MakeSelfSigned(options.CommonNameOnly);
    impl_->tls.use_certificate_chain(net::buffer(impl_->certificate.Cert));
    impl_->tls.use_private_key(net::buffer(impl_->certificate.Key), ssl::context::pem);
  }
  tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), 0);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  impl_->Accept();
  impl_->thread = std::thread([impl = impl_.get()] { impl->ioc.run(); });
}

FakeGameServer::~FakeGameServer() {
  impl_->ioc.stop();
  impl_->thread.join();
  std::lock_guard lock(impl_->mutex);
  impl_->conns.clear();
}

uint16_t FakeGameServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

std::string FakeGameServer::Url(std::string_view host) const {
  return std::string(impl_->options.Tls ? "wss://" : "ws://") + std::string(host) + ":" + std::to_string(Port()) + "/";
}

const std::string& FakeGameServer::CertificatePem() const { return impl_->certificate.Cert; }

std::vector<FakeGameServer::Frame> FakeGameServer::Frames() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->frames;
}

std::vector<std::string> FakeGameServer::FramesOfKind(std::string_view kind) const {
  std::vector<std::string> out;
  for (const auto& frame : Frames()) {
    if (TextMember(ParseOrNull(frame.Text), "T") == kind) out.push_back(frame.Text);
  }
  return out;
}

int FakeGameServer::Accepted() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->accepted;
}

int FakeGameServer::Connections() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->connections;
}

bool FakeGameServer::IsOpen(int conn) const {
  auto c = impl_->Find(conn);
  return c && c->Open();
}

void FakeGameServer::Answer(const std::string& action, const std::string& resultJson) {
  std::lock_guard lock(impl_->mutex);
  impl_->answers[action] = ",\"P\":" + resultJson;
}

void FakeGameServer::AnswerError(const std::string& action, const std::string& error) {
  std::lock_guard lock(impl_->mutex);
  impl_->answers[action] = ",\"E\":" + Dump(Json(error));
}

void FakeGameServer::SetSilent(bool silent) {
  std::lock_guard lock(impl_->mutex);
  impl_->silent = silent;
}

void FakeGameServer::SetRefuse(bool refuse) {
  std::lock_guard lock(impl_->mutex);
  impl_->refuse = refuse;
}

void FakeGameServer::SetDeaf(bool deaf) {
  std::lock_guard lock(impl_->mutex);
  impl_->deaf = deaf;
}

void FakeGameServer::Send(int conn, std::string text) {
  if (auto c = impl_->Find(conn)) c->Send(std::move(text));
}

void FakeGameServer::Close(int conn) {
  if (auto c = impl_->Find(conn)) c->Close();
}

void FakeGameServer::Drop(int conn) {
  if (auto c = impl_->Find(conn)) c->Drop();
}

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
  if (!paramJson.empty()) text += ",\"P\":" + paramJson;
  return text + "}";
}

int FakeGameServer::IdOf(const std::string& frame) { return IntMember(ParseOrNull(frame), "ID"); }

std::string FakeGameServer::ActionOf(const std::string& frame) { return TextMember(ParseOrNull(frame), "A"); }

bool PumpUntil(const std::function<void()>& pass, const std::function<bool()>& done, std::chrono::milliseconds cap) {
  auto end = std::chrono::steady_clock::now() + cap;
  while (std::chrono::steady_clock::now() < end) {
    pass();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace Gomoku::Test
