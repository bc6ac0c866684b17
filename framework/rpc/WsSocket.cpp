#include "framework/rpc/WsSocket.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace OriPlugin::RPC {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

constexpr auto kConnectTimeout = std::chrono::seconds(10);
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);

// What the socket's thread and the main thread both touch.
struct Shared {
  std::mutex mutex;
  WsSocket::Handlers handlers;
  std::atomic<bool> open{false};
  std::atomic<bool> finished{false};

  template <class Fn>
  void Raise(Fn&& fn) {
    std::lock_guard lock(mutex);
    fn(handlers);
  }
};

class SessionBase {
 public:
  virtual ~SessionBase() = default;
  virtual void Start() = 0;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
};

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

template <class Stream>
class Session : public SessionBase, public std::enable_shared_from_this<Session<Stream>> {
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

 public:
  template <class... StreamArgs>
  Session(net::io_context& ioc, WsUrl url, std::shared_ptr<Shared> shared, StreamArgs&... streamArgs)
      : strand_(net::make_strand(ioc)),
        resolver_(strand_),
        ws_(strand_, streamArgs...),
        url_(std::move(url)),
        shared_(std::move(shared)) {}

  void Start() override {
    net::post(strand_, [self = this->shared_from_this()] {
      self->resolver_.async_resolve(
          self->url_.Host, self->url_.Port,
          [self](beast::error_code ec, tcp::resolver::results_type results) { self->OnResolve(ec, results); });
    });
  }

  void Send(std::string text) override {
    net::post(strand_, [self = this->shared_from_this(), text = std::move(text)]() mutable {
      if (!self->shared_->open || self->closing_) return;
      self->writes_.push_back(std::move(text));
      if (self->writes_.size() == 1) self->WriteFront();
    });
  }

  void Close() override {
    net::post(strand_, [self = this->shared_from_this()] {
      if (self->closing_) return;
      self->closing_ = true;
      if (self->writes_.empty()) self->StartClose();
    });
  }

 private:
  void OnResolve(beast::error_code ec, const tcp::resolver::results_type& results) {
    if (ec || closing_) return Finish();
    auto& tcpStream = beast::get_lowest_layer(ws_);
    tcpStream.expires_after(kConnectTimeout);
    tcpStream.async_connect(results, [self = this->shared_from_this()](beast::error_code ec2, const tcp::endpoint&) {
      self->OnConnect(ec2);
    });
  }

  void OnConnect(beast::error_code ec) {
    if (ec || closing_) return Finish();
    if constexpr (kTls) {
      if (!PrepareTls()) return Finish();
      ws_.next_layer().async_handshake(ssl::stream_base::client,
                                       [self = this->shared_from_this()](beast::error_code ec2) {
                                         if (ec2 || self->closing_) return self->Finish();
                                         self->WsHandshake();
                                       });
    } else {
      WsHandshake();
    }
  }

  // Names the expected peer for the chain check and, for a host name, SNI.
  bool PrepareTls() {
    SSL* handle = ws_.next_layer().native_handle();
    X509_VERIFY_PARAM* param = SSL_get0_param(handle);
    beast::error_code ec;
    net::ip::make_address(url_.Host, ec);
    if (!ec) return X509_VERIFY_PARAM_set1_ip_asc(param, url_.Host.c_str()) == 1;
    return SSL_set_tlsext_host_name(handle, url_.Host.c_str()) == 1 &&
           X509_VERIFY_PARAM_set1_host(param, url_.Host.c_str(), 0) == 1;
  }

  void WsHandshake() {
    beast::get_lowest_layer(ws_).expires_never();
    ws_.set_option(websocket::stream_base::timeout{kHandshakeTimeout, websocket::stream_base::none(), false});
    std::string host = url_.Host.find(':') == std::string::npos ? url_.Host : "[" + url_.Host + "]";
    ws_.async_handshake(host + ":" + url_.Port, url_.Target, [self = this->shared_from_this()](beast::error_code ec) {
      if (ec) return self->Finish();
      self->shared_->open = true;
      self->shared_->Raise([](auto& h) {
        if (h.OnOpen) h.OnOpen();
      });
      if (self->closing_) return self->StartClose();
      self->Read();
    });
  }

  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->Finish();
      if (self->ws_.got_text()) {
        std::string text = beast::buffers_to_string(self->buffer_.data());
        self->shared_->Raise([&](auto& h) {
          if (h.OnMessage) h.OnMessage(std::move(text));
        });
      }
      self->buffer_.consume(self->buffer_.size());
      self->Read();
    });
  }

  void WriteFront() {
    ws_.text(true);
    ws_.async_write(net::buffer(writes_.front()), [self = this->shared_from_this()](beast::error_code ec, size_t) {
      self->writes_.pop_front();
      if (ec) {
        self->writes_.clear();
        return;  // the pending read reports the failure
      }
      if (!self->writes_.empty()) return self->WriteFront();
      if (self->closing_) self->StartClose();
    });
  }

  void StartClose() {
    if (!shared_->open) {
      // Still connecting: cut the attempt short.
      beast::error_code ignored;
      beast::get_lowest_layer(ws_).socket().close(ignored);
      return;
    }
    shared_->open = false;
    ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {});
  }

  void Finish() {
    if (finished_) return;
    finished_ = true;
    shared_->open = false;
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
    shared_->Raise([](auto& h) {
      if (h.OnClose) h.OnClose();
    });
  }

  net::strand<net::io_context::executor_type> strand_;
  tcp::resolver resolver_;
  Stream ws_;
  WsUrl url_;
  std::shared_ptr<Shared> shared_;
  beast::flat_buffer buffer_;
  std::deque<std::string> writes_;
  bool closing_ = false;
  bool finished_ = false;
};

// Unreadable trust leaves nothing trusted: the handshake then fails like any
// other unverified peer, and nothing is thrown at the caller.
ssl::context MakeTlsContext(const std::string& trustPem) {
  ssl::context context(ssl::context::tls_client);
  context.set_verify_mode(ssl::verify_peer);
  beast::error_code ignored;
  if (trustPem.empty()) {
    context.set_default_verify_paths(ignored);
  } else {
    context.add_certificate_authority(net::buffer(trustPem), ignored);
  }
  return context;
}

}  // namespace

struct WsSocket::Impl {
  std::optional<ssl::context> tls;  // wss only
  net::io_context ioc;
  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  std::shared_ptr<SessionBase> session;  // declared after ioc: must go first
  std::thread thread;

  Impl(WsUrl url, const std::string& trustPem) {
    if (url.Secure) {
      tls.emplace(MakeTlsContext(trustPem));
      session = std::make_shared<Session<TlsStream>>(ioc, std::move(url), shared, *tls);
    } else {
      session = std::make_shared<Session<PlainStream>>(ioc, std::move(url), shared);
    }
  }
};

WsSocket::WsSocket(WsUrl url, const std::string& trustPem) : impl_(std::make_unique<Impl>(std::move(url), trustPem)) {}

WsSocket::~WsSocket() {
  Detach();
  impl_->ioc.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->session.reset();
}

void WsSocket::Attach(Handlers handlers) {
  std::lock_guard lock(impl_->shared->mutex);
  impl_->shared->handlers = std::move(handlers);
}

void WsSocket::Detach() { Attach({}); }

void WsSocket::Open() {
  if (impl_->thread.joinable()) return;
  impl_->session->Start();
  impl_->thread = std::thread([impl = impl_.get()] {
    impl->ioc.run();
    impl->shared->finished = true;
  });
}

void WsSocket::Close() { impl_->session->Close(); }

void WsSocket::Send(std::string text) { impl_->session->Send(std::move(text)); }

bool WsSocket::IsOpen() const { return impl_->shared->open; }

bool WsSocket::Finished() const { return impl_->shared->finished; }

}  // namespace OriPlugin::RPC
