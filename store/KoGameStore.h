#pragma once

#include <functional>
#include <vector>

#include "panels/KoFrontLayer.h"
#include "panels/KoPopUpMotion.h"
#include "panels/KoTopPanel.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "store/KoIAPProduct.h"

namespace reelhall {

class KoBankCoinPanel;
class KoStoreCoinPack;

// The coin store: a pop-up over the screen with the player's balance and the coin packs. A tapped
// pack goes to the purchase manager; what a completed purchase credits reaches the balance
// through the coin panel, whether or not the store is still open then. It opens and closes on
// unscaled time, and keeps catching the pointer until its background has faded out.
class KoGameStore : public platform::Component, public IStoreOpener, public KoFrontLayer {
 public:
  using Action = std::function<void()>;
  static constexpr float kBackgroundAlpha = 0.75f;
  static constexpr const char* kBalanceText = "You have <sprite=0> {0} coins";

  platform::Text* coinsLabel = nullptr;
  KoBankCoinPanel* coinPanel = nullptr;
  float duration = 0.4f;  // the board's scale in and out
  platform::Node* board = nullptr;  // carries its own canvas group

  bool active() const { return _active; }
  void setActive(bool value);
  void CanvasStatus(bool value);
  float coins() const { return _coins; }
  void setCoins(float value);

  void Appear();
  // Closes with the animation and runs `callback` at its end; the panel stays active.
  void Disappear(Action callback);
  void OnClose();
  void OnPack(KoStoreCoinPack& pack);
  void CoinPanelValueChanged(KoBankCoinPanel& sender);
  void AddCoins(int value);
  void AddBoostedSpins(int value);

  void OpenStore() override { Appear(); }
  bool inFront() const override { return _active; }
  void Dismiss() override { OnClose(); }

  // The store under `parent` (the whole 1280x720 screen), with one pack per product.
  static KoGameStore& Build(platform::Node& parent, KoBankCoinPanel* coins, const std::vector<KoIAPProduct>& products);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The close animation; `whenFaded` runs when the background has faded out.
  void Close(Action whenFaded);

  platform::Image* _background = nullptr;
  platform::CanvasGroup* _canvas = nullptr;
  KoPopUpMotion _motion;
  bool _active = false;
  float _coins = 0;
};

}  // namespace reelhall
