/*
 * Takes the whole game to its title screen and reads the texts and sounds from the live objects.
 * The launch helpers step the simulation until a search gives the wanted answer, and throw when
 * RunUntil gives up.
 */
#include "tests/support/game_driver.h"

#include <stdexcept>

#include "app/scenes.h"
#include "engine/ui/text.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/startup/main_menu_controller.h"
#include "frontend/startup/screen_mask_controller.h"

namespace test {
namespace {

// Goes depth first, an object's own text before its children's. An inactive object ends the
// descent, since nothing below it is active in the hierarchy.
void CollectTexts(const engine::GameObject& object, std::vector<std::string>& texts) {
  if (!object.activeInHierarchy()) return;
  if (const auto* text = object.GetComponent<engine::Text>()) texts.push_back(text->text());
  for (const engine::Transform* child : object.transform().children())
    CollectTexts(child->gameObject(), texts);
}

}  // namespace

void LaunchToTitle(Simulation& simulation) {
  game::LaunchGame();
  if (!simulation.RunUntil(engine::FindObjectOfType<game::MainMenuController>)) {
    throw std::runtime_error("the title screen never came");
  }
}

void LaunchPastIntro(Simulation& simulation) {
  LaunchToTitle(simulation);
  // Only meaningful once the title is built: a search made earlier could find no mask and end the
  // wait at once.
  if (!simulation.RunUntil([] { return !engine::FindObjectOfType<game::ScreenMaskController>(); })) {
    throw std::runtime_error("the title's intro never ended");
  }
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  CollectTexts(engine::Service<engine::Scene>().top().gameObject(), texts);
  return texts;
}

std::vector<const engine::AudioClip*> PlayingEffects() {
  std::vector<const engine::AudioClip*> clips;
  for (const auto& component : game::SoundController::instance->gameObject().components()) {
    // The sound controller's object carries other components too; those fail the cast and are
    // skipped.
    const auto* source = dynamic_cast<const engine::AudioSource*>(component.get());
    if (source && source->isPlaying()) clips.push_back(source->clip());
  }
  return clips;
}

}  // namespace test
