/*
 * Runs a batch of spins on a reel machine without display, counts hits, misses and redrawn losses,
 * and exports the counts to a file. Simulation wraps the controller in an adapter, hooks this
 * object in as the evaluator's recorder and hands over to the run loop, where RunSpins does one
 * slice at a time until the batch is done. The finish step then unhooks the recorder and writes
 * the report. Without an engine the same loop runs straight through.
 */
#include "simulation/screen/SimulationStats.h"

#include <chrono>
#include <memory>

#include "machine/KoReels.h"
#include "platform/base/DataFolder.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/Node.h"
#include "platform/base/Random.h"
#include "platform/Sequence.h"

namespace reelhall {
namespace {

// The machine controller as the run loop uses it.
class ReelsMachine : public KoSimulatedMachine {
 public:
  explicit ReelsMachine(KoReels& reels) : _reels(reels) {}
  void RandomeReels() override { _reels.RandomeReels(); }
  bool CheckIfWillWin() override { return _reels.CheckIfWillWin(); }
  float targetRTP() const override { return _reels.targetRTP(); }
  float probRejectZero() const override { return _reels.probRejectZero(); }
  bool freeGame() const override { return _reels.freeGame(); }
  int64_t totalBet() const override { return _reels.basePanel ? _reels.basePanel->totalBet() : 0; }

 private:
  KoReels& _reels;
};

}  // namespace

void SimulationStats::Awake() {
  if (!Claim()) {
    node().Destroy();
    return;
  }
  BecomeCurrent();
}

void SimulationStats::Start() {
  // An object that failed its claim in Awake must not switch the machine's mode.
  if (!holdsInstance()) return;
  KoReels* reels = node().GetComponent<KoReels>();
  if (!reels) return;
  _reelCount = reels->columns;
  if (_freespinMode) reels->setFreeGame(true);
}

// A destroyed screen's statistics must not stay reachable: the next screen's take over.
void SimulationStats::OnDestroy() {
  StopRecording();
  Release();
  StepDown();
}

void SimulationStats::Simulation(KoReels& reels) {
  // Checked before _reels is replaced: a running sequence still refers to the old adapter, which
  // the replacement would destroy.
  if (_running) return;
  _reels = std::make_unique<ReelsMachine>(reels);
  _recordingFrom = &reels.evaluator();
  _recordingFrom->setRecorder(this);
  Simulation(*_reels);
}

void SimulationStats::StopRecording() {
  if (!_recordingFrom) return;
  _recordingFrom->setRecorder(nullptr);
  _recordingFrom = nullptr;
}

std::filesystem::path SimulationStats::OutputFile() {
  return platform::DataFolder::Ensure() / SimulationCsv::kFileName;
}

void SimulationStats::Spin(KoSimulatedMachine& machine) {
  machine.RandomeReels();
  const float v = platform::Random::Global().Value();
  bool won;
  if (v <= machine.probRejectZero() && !machine.freeGame()) {
    won = machine.CheckIfWillWin();
    if (!won) {
      // One redraw at most: with probRejectZero 0.3 and v 0.25 a losing spin is drawn again, and a
      // second loss stands as a miss. Hits and misses together still grow by one per spin.
      machine.RandomeReels();
      ++_tally.zerosRejected;
      won = machine.CheckIfWillWin();
    }
  } else {
    won = machine.CheckIfWillWin();
  }
  ++(won ? _tally.hits : _tally.misses);
}

bool SimulationStats::RunSpins(KoSimulatedMachine& machine) {
  while (_eachTest < _simulations) {
    Spin(machine);
    // Tested before the increment, so spin 0 ends the first slice alone. For 250 spins the slices
    // end after spins 0, 100 and 200, and the fourth call returns true.
    const bool pause = _eachTest % 100 == 0;
    ++_eachTest;
    if (pause) return false;
  }
  return true;
}

void SimulationStats::Simulation(KoSimulatedMachine& machine) {
  if (_running) return;
  platform::Log::Info("Simulations: " + std::to_string(_simulations));
  _running = true;
  _eachTest = 0;
  const auto started = std::chrono::steady_clock::now();
  // The machine is captured by reference, so it must outlive the run.
  auto finish = [this, &machine, started] {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    platform::Log::Info("Simulation Time: " + std::to_string(seconds.count()) + " Seconds");
    _running = false;
    StopRecording();
    ExportToCSV(machine);
  };
  platform::Engine* running = engine();
  if (!running) {
    // Outside a live screen there is no frame to yield to: the run goes through at once.
    while (!RunSpins(machine)) {
    }
    finish();
    return;
  }
  if (RunSpins(machine)) {
    finish();
    return;
  }
  // The first slice has already run above; the later ones run as the wait's condition, which turns
  // true once the count is reached.
  running->sequences().Start(*this).WaitUntil([this, &machine] { return RunSpins(machine); }).Then(finish);
}

SimulationReport SimulationStats::Report(const KoSimulatedMachine& machine) const {
  SimulationReport report;
  report.simulations = _simulations;
  report.totalBet = machine.totalBet();
  report.targetRTP = machine.targetRTP();
  report.probRejectZero = machine.probRejectZero();
  report.reelCount = _reelCount;
  report.tally = _tally;
  return report;
}

void SimulationStats::ExportToCSV(const KoSimulatedMachine& machine) {
  const std::filesystem::path file = OutputFile();
  if (!SimulationCsv::Write(file, Report(machine))) return;  // a file error ends the export
  platform::Engine* running = engine();
  if (!running) return;
  running->sequences().Start(*this).Wait(0.5f).Then([running, file] { running->backend().OpenUrl(file.string()); });
}

}  // namespace reelhall
