/*
 * Builds the notice switched off and plays it on request: 0.2 s to fade in, 1.6 s at full
 * strength, 0.2 s to fade out, then the node is switched off again.
 */
#include "lobby/KoLobbyNotice.h"

#include "panels/KoStyle.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Sequence.h"

namespace reelhall {

void KoLobbyNotice::Show(const std::string& text) {
  if (label) label->setText(text);
  platform::Node& self = node();
  self.SetActive(true);
  // A call made while a notice is up starts over. The old fade and the pending hide both go first,
  // or the earlier hide would cut the new text short.
  platform::Tweens(self).CancelAll();
  platform::Sequences(self).CancelTag("NoticeHide");
  self.GetComponent<platform::CanvasGroup>()->setAlpha(0);
  platform::Tweens(self).Alpha(1, kFadeSeconds);
  // The hide begins 0.2 + 1.6 = 1.8 s after the call, because the fade-in runs during the first
  // 0.2 s.
  platform::Sequences(self)
      .DelayedCall(kFadeSeconds + kShowSeconds,
                   [this] {
                     platform::Tweens(node()).Alpha(0, kFadeSeconds).OnComplete([this] { node().SetActive(false); });
                   })
      .SetTag("NoticeHide");
}

KoLobbyNotice& KoLobbyNotice::Build(platform::Node& parent) {
  platform::Node& root = parent.AddChild("Notice");
  root.setSizeDelta({520, 110});
  root.setAnchoredPosition({0, 40});
  platform::CanvasGroup& group = root.AddComponent<platform::CanvasGroup>();
  group.setBlocksRaycasts(false);
  group.setInteractable(false);
  root.AddComponent<platform::Image>("art/lobby/notice_plate.svg").setRaycastTarget(false);
  KoLobbyNotice& notice = root.AddComponent<KoLobbyNotice>();
  platform::Node& text = root.AddChild("Text");
  text.setSizeDelta({480, 80});
  notice.label = &KoStyle::Caption(text, "", 40, KoStyle::Headline);
  root.SetActive(false);
  return notice;
}

}  // namespace reelhall
