/*
 * Adds the merge subcommand, which reads shard files, combines them into one run and reports it.
 * The path is ReadShard for each file, ShardFile::Merge for the checks and the sum, then the
 * optional JSON file and the text on stdout. A failure at any of these steps leaves as an
 * exception, before the report is printed.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "app/maths/FullRoundReport.h"
#include "app/maths/MathsCommands.h"
#include "app/maths/ShardFile.h"

namespace reelhall::app {
namespace {

struct MergeOptions {
  std::vector<std::string> files;
  std::string json;
};

// Parsing runs with exceptions off, so bad syntax shows up as a discarded value. Errors from
// FromJson are rethrown with the path in front, to tell which of many files is at fault.
ShardFile ReadShard(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) throw std::runtime_error(path + ": is not JSON");
  try {
    return ShardFile::FromJson(json);
  } catch (const std::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

void RunMerge(const MergeOptions& options) {
  // Checked before the shards are read, so an unwritable path ends the command early.
  if (!options.json.empty()) CheckOutputFile(options.json);
  std::vector<ShardFile> shards;
  for (const std::string& file : options.files) shards.push_back(ReadShard(file));
  const ShardFile merged = ShardFile::Merge(shards);
  if (!options.json.empty()) WriteOutputFile(options.json, merged.Json().dump(2) + "\n");
  std::printf("%s, whole rounds, bet step %d%s%s, %lld rounds merged from %zu shards\n", merged.run.machine.c_str(),
              merged.run.betStep, merged.run.boosted ? ", boosted" : "",
              FullRoundReport::GamblePolicy(merged.run.gambleWins, merged.result).c_str(),
              static_cast<long long>(merged.run.rounds), shards.size());
  std::fputs(FullRoundReport::Text(merged.result).c_str(), stdout);
}

}  // namespace

void AddMergeCommand(CLI::App& app) {
  // The callback runs after this function has returned, so its captured shared_ptr keeps alive the
  // options that CLI11 fills in.
  auto options = std::make_shared<MergeOptions>();
  CLI::App* merge = app.add_subcommand(
      "merge", "Put the shards of one run of whole rounds together (simulate --full --shard I/N --json FILE)");
  merge->add_option("files", options->files, "The shards' JSON summaries, every shard of the run once")->required();
  merge->add_option("--json", options->json, "Write the merged summary to this file");
  merge->callback([options] { RunMerge(*options); });
}

}  // namespace reelhall::app
