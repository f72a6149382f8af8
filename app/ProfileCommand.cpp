/*
 * Shows or resets the player's save file without starting the game. Showing finds the path through
 * the settings, reads the bytes, parses them and prints the result as JSON; resetting lets the
 * settings write a new profile. Both report failure by throwing, which gives a non-zero exit code.
 */
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/Cli.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "state/KoGameSettings.h"
#include "state/SaveFileReader.h"

namespace reelhall::app {
namespace {

nlohmann::ordered_json DateJson(DateTime date) { return date.ToIsoString(); }

// Ordered JSON keeps the fields in the order they are listed here. Each timer's end is worked out
// as start plus duration: a start at 12:00:00 with 3600 seconds ends at 13:00:00.
nlohmann::ordered_json ProfileJson(const KoGameData& data, const std::filesystem::path& file) {
  nlohmann::ordered_json timers = nlohmann::ordered_json::array();
  data.timers.ForEach([&](const std::string& key, const KoTimerData& timer) {
    timers.push_back({{"key", key},
                      {"start", DateJson(timer.startDate)},
                      {"durationSeconds", timer.time.TotalSeconds()},
                      {"end", DateJson(timer.startDate + timer.time)}});
  });
  return {{"file", file.string()},
          {"sound", data.sound},
          {"music", data.music},
          {"highscore", data.highscore},
          {"playcount", data.playcount},
          {"ads", data.ads},
          {"coins", data.coins},
          {"installDate", DateJson(data.installDate)},
          {"timers", timers},
          {"xp", data.xp},
          {"level", data.level},
          {"installDays", data.installDays},
          {"selectedTheme", data.selectedTheme},
          {"maxStep", data.maxStep},
          {"dirediruvoBetStep", data.dirediruvoBetStep},
          {"viredOradBetStep", data.viredOradBetStep},
          {"classicSevenBetStep", data.classicSevenBetStep},
          {"volume", data.volume},
          {"boostedSpins", data.boostedSpins},
          {"totalInstallDays", data.TotalInstallDays()}};
}

// Prints the save as the game plays it, naming any value held to its range; a missing or
// unreadable file is reported, never replaced.
void ShowProfile() {
  // This temporary settings object is asked for its path and nothing else; Awake is not called on
  // it.
  const std::filesystem::path file = KoGameSettings().FilePath();
  std::error_code ignored;
  // With an error code the query does not throw, and a missing file simply counts as not existing,
  // which leaves it to the read below to report.
  const std::filesystem::file_status status = std::filesystem::status(file, ignored);
  // A folder or other special file is caught before the read, so it gets its own message instead
  // of "no profile".
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw std::runtime_error(file.string() + " is not a regular file, so it holds no profile; the game keeps it " +
                             "aside and starts a new profile");
  }
  const auto bytes = SaveStorage::Disk().Read(file);
  if (!bytes) throw std::runtime_error("no profile at " + file.string());
  const SaveFileReadResult read = SaveFileReader::Read(*bytes);
  if (!read.data) throw std::runtime_error(file.string() + " is not a readable profile: " + read.error);
  // Corrections do not make the command fail; they are logged first and the profile is printed all
  // the same.
  for (const std::string& correction : read.corrections) platform::Log::Error(file.string() + ": " + correction);
  std::cout << ProfileJson(*read.data, file).dump(2) << '\n';
}

void ResetProfile() {
  KoGameSettings settings;
  // Success is printed after Reset has confirmed the save, so a failed write ends in the exception
  // and not in a false message.
  if (!settings.Reset()) {
    throw std::runtime_error("could not save a new profile to " + settings.FilePath().string() +
                             "; the previous one is kept");
  }
  std::cout << "new profile saved to " << settings.FilePath().string() << '\n';
}

}  // namespace

void AddProfileCommand(CLI::App& app) {
  CLI::App* profile = app.add_subcommand("profile", "Show or reset the player profile (the save file)");
  // Exactly one of show and reset must follow; a bare `profile` is a parse error.
  profile->require_subcommand(1);
  profile->add_subcommand("show", "Print the profile as JSON")->callback(ShowProfile);
  profile->add_subcommand("reset", "Start over with a new profile")->callback(ResetProfile);
}

}  // namespace reelhall::app
