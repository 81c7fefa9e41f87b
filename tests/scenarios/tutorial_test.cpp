/*
 * Plays the tutorial through simulated taps and swipes, and checks that the hand points where it
 * should and that the stored stage moves on. One long test walks from the first launch to the hub
 * after the second run, once for each screen width; a shorter one leaves at several stages and
 * expects a relaunch to start over. A menu step waits for the hand with WaitForHand, compares its
 * place with the control, then taps through Press. The steps build on the state left by those
 * before them, so their order matters. Progress is read back from DataManager.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/shop/shop_powerups_controller.h"
#include "economy/wheel/roulette_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "frontend/state/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/map/button_arcade_level_controller.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/missions/mission_node_controller.h"
#include "screens/missions/missions_controller.h"
#include "screens/results/stage_results_controller.h"
#include "screens/tutorial/tutorial_hand_controller.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "tests/scenarios/run_player.h"
#include "tests/scenarios/way_to_exit.h"
#include "tests/support/screen_geometry.h"

namespace game {
namespace {

using engine::FindObjectOfType;

// Taken from the constant size, not from ScreenSize(), so the point stays the same when a test
// fits the screen to another width.
constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;

// Looks the instance up at each call, so nothing is held over a Relaunch; the instance must exist
// by then.
GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// A missing mask counts as not pointing. The mask needs its whole chain of parents active, the
// hand only its own flag.
bool Pointing(const TutorialMaskController* mask) {
  return mask && mask->gameObject().activeInHierarchy() && mask->imgHand->activeSelf();
}

// Works for a Host type with a tutorialMask. Null covers both no such object and one whose hand is
// hidden, so it can be polled while a screen is still opening.
template <class Host>
Host* PointingHost() {
  Host* host = FindObjectOfType<Host>();
  return host && Pointing(host->tutorialMask.get()) ? host : nullptr;
}

// Where the pictures go when asked for: CINDER_SCREENSHOTS=docs.
std::optional<std::filesystem::path> ScreenshotFolder() {
  // Unset gives no folder, and Snap then does nothing. A relative value such as docs counts from
  // the test's working directory.
  const char* folder = std::getenv("CINDER_SCREENSHOTS");
  if (!folder) return std::nullopt;
  return std::filesystem::path(folder);
}

class TutorialTest : public testing::Test {
 protected:
  // From the first swipe to the exit, by the surest way the level checker knows.
  void PlayToExit(int stageIndex) {
    // The wait comes first because the way is worked out from where the climber stands at that
    // moment.
    ASSERT_TRUE(run_.WaitForSwipes());
    const std::vector<SDirection> way = test::WayToExitFrom(stageIndex, test::RunPlayer::player().position());
    ASSERT_FALSE(way.empty());
    for (std::size_t i = 0; i < way.size(); ++i) {
      ASSERT_TRUE(run_.SwipeAndLand(way[i])) << "swipe " << i;
      // Checked after each swipe, so a death is reported with the swipe that led to it and not at
      // the end of the way.
      ASSERT_FALSE(test::RunPlayer::dead()) << "swipe " << i;
    }
    ASSERT_TRUE(test::RunPlayer::finished());
  }

  // ASSERT macros need a function that returns void, and this one returns a reference, so a
  // missing hand ends the test by an exception, which gtest reports as a failure.
  template <class Host>
  Host& WaitForHand() {
    EXPECT_TRUE(simulation_.RunUntil([] { return PointingHost<Host>() != nullptr; }, 20));
    Host* host = PointingHost<Host>();
    if (!host) throw std::runtime_error("no hand came");
    return *host;
  }

  // The player presses what the hand points at; the stage moves on by one.
  void Press(const engine::GameObject& control, TutorialStage next) {
    // The stage is compared right after the tap with no further wait here, so the press itself has
    // to move it on.
    simulation_.Tap(control);
    EXPECT_EQ(Data().tutorialStage(), next);
  }

  // Dereferences the search result at once, so call it only while a run's HUD exists.
  static GameHudController& Hud() { return *FindObjectOfType<GameHudController>(); }

  // Either of the two contents will do. It is the parent of the content that is asked, so a button
  // hidden as a whole counts as not shown.
  static bool RouletteButtonShown(const GameOverController& hub) {
    return hub.btnRouletteFullContent->transform().parent()->gameObject().activeInHierarchy() ||
           hub.btnRouletteContent->transform().parent()->gameObject().activeInHierarchy();
  }

  // A hand in the run plays its gesture, whose clip sounds as it goes.
  using HandSound = const engine::AudioClip* TutorialHandController::*;
  // The sound is passed as a pointer to a member, so the caller names the field and this hand's
  // own controller supplies the clip. The gesture must be playing already; the sound may still
  // come within the limit of 2.
  void ExpectGesture(const engine::GameObject& hand, std::string_view gesture, HandSound which) {
    const auto* clip = hand.GetComponent<engine::Animator>();
    const auto* controller = hand.GetComponent<TutorialHandController>();
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(clip->stateName(), gesture);
    const engine::AudioClip* sound = controller->*which;
    // An unset clip fails here and is not searched for among the playing effects.
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(
        simulation_.RunUntil([&] { return std::ranges::count(test::PlayingEffects(), sound) > 0; }, 2))
        << gesture;
  }

  // On the phone's shape only, which the pictures of the README show.
  void Snap(const char* name) {
    // Every shape makes the same Snap calls with the same file names; writing for one shape keeps
    // the others from overwriting its pictures.
    const auto folder = ScreenshotFolder();
    if (folder && engine::ScreenSize() == engine::kScreenSize) simulation_.Screenshot().Save(*folder / name);
  }

  test::Simulation simulation_;
  // Built from simulation_, so it must stay declared after it: members are constructed in the
  // order of declaration.
  test::RunPlayer run_{simulation_};
};

// The shapes of screen the game fits, by width over a height of 960: the narrowest phone, a tall one, the
// phone it was drawn for, a wider one and a tablet.
class TutorialOnEveryScreenTest : public TutorialTest, public testing::WithParamInterface<float> {};

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialOnEveryScreenTest,
                         testing::Values(432.f, 480.f, 540.f, 600.f, 720.f),
                         [](const testing::TestParamInfo<float>& shape) {
                           // Test names must be plain and unique. The cast drops the decimals, so
                           // 432.f becomes "432Wide", where std::to_string on the float would
                           // bring in a dot.
                           return std::to_string(static_cast<int>(shape.param)) + "Wide";
                         });

TEST_P(TutorialOnEveryScreenTest, ANewPlayerIsLedThroughEveryStageFromTheFirstLaunch) {
  test::LaunchPastIntro(simulation_);
  engine::FitScreenTo({GetParam(), engine::kScreenSize.y});
  ASSERT_EQ(Data().tutorialStage(), TutorialStage::Controls);
  // The baseline for the shield checks below: this count must hold until the tutorial completes,
  // whatever the tutorial lends.
  const int storedShields = Data().pwShieldsCount();

  // Controls: the first run takes right, up, left and down.
  simulation_.Tap(kMiddle);
  ASSERT_TRUE(simulation_.RunUntil([] { return test::RunPlayer::driver() != nullptr; }, 3));
  const struct {
    SDirection swipe;
    const char* gesture;
  } steps[] = {{SDirection::Right, "swipe right"},
               {SDirection::Up, "swipe up"},
               {SDirection::Left, "swipe left"},
               {SDirection::Down, "swipe down"}};
  // The index serves both lists: steps[0], the swipe right, belongs to tutorialHands[0], and
  // steps[3], the swipe down, to tutorialHands[3]. Reordering one means reordering the other.
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].gesture);
    ASSERT_TRUE(run_.WaitForSwipes());
    const engine::GameObject& hand = *Hud().tutorialHands[i];
    ASSERT_TRUE(hand.activeInHierarchy());
    EXPECT_TRUE(test::WhollyOnScreen(hand));
    // The gesture is checked before the swipe is made, while its hand is still up.
    ExpectGesture(hand, steps[i].gesture, &TutorialHandController::tutorSwipeSound);
    ASSERT_TRUE(run_.SwipeAndLand(steps[i].swipe));
  }
  // The four swipes alone move the stage on, before the run reaches its exit.
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::Roulette);
  PlayToExit(0);
  simulation_.Run(1.5);
  // Stages count from 0, so 1 means that the second stage is open.
  EXPECT_EQ(Data().lastUnlockedStage(), 1);

  // Roulette: the stage's results, with its all-dots prize, a tutorial spin, then the hand on the wheel.
  StageResultsController& results = WaitForHand<StageResultsController>();
  EXPECT_EQ(Data().tutorSpins(), 1) << "the exit of this stage counts every dot";
  EXPECT_TRUE(test::PointsAt(*results.tutorialMask->imgHand, *results.btnPlayRoulette));
  Press(*results.btnPlayRoulette, TutorialStage::Spin);

  // Spin, PrizeGain, RouletteClose: the tutorial spin is the only one needed.
  RouletteController& wheel = WaitForHand<RouletteController>();
  Snap("tutorial_wheel.png");
  // Kept to show that the spin below is paid from the tutorial's spins and leaves the player's
  // free spins alone.
  const int freeSpins = Data().freeSpins();
  EXPECT_TRUE(test::PointsAt(*wheel.tutorialMask->imgHand, *wheel.btnSpinTransform));
  Press(*wheel.btnSpinTransform, TutorialStage::PrizeGain);
  // Waiting for the hand again carries the simulation past the spin; the next check expects the
  // tutorial spin to be spent.
  RouletteController& prizeView = WaitForHand<RouletteController>();
  EXPECT_EQ(Data().tutorSpins(), 0) << "spent when the wheel stopped and paid";
  EXPECT_EQ(Data().freeSpins(), freeSpins);
  EXPECT_TRUE(test::PointsAt(*prizeView.tutorialMask->imgHand, *prizeView.btnSpinTransform));
  // The same button serves twice: the first press spins the wheel, this one moves on from the
  // prize.
  Press(*prizeView.btnSpinTransform, TutorialStage::RouletteClose);
  RouletteController& closing = WaitForHand<RouletteController>();
  EXPECT_TRUE(test::PointsAt(*closing.tutorialMask->imgHand, *closing.btnCloseTransform));
  Press(*closing.btnCloseTransform, TutorialStage::ExitStage1);
  // The results found before the wheel opened are used again below, so that screen has to outlive
  // the wheel.
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() == nullptr; }));

  // ExitStage1: the wheel closes over the results, whose exit leads to the hub.
  EXPECT_TRUE(test::PointsAt(*WaitForHand<StageResultsController>().tutorialMask->imgHand, *results.btnExit));
  Press(*results.btnExit, TutorialStage::Shop);

  // Shop, BuyShield, Story, SecondStage: the hub's steps.
  GameOverController& hub = WaitForHand<GameOverController>();
  // One hand serves all the hub's steps, so this reference is kept through them. The later
  // WaitForHand calls are there for the wait, and their result is dropped.
  const engine::GameObject& hubHand = *hub.tutorialMask->imgHand;
  Snap("tutorial_shop.png");
  EXPECT_TRUE(test::PointsAt(hubHand, *hub.btnShop));
  Press(*hub.btnShop, TutorialStage::BuyShield);
  WaitForHand<GameOverController>();
  const engine::GameObject& buyShield =
      FindObjectOfType<ShopPowerupsController>()->btnBuyShieldTransform->gameObject();
  EXPECT_TRUE(test::PointsAt(hubHand, buyShield));
  Press(buyShield, TutorialStage::Story);
  EXPECT_EQ(Data().tutorShields(), 1);
  EXPECT_EQ(Data().pwShieldsCount(), storedShields) << "held for the tutorial";
  WaitForHand<GameOverController>();
  EXPECT_TRUE(test::PointsAt(hubHand, *hub.btnStory));
  Press(*hub.btnStory, TutorialStage::SecondStage);
  WaitForHand<GameOverController>();
  // Read before the second stage is started, so that the check after its exit can compare against
  // the amount held before the run.
  const int energy = Data().energyCount();
  ButtonArcadeLevelController& second =
      *hub.scrollStoryController->GetComponent<ScrollLevelsController>()->buttonControllerToUnlock();
  EXPECT_TRUE(test::PointsAt(hubHand, second.gameObject()));
  Press(second.gameObject(), TutorialStage::UseShield);
  EXPECT_EQ(Data().activeStage(), 1);

  // UseShield: the second run, played at once, asks for the shield.
  ASSERT_TRUE(simulation_.RunUntil([] { return test::RunPlayer::driver() != nullptr; }, 3));
  ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameActive; }, 3));
  ASSERT_TRUE(run_.WaitForSwipes());
  EXPECT_GT(test::RunPlayer::driver()->tutorPart(), 0);
  {
    // Hands 0 to 3 showed the swipes; 4 points at the shield button and 5 shows the double tap
    // over the maze. Both are up together.
    const engine::GameObject& onButton = *Hud().tutorialHands[4];
    const engine::GameObject& onMaze = *Hud().tutorialHands[5];
    ASSERT_TRUE(onButton.activeInHierarchy());
    ASSERT_TRUE(onMaze.activeInHierarchy());
    EXPECT_TRUE(test::PointsAt(onButton, *Hud().btnShield));
    EXPECT_TRUE(test::WhollyOnScreen(onMaze));
    ExpectGesture(onMaze, "double tap", &TutorialHandController::tutorDblClickSound);
  }
  // Two taps in a row make the double tap that the hand shows, and use up the one shield bought in
  // the shop.
  simulation_.Tap(kMiddle);
  simulation_.Tap(kMiddle);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::ExitStage2);
  EXPECT_EQ(Data().tutorShields(), 0) << "the shield came from the tutorial's";
  EXPECT_EQ(Data().pwShieldsCount(), storedShields);
  PlayToExit(1);
  simulation_.Run(1.5);
  EXPECT_EQ(Data().energyCount(), energy) << "the exit gives the energy back";

  // ExitStage2: the results of the second stage point at their exit.
  ASSERT_EQ(Data().tutorialStage(), TutorialStage::ExitStage2);
  Press(*WaitForHand<StageResultsController>().btnExit, TutorialStage::Missions);

  // Missions, ClaimReward, CloseMissions. (Coins picked up in the runs went straight to the stored balance.)
  const int storedCoins = Data().coinsCount();
  GameOverController& lastHub = WaitForHand<GameOverController>();
  EXPECT_TRUE(test::PointsAt(*lastHub.tutorialMask->imgHand, *lastHub.btnMissions));
  Press(*lastHub.btnMissions, TutorialStage::ClaimReward);
  MissionsController& missions = WaitForHand<MissionsController>();
  EXPECT_TRUE(test::PointsAt(*missions.tutorialMask->imgHand, *missions.missionsNodes[0]->btnClaimReward));
  Press(*missions.missionsNodes[0]->btnClaimReward, TutorialStage::CloseMissions);
  // Both amounts must be read before the missions close, because closing pays them out and sets
  // them to 0. With 100 coins stored and 50 from the tutorial, the balance afterwards must be 150.
  const int tutorCoins = Data().tutorCoins();
  const int tutorShields = Data().tutorShields();
  EXPECT_GT(tutorCoins, 0) << "the mission's reward at least";
  EXPECT_EQ(Data().coinsCount(), storedCoins) << "tutorial coins stay apart until the end";
  EXPECT_TRUE(
      test::PointsAt(*WaitForHand<MissionsController>().tutorialMask->imgHand, *missions.btnCloseTransform));
  Press(*missions.btnCloseTransform, TutorialStage::Complete);

  // Complete: what the tutorial handed out is the player's now.
  EXPECT_TRUE(Data().tutorialComplete());
  EXPECT_EQ(Data().coinsCount(), storedCoins + tutorCoins);
  EXPECT_EQ(Data().pwShieldsCount(), storedShields + tutorShields);
  EXPECT_EQ(Data().tutorCoins(), 0);
  EXPECT_EQ(Data().tutorShields(), 0);
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<MissionsController>() == nullptr; }));
  EXPECT_FALSE(lastHub.tutorialMask->gameObject().activeSelf()) << "the hub after the second run";

  // The hub at once: the prize wheel's button comes, the second stage's stars light and the third stage's
  // lock breaks, with its sound and its burst, which plays once.
  const ScrollLevelsController& map = *lastHub.scrollStoryController->GetComponent<ScrollLevelsController>();
  ButtonArcadeLevelController& third = map.Button(2);
  EXPECT_TRUE(third.disabled()) << "before the animation";
  // Latched over the whole wait: the sound and the burst may begin and end at different moments,
  // so asking for them only once the lock is open could miss either.
  bool lockBroke = false;
  bool burst = false;
  EXPECT_TRUE(simulation_.RunUntil(
      [&] {
        const auto sounds = test::PlayingEffects();
        lockBroke = lockBroke || std::ranges::count(sounds, map.unlockStageAudio) > 0;
        burst = burst || third.gameObject().FindChild("unlock effect") != nullptr;
        // The wait ends as soon as the third stage opens, so the sound and the burst must have
        // been seen by then.
        return !third.disabled();
      },
      5));
  simulation_.Run(0.5);  // the marker moves over
  EXPECT_TRUE(States().touchesEnabled());
  EXPECT_TRUE(lockBroke);
  EXPECT_TRUE(burst);
  Snap("tutorial_end_hub.png");
  EXPECT_TRUE(RouletteButtonShown(lastHub));
  EXPECT_GT(Data().StageStars(1), 0);
  EXPECT_EQ(map.Button(1).starsCount(), Data().StageStars(1));
  EXPECT_FALSE(third.disabled());
  EXPECT_TRUE(third.gameObject().GetComponent<engine::Button>()->interactable);
  simulation_.Run(1);
  EXPECT_EQ(third.gameObject().FindChild("unlock effect"), nullptr) << "the burst is over";

  // The next launch opens the hub, with both stages kept.
  simulation_.Relaunch();
  test::LaunchPastIntro(simulation_);
  EXPECT_EQ(Data().coinsCount(), storedCoins + tutorCoins);
  EXPECT_EQ(Data().lastUnlockedStage(), 2);
  // With the tutorial complete this tap leads to the hub, whose state is GameOver; on a first
  // launch the same tap started a run.
  simulation_.Tap(kMiddle);
  EXPECT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));
}

// Leaving before the end: the next launch starts the tutorial again, with only the first stage open.
TEST_F(TutorialTest, ARelaunchInTheMiddleStartsTheTutorialAgain) {
  test::LaunchPastIntro(simulation_);
  // Each stage is set directly instead of being played up to, and each round ends inside a run
  // that the next round's relaunch cuts off.
  for (const TutorialStage left : {TutorialStage::Roulette, TutorialStage::BuyShield,
                                   TutorialStage::UseShield, TutorialStage::CloseMissions}) {
    SCOPED_TRACE(static_cast<int>(left));
    Data().StageCompleted(0, 2);
    // Relies on the enumerators being ordered as the tutorial goes: stages from UseShield on get
    // the second stage completed as well.
    if (left >= TutorialStage::UseShield) Data().StageCompleted(1, 1);
    Data().setTutorialStage(left);
    Data().setTutorCoins(40);
    Data().setTutorShields(1);
    // The 40 tutorial coins are set apart from this balance. If it is 100 here, it must still be
    // 100 after the relaunch, not 140.
    const int coins = Data().coinsCount();
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
    EXPECT_EQ(Data().tutorialStage(), TutorialStage::Controls);
    // Back to 0 although the first stage, and for some rounds the second, was marked as completed
    // above.
    EXPECT_EQ(Data().lastUnlockedStage(), 0);
    EXPECT_EQ(Data().coinsCount(), coins) << "nothing of the tutorial's is paid out";
    simulation_.Tap(kMiddle);
    ASSERT_TRUE(simulation_.RunUntil([] { return test::RunPlayer::driver() != nullptr; }, 3));
    EXPECT_EQ(Data().activeStage(), 0);
    ASSERT_TRUE(run_.WaitForSwipes());
    // The run's own idea of the stage has to agree with the stored one, or the swipe lessons would
    // not be given again.
    EXPECT_EQ(test::RunPlayer::driver()->tutorStage(), TutorialStage::Controls);
  }
}

}  // namespace
}  // namespace game
