#pragma once

#include <string>

#include "platform/Node.h"

namespace reelhall {

class IKoPurchaseRestorer;
class IKoRating;
class KoBankCoinPanel;
class KoMenuToggle;
class KoSettingsPanel;
class KoSettingsPanelSmall;

// What the settings reach outside themselves on a screen.
struct KoSettingsLinks {
  KoBankCoinPanel* coinPanel = nullptr;  // receives the invite reward
  IKoPurchaseRestorer* restorer = nullptr;
  IKoRating* rating = nullptr;
  std::string supportEmail;
};

struct KoSettingsMenu {
  KoMenuToggle* button = nullptr;
  KoSettingsPanelSmall* menu = nullptr;
  KoSettingsPanel* panel = nullptr;
};

// The settings button at `buttonPosition` on `bar`, its drop-down menu on `screen` centred at
// `menuPosition` (from the screen's centre), and the full pop-up over `screen`, drawn above what
// `screen` holds so far.
KoSettingsMenu AddSettingsMenu(platform::Node& bar, platform::Vec2 buttonPosition, platform::Node& screen,
                               platform::Vec2 menuPosition, const KoSettingsLinks& links);

// The full pop-up alone, closed, under `parent`.
KoSettingsPanel& BuildSettingsPanel(platform::Node& parent, const KoSettingsLinks& links);

}  // namespace reelhall
