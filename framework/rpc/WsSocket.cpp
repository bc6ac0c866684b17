/*
 * Runs one WebSocket client link on a thread of its own. Open posts the first step and starts the
 * thread; the session then goes through resolve, connect, a TLS handshake for wss, the WebSocket
 * handshake and a read loop, each step started by the completion of the one before. Those
 * completions and the calls posted from the main thread run on one strand, so the session's own
 * fields need no lock, while the state both threads read lives in Shared. Failed steps, missed
 * deadlines and the end of the read loop meet in Finish, which raises OnClose and stops the
 * io_context so that the thread can end.
 */
#include "framework/rpc/WsSocket.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cstdio>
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
  // Held for the whole run of a handler, which is how Detach can wait for one in progress. The
  // mutex is not recursive, so a handler must not call Attach or Detach on its own socket.
  std::mutex mutex;
  WsSocket::Handlers handlers;
  std::atomic<bool> open{false};
  // Set after io_context::run has returned, so later than OnClose and later than the session's own
  // finished_, which marks the entry into Finish.
  std::atomic<bool> finished{false};

  template <class Fn>
  void Raise(Fn&& fn) {
    std::lock_guard lock(mutex);
    fn(handlers);
  }
};

// Lets Impl hold a plain or a TLS session through one pointer.
class SessionBase {
 public:
  virtual ~SessionBase() = default;
  virtual void Start() = 0;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
};

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

std::string Seconds(std::chrono::milliseconds span) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(span.count()) / 1000);
  return text;
}

// Why a read ended the link, in the link's own words where Beast's are terse.
std::string ReadEndReason(const beast::error_code& ec) {
  // An empty reason is how OnClose tells a clean close from a failure.
  if (ec == websocket::error::closed) return {};
  if (ec == net::error::eof) return "the server cut the connection without a close frame";
  if (ec == websocket::error::bad_frame_payload) return "invalid UTF-8 in a text frame";
  if (ec == websocket::error::message_too_big)
    return "a frame over the limit of " + std::to_string(WsSocket::kFrameLimit) + " bytes";
  return "read failed: " + ec.message();
}

// Pending operations capture shared_from_this and so keep the session alive. It must therefore be
// created with make_shared, and work starts in Start, not in the constructor, where
// shared_from_this is not usable yet.
template <class Stream>
class Session : public SessionBase, public std::enable_shared_from_this<Session<Stream>> {
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

 public:
  template <class... StreamArgs>
  Session(net::io_context& ioc, WsUrl url, std::shared_ptr<Shared> shared, std::chrono::milliseconds deadline,
          StreamArgs&... streamArgs)
      : ioc_(ioc),
        strand_(net::make_strand(ioc)),
        resolver_(strand_),
        ws_(strand_, streamArgs...),
        writeTimer_(strand_),
        closeTimer_(strand_),
        url_(std::move(url)),
        shared_(std::move(shared)),
        deadline_(deadline) {
    ws_.read_message_max(WsSocket::kFrameLimit);
  }

  void Start() override {
    net::post(strand_, [self = this->shared_from_this()] {
      self->resolver_.async_resolve(
          self->url_.Host, self->url_.Port,
          [self](beast::error_code ec, tcp::resolver::results_type results) { self->OnResolve(ec, results); });
    });
  }

  void Send(std::string text) override {
    net::post(strand_, [self = this->shared_from_this(), text = std::move(text)]() mutable {
      // Judged when the posted task runs, not at the call: a text that comes before the handshake
      // is done, or after Close, is dropped and not kept for later.
      if (!self->shared_->open || self->closing_) return;
      self->writes_.push_back(std::move(text));
      // A size of 1 means that no write was under way. Otherwise the running write's completion
      // takes the next text, because Beast allows one async_write at a time.
      if (self->writes_.size() == 1) self->WriteFront();
    });
  }

  void Close() override {
    net::post(strand_, [self = this->shared_from_this()] {
      if (self->closing_ || self->finished_) return;
      self->closing_ = true;
      self->Arm(self->closeTimer_, "the close did not finish within " + Seconds(self->deadline_));
      // With texts still queued, the completion of the last write starts the close instead, so
      // they go out before the close frame.
      if (self->writes_.empty()) self->StartClose();
    });
  }

 private:
  // Cuts the connection when the timer runs out before it is cancelled.
  void Arm(net::steady_timer& timer, std::string reason) {
    // A new expiry cancels a wait still pending on this timer; its handler then gets an error and
    // leaves the link alone.
    timer.expires_after(deadline_);
    timer.async_wait([self = this->shared_from_this(), reason = std::move(reason)](beast::error_code ec) {
      if (!ec) self->Finish(reason);
    });
  }

  void OnResolve(beast::error_code ec, const tcp::resolver::results_type& results) {
    // A Close during the resolve had no connection to cut, so the attempt ends here, with an empty
    // reason.
    if (ec || closing_) return Finish(ec ? "resolve failed: " + ec.message() : "");
    auto& tcpStream = beast::get_lowest_layer(ws_);
    // This limit stays on the TCP stream until WsHandshake lifts it, so connecting and the TLS
    // handshake share the same 10 seconds.
    tcpStream.expires_after(kConnectTimeout);
    tcpStream.async_connect(results, [self = this->shared_from_this()](beast::error_code ec2, const tcp::endpoint&) {
      self->OnConnect(ec2);
    });
  }

  void OnConnect(beast::error_code ec) {
    if (ec || closing_) return Finish(ec ? "connect failed: " + ec.message() : "");
    if constexpr (kTls) {
      if (!PrepareTls()) return Finish("TLS set-up failed");
      ws_.next_layer().async_handshake(ssl::stream_base::client,
                                       [self = this->shared_from_this()](beast::error_code ec2) {
                                         if (ec2) return self->Finish(self->TlsFailure(ec2));
                                         if (self->closing_) return self->Finish("");
                                         self->WsHandshake();
                                       });
    } else {
      WsHandshake();
    }
  }

  // Names the expected peer for the chain check and, for a host name, SNI.
  // The name must stand in the certificate's subject-alternative names: a
  // host named only in the common name is not accepted.
  bool PrepareTls() {
    SSL* handle = ws_.next_layer().native_handle();
    X509_VERIFY_PARAM* param = SSL_get0_param(handle);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
    beast::error_code ec;
    // Parsing serves only as a test: success means an IP literal, which is matched against the
    // certificate's IP entries and gets no SNI; an error means a host name.
    net::ip::make_address(url_.Host, ec);
    if (!ec) return X509_VERIFY_PARAM_set1_ip_asc(param, url_.Host.c_str()) == 1;
    return SSL_set_tlsext_host_name(handle, url_.Host.c_str()) == 1 &&
           X509_VERIFY_PARAM_set1_host(param, url_.Host.c_str(), 0) == 1;
  }

  std::string TlsFailure(const beast::error_code& ec) {
    std::string reason = "TLS handshake failed: " + ec.message();
    long verify = SSL_get_verify_result(ws_.next_layer().native_handle());
    if (verify != X509_V_OK) reason += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
    return reason;
  }

  void WsHandshake() {
    // The WebSocket stream keeps its own timeouts, and the TCP stream's timer must be off or it
    // would cut the link later. The option below limits the handshake and sets no idle limit, so a
    // quiet link stays up.
    beast::get_lowest_layer(ws_).expires_never();
    ws_.set_option(websocket::stream_base::timeout{kHandshakeTimeout, websocket::stream_base::none(), false});
    // Url.Host carries no brackets, so an IPv6 host gets them back: "::1" with port 80 becomes
    // "[::1]:80".
    std::string host = url_.Host.find(':') == std::string::npos ? url_.Host : "[" + url_.Host + "]";
    ws_.async_handshake(host + ":" + url_.Port, url_.Target, [self = this->shared_from_this()](beast::error_code ec) {
      if (ec) return self->Finish("WebSocket handshake failed: " + ec.message());
      // Set before OnOpen is raised, so that a Send made inside the handler is accepted.
      self->shared_->open = true;
      self->shared_->Raise([](auto& h) {
        if (h.OnOpen) h.OnOpen();
      });
      if (self->closing_) return self->StartClose();
      self->Read();
    });
  }

  // Keeps one read pending, also while texts are written or the close runs; its error is what
  // reports the end of the link.
  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      // A close of our own ends the read too: no reason to tell.
      if (ec) return self->Finish(self->closing_ ? "" : ReadEndReason(ec));
      if (self->ws_.got_text()) {
        std::string text = beast::buffers_to_string(self->buffer_.data());
        self->shared_->Raise([&](auto& h) {
          if (h.OnMessage) h.OnMessage(std::move(text));
        });
      }
      // Reads append to the buffer, so without this the next message would begin with the old one.
      // Binary messages are discarded here too.
      self->buffer_.consume(self->buffer_.size());
      self->Read();
    });
  }

  // A peer that stops reading must not hold a write, and with it the socket,
  // for ever.
  void WriteFront() {
    ws_.text(true);
    Arm(writeTimer_, "a write did not finish within " + Seconds(deadline_));
    // The write refers to the queued string without copying it. It must stay at the front until
    // the completion pops it; pushing onto the back of a deque does not move it.
    ws_.async_write(net::buffer(writes_.front()), [self = this->shared_from_this()](beast::error_code ec, size_t) {
      self->writeTimer_.cancel();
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
    // Cleared first, so that later texts are refused. The completion below has nothing to do: the
    // read loop or the close timer leads to Finish.
    shared_->open = false;
    ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {});
  }

  // The end of the socket: the connection is cut and the socket's thread
  // stops at once, whatever timers the attempt still holds.
  void Finish(const std::string& reason) {
    // A timer and a failing read may both get here; the first one gives the reason, and OnClose is
    // raised once.
    if (finished_) return;
    finished_ = true;
    shared_->open = false;
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
    shared_->Raise([&](auto& h) {
      if (h.OnClose) h.OnClose(reason);
    });
    ioc_.stop();
  }

  net::io_context& ioc_;
  net::strand<net::io_context::executor_type> strand_;
  tcp::resolver resolver_;
  Stream ws_;
  net::steady_timer writeTimer_;
  net::steady_timer closeTimer_;
  WsUrl url_;
  std::shared_ptr<Shared> shared_;
  std::chrono::milliseconds deadline_;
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

  Impl(WsUrl url, const std::string& trustPem, std::chrono::milliseconds deadline) {
    if (url.Secure) {
      tls.emplace(MakeTlsContext(trustPem));
      session = std::make_shared<Session<TlsStream>>(ioc, std::move(url), shared, deadline, *tls);
    } else {
      session = std::make_shared<Session<PlainStream>>(ioc, std::move(url), shared, deadline);
    }
  }
};

WsSocket::WsSocket(WsUrl url, const std::string& trustPem, std::chrono::milliseconds deadline)
    : impl_(std::make_unique<Impl>(std::move(url), trustPem, deadline)) {}

// The order matters: Detach waits for a running handler and silences later ones, the stop lets the
// thread leave run, and the session is released only after the join, when the thread no longer
// uses it. It must not run on the socket's own thread, which cannot join itself.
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
  // The thread stays joinable after it has ended, so a socket opens once; a new attempt needs a
  // new WsSocket.
  if (impl_->thread.joinable()) return;
  // Posted before the thread starts, because run returns at once when the io_context has no work.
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
