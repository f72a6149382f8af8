#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "state/KoFeatureRecord.h"
#include "state/SaveStorage.h"

namespace reelhall {

// A machine's running feature in the data folder: "feature-<machine>.json", replaced whole at
// every change through the storage (atomically on the disk) and removed when the feature ends.
// A file that cannot be read or that another machine wrote is logged, set aside and not loaded.
class KoFeatureFile {
 public:
  static constexpr int kVersion = 1;

  KoFeatureFile(SaveStorage& storage, std::string machine);

  std::filesystem::path FilePath() const;
  // The feature the last run left; none when there is no file or it was set aside.
  std::optional<KoFeatureRecord> Load();
  // False (logged) when the file could not be written; the previous one stays.
  bool Save(const KoFeatureRecord& record);
  void Remove();
  // Renames the file out of the way ("<name>.corrupt-<UTC timestamp>") and logs why.
  void SetAside(std::string_view reason);

  // The file's text for `record` of `machine`, and back; the reader names what it refuses.
  static std::string Write(const KoFeatureRecord& record, std::string_view machine);
  struct ReadResult {
    std::optional<KoFeatureRecord> record;
    std::string error;
  };
  static ReadResult Read(std::string_view text, std::string_view machine);

 private:
  SaveStorage& _storage;
  std::string _machine;
};

}  // namespace reelhall
