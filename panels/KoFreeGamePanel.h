#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "machine/KoMachinePorts.h"
#include "panels/KoStyle.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace reelhall {

// The picture behind the free-game panel's labels and the ink its figures are outlined in: the
// plate's own dark colour, so they read on it.
struct KoFreeGamePlate {
  std::string sprite;
  platform::Color ink = KoPalette::Plum;
};

// Counts the free spins left and their win. The win stays here until the closing reward pop-up
// pays it: adding to it never touches the balance.
class KoFreeGamePanel : public platform::Component, public KoFreeGameCounter {
 public:
  platform::Node* freeSpinNode = nullptr;   // shown while free spins are on
  platform::Text* freeSpinsLabel = nullptr;  // free spins left
  platform::Text* winLabel = nullptr;        // the free-game win

  bool freeSpinEnable() const { return _freeSpinEnable; }
  void setFreeSpinEnable(bool value);
  int32_t freeSpins() const override { return _freeSpins; }
  void setFreeSpins(int32_t value) override;
  int64_t win() const override { return _win; }
  void setWin(int64_t value) override;
  void AddWin(int64_t value) override;
  // A machine's own plate in place of the default one (the farm's horseshoe).
  void setPlate(const KoFreeGamePlate& plate);

  // The default plate with its two labels, above the bottom panel; hidden until free spins start.
  template <class T = KoFreeGamePanel>
  static T& Build(platform::Node& parent);

 private:
  static void BuildTree(platform::Node& root, KoFreeGamePanel& panel);

  bool _freeSpinEnable = false;
  int32_t _freeSpins = 0;
  int64_t _win = 0;
};

template <class T>
T& KoFreeGamePanel::Build(platform::Node& parent) {
  auto root = std::make_unique<platform::Node>("FreeGamePanel");
  T& panel = root->AddComponent<T>();
  BuildTree(*root, panel);
  parent.AddChild(std::move(root));
  return panel;
}

}  // namespace reelhall
