/*
 * Plays the game in a simulation and checks the tutorial overlay, both alone and as the hub,
 * wheel, missions popup and stage results use it. The usual path is to write a tutorial stage and
 * progress through Data(), switch the screen through States(), and run frames until Pointing()
 * holds. A test then checks that the control has moved under the mask, that the fingertip rests on
 * it and which way the hand points. A tap on the control has to move the stage on. Data goes in
 * before the screen change, so that the screen opens on it.
 */
#include "screens/tutorial/tutorial_mask_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/shop/shop_powerups_controller.h"
#include "economy/wheel/roulette_controller.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frontend/state/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/map/button_arcade_level_controller.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/missions/mission_node_controller.h"
#include "screens/missions/missions_controller.h"
#include "screens/results/stage_results_controller.h"
#include "tests/support/game_driver.h"
#include "tests/support/screen_geometry.h"

namespace game {
namespace {

using engine::FindObjectOfType;
using engine::GameObject;
using engine::Vec2;

// Dereferences the instance unchecked, so it is for use once the fixture has launched the game;
// the same holds for Data().
GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// The object must carry an Image, since the component is used unchecked. On the mask's own object
// this reads the dimming, on imgAnimation the pulse.
float Alpha(const GameObject& object) {
  return object.GetComponent<engine::Image>()->color.a;
}

// A null mask counts as not pointing, so this can be polled while a screen is still being set up.
// The mask is asked through its whole hierarchy, the hand only for its own switch, as it sits
// under the mask.
bool Pointing(const TutorialMaskController* mask) {
  return mask && mask->gameObject().activeInHierarchy() && mask->imgHand->activeSelf();
}

// The real main scene, past the title, with the clock ready.
class TutorialMaskTest : public testing::Test {
 protected:
  // The launch comes first because the wait runs on the launched game. EXPECT is used since
  // GoogleTest's ASSERT macros return from the function, which a constructor does not allow.
  TutorialMaskTest() {
    test::LaunchToTitle(simulation_);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  // The hub after a story run with a point to count up, at whose end the hub's steps come.
  GameOverController& EnterHub(TutorialStage stage) {
    Data().setTutorialStage(stage);
    // The total goes from 0 to 1, which gives the count-up its single point, and arcade is off so
    // that the run counts as a story run.
    Data().setPrevAllScore(0);
    Data().setAllScore(1);
    Data().setCurrentScore(1);
    Data().setActiveStage(0);
    Data().setArcadeActive(false);
    States().setGameState(GameState::GameOver);
    // One frame lets the hub come into being; the lookup below dereferences its result without a
    // check.
    simulation_.Step();
    return *FindObjectOfType<GameOverController>();
  }

  // GoogleTest builds a new fixture for each test, so each one launches a simulation of its own.
  test::Simulation simulation_;
};

// ---- The overlay's own fades ----

TEST_F(TutorialMaskTest, FadesInThenShowsTheHandAndFadesOutThenSwitchesOff) {
  // With the tutorial complete the hub leaves the overlay off, so the calls below are the only
  // ones that drive it.
  GameOverController& hub = EnterHub(TutorialStage::Complete);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }));
  TutorialMaskController& mask = *hub.tutorialMask;
  EXPECT_FALSE(mask.gameObject().activeSelf()) << "off until a control is pointed at";

  // The second argument is the direction: false points down and turns the hand by 180 degrees,
  // true points up and leaves it at 0. The third is where the hand is placed.
  mask.Highlight(hub.btnArcade->transform(), false, {10, -20});
  EXPECT_EQ(hub.btnArcade->transform().parent(), &mask.transform());
  EXPECT_EQ(mask.handPosition(), Vec2(10, -20));
  EXPECT_FLOAT_EQ(mask.imgHand->transform().localRotation(), 180);

  // What the overlay should look like at one point of a fade.
  struct Moment {
    double at;  // seconds after the call
    float dim;
    float pulse;
    bool hand;
  };
  // Both fades are linear over 0.3 s, between 0 and 0.5 for the dimming and 0 and 0.7 for the
  // pulse. At 0.15 s each is halfway, 0.25 and 0.35. A fade-out at 0.25 s has a sixth left, about
  // 0.08 and 0.12. The hand shows only after the fade-in has ended.
  const std::vector<Moment> fadeIn = {{0.15, 0.25f, 0.35f, false}, {0.4, 0.5f, 0.7f, true}};
  const std::vector<Moment> fadeOut = {{0.15, 0.25f, 0.35f, false}, {0.25, 0.08f, 0.12f, false}};
  // Times count from the call being followed, so this must start right after it. Just the
  // difference is run: for 0.15 and then 0.4 the second run lasts 0.25 s. The tolerances absorb
  // the rounding to whole frames.
  const auto follow = [this, &mask](const std::vector<Moment>& moments) {
    double now = 0;
    for (const Moment& m : moments) {
      simulation_.Run(m.at - now);
      now = m.at;
      EXPECT_NEAR(Alpha(mask.gameObject()), m.dim, 0.04f) << m.at;
      EXPECT_NEAR(Alpha(*mask.imgAnimation), m.pulse, 0.05f) << m.at;
      EXPECT_EQ(mask.imgHand->activeSelf(), m.hand) << m.at;
    }
  };
  follow(fadeIn);
  EXPECT_EQ(mask.imgHand->transform().siblingIndex(), mask.transform().childCount() - 1)
      << "the hand goes over the lifted control";
  EXPECT_TRUE(States().touchesEnabled());

  // The caller puts the control back itself, before the fade ends. Left under the mask, it would
  // go out of the active hierarchy when the mask switches off.
  hub.btnArcade->transform().SetParent(&hub.blockBottomTransform->transform());
  mask.FadeOut();
  EXPECT_FALSE(mask.imgHand->activeSelf()) << "the hand goes at once";
  EXPECT_EQ(mask.transform().siblingIndex(), mask.transform().parent()->childCount() - 1);
  follow(fadeOut);
  // The moments above ended at 0.25 s, so this reaches 0.45 s, past the end of the fade.
  simulation_.Run(0.2);
  EXPECT_FALSE(mask.gameObject().activeSelf());
}

// The last argument of Highlight turns the fade off. The dimming was at 0 before the call and has
// to be 0 still when the hand is out. The two runs stop at 0.15 s and 0.4 s, on either side of the
// hand's 0.3 s delay.
TEST_F(TutorialMaskTest, WithoutAFadeOnlyTheHandComesAndTheDimmingStaysAsItIs) {
  GameOverController& hub = EnterHub(TutorialStage::Complete);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }));
  TutorialMaskController& mask = *hub.tutorialMask;
  mask.Highlight(hub.btnArcade->transform(), true, {}, false);
  simulation_.Run(0.15);
  EXPECT_FLOAT_EQ(Alpha(mask.gameObject()), 0);
  EXPECT_FALSE(mask.imgHand->activeSelf());
  simulation_.Run(0.25);
  EXPECT_TRUE(mask.imgHand->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(mask.gameObject()), 0);
  EXPECT_FLOAT_EQ(mask.imgHand->transform().localRotation(), 0);
}

// A fade-out's late switch-off must not take away a highlight that came within its 0.3 s.
TEST_F(TutorialMaskTest, ANewHighlightDuringAFadeOutStays) {
  GameOverController& hub = EnterHub(TutorialStage::Complete);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }));
  TutorialMaskController& mask = *hub.tutorialMask;
  // The gaps are the same moment, the middle of the fade, and just short of its 0.3 s end.
  for (const double gap : {0.0, 0.1, 0.29}) {
    mask.Highlight(hub.btnArcade->transform(), true, {});
    // Lets the first highlight finish, so that the fade-out starts from full dimming.
    simulation_.Run(0.5);
    hub.btnArcade->transform().SetParent(&hub.blockBottomTransform->transform());
    mask.FadeOut();
    simulation_.Run(gap);
    mask.Highlight(hub.btnStory->transform(), false, {0, -50});
    // Long enough for the earlier fade-out's switch-off to have come due and for the new fade-in
    // to be complete.
    simulation_.Run(1);
    EXPECT_TRUE(Pointing(&mask)) << gap;
    EXPECT_NEAR(Alpha(mask.gameObject()), TutorialMaskController::kDimAlpha, 0.01f) << gap;
    // Leaves the button in its block and the mask off again, so the next gap starts from the same
    // state as the first.
    hub.btnStory->transform().SetParent(&hub.blockBottomTransform->transform());
    mask.FadeOut();
    simulation_.Run(0.5);
  }
}

// ---- Where each host points, stage by stage ----

struct HubStep {
  std::string name;
  TutorialStage stage;
  // Control and target are functions because some objects, such as the shop's shield row, are
  // looked up only when their step is reached.
  std::function<GameObject&()> control;
  std::function<GameObject&()> target;  // what the fingertip rests on: the control, or its button
  bool up;
  // Null ends the walk at this step, after the pointing has been checked.
  std::function<void()> press;  // what the player does
  // The stage expected straight after the press.
  TutorialStage next;
};

TEST_F(TutorialMaskTest, TheHubLeadsFromTheShopThroughTheShieldToTheNewStage) {
  Data().StageCompleted(0, 1);  // the first stage's win opens the second, which the map shows last
  GameOverController& hub = EnterHub(TutorialStage::Shop);
  // Searches anew on each call. The callers dereference the result, so they may run only while the
  // shop tab exists.
  const auto shieldTab = [] { return FindObjectOfType<ShopPowerupsController>(); };
  // The return type is spelled out because a deduced one would drop the reference and return a
  // GameObject by value.
  const auto newStage = [&hub]() -> GameObject& {
    return hub.scrollStoryController->GetComponent<ScrollLevelsController>()
        ->buttonControllerToUnlock()
        ->gameObject();
  };
  // The order matters: each step's next stage is the stage the following step starts from, and the
  // loop never sets it by hand. In the shield row the whole row is lifted, but the hand points at
  // the buy button within it.
  const std::vector<HubStep> steps = {
      {"shop tab", TutorialStage::Shop, [&hub]() -> GameObject& { return *hub.btnShop; },
       [&hub]() -> GameObject& { return *hub.btnShop; }, false,
       [this, &hub] { simulation_.Tap(*hub.btnShop); }, TutorialStage::BuyShield},
      {"shield row", TutorialStage::BuyShield,
       [shieldTab]() -> GameObject& { return shieldTab()->blockShieldTransform->gameObject(); },
       [shieldTab]() -> GameObject& { return shieldTab()->btnBuyShieldTransform->gameObject(); }, true,
       [this, shieldTab] { simulation_.Tap(shieldTab()->btnBuyShieldTransform->gameObject()); },
       TutorialStage::Story},
      {"story tab", TutorialStage::Story, [&hub]() -> GameObject& { return *hub.btnStory; },
       [&hub]() -> GameObject& { return *hub.btnStory; }, false,
       [this, &hub] { simulation_.Tap(*hub.btnStory); }, TutorialStage::SecondStage},
      {"new stage", TutorialStage::SecondStage, newStage, newStage, true, nullptr,
       TutorialStage::SecondStage},
  };
  for (const HubStep& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_EQ(Data().tutorialStage(), step.stage);
    ASSERT_TRUE(simulation_.RunUntil([&hub] { return Pointing(hub.tutorialMask.get()); }, 10));
    EXPECT_EQ(step.control().transform().parent(), &hub.tutorialMask->transform());
    EXPECT_TRUE(test::PointsAt(*hub.tutorialMask->imgHand, step.target()));
    EXPECT_EQ(hub.tutorialMask->directionUp(), step.up);
    EXPECT_TRUE(States().touchesEnabled());
    if (!step.press) continue;
    // Fetched before the press, so that the check afterwards looks at the very object that was
    // lifted, whatever a new lookup would find.
    GameObject& control = step.control();
    step.press();
    EXPECT_EQ(Data().tutorialStage(), step.next);
    EXPECT_NE(control.transform().parent(), &hub.tutorialMask->transform()) << "back in its place";
    EXPECT_FALSE(hub.tutorialMask->imgHand->activeSelf());
    // The next step comes on its own, after the overlay has faded away.
    simulation_.Run(0.2);
  }
  EXPECT_EQ(Data().tutorShields(), 1);
}

// This control goes back to the top block, where the arcade and story buttons of the tests above
// belong to the bottom one.
TEST_F(TutorialMaskTest, TheHubPointsUpAtTheMissionsButton) {
  GameOverController& hub = EnterHub(TutorialStage::Missions);
  ASSERT_TRUE(simulation_.RunUntil([&hub] { return Pointing(hub.tutorialMask.get()); }, 10));
  EXPECT_EQ(hub.btnMissions->transform().parent(), &hub.tutorialMask->transform());
  EXPECT_TRUE(test::PointsAt(*hub.tutorialMask->imgHand, *hub.btnMissions));
  EXPECT_TRUE(hub.tutorialMask->directionUp());
  simulation_.Tap(*hub.btnMissions);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::ClaimReward);
  EXPECT_EQ(hub.btnMissions->transform().parent(), &hub.blockTopTransform->transform());
}

struct WheelStep {
  TutorialStage stage;
  bool close;  // else the spin button
  bool up;
  // Whether the screen behind the control should be darkened at this step.
  bool dimmed;
};

TEST_F(TutorialMaskTest, TheWheelPointsAtSpinTakeAndClose) {
  // The stage and the spin counts are written before the popup opens; with no free spins, the
  // tutorial's spin is the one to use.
  Data().setTutorialStage(TutorialStage::Spin);
  Data().setTutorSpins(1);
  Data().setFreeSpins(0);
  States().ShowRoulette();
  const auto wheel = [] { return FindObjectOfType<RouletteController>(); };
  // The popup is tested first, as the lookup gives null until it exists.
  ASSERT_TRUE(simulation_.RunUntil([wheel] { return wheel() && Pointing(wheel()->tutorialMask.get()); }));
  // All three steps run on one open popup, each tap leading to the next stage. The spin button
  // serves twice: first pointed at from below with dimming, then from above without it, to take
  // the prize.
  for (const WheelStep& step : {WheelStep{TutorialStage::Spin, false, true, true},
                                WheelStep{TutorialStage::PrizeGain, false, false, false},
                                WheelStep{TutorialStage::RouletteClose, true, false, true}}) {
    SCOPED_TRACE(static_cast<int>(step.stage));
    ASSERT_EQ(Data().tutorialStage(), step.stage);
    RouletteController& popup = *wheel();
    // The larger limit leaves room for the wheel to turn between the first tap and the second
    // step.
    ASSERT_TRUE(simulation_.RunUntil([&popup] { return Pointing(popup.tutorialMask.get()); }, 20));
    simulation_.Run(0.4);  // the dimming has come, where it comes
    const GameObject& control = step.close ? *popup.btnCloseTransform : *popup.btnSpinTransform;
    EXPECT_EQ(control.transform().parent(), &popup.tutorialMask->transform());
    EXPECT_TRUE(test::PointsAt(*popup.tutorialMask->imgHand, control));
    EXPECT_EQ(popup.tutorialMask->directionUp(), step.up);
    // The cut at 0.4 lies between no dimming, 0, and the full 0.5.
    EXPECT_EQ(Alpha(popup.tutorialMask->gameObject()) > 0.4f, step.dimmed);
    simulation_.Tap(control);
    EXPECT_NE(control.transform().parent(), &popup.tutorialMask->transform());
  }
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::ExitStage1);
}

// The whole first row is lifted, while the hand points at the claim button inside it. Claiming
// moves the tutorial on to the close button of the same popup.
TEST_F(TutorialMaskTest, TheMissionsPopupPointsAtTheFirstRowThenAtClose) {
  // Stored before the popup opens, so that its first row has a reward to claim.
  Keys::missionsInProgress.Set("1:0:1 0:0:0 2:0:0");
  Data().setTutorialStage(TutorialStage::ClaimReward);
  States().ShowMissions();
  const auto popup = [] { return FindObjectOfType<MissionsController>(); };
  ASSERT_TRUE(simulation_.RunUntil([popup] { return popup() && Pointing(popup()->tutorialMask.get()); }));
  MissionsController& missions = *popup();
  MissionNodeController& row = *missions.missionsNodes[0];
  EXPECT_EQ(row.transform().parent(), &missions.tutorialMask->transform());
  EXPECT_TRUE(test::PointsAt(*missions.tutorialMask->imgHand, *row.btnClaimReward));
  EXPECT_TRUE(row.GetComponent<engine::Image>()->enabled()) << "the row lights its frame";

  simulation_.Tap(*row.btnClaimReward);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::CloseMissions);
  ASSERT_TRUE(simulation_.RunUntil([&missions] { return Pointing(missions.tutorialMask.get()); }));
  EXPECT_EQ(missions.btnCloseTransform->transform().parent(), &missions.tutorialMask->transform());
  EXPECT_TRUE(test::PointsAt(*missions.tutorialMask->imgHand, *missions.btnCloseTransform));
}

// The second stage's results point at the exit when the bar stops, or, with every dot taken, only once the
// prize has slid in and 0.2 s more.
TEST_F(TutorialMaskTest, TheSecondResultsPointAtTheExitAfterWhatTheyHaveToShow) {
  // One results screen: how many of the 20 dots were taken, and whether that brings a prize. 12 of
  // 20 does not, 20 of 20 does.
  struct Case {
    int collected;
    bool prize;
  };
  for (const Case c : {Case{12, false}, Case{20, true}}) {
    SCOPED_TRACE(c.collected);
    Data().setTutorialStage(TutorialStage::ExitStage2);
    Data().setActiveStage(1);
    Data().setStageStarsCollected(1);
    Data().setStageDotsCollected(c.collected);
    Data().setStageDotsAll(20);
    Data().setAnimateDotsProgress(true);
    States().ShowStageResults();
    simulation_.Step();
    StageResultsController& results = *FindObjectOfType<StageResultsController>();
    // Waits for the bar to start before waiting for it to stop; the second wait alone would pass
    // before the filling had begun.
    ASSERT_TRUE(simulation_.RunUntil([&results] { return results.filling(); }, 10));
    ASSERT_TRUE(simulation_.RunUntil([&results] { return !results.filling(); }, 10));
    const GameObject& prize = *results.prizeTransforms[results.prizeIndex()];
    // Counts the time from the bar's stop to the hand, frame by frame. The 5 s cap ends the loop
    // if the hand never comes, and the assertion after it then fails.
    double waited = 0;
    while (!Pointing(results.tutorialMask.get()) && waited < 5) {
      simulation_.Step();
      waited += test::Simulation::kFrameSeconds;
    }
    ASSERT_TRUE(Pointing(results.tutorialMask.get()));
    EXPECT_EQ(prize.activeSelf(), c.prize) << "the hand comes after the prize, if there is one";
    // Without a prize: at once, but for the hand's own 0.3 s.
    EXPECT_EQ(waited > 0.35, c.prize) << waited;
    EXPECT_EQ(results.btnExit->transform().parent(), &results.tutorialMask->transform());
    EXPECT_TRUE(test::PointsAt(*results.tutorialMask->imgHand, *results.btnExit));
    simulation_.Tap(*results.btnExit);
    EXPECT_EQ(Data().tutorialStage(), TutorialStage::Missions);
    // The old screen has to be gone before the next case, or the lookup there could find it
    // instead of the new one.
    ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<StageResultsController>() == nullptr; }));
  }
}

}  // namespace
}  // namespace game
