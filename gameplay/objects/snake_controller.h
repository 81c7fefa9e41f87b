#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/reserved_vector.h"
#include "engine/graphics/sprite.h"
#include "gameplay/game_super_object.h"
#include "gameplay/objects/snake_part_controller.h"
#include "gameplay/snake_line.h"

namespace game {

// An opening of the current line with the components the crawl touches every step.
struct PartInfo {
  PartInfo(engine::GameObject& o, float k);

  engine::Handle<engine::GameObject> pObject;
  float offset = 0;  // the opening's index along the line
  engine::Handle<engine::SpriteRenderer> sr;
  engine::Handle<engine::BoxCollider> bc;
  engine::Handle<SnakePartController> controller;
};

// A long body crawling inside the walls along its lines in turn, seen and lethal only in the openings.
class SnakeController : public GameSuperObject {
 public:
  // A pooled snake under the game layer crawling these lines; null when there is no live run.
  static SnakeController* Add(std::vector<SnakeLine> lines);
  // The same with a copy of the lines, made in the snake's kept room.
  static SnakeController* Add(std::span<const SnakeLine> lines);
  // The snake an opening belongs to; null for anything else.
  static SnakeController* Owner(const engine::GameObject& part);

  static constexpr float kDefaultSpeed = 1.67f;  // units per second
  static constexpr float kAttackDelay = 1.0f;
  static constexpr float kBodyTiles = 23.0f;
  static constexpr int kBodyFrames = 3;
  static constexpr float kLeaveAbove = 2.0f;  // the player this far above leaves the snake behind

  static constexpr float kHearing = 1.5f;  // units; the snake is silent beyond

  engine::Handle<engine::GameObject> snakePartTemplate;
  // The first frame of the body picture: the whole body lying head right, the other frames beside it.
  engine::Sprite snakeSprite;
  const engine::AudioClip* prestartAudio = nullptr;
  const engine::AudioClip* moveAudio = nullptr;
  const engine::AudioClip* exitAudio = nullptr;
  // Room made for a group's lines and a long line's openings, in every pooled copy.
  static constexpr std::size_t kLinesRoom = 8;
  static constexpr std::size_t kLineTilesRoom = 32;

  engine::ReservedVector<SnakeLine, kLinesRoom> lines;
  engine::ReservedVector<PartInfo, kLineTilesRoom> snakeParts;
  float snakeSpeed = kDefaultSpeed;
  float textureTileSize = 0;
  float attackDelay = 0;
  float sWidth = 0;
  int cycleIndex = 0;
  float path = 0;
  float pathLength = 0;
  engine::Handle<engine::AudioSource> moveAudioSource;
  engine::ReservedVector<std::vector<int>, kLinesRoom> gaps;
  bool frozen = false;
  float moveSoundVolume = 0.1f;
  float soundVolumeFactor = 0;
  float shakeScreenTimeout = 0.1f;
  float shakeScreenTimer = 0;
  int frameIndex = 0;
  float frameUpdateTimeout = 0.1f;
  float frameUpdateTimer = 0;

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnPausedUpdate() override;
  void OnFixedUpdate() override;
  void OnRemove(bool addEffect) override;

 private:
  void CopyLines(std::span<const SnakeLine> from);
  void ClearGaps();
  // A line the snake can crawl: it starts from a wall and has an opening to come out of.
  bool Usable(std::size_t index) const;
  void PrepareLine();
  void ClearParts(bool addEffect);
  void SetSnakeExit(std::size_t index, bool on) const;
  void Shake(float amplitude) const;
  // Louder the nearer the player: 1 on the snake, 0 from kHearing on.
  float Loudness() const;
  void SetMoveVolume(float volume);
  // Not heard from the paused run or the frozen snake; the loudness is taken anew when it goes on.
  void SilenceMove();
  void ExitSound() const;
  // The tile of the body picture that opening k shows with the head at distance `head` from the root.
  engine::Sprite BodySlice(float k, float head) const;

  // Lines and openings lists put by, room and all, for the next lines: a pooled snake comes back often. A
  // copy starts with a group's worth made, so that a pooled snake's first episode allocates nothing.
  struct Spares {
    Spares() = default;
    Spares(const Spares& /*original*/);
    Spares& operator=(const Spares&) = delete;

    std::vector<SnakeLine> lines;
    std::vector<std::vector<int>> gaps;
  };
  Spares spares_;
};

void BuildSnakeTemplate(engine::GameObject& root);

}  // namespace game
