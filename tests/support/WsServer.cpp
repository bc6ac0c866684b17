/*
 * Runs a WebSocket server on one background thread: an accept loop turns each socket into a
 * numbered Conn, which does the TLS handshake if asked, then the WebSocket one, then reads text in
 * a loop. Public calls look a connection up under the mutex and post the work to its executor, so
 * stream and queue operations run on the server's thread. The mutex guards the connection map, the
 * counters and the two switches; handlers are called without it. Options and handlers are set
 * before the thread starts and are read without a lock.
 */
#include "tests/support/WsServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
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
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

namespace Gomoku::Test {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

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
  // The pointer leads into memory the BIO owns, so the bytes are copied out before BIO_free.
  std::string pem(data, static_cast<size_t>(size));
  BIO_free(bio);
  return pem;
}

SelfSigned MakeSelfSigned(bool commonNameOnly) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // X.509 counts versions from zero: 2 means version 3, the one that allows the extensions added
  // below.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Starting an hour in the past tolerates small clock differences; the certificate runs out 24
  // hours from now.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject are the same name, which together with signing by its own key makes the
  // certificate self-signed.
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  std::vector<std::pair<int, const char*>> extensions = {{NID_basic_constraints, "critical,CA:TRUE"}};
  if (!commonNameOnly) extensions.emplace_back(NID_subject_alt_name, "DNS:localhost");
  for (auto [nid, value] : extensions) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stored a copy, so this one still has to be freed here.
    X509_EXTENSION_free(ext);
  }
  // The signature covers the fields and extensions set above, so any new one must be added before
  // this call.
  X509_sign(cert, key, EVP_sha256());
  SelfSigned out{ToPem([&](BIO* b) { return PEM_write_bio_X509(b, cert); }), ToPem([&](BIO* b) {
                   return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr);
                 })};
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

// Hides the stream type, so that one map can hold plain and TLS connections and callers need not
// tell them apart.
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

struct WsServer::Impl {
  Options options;
  Handlers handlers;
  SelfSigned certificate;
  ssl::context tls{ssl::context::tls_server};
  net::io_context ioc;
  tcp::acceptor acceptor{ioc};
  // A list, because Arm keeps a reference to its timer across waits and adding another timer must
  // not move it.
  std::list<net::steady_timer> timers;
  std::thread thread;

  mutable std::mutex mutex;  // guards what follows
  std::map<int, std::shared_ptr<ConnBase>> conns;
  int accepted = 0;
  int connections = 0;
  bool refuse = false;
  bool deaf = false;

  void Accept();
  void Arm(net::steady_timer& timer, std::chrono::milliseconds period, std::function<void()> task);
  // Returns a shared owner, null for an unknown number, so the connection stays alive after the
  // lock is released. The lock is not recursive: do not call this with the mutex held.
  std::shared_ptr<ConnBase> Find(int conn) {
    std::lock_guard lock(mutex);
    auto it = conns.find(conn);
    return it == conns.end() ? nullptr : it->second;
  }
};

namespace {

// One connection over either stream type. Each pending operation captures a shared pointer to it,
// so it outlives its callbacks. The flags and the queue are used on the connection's strand; open_
// is atomic because Open() reads it from other threads.
template <class Stream>
class Conn : public ConnBase, public std::enable_shared_from_this<Conn<Stream>> {
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

 public:
  template <class... Args>
  Conn(WsServer::Impl& server, int id, tcp::socket socket, Args&... args)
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
    net::post(ws_.get_executor(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
      if (self->ended_) return;
      self->writes_.push_back(std::move(text));
      // Beast allows one write at a time. A size of 1 means nothing was queued before this text,
      // so no write is running; with 2 or more, the running write's completion takes up the next.
      // Before the handshake texts only gather, and AcceptWs starts them.
      if (self->open_ && self->writes_.size() == 1) self->WriteFront();
    });
  }

  void Close() override {
    net::post(ws_.get_executor(), [self = this->shared_from_this()] {
      if (!self->open_) return;
      self->open_ = false;
      // Set before the close frame goes out, so that texts posted from now on are dropped; a
      // connection not yet open is left as it is.
      self->ended_ = true;
      self->ws_.async_close(websocket::close_code::normal, [self](beast::error_code) {});
    });
  }

  // Unlike Close, this also acts on a connection whose handshake has not completed. A pending read
  // then fails, and that leads to End.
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
      // The switch is read once per connection, here, so a later SetDeaf changes nothing for
      // connections already open.
      bool deaf = false;
      {
        std::lock_guard lock(self->server_.mutex);
        ++self->server_.connections;
        deaf = self->server_.deaf;
      }
      // Called after the lock is released, since the handler may call back into methods that take
      // the same mutex. It runs before the first read starts, so OnOpen precedes any OnText.
      if (self->server_.handlers.OnOpen) self->server_.handlers.OnOpen(self->id_);
      if (!self->writes_.empty()) self->WriteFront();
      if (!deaf) self->Read();
    });
  }

  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->End();
      std::string text = beast::buffers_to_string(self->buffer_.data());
      // Without this the next message would be appended to the one just handled.
      self->buffer_.consume(self->buffer_.size());
      if (self->server_.handlers.OnText) self->server_.handlers.OnText(self->id_, text);
      self->Read();
    });
  }

  // Reached only from a failed read, which is also how a finished Close or Drop is noticed.
  void End() {
    open_ = false;
    ended_ = true;
    if (!told_ && server_.handlers.OnClose) server_.handlers.OnClose(id_);
    told_ = true;
  }

  void WriteFront() {
    ws_.text(true);
    ws_.async_write(net::buffer(writes_.front()), [self = this->shared_from_this()](beast::error_code ec, size_t) {
      // The write refers to the front string without copying it, so the string is removed only
      // once the write has completed. Texts appended to the deque meanwhile do not move it.
      self->writes_.pop_front();
      if (ec) return self->writes_.clear();
      if (!self->writes_.empty()) self->WriteFront();
    });
  }

  WsServer::Impl& server_;
  int id_;
  Stream ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> writes_;
  std::atomic<bool> open_{false};
  bool ended_ = false;  // closed, dropped or never opened: sends are dropped
  bool told_ = false;   // the close handler has run
};

}  // namespace

void WsServer::Impl::Accept() {
  // Each socket gets its own strand as executor, which the posts in Conn rely on to run one after
  // another.
  acceptor.async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
    if (ec) return;
    std::shared_ptr<ConnBase> conn;
    {
      std::lock_guard lock(mutex);
      ++accepted;
      if (!refuse) {
        // Entries stay in the map until the server ends, so size plus one is never a number in
        // use. Refused sockets take none: accept, refuse, accept gives numbers 1 and 2 while
        // accepted reaches 3.
        int id = static_cast<int>(conns.size()) + 1;
        if (options.Tls) {
          conn = std::make_shared<Conn<TlsStream>>(*this, id, std::move(socket), tls);
        } else {
          conn = std::make_shared<Conn<PlainStream>>(*this, id, std::move(socket));
        }
        // Registered before Start, so that a handler can already find the connection by its
        // number.
        conns[id] = conn;
      }
    }
    if (conn) conn->Start();  // a refused socket closes as it goes out of scope
    Accept();
  });
}

// Waits once, runs the task, then arms itself again. The period counts from the end of the task:
// with 100 ms and a task of 30 ms, starts lie about 130 ms apart.
void WsServer::Impl::Arm(net::steady_timer& timer, std::chrono::milliseconds period, std::function<void()> task) {
  timer.expires_after(period);
  timer.async_wait([this, &timer, period, task = std::move(task)](beast::error_code ec) mutable {
    if (ec) return;
    task();
    Arm(timer, period, std::move(task));
  });
}

WsServer::WsServer(Options options, Handlers handlers) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  impl_->handlers = std::move(handlers);
  if (options.Tls) {
    impl_->certificate = MakeSelfSigned(options.CommonNameOnly);
    impl_->tls.use_certificate_chain(net::buffer(impl_->certificate.Cert));
    impl_->tls.use_private_key(net::buffer(impl_->certificate.Key), ssl::context::pem);
  }
  tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), options.Port);
  impl_->acceptor.open(endpoint.protocol());
  // Must precede bind to have effect; it lets a fixed port be bound again soon after an earlier
  // server used it.
  impl_->acceptor.set_option(net::socket_base::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  // The loop needs a pending accept before run() starts, or run() would return at once for lack of
  // work.
  impl_->Accept();
  impl_->thread = std::thread([impl = impl_.get()] { impl->ioc.run(); });
}

// Stops the loop and joins before clearing the map, so no callback runs during teardown. It must
// not run on the server's own thread, which cannot join itself. Connections still open get no
// OnClose.
WsServer::~WsServer() {
  impl_->ioc.stop();
  impl_->thread.join();
  std::lock_guard lock(impl_->mutex);
  impl_->conns.clear();
}

// Asks the socket rather than the options, so with port 0 it gives the port the system picked.
uint16_t WsServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

std::string WsServer::Url(std::string_view host) const {
  return std::string(impl_->options.Tls ? "wss://" : "ws://") + std::string(host) + ":" + std::to_string(Port()) + "/";
}

const std::string& WsServer::CertificatePem() const { return impl_->certificate.Cert; }

int WsServer::Accepted() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->accepted;
}

int WsServer::Connections() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->connections;
}

bool WsServer::IsOpen(int conn) const {
  auto c = impl_->Find(conn);
  return c && c->Open();
}

void WsServer::SetRefuse(bool refuse) {
  std::lock_guard lock(impl_->mutex);
  impl_->refuse = refuse;
}

void WsServer::SetDeaf(bool deaf) {
  std::lock_guard lock(impl_->mutex);
  impl_->deaf = deaf;
}

void WsServer::Send(int conn, std::string text) {
  if (auto c = impl_->Find(conn)) c->Send(std::move(text));
}

void WsServer::Close(int conn) {
  if (auto c = impl_->Find(conn)) c->Close();
}

void WsServer::Drop(int conn) {
  if (auto c = impl_->Find(conn)) c->Drop();
}

void WsServer::Every(std::chrono::milliseconds period, std::function<void()> task) {
  // Posted so that the timer list is changed only on the server's thread. The first run comes one
  // full period later.
  net::post(impl_->ioc, [impl = impl_.get(), period, task = std::move(task)]() mutable {
    impl->timers.emplace_back(impl->ioc);
    impl->Arm(impl->timers.back(), period, std::move(task));
  });
}

}  // namespace Gomoku::Test
