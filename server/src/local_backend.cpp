/*
 * Starts and stops the local backend: one main listener and an optional LAN listener for the phone
 * remote. Both share one io_context, served by a group of threads, and one BackendContext. start()
 * checks libsodium, the data folder and the host, clears stale upload spools, and loads the keys
 * and database. It then migrates the schema, opens the listener, writes server.json with the
 * resulting URL and anon key, and only then starts the threads. open_remote_listener and
 * close_remote_listener swap the LAN listener under remote_mutex. stop() runs once: it closes the
 * listeners, stops the io_context, joins its threads, then stops the hashing pool.
 */
#include <sodium.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fstream>
#include <hinova/net/listener.hpp>
#include <iostream>
#include <hinova/server/local_backend.hpp>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "auth/install_keys.hpp"
#include "backend_context.hpp"
#include "http/http_session.hpp"
#include "limits.hpp"
#include "remote/remote_gate.hpp"
#include "remote/remote_site.hpp"
#include "schema.hpp"

namespace hinova::server {

// Members are destroyed in reverse order of declaration, which is what the ordering comments below
// rely on.
struct LocalBackend::Impl {
  // Declared before the io_context so sessions, destroyed with it, never outlive the context.
  std::unique_ptr<BackendContext> context;
  boost::asio::io_context io;
  // Declared after the io_context: auth requests still queued here hold sessions whose sockets
  // belong to it, so this pool must be destroyed first.
  boost::asio::thread_pool password_work{1};
  std::shared_ptr<net::Listener> listener;
  std::mutex remote_mutex;
  std::shared_ptr<net::Listener> remote_listener;  // guarded by remote_mutex
  // The serving flag of the current RemoteSite, cleared when the LAN listener closes.
  std::shared_ptr<std::atomic<bool>> remote_serving;  // guarded by remote_mutex
  std::vector<std::thread> threads;
  // Lets stop() run once even though both the destructor and callers invoke it.
  std::once_flag stopped;
  std::uint16_t port = 0;
};

namespace {

Result<void> write_connection_file(const std::filesystem::path& data_dir, const std::string& url,
                                   const std::string& anon_key) {
  // Truncated on open, so any previous server.json is replaced.
  const auto file = data_dir / "server.json";
  std::ofstream out(file, std::ios::trunc);
  out << nlohmann::json{{"url", url}, {"anon_key", anon_key}}.dump(2) << "\n";
  // Checking the stream after the write catches both a failed open and a failed write.
  if (!out) return Error::make("io", "Não foi possível gravar " + file.string());
  return success();
}

// Stops the LAN listener, what its open connections serve, and the phones' joined channels.
void close_remote_locked(LocalBackend::Impl& impl) {
  // With no LAN listener open there is nothing to do, so calling this twice does nothing more.
  if (!impl.remote_listener) return;
  // The flag is cleared before the listener stops and the phones' channels close.
  impl.remote_serving->store(false);
  impl.remote_listener->stop();
  impl.remote_listener.reset();
  impl.context->hub.close_lan_channels();
}

}  // namespace

Result<std::unique_ptr<LocalBackend>> LocalBackend::start(LocalBackendConfig config) {
  // sodium_init returns a negative value only on failure; an earlier initialisation still counts
  // as success.
  if (sodium_init() < 0) return Error::make("crypto", "Não foi possível iniciar a biblioteca de criptografia.");
  if (config.data_dir.empty()) return Error::make("io", "A pasta de dados do servidor local não foi informada.");
  std::error_code ec;
  std::filesystem::create_directories(config.data_dir, ec);
  if (ec) {
    return Error::make("io",
                       "Não foi possível criar a pasta de dados " + config.data_dir.string() + ": " + ec.message());
  }
  boost::system::error_code address_error;
  const auto address = boost::asio::ip::make_address(config.host, address_error);
  if (address_error) return Error::make("listen", "Endereço inválido para o servidor local: " + config.host);

  // Upload bodies left half-written by a server that died mid-upload.
  std::filesystem::remove_all(config.data_dir / "storage" / "incoming", ec);

  auto keys = load_or_create_install_keys(config.data_dir);
  if (!keys) return keys.error();
  auto db = Database::open(config.data_dir / "hinova.db");
  if (!db) return db.error();
  if (auto migrated = migrate_schema(*db.value()); !migrated) return migrated.error();

  auto impl = std::make_unique<Impl>();
  impl->context =
      std::make_unique<BackendContext>(BackendSettings{"", config.data_dir, config.require_email_confirmation},
                                       keys.value().anon_key, keys.value().jwt_secret, std::move(db.value()));
  // Set before the listener opens, so every session sees the hashing executor.
  impl->context->password_work = impl->password_work.get_executor();
  BackendContext& context = *impl->context;
  // Sessions of this listener get no RemoteSite, so they answer through the full route table.
  auto listener = net::Listener::open(
      impl->io, {address, config.port}, limits::kMaxConnections,
      [&context](boost::asio::ip::tcp::socket socket, std::unique_ptr<net::ConnectionTable::Slot> slot) {
        std::make_shared<HttpSession>(std::move(socket), context, std::move(slot))->run();
      });
  // The error is rebuilt with this backend's message, which names the configured host and port;
  // that port may be 0.
  if (!listener && listener.error().code == "port_in_use") {
    return Error::make("port_in_use", "A porta " + std::to_string(config.port) + " de " + config.host +
                                          " já está em uso por outro programa; feche-o ou escolha outra porta para "
                                          "o servidor local.");
  }
  if (!listener) {
    return Error::make("listen", "Não foi possível abrir o servidor local em " + config.host + ":" +
                                     std::to_string(config.port) + ": " + listener.error().message);
  }
  impl->listener = listener.value();
  impl->port = impl->listener->port();
  const std::string host = address.is_v6() ? "[" + config.host + "]" : config.host;
  // Uses the bound port, so a configured port 0 still publishes a reachable URL.
  impl->context->settings.public_url = "http://" + host + ":" + std::to_string(impl->port);
  if (auto written =
          write_connection_file(config.data_dir, impl->context->settings.public_url, impl->context->anon_key);
      !written) {
    return written.error();
  }

  // The first accept is queued now; its handler runs once a thread below enters io.run().
  impl->listener->run();
  // At least one thread, even when config.threads is 0.
  for (unsigned i = 0; i < std::max(1u, config.threads); ++i) {
    impl->threads.emplace_back([io = &impl->io] {
      // An exception escaping a handler ends only that connection (its owner is dropped with the
      // handler); the thread logs it and goes on serving everyone else.
      for (;;) {
        try {
          // A normal return ends the thread. An exception is logged and run() is entered again.
          io->run();
          return;
        } catch (const std::exception& error) {
          std::cerr << "hinova-server: erro inesperado numa conexão, encerrada: " << error.what() << std::endl;
        }
      }
    });
  }
  return std::unique_ptr<LocalBackend>(new LocalBackend(std::move(impl)));
}

LocalBackend::LocalBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

LocalBackend::~LocalBackend() { stop(); }

std::string LocalBackend::url() const { return impl_->context->settings.public_url; }
std::string LocalBackend::anon_key() const { return impl_->context->anon_key; }
std::uint16_t LocalBackend::port() const { return impl_->port; }

Result<std::string> LocalBackend::open_remote_listener(const std::string& host, std::uint16_t port,
                                                       const std::filesystem::path& page_folder) {
  boost::system::error_code address_error;
  const auto address = boost::asio::ip::make_address(host, address_error);
  if (address_error) return Error::make("listen", "Endereço inválido para o controle remoto: " + host);
  auto site = RemoteSite::read(page_folder, "", impl_->context->anon_key);
  if (!site) return site.error();
  auto shared_site = std::make_shared<RemoteSite>(std::move(site.value()));

  // The page files are read before the lock is taken, so reading them never holds remote_mutex.
  std::lock_guard guard(impl_->remote_mutex);
  // The old listener gives the port back before the new one binds it.
  close_remote_locked(*impl_);
  BackendContext& context = *impl_->context;
  auto listener = net::Listener::open(
      impl_->io, {address, port}, limits::kMaxLanConnections,
      [&context, shared_site](boost::asio::ip::tcp::socket socket, std::unique_ptr<net::ConnectionTable::Slot> slot) {
        boost::system::error_code ec;
        const auto peer = socket.remote_endpoint(ec);
        // Dropping the socket closes it: no byte is read from a peer outside the private ranges.
        if (ec || !is_private_peer(peer.address())) return;
        std::make_shared<HttpSession>(std::move(socket), context, std::move(slot), shared_site)->run();
      });
  if (!listener && listener.error().code == "port_in_use") {
    return Error::make("port_in_use", "A porta " + std::to_string(port) + " de " + host +
                                          " já está em uso por outro programa; o controle remoto pela rede "
                                          "local não pôde ser aberto.");
  }
  if (!listener) {
    return Error::make("listen", "Não foi possível abrir o controle remoto em " + host + ":" + std::to_string(port) +
                                     ": " + listener.error().message);
  }
  impl_->remote_listener = listener.value();
  // Kept so close_remote_locked can clear this site's flag later.
  impl_->remote_serving = shared_site->serving;
  // Port 0 picks a free one; nothing is accepted before run(), so the site is complete by then.
  shared_site->origin = "http://" + (address.is_v6() ? "[" + host + "]" : host) + ":" +
                        std::to_string(impl_->remote_listener->port());
  impl_->remote_listener->run();
  return shared_site->origin;
}

void LocalBackend::close_remote_listener() {
  std::lock_guard guard(impl_->remote_mutex);
  close_remote_locked(*impl_);
}

void LocalBackend::stop() {
  std::call_once(impl_->stopped, [this] {
    {
      std::lock_guard guard(impl_->remote_mutex);
      // The remote listener is only stopped here, not reset; close_remote_locked is not called.
      if (impl_->remote_listener) impl_->remote_listener->stop();
    }
    impl_->listener->stop();
    // io.stop() makes run() return in every thread even while accepts and sessions are still
    // pending.
    impl_->io.stop();
    for (auto& thread : impl_->threads) thread.join();
    // Stopped only after the io threads have joined; hashing jobs still queued may never run.
    impl_->password_work.stop();
    impl_->password_work.join();
  });
}

}  // namespace hinova::server
