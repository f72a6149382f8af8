#pragma once

#include "platform/Node.h"
#include "scenes/KoGameMachines.h"

namespace reelhall {

// A machine's loading screen: the machine family's picture, the progress bar with its caption,
// and the loader of the machine's kind, which starts a second after the screen opens.
class LoadingScene {
 public:
  static constexpr const char* kCaption = "Loading";

  explicit LoadingScene(const KoGameMachine& machine) : _machine(machine) {}
  void Build(platform::Node& root) const;

 private:
  const KoGameMachine& _machine;
};

}  // namespace reelhall
