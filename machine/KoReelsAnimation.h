#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "machine/KoFindMatchManager.h"
#include "machine/KoListNavigation.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/Sequence.h"

namespace reelhall {

class KoReels;

// The win presentation of a machine screen. Cycling mode (base game, no auto-spin) shows each
// win for 1.5 s with 0.5 s between them until the next spin; all-at-once mode (free games,
// auto-spin) shows every win together for 3 s, then runs the completion action. A scatter win
// fires the machine's scatter event the first time it is shown. While a pay line's win shows,
// what it pays stands over the last of its winning symbols.
class KoReelsAnimation : public platform::Component {
 public:
  using Action = std::function<void()>;

  static constexpr float kShowSeconds = 1.5f;
  static constexpr float kGapSeconds = 0.5f;
  static constexpr float kAllAtOnceSeconds = 3.0f;
  static constexpr float kAllAtOnceMultiplier = 1.5f;

  // Template of a drawn pay line (an Image laid out hidden over the reels).
  platform::Template _line;
  // Template of what a pay line pays (a Text, hidden); none draws no amounts.
  platform::Template _lineWin;

  // The wins must stay alive until StopAnimatePlayLines (the controller keeps them).
  void StartAnimatePlayLines(const KoPaylineList& paylines, Action callback);
  // Cancels the presentation; a free spin's `callback` (the next step of the free games) is
  // dropped with it, as a new spin starts the cycle anyway.
  void StopAnimatePlayLines();
  // Ends the presentation early as if it had run out: a free spin's `callback` still runs, so a
  // pop-up that cuts the wins short (a bonus won in a free spin) does not stop the free games.
  void FinishAnimatePlayLines();
  void HideAllLines();
  void StartPayline(KoPayline& payline, float multiplier);
  void StopPayline(KoPayline& payline);
  void ScatterPayline(KoScatterPlayLine* payline);
  void SetLineForPayline(KoPayline& payline);
  void DestroyParticlePayline(KoPayline& payline);

  // One copy of the line template and one of the amount template per pay line, in line order.
  void CreateLines();
  const std::vector<platform::NodeRef>& lines() const { return _lines; }
  const std::vector<platform::NodeRef>& lineWins() const { return _lineWins; }
  bool presenting() const { return _paylines.has_value(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AnimatePaylines();
  void AnimatePaylinesFreeGame(Action callback);
  platform::Node* LineFor(const KoPayline& payline) const;
  platform::Node* LineWinFor(const KoPayline& payline) const;
  void ShowLineWin(const KoPayline& payline);

  KoReels* _reels = nullptr;
  std::vector<platform::NodeRef> _lines;
  std::vector<platform::NodeRef> _lineWins;
  platform::NodeRef _lineWinHolder;
  platform::SequenceId _paylineRoutine;
  std::optional<KoListNavigation<KoPayline*>> _paylines;
  bool _cycleStarted = false;  // the cycling presentation has shown its first win
  Action _freeSpinShown;       // a free spin's callback, until its wins have been shown
};

}  // namespace reelhall
