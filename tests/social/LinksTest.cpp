/*
 * Checks the text handling behind outgoing links, the recipient count of a request reply, and the
 * lookup of the pictures folder. Most tests walk a table of inputs and expected results and print
 * the input when a case fails. The folder test works on real environment variables and a real
 * settings file, so it runs inside a temporary home and puts the variables back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/TempFolder.h"
#include "platform/base/DataFolder.h"
#include "social/KoFacebookManager.h"
#include "social/KoLinks.h"

namespace reelhall {
namespace {

// Escaping works on the UTF-8 bytes, so é becomes the two escapes %C3%A9. Letters, digits and the
// marks - _ . * stay as they are, and a plus sign becomes %2B so that it cannot be read as a
// space.
TEST(KoLinks, EscapingTurnsSpacesIntoPercent20AndKeepsPlusSignsAsPlusSigns) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  for (const Case& c : {Case{"Hi", "Hi"}, Case{"", ""}, Case{"two words", "two%20words"}, Case{"1+1", "1%2B1"},
                        Case{"a + b", "a%20%2B%20b"}, Case{"x&y=z?#", "x%26y%3Dz%3F%23"}, Case{"café", "caf%C3%A9"},
                        Case{"keep-_.*", "keep-_.*"}, Case{"line\nbreak", "line%0Abreak"}}) {
    EXPECT_EQ(KoLinks::MyEscapeURL(c.text), c.escaped) << c.text;
  }
}

// In the address the @ stays readable, while ?, = and & are escaped, so the only real query is the
// one that MailLink appends.
TEST(KoLinks, TheSupportMailCarriesTheEscapedSubjectAndBody) {
  EXPECT_EQ(KoLinks::MailLink("support@reelhall.example", "Hi", ""), "mailto:support@reelhall.example?subject=Hi&body=");
  EXPECT_EQ(KoLinks::MailLink("help@x.org", "my coins + bonus", "a b"),
            "mailto:help@x.org?subject=my%20coins%20%2B%20bonus&body=a%20b");
  // An address from a settings file cannot add recipients or fields of its own.
  EXPECT_EQ(KoLinks::MailLink("a@b.org?cc=evil@x.org&body=x", "Hi", ""),
            "mailto:a@b.org%3Fcc%3Devil@x.org%26body%3Dx?subject=Hi&body=");
}

// A link needs http or https at its very start and a host after the slashes. A space, a quote or a
// line break anywhere rejects the whole link.
TEST(KoLinks, OnlyPlainWebLinksPass) {
  struct Case {
    const char* url;
    bool web;
  };
  for (const Case& c : {Case{"https://store.reelhall.example/app", true}, Case{"http://a.org/x?y=1&z=2", true},
                        Case{"file:///etc/passwd", false}, Case{"-https://a.org", false}, Case{"https://", false},
                        Case{"https:///x", false}, Case{"https://a.org/x y", false}, Case{"https://a.org/\"x", false},
                        Case{"https://a.org/\n", false}, Case{"javascript:alert(1)", false}, Case{"", false}}) {
    EXPECT_EQ(KoLinks::IsWebLink(c.url), c.web) << c.url;
  }
}

// Only an array under "to" is counted. A missing key, a plain string, a top-level array, or text
// that is not JSON gives 0 and no error.
TEST(KoFacebookManager, CountsTheRecipientsUnderTo) {
  struct Case {
    const char* raw;
    int count;
  };
  for (const Case& c : {Case{R"({"request":"1","to":["a","b","c"]})", 3}, Case{R"({"to":[]})", 0},
                        Case{R"({"cancelled":true})", 0}, Case{R"({"to":"a"})", 0}, Case{"not json", 0},
                        Case{"[1,2]", 0}, Case{"", 0}}) {
    EXPECT_EQ(KoFacebookManager::CountRecipients(c.raw), c.count) << c.raw;
  }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied before Set() runs, because the pointer from getenv may no longer be
  // valid once the variable changes. The name is kept as a bare pointer and has to outlive the
  // object; string literals do.
  ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    Set(value);
  }
  // An empty optional removes the variable, so one that was not set before ends up unset and not
  // as an empty string.
  ~ScopedEnv() { Set(_old); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(_name, value->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  const char* _name;
  std::optional<std::string> _old;
};

TEST(DataFolder, ThePicturesFolderFollowsTheUsersDirectoriesFile) {
  testing::TempFolder home;
  const std::filesystem::path config = home.path() / "config";
  std::filesystem::create_directories(config);
  ScopedEnv homeVar("HOME", home.path().string());
  ScopedEnv configVar("XDG_CONFIG_HOME", config.string());
  ScopedEnv pictures("XDG_PICTURES_DIR", std::nullopt);
  struct Case {
    std::optional<std::string> line;
    std::filesystem::path expected;
  };
  // $HOME is expanded inside quotes, and an absolute path is taken as it is. No file, a folder
  // that is the home itself, and an unquoted value all fall back to Pictures under the home.
  for (const Case& c : {Case{std::nullopt, home.path() / "Pictures"},
                        Case{R"(XDG_PICTURES_DIR="$HOME/Bilder")", home.path() / "Bilder"},
                        Case{R"(XDG_PICTURES_DIR="/srv/pics")", "/srv/pics"},
                        Case{R"(XDG_PICTURES_DIR="$HOME/")", home.path() / "Pictures"},
                        Case{R"(XDG_PICTURES_DIR=$HOME/unquoted)", home.path() / "Pictures"}}) {
    // Removing the file first gives the case without a line a state with no file at all.
    std::filesystem::remove(config / "user-dirs.dirs");
    if (c.line) std::ofstream(config / "user-dirs.dirs") << "# written by a test\n" << *c.line << "\n";
    EXPECT_EQ(platform::DataFolder::PicturesPath(), c.expected) << c.line.value_or("no file");
  }
  // The variable wins over the file, which still exists from the last case. The guards unwind in
  // reverse, so this one unsets the variable again before the earlier one restores its original
  // value.
  ScopedEnv explicitPictures("XDG_PICTURES_DIR", "/tmp/explicit");
  EXPECT_EQ(platform::DataFolder::PicturesPath(), "/tmp/explicit");
}

}  // namespace
}  // namespace reelhall
