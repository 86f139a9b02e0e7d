#include "app/fs_service.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/params.hpp"
#include "services/atomic_file.hpp"

namespace hinova::host {

namespace fs = std::filesystem;

namespace {

Error io_error(const std::string& what, const fs::path& path, const std::error_code& error) {
  return Error::make("io", what + " " + path.string() + ": " + error.message());
}

Result<fs::path> scoped(const FileScope& scope, const Json& args, const char* key) {
  auto path = params::text(args, key);
  if (!path.ok()) return path.error();
  return scope.resolve(path.value());
}

Result<Json> path_exists(const fs::path& path) {
  std::error_code error;
  const bool found = fs::exists(path, error);
  if (error) return io_error("Não foi possível verificar", path, error);
  return Json(found);
}

Result<Json> read_text(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return Error::make("invalid", "É uma pasta, não um arquivo: " + path.string());
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error::make("not_found", "Não foi possível abrir " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Error::make("io", "Falha ao ler " + path.string());
  return Json(text.str());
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
    std::error_code ignored;
    entries.push_back({{"name", entry.path().filename().string()},
                       {"isDirectory", entry.is_directory(ignored)},
                       {"isFile", entry.is_regular_file(ignored)},
                       {"isSymlink", entry.is_symlink(ignored)}});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Json& a, const Json& b) { return a["name"].get<std::string>() < b["name"].get<std::string>(); });
  return entries;
}

Result<Json> remove_path(const fs::path& path, bool recursive) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return Error::make("not_found", "Não encontrado: " + path.string());
  if (recursive) {
    fs::remove_all(path, error);
  } else {
    fs::remove(path, error);
  }
  if (error) return io_error("Não foi possível remover", path, error);
  return Json(nullptr);
}

Result<Json> stat_path(const fs::path& path) {
  std::error_code error;
  const auto link = fs::symlink_status(path, error);
  if (error || !fs::exists(link)) return Error::make("not_found", "Não encontrado: " + path.string());
  const bool file = fs::is_regular_file(path, error);
  const auto modified = fs::last_write_time(path, error);
  const auto since_epoch = std::chrono::file_clock::to_sys(modified).time_since_epoch();
  return Json{{"size", file ? fs::file_size(path, error) : 0},
              {"isFile", file},
              {"isDirectory", fs::is_directory(path, error)},
              {"isSymlink", fs::is_symlink(link)},
              {"modifiedAt", std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count()}};
}

// Runs `work` on a worker and answers with its result.
template <typename Work>
void on_worker(WorkerPool& workers, Reply reply, Work work) {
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
  const std::pair<const char*, Operation> operations[] = {
      {"exists",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path");
         return path.ok() ? path_exists(path.value()) : Result<Json>(path.error());
       }},
      {"readTextFile",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path");
         return path.ok() ? read_text(path.value()) : Result<Json>(path.error());
       }},
      {"writeTextFile",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path");
         auto contents = params::text(args, "contents");
         if (!path.ok()) return path.error();
         if (!contents.ok()) return contents.error();
         auto written = write_text_file(path.value(), contents.value());
         return written.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(written.error());
       }},
      {"mkdir",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path");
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
         auto path = scoped(scope, args, "path");
         auto recursive = params::flag(args, "recursive", true);
         if (!path.ok()) return path.error();
         if (!recursive.ok()) return recursive.error();
         if (scope.is_root(path.value())) {
           return Error::make("denied", "Esta pasta não pode ser removida: " + path.value().string());
         }
         return remove_path(path.value(), recursive.value());
       }},
      {"copyFile",
       [&scope](const Json& args) -> Result<Json> {
         auto from = scoped(scope, args, "from");
         auto to = scoped(scope, args, "to");
         if (!from.ok()) return from.error();
         if (!to.ok()) return to.error();
         auto copied = copy_file_replacing(from.value(), to.value());
         return copied.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(copied.error());
       }},
      {"rename",
       [&scope](const Json& args) -> Result<Json> {
         auto from = scoped(scope, args, "from");
         auto to = scoped(scope, args, "to");
         if (!from.ok()) return from.error();
         if (!to.ok()) return to.error();
         if (scope.is_root(from.value())) {
           return Error::make("denied", "Esta pasta não pode ser renomeada: " + from.value().string());
         }
         std::error_code error;
         fs::rename(from.value(), to.value(), error);
         if (error) return io_error("Não foi possível renomear", from.value(), error);
         return Json(nullptr);
       }},
      {"stat",
       [&scope](const Json& args) -> Result<Json> {
         auto path = scoped(scope, args, "path");
         return path.ok() ? stat_path(path.value()) : Result<Json>(path.error());
       }},
  };
  for (const auto& [name, operation] : operations) {
    router.add_operation("fs", name, [&workers, operation](const Caller&, const Json& args, Reply reply) {
      on_worker(workers, std::move(reply), [operation, args] { return operation(args); });
    });
  }
}

}  // namespace hinova::host
