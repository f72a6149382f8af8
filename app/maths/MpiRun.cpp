/*
 * Runs one process as an MPI rank and merges the ranks' shards on rank 0, passing them as JSON
 * text. A build without REELHALL_MPI gets a constructor that throws instead.
 */
#include "app/maths/MpiRun.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef REELHALL_MPI
#include <mpi.h>
#endif

namespace reelhall::app {

#ifdef REELHALL_MPI

MpiRun::MpiRun() {
  int provided = 0;
  // Only the calling thread talks to MPI; the workers only spin.
  MPI_Init_thread(nullptr, nullptr, MPI_THREAD_FUNNELED, &provided);
  MPI_Comm_rank(MPI_COMM_WORLD, &_rank);
  MPI_Comm_size(MPI_COMM_WORLD, &_ranks);
}

MpiRun::~MpiRun() { MPI_Finalize(); }

// Collective: each rank has to call it, or the others wait. Lengths go first because the texts
// differ in size and rank 0 must know where each one lands.
std::optional<ShardFile> MpiRun::Gather(const ShardFile& mine) const {
  const std::string text = mine.Json().dump();
  const int length = static_cast<int>(text.size());
  std::vector<int> lengths(static_cast<size_t>(_ranks));
  MPI_Gather(&length, 1, MPI_INT, lengths.data(), 1, MPI_INT, 0, MPI_COMM_WORLD);
  // Lengths 5, 7 and 6 give offsets 0, 5 and 12 and a total of 18. Elsewhere than on rank 0 the
  // lengths stay zero and MPI ignores these arguments.
  std::vector<int> offsets(static_cast<size_t>(_ranks));
  int total = 0;
  for (size_t i = 0; i < lengths.size(); ++i) {
    offsets[i] = total;
    total += lengths[i];
  }
  std::string all(_rank == 0 ? static_cast<size_t>(total) : 0, '\0');
  MPI_Gatherv(text.data(), length, MPI_CHAR, all.data(), lengths.data(), offsets.data(), MPI_CHAR, 0, MPI_COMM_WORLD);
  if (_rank != 0) return std::nullopt;
  std::vector<ShardFile> shards;
  for (size_t i = 0; i < lengths.size(); ++i)
    shards.push_back(ShardFile::FromJson(
        nlohmann::json::parse(all.substr(static_cast<size_t>(offsets[i]), static_cast<size_t>(lengths[i])))));
  return ShardFile::Merge(shards);
}

#else

MpiRun::MpiRun() {
  throw std::runtime_error("--mpi: this reelhall was built without MPI (configure with -DREELHALL_MPI=ON)");
}

MpiRun::~MpiRun() = default;

// Needed only to link: the constructor above throws, so there is no object to call it on.
std::optional<ShardFile> MpiRun::Gather(const ShardFile& mine) const { return mine; }

#endif

}  // namespace reelhall::app
