#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/FirstInstance.h"

namespace reelhall::platform {
namespace {

// Claims the place when made.
class FirstHolder : public FirstInstance<FirstHolder> {
 public:
  explicit FirstHolder(char name) : name(name) { Claim(); }
  const char name;
};

// Becomes current when made, unless it is only a stand-in for a test's override.
class Newest : public CurrentInstance<Newest> {
 public:
  explicit Newest(char name, bool current = true) : name(name) {
    if (current) BecomeCurrent();
  }
  const char name;
};

// Plays steps such as "+a +b -a" on objects of T ("+a" makes a, "-a" destroys it) and spells
// T::instance() after each step: its name, or '.' for none.
template <class T>
class Steps {
 public:
  virtual ~Steps() = default;

  std::string Play(std::string_view steps) {
    std::string seen;
    std::istringstream in{std::string(steps)};
    for (std::string step; in >> step;) {
      Do(step[0], step.size() > 1 ? step[1] : ' ');
      const T* now = T::instance();
      seen += now ? now->name : '.';
    }
    return seen;
  }

 protected:
  virtual void Do(char op, char name) {
    if (op == '+') _live[name] = std::make_unique<T>(name);
    if (op == '-') _live.erase(name);
  }
  std::map<char, std::unique_ptr<T>> _live;
};

using FirstHolderSteps = Steps<FirstHolder>;

// Adds "=x" (makes x as a stand-in, not current), "(x" (opens an override with x) and ")"
// (closes the innermost override).
class NewestSteps : public Steps<Newest> {
 public:
  // Overrides close innermost first, before the objects go.
  ~NewestSteps() override {
    while (!_scopes.empty()) _scopes.pop_back();
  }

 protected:
  void Do(char op, char name) override {
    Steps::Do(op, name);
    if (op == '=') _live[name] = std::make_unique<Newest>(name, false);
    if (op == '(') _scopes.push_back(std::make_unique<ScopedInstance<Newest>>(*_live.at(name)));
    if (op == ')') _scopes.pop_back();
  }

 private:
  std::vector<std::unique_ptr<ScopedInstance<Newest>>> _scopes;
};

struct OrderCase {
  const char* name;
  const char* steps;
  const char* firstWins;   // FirstInstance::instance() after each step
  const char* newestWins;  // CurrentInstance::instance() after each step
};

class InstanceOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(InstanceOrder, FirstWinsKeepsTheFirstAndNewestFallsBackToTheNewestStillAlive) {
  EXPECT_EQ(FirstHolderSteps().Play(GetParam().steps), GetParam().firstWins);
  EXPECT_EQ(NewestSteps().Play(GetParam().steps), GetParam().newestWins);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstanceOrder,
    ::testing::Values(OrderCase{"OneComesAndGoes", "+a -a", "a.", "a."},
                      OrderCase{"LaterOnesInCreationOrder", "+a +b +c", "aaa", "abc"},
                      OrderCase{"GoneNewestFirst", "+a +b +c -c -b -a", "aaaaa.", "abcba."},
                      OrderCase{"GoneOldestFirst", "+a +b +c -a -b -c", "aaa...", "abccc."},
                      OrderCase{"GoneFromTheMiddle", "+a +b +c -b -c -a", "aaaaa.", "abcca."},
                      OrderCase{"GoneFromTheMiddleThenTheOldest", "+a +b +c -b -a -c", "aaaa..", "abccc."},
                      OrderCase{"ARefusedOneStaysRefusedWhenTheFirstGoes", "+a +b -a +c -b", "aa.cc", "abbcc"},
                      OrderCase{"MadeAfterOthersWent", "+a +b +c -b -c +d -a -d", "aaaaaa..",
                                "abccadd."}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverrideCase {
  const char* name;
  const char* steps;
  const char* seen;  // CurrentInstance::instance() after each step
};

class InstanceOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(InstanceOverride, TheStandInIsCurrentForItsScopeOnly) {
  EXPECT_EQ(NewestSteps().Play(GetParam().steps), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstanceOverride,
    ::testing::Values(OverrideCase{"OverNone", "=x (x )", ".x."},
                      OverrideCase{"OverTheCurrent", "+a =x (x )", "aaxa"},
                      OverrideCase{"AheadOfOnesMadeInsideTheScope", "+a =x (x +b )", "aaxxb"},
                      OverrideCase{"TheCurrentGoesInsideTheScope", "+a +b =x (x -b )", "abbxxa"},
                      OverrideCase{"Nested", "+a =x =y (x (y ) )", "aaaxyxa"},
                      OverrideCase{"OfAnObjectAlreadyInTheLine", "+a +b (a )", "abab"},
                      OverrideCase{"TheStandInGoesInsideTheScope", "+a =x (x -x )", "aaxaa"}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Exit { EarlyReturn, EndOfScope, Exception };

// Notes the current object from inside an override of `standIn`, then leaves that scope the
// given way; a failed ASSERT_* in a test helper leaves by the early return.
void LeaveAnOverride(Newest& standIn, Exit exit, const Newest*& inside) {
  ScopedInstance scoped(standIn);
  inside = Newest::instance();
  if (exit == Exit::EarlyReturn) return;
  if (exit == Exit::Exception) throw std::runtime_error("leaves the scope");
}

struct ExitCase {
  const char* name;
  Exit exit;
};

class InstanceOverrideExit : public ::testing::TestWithParam<ExitCase> {};

// Checked while the stand-in still lives: once it goes it would not be reachable anyway.
TEST_P(InstanceOverrideExit, RestoresTheCurrentObject) {
  const Newest current('a');
  Newest standIn('x', false);
  const Newest* inside = nullptr;
  try {
    LeaveAnOverride(standIn, GetParam().exit, inside);
  } catch (const std::runtime_error&) {
    EXPECT_EQ(GetParam().exit, Exit::Exception);
  }
  EXPECT_EQ(inside, &standIn);
  EXPECT_EQ(Newest::instance(), &current);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstanceOverrideExit,
                         ::testing::Values(ExitCase{"EarlyReturn", Exit::EarlyReturn},
                                           ExitCase{"EndOfScope", Exit::EndOfScope},
                                           ExitCase{"Exception", Exit::Exception}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reelhall::platform
