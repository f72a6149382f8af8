/*
 * Builds a pack file for each listed machine that is not built in, with a text file beside it
 * holding the pack's hash. A machine's content is found through its own file: every string value
 * in it that looks like a path into a theme folder brings in that whole folder, not just the named
 * picture or sound. Machines are handled one by one, and a problem with one is put in the report
 * while the rest go on. The report sorts them into built, skipped (no machine file) and errors.
 */
#include "scenes/KoPackBuilder.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "maths/MachineLoader.h"
#include "platform/base/Files.h"
#include "platform/packs/PackHash.h"
#include "platform/packs/PackWriter.h"
#include "scenes/KoLFLoading.h"
#include "scenes/KoPackScenes.h"

namespace reelhall {
namespace {

// Content roots of every pack-kind folder, and the game's own art that ships with every build
// (the screens' panels, the lobby, the loading screens): never packed.
constexpr std::string_view kPackableRoots[] = {"art", "sounds"};
// Compared with the two-part folder that FolderOf makes, so an entry must have exactly the form
// root/theme to match.
constexpr std::string_view kSharedFolders[] = {"art/ui", "art/lobby", "art/loading"};

// Walks arrays and objects depth first. Iterating an object gives its values, so keys are not
// collected; numbers, booleans and nulls are passed over.
void CollectStrings(const nlohmann::json& value, std::vector<std::string>& into) {
  if (value.is_string()) {
    into.push_back(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const auto& item : value) CollectStrings(item, into);
  }
}

// "art/farm/symbols/x.svg" -> "art/farm"; empty for anything else.
std::string FolderOf(const std::string& path) {
  // The second slash is required: "art/farm/symbols/x.svg" has slashes at 3 and 8, giving root
  // "art" and theme "farm", while "art/farm" alone names no folder.
  const size_t first = path.find('/');
  if (first == std::string::npos) return {};
  const size_t second = path.find('/', first + 1);
  if (second == std::string::npos) return {};
  const std::string root = path.substr(0, first);
  const std::string theme = path.substr(first + 1, second - first - 1);
  // An empty or dotted theme would stand for the root itself or its parent, and the whole of that
  // would be packed.
  if (theme.empty() || theme == "." || theme == "..") return {};
  if (std::find(std::begin(kPackableRoots), std::end(kPackableRoots), root) == std::end(kPackableRoots)) return {};
  std::string folder = root + "/" + theme;
  // "art/ui/bottom_bar.svg" passes the root test and is dropped here, because "art/ui" is a shared
  // folder.
  if (std::find(std::begin(kSharedFolders), std::end(kSharedFolders), folder) != std::end(kSharedFolders)) return {};
  return folder;
}

std::string LowerCaseName(std::string text) {
  // The character goes through unsigned char because std::tolower is undefined for negative
  // values, which a plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Every regular file under contentRoot/folder, by its name relative to contentRoot.
std::vector<platform::packs::PackSource> FilesIn(const std::filesystem::path& contentRoot, const std::string& folder) {
  std::vector<platform::packs::PackSource> files;
  std::error_code error;
  // The error code overloads keep the walk from throwing: a folder that does not exist sets the
  // error at once and gives an empty list.
  for (auto it = std::filesystem::recursive_directory_iterator(contentRoot / folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // is_regular_file follows links, so a link to a file would pass it; the second test leaves
    // links out.
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    files.push_back({std::filesystem::relative(it->path(), contentRoot).generic_string(), it->path()});
  }
  return files;
}

}  // namespace

std::vector<std::string> KoPackBuilder::FoldersNamedBy(const nlohmann::json& machineFile) {
  std::vector<std::string> strings;
  CollectStrings(machineFile, strings);
  // The set keeps a folder named by many symbols from being packed more than once, and returns the
  // folders sorted, whatever their order in the machine file.
  std::set<std::string> folders;
  for (const std::string& text : strings) {
    if (std::string folder = FolderOf(text); !folder.empty()) folders.insert(std::move(folder));
  }
  return {folders.begin(), folders.end()};
}

KoPackBuildReport KoPackBuilder::Build(const std::filesystem::path& contentRoot, const std::filesystem::path& out,
                                       const std::string& platformName, std::span<const KoGameMachine> machines) {
  KoPackBuildReport report;
  const std::filesystem::path serverFolder = out / kServerFolder / platformName;
  for (const KoGameMachine& machine : machines) {
    const std::string scene = machine.machineScene;
    if (KoLFLoading::IsBuiltIn(scene)) continue;
    const std::string scenePath = KoPackScenes::MachineFileOf(scene).generic_string();
    const std::filesystem::path machineFile = contentRoot / scenePath;
    if (!platform::Files::Exists(machineFile)) {
      report.skipped.push_back(scene + ": no " + scenePath + " in " + contentRoot.string());
      continue;
    }
    // Loaded just to check it: a machine file with faults is reported and gets no pack.
    const KoMachineLoadResult loaded = MachineLoader::FromFile(machineFile);
    if (!loaded.machine) {
      report.errors.push_back(scene + ": " + machineFile.string() + " has " + std::to_string(loaded.errors.size()) +
                              " fault(s)" + (loaded.errors.empty() ? "" : ", the first: " + loaded.errors.front()));
      continue;
    }
    // Read again as plain JSON, since the folder search needs the file's raw strings. With
    // exceptions off, text that does not parse gives a discarded value, which names no folders.
    const nlohmann::json json = nlohmann::json::parse(platform::Files::ReadAllText(machineFile).value_or(""), nullptr, false);
    std::vector<platform::packs::PackSource> others;
    for (const std::string& folder : FoldersNamedBy(json)) {
      std::vector<platform::packs::PackSource> files = FilesIn(contentRoot, folder);
      others.insert(others.end(), files.begin(), files.end());
    }
    // The scene's name in lower case names both files: "FarmGame" gives "farmgame" and
    // "farmgameHash.txt".
    const std::string name = LowerCaseName(scene);
    const std::filesystem::path pack = serverFolder / name;
    if (auto problem = platform::packs::PackWriter::Write(pack, {scenePath, machineFile}, std::move(others))) {
      report.errors.push_back(scene + ": " + *problem);
      continue;
    }
    // The hash is taken from the finished pack on disk, so this must follow the write. A machine
    // counts as built once its hash file is written too.
    const auto hash = platform::packs::PackHashOfFile(pack);
    if (!hash || !platform::Files::WriteAtomically(serverFolder / (name + "Hash.txt"), *hash)) {
      report.errors.push_back(scene + ": cannot write " + (serverFolder / (name + "Hash.txt")).string());
      continue;
    }
    report.built.push_back({scene, pack, *hash});
  }
  return report;
}

}  // namespace reelhall
