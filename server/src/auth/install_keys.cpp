/*
 * Loads the per-install signing secret from jwt-secret.json in the data directory, writes a new
 * one first when the file is missing, and signs the anon key with it. The key's iat and exp come
 * from the stored created_at, so the same file yields the same anon key on every start.
 */
#include "auth/install_keys.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "auth/jwt.hpp"
#include "util/clock.hpp"
#include "util/random.hpp"

namespace hinova::server {
namespace {

// Ten years in seconds, with no leap days: 10 × 365 × 86 400 = 315 360 000.
constexpr std::int64_t kAnonKeyLifetimeSeconds = 10LL * 365 * 24 * 3600;

Result<void> write_private_file(const std::filesystem::path& file, const std::string& text) {
  // O_EXCL makes the open fail if the file already exists, so an existing secret is never
  // overwritten. A short write or a failed fsync is reported as an io error.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return Error::make("io", "Não foi possível criar " + file.string() + ": " + std::strerror(errno));
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!written || !synced) return Error::make("io", "Não foi possível gravar " + file.string());
  return success();
}

// A 19-letter project reference derived from the secret, so the key names this install only.
std::string project_ref(const std::string& secret) {
  // Maps each of the first 19 hex digits of the digest to a letter: 0–9 become a–j and a–f become
  // k–p. For example, '3' becomes 'd' and 'b' becomes 'l'.
  const std::string digest = sha256_hex(secret);
  std::string ref;
  for (std::size_t i = 0; i < 19; ++i) {
    const char c = digest[i];
    ref.push_back(static_cast<char>('a' + (c >= 'a' ? c - 'a' + 10 : c - '0')));
  }
  return ref;
}

}  // namespace

Result<InstallKeys> load_or_create_install_keys(const std::filesystem::path& data_dir) {
  const auto file = data_dir / "jwt-secret.json";
  std::error_code ec;
  // An error from exists() counts as absent, so creation is tried and O_EXCL then decides.
  if (!std::filesystem::exists(file, ec)) {
    const nlohmann::json fresh = {{"secret", random_hex(32)}, {"created_at", unix_seconds_now()}};
    if (auto written = write_private_file(file, fresh.dump() + "\n"); !written) return written.error();
  }

  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const auto stored = nlohmann::json::parse(text.str(), nullptr, false);
  // A secret shorter than 32 characters, or a created_at that is not an integer, is reported as
  // corrupt rather than replaced, because a new secret would invalidate every token already
  // issued.
  if (!stored.is_object() || !stored.contains("secret") || !stored["secret"].is_string() ||
      stored["secret"].get<std::string>().size() < 32 || !stored.contains("created_at") ||
      !stored["created_at"].is_number_integer()) {
    return Error::make("corrupt", "O arquivo de chave " + file.string() +
                                      " está corrompido; apague-o para gerar uma nova chave (as sessões abertas "
                                      "serão encerradas).");
  }
  // A secret readable by other accounts of the machine would let them forge any user's token.
  ::chmod(file.c_str(), 0600);

  InstallKeys keys;
  keys.jwt_secret = stored["secret"].get<std::string>();
  const std::int64_t issued = stored["created_at"].get<std::int64_t>();
  nlohmann::json anon = nlohmann::json::object();
  anon["iss"] = "hinovapro";
  anon["ref"] = project_ref(keys.jwt_secret);
  anon["role"] = "anon";
  anon["iat"] = issued;
  anon["exp"] = issued + kAnonKeyLifetimeSeconds;
  keys.anon_key = JwtCodec(keys.jwt_secret).sign(anon);
  return keys;
}

}  // namespace hinova::server
