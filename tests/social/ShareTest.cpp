/*
 * Checks the failure path of sharing a screenshot: with no pixels to read, the pictures folder is
 * created but stays empty, no link is opened, and a dialog tells the player about it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/Harness.h"
#include "social/KoPictureShare.h"
#include "social/KoSocialDialog.h"
#include "support/TempFolder.h"

namespace reelhall {
namespace {

TEST(KoPictureShare, AScreenThatCannotBeReadSaysSoAndOpensNothing) {
  testing::TempFolder folder;
  const std::filesystem::path pictures = folder.path() / "not yet there";
  // The folder does not exist yet, so the test also shows that sharing creates it. The variable
  // has to be set before the call that looks it up.
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
  platform::Harness harness;  // headless: no pixels to save
  KoPictureShare& share = harness.scene().AddChild("Share").AddComponent<KoPictureShare>();
  harness.advanceFrames(1);

  share.ShareScreenshot("Share", "I've just win HUGE amount of coins in this game, Come play with me");
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_TRUE(std::filesystem::is_directory(pictures)) << "the pictures folder is made";
  EXPECT_TRUE(std::filesystem::is_empty(pictures));
  EXPECT_TRUE(harness.backend().openedUrls().empty());
  EXPECT_TRUE(share.lastPicture().empty());
  // ASSERT stops the test here, since the checks below read the labels of the open dialog.
  ASSERT_TRUE(share.dialog()->open());
  EXPECT_EQ(share.dialog()->titleLabel->text(), "Share");
  EXPECT_NE(share.dialog()->textLabel->text().find("could not be saved"), std::string::npos);
  ASSERT_EQ(share.dialog()->buttons().size(), 1u);

  share.dialog()->Dismiss();  // Esc: its only button
  EXPECT_FALSE(share.dialog()->open());
  EXPECT_FALSE(share.dialog()->node().activeSelf());
}

}  // namespace
}  // namespace reelhall
