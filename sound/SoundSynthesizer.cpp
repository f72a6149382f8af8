/*
 * Makes the game's sounds in code from one table that ties each name to its loop flag and its
 * generator. Names, Loops and Synthesize all read that table, so a new entry reaches them
 * together. Synthesize makes a fresh buffer on each call; Shared makes one per name and keeps it
 * for the rest of the run.
 */
#include "sound/SoundSynthesizer.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/Log.h"
#include "sound/SynthEffects.h"
#include "sound/SynthMusic.h"

namespace reelhall {
namespace {

// Holds the generator as a function pointer, so filling the table synthesises nothing.
struct Recipe {
  const char* name;
  bool loops;
  synth::StereoTrack (*make)();
};

// Music is mixed a little lower than the effects so a jingle stands out over it.
constexpr float kEffectPeak = 0.7f;
constexpr float kMusicPeak = 0.6f;

// Built on first use and not changed afterwards, so the pointers Find returns stay valid.
const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes{
      {"move", false, synth::UiTick},
      {"reel_spin", true, synth::ReelWhirr},
      {"reel_stop", false, synth::ReelThunk},
      {"Win_1", false, synth::SmallWinJingle},
      {"Win_0", false, synth::BigWinFanfare},
      {"big_win", false, synth::BigWinTier},
      {"huge_win", false, synth::HugeWinTier},
      {"mega_win", false, synth::MegaWinTier},
      {"slot_coins", true, synth::CoinShimmer},
      {"levelup", false, synth::LevelUpFanfare},
      {"bicycle_wheel", true, synth::WheelRatchet},
      {"spin_stop", false, synth::WheelChime},
      {"card_place", false, synth::CardSlap},
      {"bet_limit", false, synth::LimitKnock},
      {"reelSpinMusic", true, synth::BaseReelMusic},
      {"reelBonusSpinMusic", true, synth::BonusReelMusic},
  };
  return recipes;
}

const Recipe* Find(std::string_view name) {
  const auto& recipes = Recipes();
  const auto found = std::find_if(recipes.begin(), recipes.end(), [&](const Recipe& r) { return name == r.name; });
  return found == recipes.end() ? nullptr : &*found;
}

// Goes by name, apart from the table: a further music has to be added here too, or it is mixed at
// the effects' level.
bool IsMusic(std::string_view name) { return name == "reelSpinMusic" || name == "reelBonusSpinMusic"; }

}  // namespace

const std::vector<std::string>& SoundSynthesizer::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& recipe : Recipes()) all.emplace_back(recipe.name);
    return all;
  }();
  return names;
}

bool SoundSynthesizer::Loops(std::string_view name) {
  const Recipe* recipe = Find(name);
  // An unknown name counts as not looping.
  return recipe != nullptr && recipe->loops;
}

platform::SoundBuffer SoundSynthesizer::Synthesize(std::string_view name) const {
  const Recipe* recipe = Find(name);
  if (recipe == nullptr) {
    platform::Log::Error("Sound \"" + std::string(name) + "\" is unknown to the synthesiser; it stays silent");
    return {};
  }
  auto track = recipe->make();
  // Finish gets 0.6 as the peak for the two musics and 0.7 for everything else.
  return synth::Finish(track, IsMusic(name) ? kMusicPeak : kEffectPeak);
}

const platform::SoundBuffer& SoundSynthesizer::Shared(std::string_view name) {
  static std::mutex mutex;
  // Map entries stay put when others are added, so the returned reference remains good after the
  // lock is released. The transparent comparison lets a string_view be looked up without building
  // a string.
  static std::map<std::string, platform::SoundBuffer, std::less<>> made;
  std::lock_guard lock(mutex);
  auto found = made.find(name);
  // Made under the lock, so two threads asking for one name share a single synthesis while others
  // wait. An unknown name's empty buffer is kept as well, so its error is logged once here.
  if (found == made.end()) found = made.emplace(std::string(name), SoundSynthesizer().Synthesize(name)).first;
  return found->second;
}

}  // namespace reelhall
