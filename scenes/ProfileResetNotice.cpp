/*
 * Takes a pending profile reset from the settings and, if there is one, shows it in an alert;
 * without settings or a reset nothing is built.
 */
#include "scenes/ProfileResetNotice.h"

#include <string>

#include "panels/KoAlertNotice.h"
#include "state/KoGameSettings.h"

namespace reelhall {
namespace {

std::string ProfileResetMessage(const KoProfileReset& reset) {
  const std::string opening = "Your profile could not be read and was started again;\n";
  // An empty path means that no copy of the old file exists to point to.
  if (reset.keptAs.empty()) return opening + "the old file could not be kept.";
  return opening + "the old file was kept as\n" + reset.keptAs.string();
}

}  // namespace

void AddProfileResetNotice(platform::Node& root) {
  KoGameSettings* settings = KoGameSettings::instance();
  const std::optional<KoProfileReset> reset = settings ? settings->TakeProfileReset() : std::nullopt;
  if (!reset) return;
  KoAlertNotice::Build(root).Show("NEW PROFILE", ProfileResetMessage(*reset));
}

}  // namespace reelhall
