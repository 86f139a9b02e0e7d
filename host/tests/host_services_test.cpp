// The services as a page reaches them: JSON messages through the router, on a shell without a
// screen, over real files in a throw-away home.

#include "app/host_services.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include <atomic>
#include <fstream>
#include <mutex>
#include <tuple>

#include "app/fs_service.hpp"
#include "app/media_service.hpp"
#include "app/window_service.hpp"
#include "fake_shell.hpp"
#include "temp_folder.hpp"

namespace hinova::host {
namespace {

namespace fs = std::filesystem;
using testing::FakeShell;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

// A bridge reply flattened: value is meaningful only when ok, message only when not.
struct Outcome {
  bool ok;
  Json value;           // on success
  std::string message;  // on failure
};

// Runs the real services over a FakeShell and real folders inside a temporary home. It opens a
// hidden window labelled main, the default caller of call().
class HostServicesTest : public ::testing::Test {
 protected:
  // Documents must exist for the document directory to resolve; the refusal test removes it at the
  // end to see that lookup fail.
  HostServicesTest() {
    fs::create_directories(folders_.documents);
    // The window service is registered on the same router and shell that HostServices is then
    // built over.
    register_window_service(router_, shell_);
    services_ = std::make_unique<HostServices>(router_, shell_, folders_);
    (void)shell_.create_window({.label = "main", .visible = false});
  }

  // Sends one call the way a page does, as the window named by label, and pumps the fake shell
  // until a reply lands or the wait ends.
  Outcome call(const std::string& service, const std::string& operation, const Json& params = Json::object(),
               const std::string& label = "main") {
    // Shared with the reply: a worker that answers after the wait gave up must not touch this
    // frame (on a loaded machine reading a large file can outlast the wait).
    struct Pending {
      std::mutex mutex;
      std::optional<Outcome> outcome;
    };
    const auto pending = std::make_shared<Pending>();
    // The router takes the message as raw JSON text with kind, service, operation and params.
    const Json message{{"kind", "call"}, {"service", service}, {"operation", operation}, {"params", params}};
    router_.handle(label, message.dump(), [pending](Result<std::string> reply) {
      std::lock_guard lock(pending->mutex);
      // A success carries JSON text and is parsed here; a failure keeps only the error message.
      pending->outcome =
          reply.ok() ? Outcome{true, Json::parse(reply.value()), {}} : Outcome{false, {}, reply.error().message};
    });
    // The predicate locks the same mutex the reply lambda writes under, so a worker thread never
    // races this read.
    shell_.run_until([&] {
      std::lock_guard lock(pending->mutex);
      return pending->outcome.has_value();
    });
    std::lock_guard lock(pending->mutex);
    // A wait that ended without a reply counts as a failure with a placeholder message.
    return pending->outcome.value_or(Outcome{false, {}, "<sem resposta>"});
  }

  // With an empty rest, operator/ keeps a trailing separator, so docs() names Documents as
  // .../Documents/.
  std::string docs(const std::string& rest = "") const { return (folders_.documents / rest).string(); }

  TempFolder home_;
  // data and local_data are one folder and logs sit inside it. The backend folder and the instance
  // lock derived from these folders are what the refusal test probes.
  shell::AppFolders folders_{.config = home_ / "config", .data = home_ / "data", .local_data = home_ / "data",
                             .cache = home_ / "cache", .log = home_ / "data/logs", .documents = home_ / "Documents"};
  FakeShell shell_;
  BridgeRouter router_;
  // Built in the constructor body, after the window service is registered.
  std::unique_ptr<HostServices> services_;
};

TEST_F(HostServicesTest, WritesReadsAndListsFilesInsideTheScope) {
  const std::string folder = docs("HinovaPro/temas");
  const std::string file = docs("HinovaPro/temas/temas.json");
  EXPECT_EQ(call("fs", "exists", {{"path", file}}).value, false);
  ASSERT_TRUE(call("fs", "mkdir", {{"path", folder}, {"recursive", true}}).ok);
  ASSERT_TRUE(call("fs", "mkdir", {{"path", folder}}).ok);  // an existing folder is fine
  ASSERT_TRUE(call("fs", "writeTextFile", {{"path", file}, {"contents", "[\n  \"Louvor\"\n]"}}).ok);
  EXPECT_EQ(call("fs", "readTextFile", {{"path", file}}).value, "[\n  \"Louvor\"\n]");
  EXPECT_EQ(call("fs", "readDir", {{"path", folder}}).value,
            Json::parse(R"([{"name":"temas.json","isDirectory":false,"isFile":true,"isSymlink":false}])"));
  // The written text is 14 bytes: the bracket, a newline, two spaces, the 8-character quoted word,
  // a newline and the closing bracket.
  EXPECT_EQ(call("fs", "stat", {{"path", file}}).value["size"], 14);
  EXPECT_EQ(call("path", "resolveDirectory", {{"directory", "document"}}).value, folders_.documents.string());
  EXPECT_EQ(call("path", "join", {{"paths", {docs(), "HinovaPro", "temas"}}}).value, folder);

  // The folder still holds temas/temas.json and no recursive flag is given, so remove deletes
  // recursively by default.
  ASSERT_TRUE(call("fs", "remove", {{"path", docs("HinovaPro")}}).ok);
  EXPECT_FALSE(fs::exists(docs("HinovaPro")));
}

TEST_F(HostServicesTest, RefusesWhatIsNotPermittedWithAClearMessageAndTouchesNothing) {
  write_file(home_ / "fora/segredo.txt", "segredo");
  // The backend folder is excluded from the scope, so its secret can be reached neither directly
  // nor through a link.
  const fs::path backend = shell::backend_folder(folders_);
  const std::string secret = (backend / "jwt-secret.json").string();
  write_file(secret, "chave");
  // Documents/chave links to the secret, so refusals through it show that reading and copying
  // follow the link and then refuse the excluded target.
  fs::create_symlink(secret, docs("chave"));
  struct Case {
    std::string service, operation;
    Json params;
    std::string message;
  };
  // Messages are matched as substrings. The rows cover scope escapes, a malformed argument,
  // removing or replacing a root, the lock file, operations not exposed at all, and bad window,
  // event or directory arguments.
  const Case cases[] = {
      {"fs", "readTextFile", {{"path", (home_ / "fora/segredo.txt").string()}}, "Caminho fora do escopo permitido"},
      {"fs", "writeTextFile", {{"path", docs("../fora/segredo.txt")}, {"contents", "x"}}, "Caminho fora do escopo"},
      {"fs", "readTextFile", {{"path", "HinovaPro/x.json"}}, "O caminho deve ser absoluto"},
      {"fs", "writeTextFile", {{"path", docs("x.json")}}, "Argumento \"contents\" inválido"},
      {"fs", "remove", {{"path", docs()}}, "não pode ser removida"},
      {"fs", "readTextFile", {{"path", secret}}, "Caminho fora do escopo permitido"},
      {"fs", "readTextFile", {{"path", docs("chave")}}, "Caminho fora do escopo permitido"},
      {"fs", "copyFile", {{"from", docs("chave")}, {"to", docs("copia.json")}}, "Caminho fora do escopo permitido"},
      {"fs", "readDir", {{"path", backend.string()}}, "Caminho fora do escopo permitido"},
      {"fs", "writeTextFile", {{"path", secret}, {"contents", "x"}}, "Caminho fora do escopo permitido"},
      {"fs", "rename", {{"from", backend.string()}, {"to", docs("b")}}, "Caminho fora do escopo permitido"},
      {"fs", "remove", {{"path", folders_.data.string()}}, "não pode ser removida"},
      {"fs", "remove", {{"path", shell::instance_lock_file(folders_).string()}}, "Caminho fora do escopo permitido"},
      {"fs", "rename", {{"from", docs("chave")}, {"to", folders_.data.string()}}, "não pode ser substituída"},
      {"fs", "truncate", {{"path", docs("x")}}, "Operação não permitida: fs.truncate"},
      {"shell", "execute", {{"cmd", "rm"}}, "Operação não permitida: shell.execute"},
      {"webview", "create", {{"label", "x"}, {"url", "https://exemplo.com"}}, "Endereço não permitido"},
      {"webview", "create", {{"label", "não vale"}}, "Rótulo de janela inválido"},
      {"webview", "create", {{"label", "x"}, {"backgroundColor", "black"}}, "Cor de fundo inválida"},
      {"webview", "create", {{"label", "x"}, {"fullscreenArea", {{"x", 0}, {"y", 0}, {"width", 1920}}}}, "\"height\" inválido"},
      {"webview", "create", {{"label", "x"}, {"fullscreenArea", {{"x", 0}, {"y", 0}, {"width", 0}, {"height", 9}}}}, "tamanho positivo"},
      {"window", "setSize", {{"width", 0}, {"height", 10}}, "deve ser positivo"},
      {"window", "maximize", {{"label", "fantasma"}}, "Janela não encontrada: fantasma"},
      {"event", "emit", {{"event", "com espaço"}}, "Nome de evento inválido"},
      {"path", "resolveDirectory", {{"directory", "home"}}, "Pasta desconhecida"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = call(c.service, c.operation, c.params);
    EXPECT_FALSE(outcome.ok) << c.service << "." << c.operation;
    EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
  }
  // After every refusal nothing has changed: both files are intact, no copy appeared and Documents
  // still exists.
  EXPECT_EQ(read_file(home_ / "fora/segredo.txt"), "segredo");
  EXPECT_EQ(read_file(secret), "chave");
  EXPECT_FALSE(fs::exists(docs("copia.json")));
  EXPECT_TRUE(fs::exists(docs()));

  // With Documents gone, resolving the document directory fails instead of returning a path that
  // does not exist.
  fs::remove_all(docs());
  EXPECT_NE(call("path", "resolveDirectory", {{"directory", "document"}}).message.find("Documentos não encontrada"),
            std::string::npos);
}

// Documents/HinovaPro holds a link to a folder inside the scope, one to a folder outside it, one
// to a file and a dangling one. Each row starts from that set-up; whatever it does, the targets
// stay whole and nothing appears outside.
TEST_F(HostServicesTest, AnOperationOnALinkTouchesTheLinkNeverItsTarget) {
  write_file(docs("Importante/nota.txt"), "nota");
  write_file(home_ / "fora/segredo.txt", "segredo");
  const auto entry = [&](const std::string& name) { return docs("HinovaPro/" + name); };
  // Rebuilds HinovaPro from nothing before each row, so every row sees the same plain file and
  // four links, whatever the previous row removed or replaced.
  const auto set_up = [&] {
    fs::remove_all(docs("HinovaPro"));
    write_file(entry("novo.txt"), "novo");
    fs::create_symlink(docs("Importante"), entry("pasta"));
    fs::create_symlink(home_ / "fora", entry("fora"));
    fs::create_symlink(docs("Importante/nota.txt"), entry("arquivo"));
    fs::create_symlink(home_ / "fora/nada.txt", entry("quebrado"));
  };
  // Read through symlink_status, so a link counts as a link and never as what it points to.
  enum class Kind { absent, link, file };
  struct Case {
    std::string operation;
    Json params;
    bool ok;
    std::vector<std::pair<std::string, Kind>> after;  // entries of HinovaPro
    Json value = nullptr;                              // on success; an object is compared key by key
  };
  // Naming a link acts on the link itself. remove and rename move the link, copyFile and
  // writeTextFile onto it leave a plain file in its place, and exists and stat without follow
  // report a dangling link as present. Any path that passes through fora/ is refused, and a
  // missing entry stats as null and removes without error.
  const Case cases[] = {
      {"remove", {{"path", entry("pasta")}}, true, {{"pasta", Kind::absent}}},
      {"remove", {{"path", entry("pasta/")}}, true, {{"pasta", Kind::absent}}},
      {"remove", {{"path", entry("fora")}, {"recursive", false}}, true, {{"fora", Kind::absent}}},
      {"remove", {{"path", entry("arquivo")}}, true, {{"arquivo", Kind::absent}}},
      {"remove", {{"path", entry("quebrado")}, {"recursive", false}}, true, {{"quebrado", Kind::absent}}},
      {"remove", {{"path", entry("fora/segredo.txt")}}, false, {{"fora", Kind::link}}},
      {"rename", {{"from", entry("pasta")}, {"to", entry("renomeado")}}, true,
       {{"pasta", Kind::absent}, {"renomeado", Kind::link}}},
      {"rename", {{"from", entry("novo.txt")}, {"to", entry("arquivo")}}, true,
       {{"novo.txt", Kind::absent}, {"arquivo", Kind::file}}},
      {"rename", {{"from", entry("novo.txt")}, {"to", entry("fora/novo.txt")}}, false, {{"novo.txt", Kind::file}}},
      {"rename", {{"from", entry("fora/segredo.txt")}, {"to", entry("levado.txt")}}, false,
       {{"levado.txt", Kind::absent}}},
      {"copyFile", {{"from", entry("novo.txt")}, {"to", entry("arquivo")}}, true, {{"arquivo", Kind::file}}},
      {"copyFile", {{"from", entry("novo.txt")}, {"to", entry("quebrado")}}, true, {{"quebrado", Kind::file}}},
      {"copyFile", {{"from", entry("novo.txt")}, {"to", entry("fora/novo.txt")}}, false, {}},
      {"copyFile", {{"from", entry("fora/segredo.txt")}, {"to", entry("copia.txt")}}, false,
       {{"copia.txt", Kind::absent}}},
      {"writeTextFile", {{"path", entry("arquivo")}, {"contents", "x"}}, true, {{"arquivo", Kind::file}}},
      {"stat", {{"path", entry("fora")}}, true, {{"fora", Kind::link}},
       {{"isSymlink", true}, {"isDirectory", false}, {"isFile", false}, {"size", 0}}},
      {"stat", {{"path", entry("quebrado")}}, true, {}, {{"isSymlink", true}}},
      {"exists", {{"path", entry("quebrado")}}, true, {}, true},
      {"exists", {{"path", entry("fora/segredo.txt")}}, false, {}},
      {"readTextFile", {{"path", entry("arquivo")}}, true, {}, "nota"},
      {"stat", {{"path", entry("nada")}}, true, {}, nullptr},
      {"stat", {{"path", entry("arquivo")}, {"follow", true}}, true, {}, {{"isSymlink", false}, {"isFile", true}, {"size", 4}}},
      {"stat", {{"path", entry("fora")}, {"follow", true}}, false, {}},
      {"remove", {{"path", entry("nada")}, {"recursive", false}}, true, {}},
      {"remove", {{"path", docs("HinovaPro")}, {"recursive", false}}, false, {{"novo.txt", Kind::file}}},
      {"readDir", {{"path", entry("pasta")}}, true, {}, Json::parse(R"([{"name":"nota.txt","isDirectory":false,"isFile":true,"isSymlink":false}])")},
  };
  for (const auto& c : cases) {
    set_up();
    const std::string row = c.operation + " " + c.params.dump();
    const Outcome outcome = call("fs", c.operation, c.params);
    EXPECT_EQ(outcome.ok, c.ok) << row << ": " << outcome.message;
    // An expected object is compared key by key, so only the listed keys count; other values must
    // match whole.
    if (outcome.ok && c.value.is_object()) {
      for (const auto& [key, expected] : c.value.items()) EXPECT_EQ(outcome.value[key], expected) << row << " " << key;
    } else if (outcome.ok) {
      EXPECT_EQ(outcome.value, c.value) << row;
    }
    for (const auto& [name, kind] : c.after) {
      const auto status = fs::symlink_status(entry(name));
      const Kind found = fs::is_symlink(status) ? Kind::link : fs::is_regular_file(status) ? Kind::file : Kind::absent;
      EXPECT_EQ(found, kind) << row << " " << name;
    }
    // Each target folder must keep exactly its one original file, so nothing was written, removed
    // or created through a link.
    EXPECT_EQ(read_file(docs("Importante/nota.txt")), "nota") << row;
    EXPECT_EQ(std::distance(fs::directory_iterator(docs("Importante")), fs::directory_iterator()), 1) << row;
    EXPECT_EQ(read_file(home_ / "fora/segredo.txt"), "segredo") << row;
    EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "fora"), fs::directory_iterator()), 1) << row;
  }
}

TEST_F(HostServicesTest, AListingNamesEachLinkAsALink) {
  write_file(docs("Importante/nota.txt"), "nota");
  write_file(docs("HinovaPro/novo.txt"), "novo");
  fs::create_symlink(docs("Importante"), docs("HinovaPro/pasta"));
  fs::create_symlink(docs("Importante/nota.txt"), docs("HinovaPro/arquivo"));
  const Outcome listing = call("fs", "readDir", {{"path", docs("HinovaPro")}});
  ASSERT_TRUE(listing.ok) << listing.message;
  std::vector<std::pair<std::string, bool>> links;
  for (const auto& entry : listing.value) links.emplace_back(entry["name"], entry["isSymlink"]);
  // The listing comes back in name order, and isSymlink is true for both links whether they point
  // at a folder or a file.
  EXPECT_EQ(links, (std::vector<std::pair<std::string, bool>>{{"arquivo", true}, {"novo.txt", false}, {"pasta", true}}));
}

// The standard library's recursive remove unlinks a link it meets instead of walking into it;
// a hand-written walk that followed links would empty the sibling and the outside folder.
TEST_F(HostServicesTest, ARecursiveRemoveUnlinksTheLinksInsideAndLeavesTheirTargetsWhole) {
  write_file(docs("HinovaPro/midias_globais/fundo.jpg"), "jpg");
  write_file(docs("HinovaPro/programacoes/culto/programacao.json"), "{}");
  write_file(home_ / "fora/segredo.txt", "segredo");
  // The tree holds a link to a sibling folder, a link to a sibling's file, and a link to a folder
  // outside the scope.
  fs::create_symlink(docs("HinovaPro/midias_globais"), docs("HinovaPro/programacoes/culto/midias"));
  fs::create_symlink(docs("HinovaPro/midias_globais/fundo.jpg"), docs("HinovaPro/programacoes/fundo.jpg"));
  fs::create_symlink(home_ / "fora", docs("HinovaPro/programacoes/culto/fora"));

  ASSERT_TRUE(call("fs", "remove", {{"path", docs("HinovaPro/programacoes")}}).ok);
  // symlink_status checks that nothing at all is left at that path, not even a link.
  EXPECT_FALSE(fs::exists(fs::symlink_status(docs("HinovaPro/programacoes"))));
  EXPECT_EQ(read_file(docs("HinovaPro/midias_globais/fundo.jpg")), "jpg");
  EXPECT_EQ(read_file(home_ / "fora/segredo.txt"), "segredo");
}

TEST_F(HostServicesTest, ReadsATextFileUpToTheLimitAndRefusesALargerOneUnread) {
  const fs::path file = docs("HinovaPro/grande.json");
  // A file of exactly kTextFileLimit bytes is still read; one appended byte makes it refused
  // without being read.
  write_file(file, std::string(kTextFileLimit, 'a'));
  const Outcome at_limit = call("fs", "readTextFile", {{"path", file.string()}});
  ASSERT_TRUE(at_limit.ok) << at_limit.message;
  EXPECT_EQ(at_limit.value.get_ref<const std::string&>().size(), kTextFileLimit);

  std::ofstream(file, std::ios::app) << 'a';
  const Outcome over = call("fs", "readTextFile", {{"path", file.string()}});
  EXPECT_FALSE(over.ok);
  // The message states the limit as 64 MiB.
  EXPECT_EQ(over.message, "Arquivo grande demais para abrir: " + file.string() + " (limite de 64 MiB)");
}

TEST_F(HostServicesTest, ReadsATextFileWithinTheCallersLimitOnly) {
  const std::string file = docs("HinovaPro/culto.hinv");
  write_file(file, "0123456789");
  struct Case {
    Json max_bytes;
    bool ok;
    std::string message;
  };
  // maxBytes is inclusive: a 10-byte file passes at 10 and fails at 9 or 0. A limit up to 20 MiB
  // is accepted, while a negative number, a fraction or a numeric string is rejected as an
  // argument.
  const Case cases[] = {
      {10, true, ""},
      {9, false, "Arquivo grande demais para abrir: " + file + " (limite de 9 bytes)"},
      {0, false, "(limite de 0 bytes)"},
      {20 * 1024 * 1024, true, ""},
      {-1, false, "Argumento \"maxBytes\" inválido: esperado um número inteiro de bytes."},
      {1.5, false, "\"maxBytes\" inválido"},
      {"20", false, "\"maxBytes\" inválido"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = call("fs", "readTextFile", {{"path", file}, {"maxBytes", c.max_bytes}});
    EXPECT_EQ(outcome.ok, c.ok) << c.max_bytes << ": " << outcome.message;
    if (c.ok) EXPECT_EQ(outcome.value, "0123456789");
    else EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
  }
}

TEST_F(HostServicesTest, AFilePickedInADialogJoinsTheScopeButItsSiblingsDoNot) {
  write_file(home_ / "pendrive/louvor.mp4", "video");
  write_file(home_ / "pendrive/outro.mp4", "outro");
  const std::string picked = (home_ / "pendrive/louvor.mp4").string();
  const std::string target = docs("louvor.mp4");

  // Before any dialog, a file outside the roots cannot be copied in.
  EXPECT_FALSE(call("fs", "copyFile", {{"from", picked}, {"to", target}}).ok);
  // next_pick is what the fake dialog returns as the user's choice.
  shell_.next_pick = {picked};
  const Json filters = Json::parse(R"([{"name":"Mídias","extensions":["mp4","jpg"]}])");
  // With multiple false, the answer is a single path string, and the filter list reaches the shell
  // unchanged.
  EXPECT_EQ(call("dialog", "open", {{"multiple", false}, {"filters", filters}}).value, picked);
  EXPECT_EQ(shell_.file_dialogs.back().filters.at(0).extensions.at(1), "jpg");
  ASSERT_TRUE(call("fs", "copyFile", {{"from", picked}, {"to", target}}).ok);
  EXPECT_EQ(read_file(target), "video");
  // Only the picked file joins the scope; its sibling on the same stick stays out.
  EXPECT_FALSE(call("fs", "readTextFile", {{"path", (home_ / "pendrive/outro.mp4").string()}}).ok);

  shell_.next_pick = {};
  // An empty pick stands for a cancelled dialog, and the answer is null.
  EXPECT_EQ(call("dialog", "open", {{"multiple", true}}).value, nullptr);  // cancelled
  shell_.next_answer = false;
  EXPECT_EQ(call("dialog", "confirm", {{"message", "Excluir?"}}).value, false);
  EXPECT_TRUE(shell_.message_dialogs.back().question);

  const Outcome address = call("asset", "convertFileSrc", {{"path", target}});
  const Outcome base = call("asset", "baseUrl");
  ASSERT_TRUE(address.ok);
  // convertFileSrc simply appends the absolute path to baseUrl.
  EXPECT_EQ(address.value.get<std::string>(), base.value.get<std::string>() + target);
}

// A schedule saved to a stick takes its media folder along: the folder beside the chosen name
// joins the scope before it exists, and nothing else on the stick does.
TEST_F(HostServicesTest, ACompanionFolderBesideTheChosenFileJoinsTheScopeAndNothingElse) {
  const fs::path stick = home_ / "pendrive";
  write_file(stick / "outro.txt", "outro");
  write_file(stick / "Culto_midiaX/foto.jpg", "jpg");
  shell_.next_pick = {stick / "Culto.hinv"};
  // Saving stick/Culto.hinv with suffix _midia grants the file and the folder stick/Culto_midia,
  // built from the chosen name without its extension plus the suffix.
  const Outcome chosen = call("dialog", "save", {{"companionSuffix", "_midia"}});
  ASSERT_EQ(chosen.value, (stick / "Culto.hinv").string()) << chosen.message;

  const auto at = [&](const std::string& rest) { return (stick / rest).string(); };
  EXPECT_TRUE(call("fs", "writeTextFile", {{"path", at("Culto.hinv")}, {"contents", "{}"}}).ok);
  // Creating Culto_midia/imagens succeeds without a recursive flag although Culto_midia does not
  // exist yet.
  EXPECT_TRUE(call("fs", "mkdir", {{"path", at("Culto_midia/imagens")}}).ok);
  EXPECT_TRUE(call("fs", "writeTextFile", {{"path", at("Culto_midia/imagens/foto.jpg")}, {"contents", "jpg"}}).ok);
  EXPECT_TRUE(call("fs", "remove", {{"path", at("Culto_midia/imagens/foto.jpg")}}).ok);
  // Refused: a sibling file, a folder whose name only starts with the companion's, a `..` escape
  // from the companion, and the bare stem.
  for (const std::string refused : {"outro.txt", "Culto_midiaX/foto.jpg", "Culto_midia/../outro.txt", "Culto"}) {
    EXPECT_FALSE(call("fs", "readTextFile", {{"path", at(refused)}}).ok) << refused;
    EXPECT_FALSE(call("fs", "writeTextFile", {{"path", at(refused)}, {"contents", "x"}}).ok) << refused;
  }
  // The stick itself is not granted, so it cannot be removed.
  EXPECT_FALSE(call("fs", "remove", {{"path", stick.string()}}).ok);
  EXPECT_EQ(read_file(stick / "outro.txt"), "outro");

  // Opened elsewhere, the import job may take its sources from the companion folder.
  const std::string video = std::string("\0\0\0\x20", 4) + "ftypisom" + std::string(1000, 'v');
  // The content starts with the same byte prefix as the upload test's video, so both sources
  // differ only in where they sit.
  write_file(home_ / "copia/Culto_midia/culto.mp4", video);
  write_file(home_ / "copia/solto.mp4", video);
  shell_.next_pick = {home_ / "copia/Culto.hinv"};
  // Opening a file with a companion suffix grants that file's companion folder too, which is where
  // the import may take its source from.
  ASSERT_TRUE(call("dialog", "open", {{"companionSuffix", "_midia"}}).ok);
  const auto import = [&](const fs::path& source) {
    const Json item{{"source", source.string()}, {"targetFolder", docs("HinovaPro/midia/videos")}, {"name", "culto.mp4"}};
    return call("media", "import", {{"items", {item}}});
  };
  EXPECT_TRUE(import(home_ / "copia/Culto_midia/culto.mp4").ok);
  EXPECT_FALSE(import(home_ / "copia/solto.mp4").ok);
}

// Only nothing or a real folder is granted beside a pick: a link there would lead the scope to
// wherever it points, a file there is no folder to grant.
TEST_F(HostServicesTest, ACompanionThatIsALinkOrAFileIsNotGranted) {
  write_file(home_ / "fora/segredo.txt", "segredo");
  // Ensaio_midia is a plain file and Culto_midia a link to the outside folder, so neither
  // companion is granted.
  write_file(home_ / "pendrive/Ensaio_midia", "arquivo");
  fs::create_symlink(home_ / "fora", home_ / "pendrive/Culto_midia");
  shell_.next_pick = {home_ / "pendrive/Culto.hinv", home_ / "pendrive/Ensaio.hinv"};
  ASSERT_TRUE(call("dialog", "open", {{"multiple", true}, {"companionSuffix", "_midia"}}).ok);
  for (const fs::path refused : {home_ / "pendrive/Culto_midia/segredo.txt", home_ / "fora/segredo.txt",
                                 home_ / "pendrive/Ensaio_midia"}) {
    EXPECT_FALSE(call("fs", "readTextFile", {{"path", refused.string()}}).ok) << refused;
  }
  // The link at the companion spot is not in scope, so it cannot be removed either, and it is
  // still there afterwards.
  EXPECT_FALSE(call("fs", "remove", {{"path", (home_ / "pendrive/Culto_midia").string()}}).ok);
  EXPECT_TRUE(fs::is_symlink(home_ / "pendrive/Culto_midia"));

  // A suffix containing a slash or backslash, `..`, or a NUL byte is rejected before any dialog
  // opens.
  for (const std::string& suffix : std::vector<std::string>{"/midia", "..", "a\\b", std::string("a\0b", 3)}) {
    const Outcome refused = call("dialog", "save", {{"companionSuffix", suffix}});
    EXPECT_NE(refused.message.find("Argumento \"companionSuffix\" inválido"), std::string::npos) << suffix;
  }
}

TEST_F(HostServicesTest, AnImportAnswersItsJobAtOnceAndItsEventsReachTheListeningWindow) {
  const std::string source = (home_ / "pendrive/culto.mp4").string();
  const std::string video = std::string("\0\0\0\x20", 4) + "ftypisom" + std::string(100'000, 'v');
  write_file(source, video);
  const Json item{{"source", source}, {"targetFolder", docs("HinovaPro/midia/videos")}, {"name", "culto.mp4"}};
  // The source is outside the roots until a dialog picks it.
  EXPECT_FALSE(call("media", "import", {{"items", {item}}}).ok);  // not picked yet
  shell_.next_pick = {source};
  ASSERT_TRUE(call("dialog", "open", {{"multiple", true}}).ok);
  ASSERT_TRUE(call("event", "listen", {{"event", kImportDoneEvent}}).ok);
  ASSERT_TRUE(call("event", "listen", {{"event", kImportProgressEvent}}).ok);
  // Clearing the log leaves only what the import itself sends.
  shell_.operations.clear();

  // The import replies at once with a job id; the copy runs afterwards and reports through events.
  const Outcome job = call("media", "import", {{"items", {item}}});
  ASSERT_TRUE(job.ok) << job.message;
  const auto done_event = [&] {
    for (const auto& operation : shell_.operations) {
      if (operation.starts_with(std::string("main:event:") + kImportDoneEvent)) return operation;
    }
    return std::string();
  };
  // Pumps the shell until the done event for this job has been delivered to main.
  ASSERT_TRUE(shell_.run_until([&] { return !done_event().empty(); }));
  const std::string prefix = std::string("main:event:") + kImportDoneEvent + ":";
  const Json done = Json::parse(done_event().substr(prefix.size()));
  EXPECT_EQ(done["jobId"], job.value);
  EXPECT_EQ(done["copied"], Json::parse(R"([{"file":"culto.mp4","path":")" + docs("HinovaPro/midia/videos/culto.mp4") + R"("}])"));
  EXPECT_EQ(done["failed"], Json::array());
  EXPECT_EQ(read_file(docs("HinovaPro/midia/videos/culto.mp4")), video);
  const std::string progress = std::string("main:event:") + kImportProgressEvent + ":";
  // The first recorded event is a progress event whose bytesTotal is the source's size.
  ASSERT_TRUE(shell_.operations.front().starts_with(progress));
  EXPECT_EQ(Json::parse(shell_.operations.front().substr(progress.size()))["bytesTotal"], video.size());
  // Cancelling a job that has already finished answers false.
  EXPECT_FALSE(call("media", "cancelImport", {{"jobId", job.value}}).value);
}

TEST_F(HostServicesTest, EventsReachOnlyListeningWindowsAndWindowsAnnounceTheirLife) {
  (void)shell_.create_window({.label = "projetor", .visible = false});
  // projetor listens to slide under its own label; main listens only to window destruction.
  ASSERT_TRUE(call("event", "listen", {{"event", "slide"}}, "projetor").ok);
  ASSERT_TRUE(call("event", "listen", {{"event", kWindowDestroyedEvent}}).ok);
  shell_.operations.clear();

  ASSERT_TRUE(call("event", "emit", {{"event", "slide"}, {"payload", {{"index", 2}}}}).ok);
  ASSERT_TRUE(call("event", "emitTo", {{"target", "main"}, {"event", "slide"}, {"payload", 3}}).ok);
  ASSERT_TRUE(call("event", "unlisten", {{"event", "slide"}}, "projetor").ok);
  ASSERT_TRUE(call("event", "emit", {{"event", "slide"}, {"payload", 4}}).ok);
  ASSERT_TRUE(call("window", "destroy", {{"label", "projetor"}}).ok);
  // Only projetor receives the first emit. emitTo main delivers nothing because main does not
  // listen to slide, and after unlisten the last emit reaches no one. Destroying projetor is then
  // announced to main with its label.
  EXPECT_EQ(shell_.operations, (std::vector<std::string>{"projetor:event:slide:{\"index\":2}", "projetor:destroy",
                                                         "main:event:hinova://window-destroyed:{\"label\":\"projetor\"}"}));

  // A relative URL with a query is accepted as given.
  ASSERT_TRUE(call("webview", "create", {{"label", "projetor"}, {"url", "index.html?projector=true&outputId=1"},
                                         {"width", 640}, {"height", 360}, {"decorations", false},
                                         {"backgroundColor", "#00FF80"}}).ok);
  EXPECT_EQ(shell_.created.back().url, "index.html?projector=true&outputId=1");
  EXPECT_FALSE(shell_.created.back().decorations);
  ASSERT_TRUE(shell_.created.back().background);
  EXPECT_EQ(shell_.created.back().background->green, 1.0);
  // #00FF80 becomes channels in 0..1: green 255 maps to 1.0 and blue 128 to 128/255.
  EXPECT_NEAR(shell_.created.back().background->blue, 128 / 255.0, 1e-9);
  // A fullscreen area exists only when the call supplies one.
  EXPECT_FALSE(shell_.created.back().fullscreen_area);
  ASSERT_TRUE(call("webview", "create", {{"label", "projector_span"},
                                         {"fullscreenArea", {{"x", -1920}, {"y", 0}, {"width", 3840}, {"height", 1080}}}}).ok);
  const auto area = shell_.created.back().fullscreen_area;
  ASSERT_TRUE(area);
  EXPECT_EQ(std::tuple(area->position.x, area->position.y, area->size.width, area->size.height),
            std::tuple(-1920, 0, 3840, 1080));
  // A label that is already in use cannot be created again.
  EXPECT_FALSE(call("webview", "create", {{"label", "projetor"}}).ok);  // the label is taken
}

TEST_F(HostServicesTest, APluggedOrRemovedMonitorReachesTheWindowsThatListen) {
  (void)shell_.create_window({.label = "projector_HDMI-1", .visible = false});
  ASSERT_TRUE(call("event", "listen", {{"event", "hinova://monitors-changed"}}).ok);
  shell_.operations.clear();
  // Calls each monitor observer the services registered on the shell, as a plug or an unplug
  // would.
  for (const auto& changed : shell_.monitor_observers) changed();
  // The event carries a null payload.
  EXPECT_EQ(shell_.operations, (std::vector<std::string>{"main:event:hinova://monitors-changed:null"}));
}

TEST_F(HostServicesTest, TheScreenSaverStaysAwayWhileAnOutputWindowIsOpen) {
  const auto screen_saver = [&] {
    std::vector<std::string> seen;
    for (const auto& operation : shell_.operations) {
      if (operation.starts_with("screensaver:")) seen.push_back(operation);
    }
    return seen;
  };
  (void)shell_.create_window({.label = "projector_HDMI-1", .visible = false});
  (void)shell_.create_window({.label = "projector_HDMI-2", .visible = false});
  (void)shell_.create_window({.label = "span", .visible = false});
  shell_.forget("projector_HDMI-1");
  // Two projector windows are open and one is forgotten: off has been sent once and nothing has
  // followed it.
  EXPECT_EQ(screen_saver(), (std::vector<std::string>{"screensaver:off"}));
  shell_.forget("projector_HDMI-2");
  shell_.forget("span");
  // Once the remaining windows go, on follows, and only once.
  EXPECT_EQ(screen_saver(), (std::vector<std::string>{"screensaver:off", "screensaver:on"}));
}

TEST_F(HostServicesTest, AnOutputWindowKeepsNoGeometryBetweenRuns) {
  auto* projector = shell_.create_window({.label = "projector_HDMI-1", .visible = false}).value();
  ASSERT_TRUE(projector->set_fullscreen(true).ok());
  // Though the projector went fullscreen before it was forgotten, its next creation carries no
  // saved placement.
  shell_.forget("projector_HDMI-1");
  (void)shell_.create_window({.label = "projector_HDMI-1", .visible = false});
  EXPECT_FALSE(shell_.created.back().placement);
}

TEST_F(HostServicesTest, WindowGeometryComesBackOnTheNextRun) {
  ASSERT_TRUE(call("window", "setPosition", {{"x", 50}, {"y", 60}}).ok);
  ASSERT_TRUE(call("window", "setSize", {{"width", 1000}, {"height", 700}}).ok);
  ASSERT_TRUE(call("window", "maximize").ok);
  EXPECT_EQ(call("window", "isMaximized").value, true);
  // The state file lands in the config folder the moment the window closes.
  ASSERT_TRUE(call("window", "close").ok);  // written at once when the window goes
  ASSERT_TRUE(fs::exists(folders_.config / ".window-state.json"));

  // The next run.
  FakeShell next;
  // A fresh shell and router over the same folders stand for the next run.
  BridgeRouter router;
  HostServices services(router, next, folders_);
  (void)next.create_window({.label = "main", .width = 1280, .height = 800, .visible = false});
  // The placement read back overrides the requested 1280x800 with the saved position, size and
  // maximized state.
  const auto& placement = next.created.back().placement;
  ASSERT_TRUE(placement);
  EXPECT_TRUE(placement->maximized);
  EXPECT_EQ(placement->position->x, 50);
  EXPECT_EQ(placement->size->height, 700);
  // The restored placement does not make the window visible; it stays hidden as requested.
  EXPECT_FALSE(next.window("main")->status().visible);
}

}  // namespace
}  // namespace hinova::host
