/*
 * Saves the screen as a picture, has the desktop open it and reports the outcome in a dialog built
 * when the component wakes. The picture is taken before the dialog is shown, so this report is not
 * in it.
 */
#include "social/KoPictureShare.h"

#include <ctime>

#include "platform/Engine.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "social/KoSocialDialog.h"

namespace reelhall {
namespace {

std::string PictureName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  // Fixed-width fields from year down to second, so the names sort by the time taken. The stamp
  // needs 15 characters and the end mark.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("reelhall-win-") + stamp + ".png";
}

}  // namespace

void KoPictureShare::Awake() { _dialog = &KoSocialDialog::Build(node(), "ShareDialog"); }

void KoPictureShare::ShareScreenshot(const std::string& title, const std::string& text) {
  platform::Engine* running = engine();
  if (!running) return;
  const std::filesystem::path folder = platform::DataFolder::PicturesPath();
  std::error_code error;
  // A folder that already exists is no error; a real failure lands in the error code and skips the
  // screenshot.
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / PictureName();
  std::string said;
  if (!error && running->backend().SaveScreenshot(file)) {
    _lastPicture = file;
    platform::Log::Info("Share: saved " + file.string());
    running->backend().OpenUrl(file.string());
    said = text + "\nSaved in " + folder.string() + "\nas " + file.filename().string();
  } else {
    platform::Log::Error("Share: the screen could not be saved to " + folder.string());
    said = "The picture could not be saved to " + folder.string() + ".";
  }
  // The null action makes OK just close the dialog.
  if (_dialog) _dialog->Show(title, said, {{"OK", nullptr}});
}

}  // namespace reelhall
