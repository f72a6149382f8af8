#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "machine/KoFindMatchManager.h"
#include "machine/KoSimulationSwitch.h"
#include "platform/Component.h"
#include "platform/base/FirstInstance.h"
#include "simulation/SimulationCsv.h"
#include "simulation/SimulationTally.h"

namespace reelhall {

// What the statistics need to know of the machine they sit beside, and what a simulation run
// asks of it. The machine controller implements it.
class KoSimulatedMachine {
 public:
  virtual ~KoSimulatedMachine() = default;
  // New random start positions on every reel.
  virtual void RandomeReels() = 0;
  // Predicts the outcome of the current start positions; in simulation mode the prediction adds
  // its coin win to creditsWon and its paying combinations to the statistics.
  virtual bool CheckIfWillWin() = 0;
  virtual float targetRTP() const = 0;
  virtual float probRejectZero() const = 0;
  virtual bool freeGame() const = 0;
  // The bottom panel's total bet.
  virtual int64_t totalBet() const = 0;
};

// The simulation switch and counters of a machine screen, on the controller's node. While
// `simulate` is on, a spin press plays `simulations` spins without display (Start below) and
// exports the counters to "SimulationOutput.csv" in the data folder. The counters are never
// reset: a second run's export includes the first run's counts. The first to wake is the
// statistics of the process until it goes; a later one destroys its node.
class SimulationStats : public platform::Component,
                        public KoSimulationSwitch,
                        public KoComboRecorder,
                        public platform::FirstInstance<SimulationStats> {
 public:
  // The live statistics; none when no machine screen has them.
  using platform::FirstInstance<SimulationStats>::instance;

  bool simulate() const override { return _simulate; }
  void setSimulate(bool value) { _simulate = value; }
  // Configured with the machine screen; nothing reads it.
  bool accumulate() const { return _accumulate; }
  void setAccumulate(bool value) { _accumulate = value; }
  // The machine starts in its free-game state, so the run uses the free-spin strips.
  bool freespinMode() const { return _freespinMode; }
  void setFreespinMode(bool value) { _freespinMode = value; }
  int64_t simulations() const { return _simulations; }
  void setSimulations(int64_t value) { _simulations = value; }
  // Columns of the exported combination table: the machine's reels, set at start.
  int reelCount() const { return _reelCount; }
  void setReelCount(int value) { _reelCount = value; }

  int64_t hits() const { return _tally.hits; }
  int64_t misses() const { return _tally.misses; }
  int64_t zerosRejected() const { return _tally.zerosRejected; }
  int64_t creditsWon() const { return _tally.creditsWon; }
  void AddCreditsWon(int64_t coins) override { KoAddCoins(_tally.creditsWon, coins); }
  const SimulationTally& tally() const { return _tally; }
  SimulationTally& tally() { return _tally; }

  // The evaluator's statistics hook: one paying combination of `comboIndex` + 1 symbols.
  void AddToCombo(KoSymbolType symbolID, int comboIndex) override { _tally.AddToCombo(symbolID, comboIndex); }

  // The run loop: `simulations` spins, yielding to the frame loop after spin 0, 100, 200, ...,
  // then the export. Spins with a losing first outcome are drawn again with the machine's
  // probRejectZero, never in a free game.
  void Simulation(KoSimulatedMachine& machine);
  // The run of the machine controller beside the statistics; while it lasts the evaluator
  // records its paying combinations here.
  void Simulation(KoReels& reels) override;
  bool running() const { return _running; }

  // Writes "SimulationOutput.csv" to the data folder (replacing it), then half a second later
  // opens it with the desktop's handler.
  void ExportToCSV(const KoSimulatedMachine& machine);
  SimulationReport Report(const KoSimulatedMachine& machine) const;
  static std::filesystem::path OutputFile();

 protected:
  void Awake() override;
  // Takes the reel count from the controller on the same node and, in free-spin mode, puts the
  // machine into its free-game state.
  void Start() override;
  void OnDestroy() override;

 private:
  // One frame's share of the run: spins until one that ends with a pause; true when done.
  bool RunSpins(KoSimulatedMachine& machine);
  void Spin(KoSimulatedMachine& machine);
  // Ends the recording of paying combinations, if the run recorded any.
  void StopRecording();

  bool _simulate = false;
  bool _accumulate = false;
  bool _freespinMode = false;
  int64_t _simulations = 100;
  int _reelCount = 5;
  SimulationTally _tally;
  std::unique_ptr<KoSimulatedMachine> _reels;  // the controller as the run loop sees it
  KoFindMatchManager* _recordingFrom = nullptr;  // the controller's evaluator during its run
  bool _running = false;
  int64_t _eachTest = 0;
};

}  // namespace reelhall
