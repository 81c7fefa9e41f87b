/*
 * Lets a test set up a small maze by hand instead of building it from level tiles. Objects come
 * out of the pool, are hung under the builder's transform and positioned in its frame, so At's
 * tile coordinates are local ones. Place leaves Reset to the caller, while PlaceAndReset and Wall
 * call it at once.
 */
#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "gameplay/objects/wall_controller.h"
#include "tests/gameplay/maze_fixture.h"

namespace game {

// The maze's run context and builder, with enemies and walls placed by hand on tiles of the builder's frame.
class HazardFixture : public MazeFixture {
 protected:
  static constexpr float kTile = 0.12f;
  static constexpr double kStep = 0.02;  // one physics step

  static engine::Vec2 At(float column, float row) { return engine::Vec2{column, row} * kTile; }

  // Fields that Reset reads, such as a direction, can be filled in between Place and the caller's
  // own Reset. The object must carry a C, since the component is dereferenced unchecked.
  template <class C>
  C& Place(const engine::GameObject& objectTemplate, engine::Vec2 position) {
    engine::GameObject& object = pool().GetGameObjectFromPool(objectTemplate);
    object.transform().SetParent(&loader->transform(), false);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale({1, 1});
    object.transform().setLocalRotation(0);
    // Neighbour flags are cleared here because no level data fills them for a wall placed by hand.
    if (auto* wall = object.GetComponent<WallController>()) wall->neighbours = {};
    C& component = *object.GetComponent<C>();
    return component;
  }
  template <class C>
  C& Place(engine::TemplateBuilder build, engine::Vec2 position) {
    return Place<C>(engine::Template(build), position);
  }
  template <class C>
  C& PlaceAndReset(engine::TemplateBuilder build, engine::Vec2 position) {
    C& component = Place<C>(build, position);
    component.Reset();
    return component;
  }

  WallController& Wall(float column, float row) {
    WallController& wall = Place<WallController>(WallTemplate(0), At(column, row));
    wall.Reset();
    return wall;
  }

  // The live objects of a kind, anywhere under the builder.
  template <class C>
  std::vector<C*> Live() const {
    std::vector<C*> found;
    for (engine::Transform* child : loader->transform().children()) {
      C* component = child->gameObject().GetComponent<C>();
      if (component && !component->removed() && child->gameObject().activeSelf()) found.push_back(component);
    }
    return found;
  }

  void SetPowerup(Powerup powerup, float seconds) {
    run->powerupTime[static_cast<std::size_t>(powerup)] = seconds;
  }
};

}  // namespace game
