// The win presentation on a built machine screen: the cycling and all-at-once timings, scatter
// events, the drawn lines and the symbols' win effects.
#include <utility>

#include "machine/KoReelsAnimation.h"
#include "machine/KoSymbol.h"
#include "platform/Particles.h"
#include "platform/Text.h"
#include "tests/machine/MachineTestSupport.h"

namespace reelhall::testing {
namespace {

// Records the scatter events the presentation fires.
class ScatterCountingReels : public KoReels {
 public:
  // Records the event and then passes it on, so the machine still reacts to a scatter as it
  // normally would.
  void ScatterEvent(int scatterCount, KoSymbolType symbolType) override {
    scatters.emplace_back(scatterCount, symbolType);
    KoReels::ScatterEvent(scatterCount, symbolType);
  }
  // Kept in firing order and not cleared between showings, so its size is the total for the test.
  std::vector<std::pair<int, KoSymbolType>> scatters;
};

// Symbol 2 carries a win effect, so its wins attach one.
nlohmann::json MachineWithEffect() {
  nlohmann::json machine = FixtureMachineJson();
  // Iterates by reference, because the effect has to be written into the machine's own JSON and
  // not into a copy.
  for (auto& symbol : machine["symbols"])
    if (symbol["type"] == "Symbol_2") symbol["particle"] = "art/test/sparkle.svg";
  return machine;
}

// Feeds hand-made wins straight to the animation, without spinning first. Timings can then be
// checked from a known start and with chosen counts and multiples.
class Presentation : public MachineFixture {
 protected:
  void SetUp() override { Build<ScatterCountingReels>(MachineWithEffect()); }

  // The cast holds because SetUp() builds the screen with this controller type. A test that
  // rebuilt it with another type could not use it.
  ScatterCountingReels& counting() { return static_cast<ScatterCountingReels&>(reels()); }
  KoReelsAnimation& animation() { return *reels().reelAnimation(); }

  // A win of `count` of symbol 2 on pay line `number` paying `multiple` line bets (the symbols
  // are re-typed to match).
  KoPayline& AddLineWin(int number, int count = 5, double multiple = 0) {
    // Pay lines are numbered from 1 but stored from 0.
    const KoLine& line = reels().lines[size_t(number - 1)];
    auto win = std::make_unique<KoPayline>(&line);
    win->type = KoSymbolType::Symbol_2;
    // A multiple of the line bet, not an amount of coins. The default of 0 gives a line that is
    // drawn but pays nothing.
    win->win = multiple;
    for (int i = 0; i < count; ++i) {
      KoSymbol* s = reels().CellToSymbol(line[i]);
      // Changes the symbol on the grid itself, so a later win that shares a cell re-types it for
      // the earlier win too.
      s->SetType(KoSymbolType::Symbol_2, false);
      win->symbols.Add(s);
    }
    wins.push_back(std::move(win));
    return *wins.back();
  }
  KoScatterPlayLine& AddScatterWin() {
    auto win = std::make_unique<KoScatterPlayLine>();
    win->type = KoSymbolType::SymbolScatter_1;
    // The three cells lie in separate columns of one row, since a scatter win needs neither a pay
    // line nor neighbouring symbols.
    for (int column : {0, 2, 4}) {
      KoSymbol* s = reels().CellToSymbol({column, 0});
      s->SetType(KoSymbolType::SymbolScatter_1, false);
      win->symbols.Add(s);
    }
    // Taken before the move, which leaves the unique_ptr empty. It also keeps the scatter type,
    // which the list does not.
    auto* scatter = win.get();
    wins.push_back(std::move(win));
    return *scatter;
  }
  // Which line copies show, by line number.
  std::vector<int> ShownLines() {
    std::vector<int> shown;
    for (size_t i = 0; i < animation().lines().size(); ++i)
      if (animation().lines()[i].get()->activeSelf()) shown.push_back(int(i) + 1);
    return shown;
  }
  // Which lines' amounts show, by line number.
  std::vector<int> ShownAmounts() {
    std::vector<int> shown;
    for (size_t i = 0; i < animation().lineWins().size(); ++i)
      if (animation().lineWins()[i].get()->activeSelf()) shown.push_back(int(i) + 1);
    return shown;
  }
  platform::Node& AmountOf(int line) { return *animation().lineWins()[size_t(line - 1)].get(); }
  // Moves the clock to `at` seconds after the presentation started.
  void AdvanceTo(double at) {
    // Takes a point in time, not a duration: from 0.75 to 1.75 it advances 1 s. Times must not go
    // backwards, and time passed directly through the harness is not counted in `elapsed`.
    harness.advance(at - elapsed);
    elapsed = at;
  }

  // Owns the wins handed to the animation. The references returned by the Add helpers point into
  // it.
  KoPaylineList wins;
  double elapsed = 0;
};

TEST_F(Presentation, CyclingShowsEachWinOneAndAHalfSecondsWithHalfSecondGapsUntilTheNextSpin) {
  AddLineWin(1);
  AddLineWin(2);
  AddLineWin(3);
  // A null completion selects the endless cycle. Any callback, even an empty one, selects the
  // all-at-once show.
  animation().StartAnimatePlayLines(wins, nullptr);
  // Win k shows from 2k s for 1.5 s; the cycle is 6 s long and comes round to the first again.
  const std::vector<std::pair<double, std::vector<int>>> timeline{
      {0.75, {1}}, {1.75, {}}, {2.75, {2}}, {3.75, {}}, {4.75, {3}}, {5.75, {}}, {6.75, {1}}, {8.75, {2}}, {12.75, {1}}};
  // The samples lie well inside each showing or gap, away from the switching moments. At 8.75 s,
  // for example, the cycle is 2.75 s into its second round, so win 2 shows.
  for (const auto& [at, lines] : timeline) {
    AdvanceTo(at);
    EXPECT_EQ(ShownLines(), lines) << "at " << at << " s";
  }
  screen.bottomPanel->coins->setBank(1'000'000);
  reels().Spin();
  EXPECT_FALSE(animation().presenting());
  EXPECT_TRUE(ShownLines().empty());
  // Longer than any gap of the cycle, so a timer that outlived the stop would have drawn a line
  // again.
  harness.advance(2);
  EXPECT_TRUE(ShownLines().empty());
}

TEST_F(Presentation, AllAtOnceShowsEveryWinForThreeSecondsStretchedThenRunsTheCompletion) {
  KoPayline& first = AddLineWin(1);
  AddLineWin(2);
  int completed = 0;
  // A counter instead of a flag, so that a completion run twice is noticed.
  animation().StartAnimatePlayLines(wins, [&] { ++completed; });
  AdvanceTo(0.1);
  EXPECT_EQ(ShownLines(), (std::vector<int>{1, 2}));
  // The symbols' win effects last 1.5 times their authored second.
  platform::Node* effect = first.symbols[0]->particleNode();
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->GetComponent<platform::ParticleEffect>()->duration(), 1.5f);
  AdvanceTo(2.95);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(ShownLines().size(), 2u);
  AdvanceTo(3.05);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(ShownLines().empty());
  // Finished but still set: a new presentation waits for the next stop.
  EXPECT_TRUE(animation().presenting());
  // The presentation was not stopped first, so this second start has to be ignored: by 10 s its
  // own 3 s show would have ended and raised the count to 2.
  animation().StartAnimatePlayLines(wins, [&] { ++completed; });
  AdvanceTo(10);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(ShownLines().empty());
}

TEST_F(Presentation, CyclingWinEffectsKeepTheirAuthoredLength) {
  KoPayline& win = AddLineWin(1);
  animation().StartAnimatePlayLines(wins, nullptr);
  // The effects are attached as the animation runs, so one frame has to pass before they can be
  // looked up.
  harness.advanceFrames(1);
  platform::Node* effect = win.symbols[0]->particleNode();
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->GetComponent<platform::ParticleEffect>()->duration(), 1.0f);
}

TEST_F(Presentation, AnEmptyWinListStartsNothingAndRunsNoCompletion) {
  bool ran = false;
  // With no wins the callback is dropped, not called at once. A caller cannot rely on it to carry
  // on after a losing spin.
  animation().StartAnimatePlayLines(wins, [&] { ran = true; });
  harness.advance(4);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(animation().presenting());
}

// Line bets of 45 make a fraction of a coin, which is dropped as the credited win drops it.
struct LineAmount {
  int line;
  int count;
  // In line bets. It may be fractional, which is what brings the rounding into play.
  double multiple;
  const char* shown;
};
// At a line bet of 45 the amounts are 60 x 45 = 2700, 4 x 45 = 180 and 2.5 x 45 = 112.5, shown as
// 112.
const LineAmount kLineAmounts[] = {{1, 5, 60, "2700"}, {2, 3, 4, "180"}, {3, 4, 2.5, "112"}};

TEST_F(Presentation, WhileALineShowsItsWinTimesTheLineBetStandsOverItsLastWinningSymbol) {
  reels().lineBet = 45;
  for (const LineAmount& a : kLineAmounts) AddLineWin(a.line, a.count, a.multiple);
  animation().StartAnimatePlayLines(wins, nullptr);
  for (size_t i = 0; i < std::size(kLineAmounts); ++i) {
    const LineAmount& a = kLineAmounts[i];
    SCOPED_TRACE(a.line);
    // Win i starts at 2i seconds, so this lands in the middle of its showing. The second step, 1 s
    // later, lands in the gap after it.
    AdvanceTo(0.75 + 2.0 * double(i));
    EXPECT_EQ(ShownAmounts(), std::vector<int>{a.line});
    EXPECT_EQ(AmountOf(a.line).GetComponent<platform::Text>()->text(), a.shown);
    const platform::Vec2 end = wins[i]->symbols[a.count - 1]->node()->worldCenter();
    EXPECT_NEAR(AmountOf(a.line).worldCenter().x, end.x, 0.01f);
    EXPECT_NEAR(AmountOf(a.line).worldCenter().y, end.y, 0.01f);
    AdvanceTo(1.75 + 2.0 * double(i));
    EXPECT_TRUE(ShownAmounts().empty());
  }
  screen.bottomPanel->coins->setBank(1'000'000);
  // The 6 s cycle has come round to the first win, so there is an amount on show for the spin to
  // clear.
  AdvanceTo(6.75);
  reels().Spin();
  EXPECT_TRUE(ShownAmounts().empty());
}

TEST_F(Presentation, AllAtOnceShowsEveryPayingLinesAmountForTheWholeShow) {
  reels().lineBet = 45;
  for (const LineAmount& a : kLineAmounts) AddLineWin(a.line, a.count, a.multiple);
  AddLineWin(4, 3, 0);  // pays nothing: no amount
  // A scatter win has no pay line, so it must not add an amount to the three expected below.
  AddScatterWin();
  animation().StartAnimatePlayLines(wins, [] {});
  AdvanceTo(0.1);
  EXPECT_EQ(ShownAmounts(), (std::vector<int>{1, 2, 3}));
  for (const LineAmount& a : kLineAmounts)
    EXPECT_EQ(AmountOf(a.line).GetComponent<platform::Text>()->text(), a.shown) << a.line;
  AdvanceTo(2.95);
  EXPECT_EQ(ShownAmounts().size(), 3u);
  AdvanceTo(3.05);
  EXPECT_TRUE(ShownAmounts().empty());
}

TEST_F(Presentation, AScatterWinFiresItsEventOnlyOnItsFirstShowing) {
  AddLineWin(1);
  AddScatterWin();
  animation().StartAnimatePlayLines(wins, nullptr);
  AdvanceTo(1.75);
  EXPECT_TRUE(counting().scatters.empty());
  AdvanceTo(2.75);
  ASSERT_EQ(counting().scatters.size(), 1u);
  EXPECT_EQ(counting().scatters[0], std::make_pair(3, KoSymbolType::SymbolScatter_1));
  // No line is drawn for a scatter win.
  EXPECT_TRUE(ShownLines().empty());
  // With two wins the cycle takes 4 s, so by now the scatter has been shown at 2, 6 and 10 s while
  // its event was fired just once.
  AdvanceTo(12.75);
  EXPECT_EQ(counting().scatters.size(), 1u);
}

TEST_F(Presentation, AllAtOnceFiresTheScatterEventAtOnce) {
  AddLineWin(1);
  AddScatterWin();
  animation().StartAnimatePlayLines(wins, [] {});
  harness.advanceFrames(1);
  EXPECT_EQ(counting().scatters.size(), 1u);
  // Runs past the end of the 3 s show, to catch a second event fired during it or as it finishes.
  harness.advance(3.5);
  EXPECT_EQ(counting().scatters.size(), 1u);
}

TEST_F(Presentation, AWayPayMachineNeverDrawsALine) {
  reels().wayPay = true;
  AddLineWin(1);
  AddLineWin(2);
  animation().StartAnimatePlayLines(wins, nullptr);
  // Each time falls inside a showing, wins 1, 2, 1 and 2 in turn, where an ordinary machine would
  // have its line drawn.
  for (double at : {0.75, 2.75, 4.75, 6.75}) {
    AdvanceTo(at);
    EXPECT_TRUE(ShownLines().empty()) << "at " << at << " s";
  }
}

TEST_F(Presentation, WinEffectsAreCreatedOnceAndTheCurrentWinsAreDestroyedOnStop) {
  KoPayline& win = AddLineWin(1);
  const int before = CountNodes(harness.scene());
  animation().StartAnimatePlayLines(wins, nullptr);
  harness.advanceFrames(1);
  for (KoSymbol* s : win.symbols) EXPECT_TRUE(s->hasParticle());
  // Exactly one new node for each winning symbol, so nothing else is created and no symbol gets
  // two effects.
  EXPECT_EQ(CountNodes(harness.scene()), before + win.count());
  // The one-second effects are still running here, so it is the stop that removes them and not
  // their natural end.
  AdvanceTo(0.9);
  animation().StopAnimatePlayLines();
  harness.advanceFrames(1);
  for (KoSymbol* s : win.symbols) EXPECT_FALSE(s->hasParticle());
  EXPECT_EQ(CountNodes(harness.scene()), before);
}

// The sparkle of symbol 2 is a burst of one-second particles: run out well before 1.5 s.
TEST_F(Presentation, AWinEffectThatHasRunOutIsClearedAndTheNextShowingStartsAnother) {
  KoPayline& win = AddLineWin(1);
  const int before = CountNodes(harness.scene());
  animation().StartAnimatePlayLines(wins, nullptr);
  AdvanceTo(0.1);
  for (KoSymbol* s : win.symbols) ASSERT_TRUE(s->hasParticle());
  AdvanceTo(1.75);
  for (KoSymbol* s : win.symbols) EXPECT_FALSE(s->hasParticle());
  // The node count is back where it began: the spent effects are destroyed, not just hidden.
  EXPECT_EQ(CountNodes(harness.scene()), before);
  // The only win comes round again at 2 s.
  AdvanceTo(2.1);
  for (KoSymbol* s : win.symbols) {
    ASSERT_TRUE(s->hasParticle());
    EXPECT_TRUE(s->particleNode()->GetComponent<platform::ParticleEffect>()->isPlaying());
  }
  EXPECT_EQ(CountNodes(harness.scene()), before + win.count());
}

TEST_F(Presentation, AWinEffectThatHasRunOutLetsTheNextSpinsWinShowItsOwn) {
  KoPayline& win = AddLineWin(1);
  animation().StartAnimatePlayLines(wins, nullptr);
  AdvanceTo(1.75);
  // The stop is needed between the two starts, because a start is ignored while a presentation is
  // still set.
  animation().StopAnimatePlayLines();
  animation().StartAnimatePlayLines(wins, nullptr);
  harness.advanceFrames(1);
  for (KoSymbol* s : win.symbols) {
    ASSERT_TRUE(s->hasParticle());
    EXPECT_TRUE(s->particleNode()->GetComponent<platform::ParticleEffect>()->isPlaying());
  }
}

TEST_F(Presentation, ACoveredCellPlaysTheCoveringWildAndGetsNoEffect) {
  KoPayline& win = AddLineWin(1);
  KoSymbol* wild = reels().CellToSymbol({2, 2});
  wild->SetType(KoSymbolType::SymbolWild_1, false);
  KoSymbol* covered = win.symbols[2];
  // Column 2 of the win is now covered by the wild from the same column. The covered symbol still
  // gets an animation, but neither of the two gets an effect, while the uncovered ones keep
  // theirs.
  covered->setReplacement(wild);
  animation().StartAnimatePlayLines(wins, nullptr);
  harness.advanceFrames(1);
  EXPECT_FALSE(covered->hasParticle());
  EXPECT_FALSE(wild->hasParticle());
  EXPECT_TRUE(bool(covered->animationId()));
  EXPECT_TRUE(win.symbols[0]->hasParticle());
}

using LineAmounts = MachineFixture;

// Goes through a real spin and evaluation instead of hand-made wins, so the line bet comes from
// the panel: 4 x 50 = 200.
TEST_F(LineAmounts, ASpinShowsWhatItsLinesPayAtTheBetOfThePanel) {
  Build(WithStrips(FixtureMachineJson(), kSmallWinStrips));
  reels().Spin();
  // A win of 4 bets is too small for the celebration, so the machine is idle as soon as the spin
  // is evaluated, and the show can be checked a frame later.
  ASSERT_TRUE(harness.advanceUntil(5, [&] { return idle(); }));
  harness.advanceFrames(1);
  // Three of symbol 2 pay 4 line bets; the bet of 1000 plays 20 lines at 50.
  const KoPayline& first = *reels().paylines()[0];
  const platform::Node& amount = *reels().reelAnimation()->lineWins()[size_t(first.line->number - 1)].get();
  EXPECT_TRUE(amount.activeSelf());
  EXPECT_EQ(amount.GetComponent<platform::Text>()->text(), "200");
  EXPECT_EQ(first.symbols[first.count() - 1]->cell().column, 2);
}

}  // namespace
}  // namespace reelhall::testing
