#include "gameplay/level/level_templates.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/objects/bat_controller.h"
#include "gameplay/objects/bonus_door.h"
#include "gameplay/objects/bullet_controller.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/close_brick_controller.h"
#include "gameplay/objects/coin_controller.h"
#include "gameplay/objects/exit_controller.h"
#include "gameplay/objects/fish_controller.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/ice_controller.h"
#include "gameplay/objects/light_ball_controller.h"
#include "gameplay/objects/light_ball_trigger_controller.h"
#include "gameplay/objects/m_spikes_controller.h"
#include "gameplay/objects/monkey_controller.h"
#include "gameplay/objects/platform_brick_controller.h"
#include "gameplay/objects/platform_controller.h"
#include "gameplay/objects/portal_controller.h"
#include "gameplay/objects/powerup_controller.h"
#include "gameplay/objects/rock_controller.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/objects/snake_part_controller.h"
#include "gameplay/objects/spikes_controller.h"
#include "gameplay/objects/spikes_m_controller.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/star_controller.h"
#include "gameplay/objects/teeth_controller.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/objects/tramplin_controller.h"
#include "gameplay/objects/trigger_monkey.h"
#include "gameplay/objects/trigger_snake.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/objects/wind_particle_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/game_layer_template.h"
#include "gameplay/run_context.h"

namespace game {
namespace {

constexpr std::size_t kCannonListeners = 64;
constexpr std::size_t kLiveComponents = 4096;
constexpr int kColliderBodies = 3000;

}  // namespace

void SetLevelTemplates(LevelLoader& loader) {
  using engine::Template;
  loader.wallTemplate.clear();
  for (int style = 0; style < kWallStyles; ++style) loader.wallTemplate.emplace_back(WallTemplate(style));
  loader.wallBonusTemplate = Template(&BuildWallBonusTemplate);
  loader.bonusWheelsTemplate = Template(&BuildBonusWheelsTemplate);
  loader.exitTemplate = Template(&BuildExitTemplate);
  loader.starTemplate = Template(&BuildStarTemplate);
  loader.spikesTemplate = Template(&BuildSpikesTemplate);
  loader.mSpikesTemplate = Template(&BuildMSpikesTemplate);
  loader.coinTemplate = Template(&BuildCoinTemplate);
  loader.dotTemplate = Template(&BuildDotTemplate);
  loader.iceTemplate = Template(&BuildIceTemplate);
  loader.closeBrickTemplate = Template(&BuildCloseBrickTemplate);
  loader.zoneExitTemplate = Template(&BuildZoneExitTemplate);
  loader.bonusDoorTemplate = Template(&BuildBonusDoorTemplate);
  loader.batTemplate = Template(&BuildBatTemplate);
  loader.cannonTemplate = Template(&BuildCannonTemplate);
  loader.fishTemplate = Template(&BuildFishTemplate);
  loader.teethTemplate = Template(&BuildTeethTemplate);
  loader.portalTemplate = Template(&BuildPortalTemplate);
  loader.tramplinTemplate = Template(&BuildTramplinTemplate);
  loader.platformTemplate = Template(&BuildPlatformTemplate);
  loader.timerWallTemplate = Template(&BuildTimerWallTemplate);
  loader.rotorTemplate = Template(&BuildRotorTemplate);
  loader.bonusCoinAddictTemplate = Template(&BuildCoinAddictTemplate);
  loader.bonusFreezeTemplate = Template(&BuildFreezeTemplate);
  loader.bonusMagnetTemplate = Template(&BuildMagnetTemplate);
  loader.bonusScoreBoostTemplate = Template(&BuildScoreBoostTemplate);
  loader.triggerMonkeyTemplate = Template(&BuildTriggerMonkeyTemplate);
  loader.triggerSnakeTemplate = Template(&BuildTriggerSnakeTemplate);
  loader.lightBallTemplate = Template(&BuildLightBallTemplate);
  loader.lightBallTriggerTemplate = Template(&BuildLightBallTriggerTemplate);
  loader.createBrickEffectTemplate = Template(&BuildCreateBrickEffectTemplate);
}

void PreloadWorldObjects() {
  using engine::Template;
  auto& pool = *GameObjectsPool::Instance();
  // Room that the copies keep for what play hangs on them: a brick's reveal, a snake opening's edge dust,
  // a power-up's pulses, a platform's bricks, a snake's openings.
  const auto room = [](engine::GameObject& objectTemplate, std::size_t children) {
    objectTemplate.transform().ReserveChildren(
        static_cast<std::size_t>(objectTemplate.transform().childCount()) + children);
  };
  for (int style = 0; style < kWallStyles; ++style) room(WallTemplate(style), 2);
  room(Template(&BuildWallBonusTemplate), 2);
  room(Template(&BuildSnakePartTemplate), 4);
  for (const auto build :
       {&BuildCoinAddictTemplate, &BuildFreezeTemplate, &BuildMagnetTemplate, &BuildScoreBoostTemplate})
    room(Template(build), 4);
  room(Template(&BuildPlatformTemplate), 16);
  room(Template(&BuildSnakeTemplate), SnakeController::kLineTilesRoom);
  // A collider keeps its body once it has been out; an hour of arcade play had up to 2,376 at once.
  engine::Service<engine::Physics>().ReserveBodies(kColliderBodies);
  // Every cannon that has been out listens for volleys; the pool keeps a few dozen.
  RunContext::DoCannonsShot.Reserve(kCannonListeners);
  // The scene's lists of live components at the arcade's busiest, with a margin.
  engine::Service<engine::Scene>().ReserveComponents(kLiveComponents);
  // An arcade zone's sections and a bonus door's 228-wall hall keep up to about 700 walls of the style in
  // force out at once (an hour of play by the test bot, counting the walls made between its samples), the
  // busiest benchmarked frame 760, and every style takes its turn.
  for (int style = 0; style < kWallStyles; ++style) pool.PreloadGameObjects(WallTemplate(style), 780);
  // The counts of the start-up table, raised where an hour of arcade play or the busiest benchmarked frame
  // had more out at once.
  const std::pair<engine::TemplateBuilder, int> kCounts[] = {
      {&BuildWallBonusTemplate, 400},
      {&BuildBonusWheelsTemplate, 200},
      {&BuildExitTemplate, 1},
      {&BuildStarTemplate, 3},
      {&BuildSpikesTemplate, 50},
      {&BuildMSpikesTemplate, 50},
      {&BuildCoinTemplate, 100},
      {&BuildDotTemplate, 380},
      {&BuildIceTemplate, 32},
      {&BuildCloseBrickTemplate, 2},
      {&BuildBonusDoorTemplate, 2},
      {&BuildZoneExitTemplate, 2},
      {&BuildBatTemplate, 20},
      {&BuildCannonTemplate, 20},
      {&BuildFishTemplate, 20},
      {&BuildTeethTemplate, 10},
      {&BuildPortalTemplate, 30},
      {&BuildTramplinTemplate, 72},
      {&BuildPlatformTemplate, 10},
      {&BuildPlatformBrickTemplate, 30},
      {&BuildCoinAddictTemplate, 2},
      {&BuildFreezeTemplate, 2},
      {&BuildMagnetTemplate, 2},
      {&BuildScoreBoostTemplate, 2},
      {&BuildRockTemplate, 3},
      {&BuildMonkeyTemplate, 3},
      {&BuildSnakeTemplate, 2},
      {&BuildSnakePartTemplate, 25},
      {&BuildSnakeExitEffectTemplate, 6},
      {&BuildSnakeExitUpEffectTemplate, 6},
      {&BuildSnakeWallDamageEffectTemplate, 12},
      {&BuildSnakeDestroyEffectTemplate, 5},
      {&BuildBulletTemplate, 10},
      {&BuildSpikesMTemplate, 10},
      {&BuildTriggerMonkeyTemplate, 10},
      {&BuildTriggerSnakeTemplate, 6},
      {&BuildWallHitEffectTemplate, 10},
      {&BuildShotEffectTemplate, 10},
      {&BuildEnemyBurstTemplate, 5},
      {&BuildCreateBrickEffectTemplate, 11},
      {&BuildCoinPickEffectTemplate, 30},
      {&BuildDotPickEffectTemplate, 30},
      {&BuildIceDestroyEffectTemplate, 20},
      {&BuildPowerupPulseTemplate, 10},
      {&BuildPowerupPickEffectTemplate, 5},
      {&BuildTimerWallTemplate, 4},
      {&BuildWindParticleTemplate, 16},  // a zone change's wind shows about 8 streaks at once
  };
  for (const auto& [build, count] : kCounts) pool.PreloadGameObjects(Template(build), count);
  // The climber's own effects and trail hang on the game layer's template; a run with revives and portals
  // keeps a few of each out at once.
  if (const auto* driver = Template(&BuildGameLayer).GetComponent<GameController>()) {
    if (const PlayerController* player = driver->playerController.get()) {
      for (const auto* effect :
           {&player->jumpEffectTemplate, &player->landingEffectTemplate, &player->deathEffectTemplate,
            &player->saveEffectTemplate, &player->portalEterEffectTemplate, &player->trailTemplate}) {
        if (*effect) pool.PreloadGameObjects(**effect, 4);
      }
    }
  }
}

}  // namespace game
