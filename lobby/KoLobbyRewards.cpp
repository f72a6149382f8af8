/*
 * Builds the free-coin rewards as node trees and wires their components together. AddLobbyRewards
 * puts the pop-ups under one detached holder, fills the two places on the bottom bar with the
 * wheel and present buttons, and hangs the holder on the pop-up layer last. The coin panel and the
 * notification scheduler are handed down to the parts that use them. Later siblings draw over
 * earlier ones, so the order in which children are added matters throughout. Click handlers keep
 * references to components of these trees, which therefore have to live as long as the buttons do.
 */
#include "lobby/KoLobbyRewards.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "lobby/KoBonusWheel.h"
#include "lobby/KoBonusWheelAnimation.h"
#include "lobby/KoBonusWheelDay.h"
#include "lobby/KoLobbyDailyReward.h"
#include "lobby/KoLobbyDayReward.h"
#include "lobby/KoLobbyPresent.h"
#include "lobby/KoLobbyPresentBox.h"
#include "lobby/KoLobbyWheel.h"
#include "lobby/KoLobbyWheelAlert.h"
#include "panels/KoGlowAnimation.h"
#include "panels/KoStyle.h"
#include "panels/KoUtilities.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Particles.h"
#include "platform/Toggle.h"

namespace reelhall {

namespace {

// What the lobby scene authors: the cycle of daily rewards, the present, the wheel's turn and
// the length of its multiplier cycle.
constexpr std::array<int64_t, 7> kDailyRewards = {2500, 5000, 7500, 10000, 15000, 20000, 30000};
constexpr int64_t kPresentReward = 2500;
constexpr int32_t kWheelTurns = 5;
constexpr float kWheelSeconds = 5;
constexpr int kMultiplierDays = 7;
constexpr float kWheelRadius = 300;  // of art/lobby/wheel.svg, 600 x 600

platform::Node& Picture(platform::Node& parent, std::string name, std::string sprite, platform::Vec2 size,
                        platform::Vec2 at = {}) {
  platform::Node& n = parent.AddChild(std::move(name));
  n.setSizeDelta(size);
  n.setAnchoredPosition(at);
  n.AddComponent<platform::Image>(std::move(sprite));
  return n;
}

platform::Text& Label(platform::Node& parent, std::string name, std::string text, float size, platform::Vec2 box,
                      platform::Vec2 at = {}, const KoTextStyle& style = {}) {
  platform::Node& n = parent.AddChild(std::move(name));
  n.setSizeDelta(box);
  n.setAnchoredPosition(at);
  return KoStyle::Caption(n, std::move(text), size, style);
}

// A full-screen pop-up root: dimmed background and the canvas group that shows and hides it.
platform::CanvasGroup& PopUpRoot(platform::Node& root) {
  root.StretchToParent();
  root.AddComponent<platform::Image>().setColor(platform::Color{0, 0, 0, 0.6f});
  return root.AddComponent<platform::CanvasGroup>();
}

// The button component goes on the plate's own node, and the caller subscribes to the click on the
// returned reference.
platform::Button& CaptionedButton(platform::Node& parent, std::string name, std::string caption, platform::Vec2 at) {
  platform::Node& n = Picture(parent, std::move(name), "art/ui/button_collect.svg", {260, 86}, at);
  platform::Text& text = Label(n, "Caption", std::move(caption), 34, {240, 70}, {0, 3}, KoStyle::ButtonCaption);
  text.node().StretchToParent();
  return n.AddComponent<platform::Button>();
}

KoLobbyWheel& BuildWheelButton(platform::Node& place, KoBonusWheel& wheel) {
  platform::Node& root = place.AddChild("LobbyWheel");
  root.StretchToParent();
  // The root takes on whatever shape its place has; the art keeps its own proportions inside it.
  root.AddComponent<platform::Image>("art/lobby/wheel_button.svg").setPreserveAspect(true);
  // The handler keeps a reference to the wheel, which is why the pop-up has to be built before
  // this button.
  root.AddComponent<platform::Button>().onClick.Subscribe([&wheel] { wheel.Appear(); });
  KoLobbyWheel& button = root.AddComponent<KoLobbyWheel>();

  platform::Node& spinIt = Picture(root, "SpinIt", "art/lobby/spin_it.svg", {110, 56});
  // Anchored to the middle of the top edge. The position is set again afterwards because it is
  // measured from the anchors: -6 is 6 units below that edge.
  spinIt.setAnchors({0.5f, 1}, {0.5f, 1});
  spinIt.setAnchoredPosition({0, -6});
  Label(spinIt, "Caption", "SPIN IT!", 22, {100, 40});
  button.spinIt = &spinIt;

  platform::Node& board = Picture(root, "TimerBoard", "art/lobby/timer_board.svg", {150, 44});
  // The same on the bottom edge, where 14 is 14 units above it.
  board.setAnchors({0.5f, 0}, {0.5f, 0});
  board.setAnchoredPosition({0, 14});
  button.timerBoard = board.GetComponent<platform::Image>();
  button.timerLabel = &Label(board, "TimerLabel", "", 26, {140, 40});
  return button;
}

platform::Template WheelSparkles() {
  return platform::Template("WheelParticle", [](platform::Node& n) {
    n.setSizeDelta({640, 640});
    // The offset of the wheel's centre in BuildWheelPopUp; moving the wheel means changing both.
    n.setAnchoredPosition({-180, 0});
    platform::ParticleEffect& effect = KoStyle::Burst(n, "art/ui/particle_sparkle.svg", 2.0f, 24);
    effect.setStartLifetime(0.8f, 1.6f);
    effect.setStartSize(36);
  });
}

// The alert is built first because the wheel keeps a pointer to it. The tree is put together
// detached and joins the layer only when each part has its fields.
KoBonusWheel& BuildWheelPopUp(platform::Node& layer, KoLobbyWheelAlert& alert) {
  auto root = std::make_unique<platform::Node>("BonusWheel");
  platform::CanvasGroup& canvas = PopUpRoot(*root);
  KoBonusWheelAnimation& frame = root->AddComponent<KoBonusWheelAnimation>();
  KoBonusWheel& wheel = root->AddComponent<KoBonusWheel>();
  frame.canvas = &canvas;
  frame.wheelParticle = WheelSparkles();

  platform::Node& content = root->AddChild("Content");
  content.StretchToParent();
  // A second canvas group gives the content an alpha of its own, apart from the root's, which also
  // covers the dimmed background.
  content.AddComponent<platform::CanvasGroup>();
  frame.content = &content;

  // Left of the middle to make room for the day board: the 660-wide ring spans x from -510 to 150,
  // and the 300-wide board at 330 begins at 180.
  const platform::Vec2 centre{-180, 0};
  platform::Node& ring = Picture(content, "Ring", "art/lobby/wheel_ring.svg", {660, 660}, centre);
  platform::Image& shine = *ring.GetComponent<platform::Image>();
  shine.setMaterial(std::string(KoGlowAnimation::kMaterial));
  shine.setMaterialParam(KoGlowAnimation::kShineWidth, 0.25f);
  KoGlowAnimation& glow = ring.AddComponent<KoGlowAnimation>();
  glow.width = 0.25f;
  glow.duration = 1.5f;
  glow.ignoreTimeScale = true;
  frame.ring = &ring;

  platform::Node& disc = Picture(content, "Wheel", "art/lobby/wheel.svg", {2 * kWheelRadius, 2 * kWheelRadius}, centre);
  const auto table = KoBonusWheel::Rewards();
  for (size_t i = 0; i < table.size(); ++i) {
    // Segment i is drawn 24 x i degrees clockwise of the top, so turning the wheel 24 x i
    // degrees counter-clockwise brings it under the pointer; its amount reads outwards.
    const float degrees = -360.0f / float(table.size()) * float(i);
    const float radians = degrees * float(M_PI) / 180.0f;
    // Amounts stand about two thirds of the way out, at 300 x 0.66 = 198. For i = 1 of 15 segments
    // the angle is -24 degrees, so x = 198 x 0.407 = 80.5 and y = 198 x 0.914 = 180.9, a little to
    // the right of the top.
    const float r = kWheelRadius * 0.66f;
    platform::Text& amount = Label(disc, "Value" + std::to_string(i), KoUtilities::FormatNumber(float(table[i].winAmount)),
                                   30, {150, 40}, {-r * std::sin(radians), r * std::cos(radians)});
    // The extra 90 degrees turns the text along its radius: segment 0 reads straight up, and
    // segment 1, at -24 + 90 = 66 degrees, points the same way as its place on the disc.
    amount.node().setLocalRotation(degrees + 90);
  }
  wheel.wheel = &disc;
  wheel.rotate = kWheelTurns;
  wheel.duration = kWheelSeconds;
  wheel.alert = &alert;

  // The pointer and the spin button are siblings of the disc, not its children, so they stay still
  // while it turns. They come after it to be drawn on top.
  Picture(content, "Pointer", "art/lobby/wheel_pointer.svg", {90, 120}, centre + platform::Vec2{0, kWheelRadius + 10});
  platform::Node& spin = Picture(content, "Spin", "art/lobby/wheel_spin_button.svg", {150, 150}, centre);
  Label(spin, "Caption", "SPIN", 36, {130, 50}, {0, 0}, KoStyle::ButtonCaption);
  spin.AddComponent<platform::Button>().onClick.Subscribe([&wheel] { wheel.OnSpin(); });

  platform::Node& side = Picture(content, "DayBoard", "art/lobby/day_board.svg", {300, 640}, {330, 0});
  Label(side, "Title", "DAY BONUS", 34, {260, 50}, {0, 270}, KoStyle::Headline);
  KoBonusWheelDay& days = side.AddComponent<KoBonusWheelDay>();
  for (int d = 0; d < kMultiplierDays; ++d) {
    // Marks run downwards 72 units apart, leaving 8 between plates 64 high: the first is at 190
    // and the seventh at 190 - 432 = -242, still inside the board's lower edge at -320.
    platform::Node& mark = Picture(side, "Day" + std::to_string(d + 1), "art/lobby/day_mark.svg", {220, 64},
                                   {0, 190 - 72.0f * float(d)});
    // Added before the two labels so that the lit plate lies beneath their lettering.
    platform::Node& on = Picture(mark, "Today", "art/lobby/day_mark_on.svg", {220, 64});
    Label(mark, "Day", "DAY " + std::to_string(d + 1), 24, {110, 40}, {-45, 0});
    Label(mark, "Multiplier", "x" + std::to_string(d + 1), 32, {80, 44}, {60, 0}, KoStyle::Headline);
    platform::Toggle& toggle = mark.AddComponent<platform::Toggle>();
    toggle.setCheckmark(&on);
    toggle.setInteractable(false);  // marks show the day; the player does not pick one
    // Pushed in day order: index d is the mark that reads "x" and d + 1.
    days.days.push_back(&toggle);
  }
  wheel.day = &days;

  // Only ownership moves to the layer. The node stays at the same address, so the references taken
  // above, and the one returned, remain valid.
  layer.AddChild(std::move(root));
  return wheel;
}

KoLobbyDailyReward& BuildDailyReward(platform::Node& layer, KoBankCoinPanel* coins) {
  auto root = std::make_unique<platform::Node>("DailyReward");
  platform::CanvasGroup& canvas = PopUpRoot(*root);
  KoLobbyDailyReward& daily = root->AddComponent<KoLobbyDailyReward>();
  daily.canvas = &canvas;
  daily.coinPanel = coins;

  platform::Node& board = Picture(*root, "Board", "art/lobby/daily_board.svg", {1160, 480}, {0, 10});
  Picture(board, "Title", "art/ui/ribbon_title.svg", {620, 130}, {0, 220});
  Label(board, "TitleText", "DAILY REWARD", 46, {460, 70}, {0, 226}, KoStyle::Headline);
  Label(board, "Hint", "Come back every day: the rewards grow with the days!", 24, {900, 36}, {0, 130});
  const float step = 150;
  // Centres the row on the board: seven tiles 150 apart start at -150 x 6 / 2 = -450 and end at
  // 450. With tiles 136 wide the row reaches 518 to each side, within the board's 580.
  const float first = -step * float(kDailyRewards.size() - 1) / 2;
  for (size_t d = 0; d < kDailyRewards.size(); ++d) {
    platform::Node& tile = Picture(board, "Day" + std::to_string(d + 1), "art/lobby/day_tile.svg", {136, 180},
                                   {first + step * float(d), -10});
    platform::Node& today = Picture(tile, "Today", "art/lobby/day_tile_today.svg", {156, 200});
    today.SetAsFirstSibling();  // the glow sits behind the tile's lettering
    Label(tile, "Day", "DAY " + std::to_string(d + 1), 26, {120, 36}, {0, 62});
    // Left empty on purpose: KoLobbyDayReward writes the amount when it awakes, from the reward
    // and label assigned below.
    platform::Text& amount = Label(tile, "Reward", "", 21, {120, 36}, {0, -58});  // "$7.50K" and its coin inside the tile
    // Entry 0 of this list is the coin that the "<sprite=0>" in KoLobbyDayReward's text refers to.
    amount.setInlineSprites({"art/ui/coin.svg"});
    platform::Toggle& toggle = tile.AddComponent<platform::Toggle>();
    toggle.setCheckmark(&today);
    // As on the wheel's day board, the toggle shows a state and takes no clicks.
    toggle.setInteractable(false);
    KoLobbyDayReward& entry = tile.AddComponent<KoLobbyDayReward>();
    entry.reward = kDailyRewards[d];
    entry.rewardLabel = &amount;
    // The order has to match the reward cycle, because today's entry is found by its position.
    daily.days.push_back(&entry);
  }
  platform::Button& collect = CaptionedButton(board, "Collect", "COLLECT", {0, -170});
  collect.onClick.Subscribe([&daily] { daily.OnCollect(); });
  daily.collect = &collect;

  layer.AddChild(std::move(root));
  return daily;
}

platform::Node& BuildRatingInvitation(platform::Node& layer) {
  auto root = std::make_unique<platform::Node>("RatingInvitation");
  PopUpRoot(*root);
  platform::Node& board = Picture(*root, "Board", "art/ui/popup_board.svg", {640, 400});
  Label(board, "Question", "ENJOYING REELHALL?", 40, {540, 60}, {0, 100}, KoStyle::Headline);
  platform::Text& ask =
      Label(board, "Ask", "A few stars in the store help\nother players find the game.", 26, {540, 90}, {0, 10},
            KoTextStyle{.color = KoPalette::Walnut, .outlineWidth = 0});
  ask.setWordWrap(true);
  // Taken before root is moved into the layer: the unique_ptr is empty after that, while the node
  // it held lives on and the handler can still reach it.
  platform::Node* invitation = root.get();
  CaptionedButton(board, "Ok", "OK", {0, -120}).onClick.Subscribe([invitation] { invitation->SetActive(false); });
  // Hidden from the start; the daily reward receives this node as RatingPopupPanel and decides
  // when to invite.
  root->SetActive(false);
  return layer.AddChild(std::move(root));
}

// The function inside runs for each box made from the template, so a new box gets its own button,
// tied to its own component.
platform::Template PresentBox() {
  return platform::Template("PresentBox", [](platform::Node& n) {
    n.setSizeDelta({120, 120});
    n.AddComponent<platform::Image>("art/lobby/present_box.svg");
    KoLobbyPresentBox& box = n.AddComponent<KoLobbyPresentBox>();
    n.AddComponent<platform::Button>().onClick.Subscribe([&box] { box.OnPresent(); });
  });
}

KoLobbyPresent& BuildPresent(platform::Node& place, KoBankCoinPanel* coins) {
  platform::Node& root = place.AddChild("LobbyPresent");
  root.StretchToParent();
  root.AddComponent<platform::Image>("art/lobby/present_button.svg").setPreserveAspect(true);
  KoLobbyPresent& present = root.AddComponent<KoLobbyPresent>();
  present.coinPanel = coins;
  present.reward = kPresentReward;
  present.timeProperty = KoTimeProperty::Minutes | KoTimeProperty::Seconds;
  // KoLobbyPresent makes a box from this template whenever a gift is ready.
  present.present = PresentBox();

  platform::Node& back = Picture(root, "BarBack", "art/lobby/present_bar_back.svg", {150, 40});
  back.setAnchors({0.5f, 0}, {0.5f, 0});
  back.setAnchoredPosition({0, 14});
  platform::Node& fill = Picture(back, "Bar", "art/lobby/present_bar_fill.svg", {150, 40});
  platform::Image& bar = *fill.GetComponent<platform::Image>();
  bar.setFillMethod(platform::FillMethod::Horizontal);
  // Starts empty, since no countdown has reported yet; TimerTick fills it and TimerStop empties it
  // again.
  bar.setFillAmount(0);
  present.bar = &bar;
  // A child of the back plate added after the fill, so the time stays readable over the bar.
  present.timerLabel = &Label(back, "TimerLabel", "", 24, {140, 36});
  return present;
}

}  // namespace

KoLobbyRewards& AddLobbyRewards(platform::Node& wheelPlace, platform::Node& presentPlace, platform::Node& popUps,
                                KoBankCoinPanel* coins, IKoNotificationService* notifications) {
  auto holder = std::make_unique<platform::Node>("LobbyRewards");
  holder->StretchToParent();
  KoLobbyRewards& rewards = holder->AddComponent<KoLobbyRewards>();
  // The fallback is a member of the rewards component, so the pointers given out below hold as
  // long as that component exists.
  IKoNotificationService* scheduler = notifications ? notifications : &rewards.desktopNotifications;

  rewards.dailyReward = &BuildDailyReward(*holder, coins);
  // Built before the wheel so the wheel can name it; drawn over the wheel as the last sibling.
  auto alertLayer = std::make_unique<platform::Node>("WheelPrizeLayer");
  alertLayer->StretchToParent();
  rewards.wheelAlert = &KoLobbyWheelAlert::Build(*alertLayer, coins);
  // The wheel and its prize pop-up refer to each other. The wheel takes the alert while being
  // built, and the alert gets its mainWheel just after, before either is on the layer.
  rewards.wheel = &BuildWheelPopUp(*holder, *rewards.wheelAlert);
  rewards.wheel->notifications = scheduler;
  rewards.wheelAlert->mainWheel = rewards.wheel;
  holder->AddChild(std::move(alertLayer));
  // Added last, so the invitation covers the other pop-ups in the holder.
  rewards.ratingInvitation = &BuildRatingInvitation(*holder);
  rewards.dailyReward->RatingPopupPanel = rewards.ratingInvitation;

  // The two buttons go straight into the bottom bar, outside the holder, yet the wheel button's
  // handler refers to the wheel inside it: removing the holder alone would leave that reference
  // dangling.
  rewards.wheelButton = &BuildWheelButton(wheelPlace, *rewards.wheel);
  rewards.present = &BuildPresent(presentPlace, coins);
  rewards.present->notifications = scheduler;

  // Attached once everything is wired. The rewards component belongs to the moved node, so the
  // returned reference lasts as long as the pop-up layer keeps that child.
  popUps.AddChild(std::move(holder));
  return rewards;
}

}  // namespace reelhall
