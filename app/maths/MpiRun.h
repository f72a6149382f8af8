#pragma once

#include "app/maths/ShardFile.h"

namespace reelhall::app {

// One run of whole rounds over the ranks of mpirun: rank r of n plays shard r/n, and rank 0
// gathers every rank's shard and merges them. Starts MPI on construction and ends it on
// destruction; throws when the program was built without MPI (REELHALL_MPI).
class MpiRun {
 public:
  MpiRun();
  ~MpiRun();
  MpiRun(const MpiRun&) = delete;
  MpiRun& operator=(const MpiRun&) = delete;

  int rank() const { return _rank; }
  int ranks() const { return _ranks; }
  // On rank 0 the whole run, merged from every rank's `mine`; on the others nothing.
  std::optional<ShardFile> Gather(const ShardFile& mine) const;

 private:
  int _rank = 0;
  int _ranks = 1;
};

}  // namespace reelhall::app
