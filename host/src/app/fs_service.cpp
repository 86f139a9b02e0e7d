/*
 * Carries out the "fs" bridge operations. Each operation is a lambda that parses its arguments,
 * resolves every path through the FileScope, and then calls a helper. Resolution either follows
 * links to the content or stops at the directory entry, as Reach says. The helpers turn
 * std::filesystem or POSIX results into Json or an Error. register_fs_service posts every lambda
 * to the WorkerPool and answers from the worker, so the scope and the pool are used from worker
 * threads after the handler has returned.
 */
#include "app/fs_service.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/params.hpp"
#include "services/atomic_file.hpp"

namespace hinova::host {

namespace fs = std::filesystem;

namespace {

// Always code "io", with the failed action, the path and the system's text for the error.
Error io_error(const std::string& what, const fs::path& path, const std::error_code& error) {
  return Error::make("io", what + " " + path.string() + ": " + error.message());
}

// What an operation works on: the content a path leads to (read, list, make a folder, copy
// from), or the directory entry itself (remove, rename, status, existence, the target of a
// write), so that a symlink is removed, moved or replaced, never its target.
enum class Reach { content, entry };

// A missing or non-string argument fails before the scope is consulted; content resolution is the
// default.
Result<fs::path> scoped(const FileScope& scope, const Json& args, const char* key, Reach reach = Reach::content) {
  auto path = params::text(args, key);
  if (!path.ok()) return path.error();
  return reach == Reach::entry ? scope.resolve_entry(path.value()) : scope.resolve(path.value());
}

Result<Json> entry_exists(const fs::path& path) {
  std::error_code error;
  // symlink_status, so a dangling link counts as existing; "no such file" is answered as false,
  // not as an error.
  const auto status = fs::symlink_status(path, error);
  if (error && error != std::errc::no_such_file_or_directory) return io_error("Não foi possível verificar", path, error);
  return Json(fs::exists(status));
}

std::string limit_text(std::uintmax_t limit) {
  constexpr std::uintmax_t mebibyte = 1024 * 1024;
  // Exact mebibyte multiples print as MiB (64 * 1024 * 1024 gives "64 MiB"); anything else, 0
  // included, prints as bytes ("1000 bytes").
  return limit > 0 && limit % mebibyte == 0 ? std::to_string(limit / mebibyte) + " MiB" : std::to_string(limit) + " bytes";
}

Error too_big(const fs::path& path, std::uintmax_t limit) {
  return Error::make("too_big", "Arquivo grande demais para abrir: " + path.string() + " (limite de " + limit_text(limit) + ")");
}

// At most kTextFileLimit, or the caller's smaller maxBytes.
Result<std::uintmax_t> read_limit(const Json& args) {
  auto max_bytes = params::optional_byte_count(args, "maxBytes");
  if (!max_bytes.ok()) return max_bytes.error();
  // No maxBytes gives the full limit, maxBytes 10 gives 10, and maxBytes 1e9 is capped at 64 MiB.
  return std::min<std::uintmax_t>(max_bytes.value().value_or(kTextFileLimit), kTextFileLimit);
}

// Refused before reading when the size says so; the bounded loop also stops a file that grows
// while it is read.
Result<Json> read_text(const fs::path& path, std::uintmax_t limit) {
  std::error_code error;
  // Tested first so that a folder gets its own "invalid" message rather than an open or read
  // failure.
  if (fs::is_directory(path, error)) return Error::make("invalid", "É uma pasta, não um arquivo: " + path.string());
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error::make("not_found", "Não foi possível abrir " + path.string());
  // The size check runs after the open succeeds. If file_size fails, the size is unknown and only
  // the loop below enforces the limit.
  if (const auto size = fs::file_size(path, error); !error && size > limit) return too_big(path, limit);
  std::string text;
  std::array<char, 1 << 16> chunk{};
  // A full chunk read succeeds; the last, partial read fails but leaves gcount above zero, so its
  // bytes are still appended. A 70 000-byte file gives one 65 536-byte chunk, then one of 4 464.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    text.append(chunk.data(), static_cast<size_t>(in.gcount()));
    if (text.size() > limit) return too_big(path, limit);
  }
  // bad() separates a real read error from the end-of-file and fail bits that every finished read
  // leaves.
  if (in.bad()) return Error::make("io", "Falha ao ler " + path.string());
  return Json(std::move(text));
}

Result<Json> make_directory(const fs::path& path, bool recursive) {
  std::error_code error;
  if (recursive) {
    fs::create_directories(path, error);
  } else if (!fs::create_directory(path, error) && !error && !fs::is_directory(path)) {
    return Error::make("exists", "Já existe um arquivo com esse nome: " + path.string());
  }
  if (error) return io_error("Não foi possível criar a pasta", path, error);
  return Json(nullptr);
}

Result<Json> read_directory(const fs::path& path) {
  std::error_code error;
  fs::directory_iterator it(path, error);
  if (error) return io_error("Não foi possível ler a pasta", path, error);
  Json entries = Json::array();
  for (const auto& entry : it) {
    // Per-entry status errors are ignored, and the flags of that entry then read false.
    std::error_code ignored;
    entries.push_back({{"name", entry.path().filename().string()},
                       {"isDirectory", entry.is_directory(ignored)},
                       {"isFile", entry.is_regular_file(ignored)},
                       {"isSymlink", entry.is_symlink(ignored)}});
  }
  // Bytewise name order, so "B" sorts before "a".
  std::sort(entries.begin(), entries.end(),
            [](const Json& a, const Json& b) { return a["name"].get<std::string>() < b["name"].get<std::string>(); });
  return entries;
}

// Nothing there is already the state asked for.
Result<Json> remove_path(const fs::path& path, bool recursive) {
  std::error_code error;
  // A dangling link counts as present and is removed; a path with nothing there answers null as
  // success.
  if (!fs::exists(fs::symlink_status(path, error))) return Json(nullptr);
  if (recursive) {
    // remove_all unlinks the symlinks it meets and does not follow them. A non-recursive remove of
    // a non-empty folder fails and becomes an "io" error.
    fs::remove_all(path, error);
  } else {
    fs::remove(path, error);
  }
  if (error) return io_error("Não foi possível remover", path, error);
  return Json(nullptr);
}

// The entry's own status: a symlink is described as a link, and nothing is said about its
// target, which may lie outside the scope. Nothing there answers null.
Result<Json> stat_entry(const fs::path& path) {
  struct stat info {};
  // lstat rather than stat, so a link is described as itself.
  if (::lstat(path.c_str(), &info) != 0) {
    // ENOTDIR means a path component is not a folder, and this is treated like a missing path.
    if (errno == ENOENT || errno == ENOTDIR) return Json(nullptr);
    return io_error("Não foi possível verificar", path, std::error_code(errno, std::generic_category()));
  }
  // Size is given only for regular files; folders, links and other kinds report 0.
  const bool file = S_ISREG(info.st_mode);
  // Seconds plus nanoseconds, truncated to milliseconds: 10 s and 2 500 000 ns give 10002.
  const auto modified = std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
  return Json{{"size", file ? info.st_size : 0},
              {"isFile", file},
              {"isDirectory", S_ISDIR(info.st_mode)},
              {"isSymlink", S_ISLNK(info.st_mode)},
              {"modifiedAt", std::chrono::duration_cast<std::chrono::milliseconds>(modified).count()}};
}

// Runs `work` on a worker and answers with its result.
template <typename Work>
void on_worker(WorkerPool& workers, Reply reply, Work work) {
  // The reply is moved into the task and called from the worker thread; a thrown std::exception
  // becomes an "internal" error instead of leaving the page's call pending.
  workers.post([reply = std::move(reply), work = std::move(work)]() mutable {
    try {
      reply(work());
    } catch (const std::exception& error) {
      reply(Error::make("internal", std::string("Erro interno do host: ") + error.what()));
    }
  });
}

}  // namespace

void register_fs_service(BridgeRouter& router, WorkerPool& workers, const FileScope& scope) {
  using Operation = std::function<Result<Json>(const Json& args)>;
  // Each entry needs only the arguments, so one wrapper below can post every operation the same
  // way.
  const std::pair<const char*, Operation> operations[] = {
      {"exists",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path", Reach::entry);
         return path.ok() ? entry_exists(path.value()) : Result<Json>(path.error());
       }},
      {"readTextFile",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path");
         // Both are parsed before either is checked, so a path error is reported first.
         auto limit = read_limit(args);
         if (!path.ok()) return path.error();
         if (!limit.ok()) return limit.error();
         return read_text(path.value(), limit.value());
       }},
      {"writeTextFile",
       [&scope](const Json& args) -> Result<Json> {
         // The write target is resolved as an entry, so a link standing there is replaced rather
         // than written through.
         auto path = scoped(scope, args, "path", Reach::entry);
         auto contents = params::text(args, "contents");
         if (!path.ok()) return path.error();
         if (!contents.ok()) return contents.error();
         auto written = write_text_file(path.value(), contents.value());
         return written.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(written.error());
       }},
      {"mkdir",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path");
         // recursive defaults to true when absent or null.
         auto recursive = params::flag(args, "recursive", true);
         if (!path.ok()) return path.error();
         if (!recursive.ok()) return recursive.error();
         return make_directory(path.value(), recursive.value());
       }},
      {"readDir",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path");
         return path.ok() ? read_directory(path.value()) : Result<Json>(path.error());
       }},
      {"remove",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path", Reach::entry);
         auto recursive = params::flag(args, "recursive", true);
         if (!path.ok()) return path.error();
         if (!recursive.ok()) return recursive.error();
         // The protection check runs on the resolved path, after the scope has accepted it.
         if (scope.is_protected(path.value())) {
           return Error::make("denied", "Esta pasta não pode ser removida: " + path.value().string());
         }
         return remove_path(path.value(), recursive.value());
       }},
      {"copyFile",
       [&scope](const Json& args) -> Result<Json> {
         auto from = scoped(scope, args, "from");
         // The source follows links to the content it copies; the destination is the entry itself,
         // so a link there is replaced.
         auto to = scoped(scope, args, "to", Reach::entry);
         if (!from.ok()) return from.error();
         if (!to.ok()) return to.error();
         auto copied = copy_file_replacing(from.value(), to.value());
         return copied.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(copied.error());
       }},
      {"rename",
       [&scope](const Json& args) -> Result<Json> {
         auto from = scoped(scope, args, "from", Reach::entry);
         auto to = scoped(scope, args, "to", Reach::entry);
         if (!from.ok()) return from.error();
         if (!to.ok()) return to.error();
         // Both ends are checked: a protected folder can neither be moved away nor overwritten.
         if (scope.is_protected(from.value())) {
           return Error::make("denied", "Esta pasta não pode ser renomeada: " + from.value().string());
         }
         if (scope.is_protected(to.value())) {
           return Error::make("denied", "Esta pasta não pode ser substituída: " + to.value().string());
         }
         std::error_code error;
         // fs::rename replaces an existing file at the destination.
         fs::rename(from.value(), to.value(), error);
         if (error) return io_error("Não foi possível renomear", from.value(), error);
         return Json(nullptr);
       }},
      {"stat",
       [&scope](const Json& args) -> Result<Json> {
         // With follow, what a read would reach: a read can be sized before it is made.
         auto follow = params::flag(args, "follow", false);
         if (!follow.ok()) return follow.error();
         // follow is read first because it decides how the path is resolved.
         auto path = scoped(scope, args, "path", follow.value() ? Reach::content : Reach::entry);
         return path.ok() ? stat_entry(path.value()) : Result<Json>(path.error());
       }},
  };
  for (const auto& [name, operation] : operations) {
    // The operation and the arguments are copied into the worker task, because the task runs after
    // this handler has returned.
    router.add_operation("fs", name, [&workers, operation](const Caller&, const Json& args, Reply reply) {
      on_worker(workers, std::move(reply), [operation, args] { return operation(args); });
    });
  }
}

}  // namespace hinova::host
