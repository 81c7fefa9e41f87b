#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace engine {
class AudioClip;
}

namespace game {

// How long a quarter turn takes; the level checker times rotors by it too.
inline constexpr float kRotorTurnSeconds = 0.12f;

// A pivot block that turns the tiles joined to it a quarter turn about itself at every rotor tick, carrying
// a player who clings to them. Its spikes kill a player they sweep past.
class RotorController : public GameSuperObject {
 public:
  // Told before it is placed; a counter-clockwise rotor is mirrored.
  void UpdateWithDirection(int turn);
  void AddTile(GameSuperObject& tile) { tiles.emplace_back(tile); }
  // The rotor tick: a quarter turn starts.
  void DoRotation();

  virtual engine::Color SpritesColor() const;
  void UpdateColor(engine::Color color);

  const engine::AudioClip* rotationAudio = nullptr;
  engine::Handle<engine::GameObject> iconTransform;  // the picture, which keeps the turns made
  float rotationTime = kRotorTurnSeconds;
  float rotationTimestamp = 0;
  bool rotationInProgress = false;
  int direction = 1;                                   // +1 clockwise, -1 the other way
  std::vector<engine::Handle<GameSuperObject>> tiles;  // the tiles it carries

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnRemove(bool addEffect) override;
  void OnDestroy() override;

 private:
  // Still this rotor's: neither given back to the pool nor handed out again to something else.
  bool Carries(const GameSuperObject* tile) const {
    return tile && !tile->removed() && tile->rc.get() == this;
  }
  engine::Transform* player() const;
  engine::Transform* marker() const;
  bool PlayerOnThis() const;
  bool MarkerOnThis() const;

  engine::Handle<engine::SpriteRenderer> sr;
  float updateColorTimeout = 0.1f;
  float updateColorTimer = 0;
};

void BuildRotorTemplate(engine::GameObject& root);

}  // namespace game
