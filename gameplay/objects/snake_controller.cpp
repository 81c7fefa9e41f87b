/*
 * Sends a snake along a series of lines, showing it only where a line has openings. Add copies the
 * lines into a pooled snake and resets it, and OnReset turns the openings into tile indices.
 * PrepareLine then places one part per opening. OnFixedUpdate advances the head distance, path,
 * and derives every part's picture, collider and effects from it, moving to the next line once the
 * tail is clear. OnUpdate looks after sound, shaking, the delay before the attack and the
 * animation frame. Line and gap vectors go round through spares_ to keep their room.
 */
#include "gameplay/objects/snake_controller.h"

#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/run/game_controller.h"

namespace game {

// Looks the components up once, when the part is made. A part may lack one of them, so each use
// tests its handle first.
PartInfo::PartInfo(engine::GameObject& o, float k)
    : pObject(&o),
      offset(k),
      sr(o.GetComponent<engine::SpriteRenderer>()),
      bc(o.GetComponent<engine::BoxCollider>()),
      controller(o.GetComponent<SnakePartController>()) {}

SnakeController* SnakeController::Add(std::vector<SnakeLine> lines) {
  return Add(std::span<const SnakeLine>(lines));
}

SnakeController* SnakeController::Add(std::span<const SnakeLine> from) {
  RunContext* run = RunContext::instance.get();
  if (!run) return nullptr;
  engine::GameObject& object =
      GameObjectsPool::Instance()->GetGameObjectFromPool(engine::Template(&BuildSnakeTemplate));
  object.transform().SetParent(&run->transform(), false);
  auto* snake = object.GetComponent<SnakeController>();
  if (!snake) return nullptr;
  // The lines must be in place before Reset, since OnReset builds the openings and the first
  // line's parts from them.
  snake->CopyLines(from);
  snake->Reset();
  return snake;
}

// Ignores the original on purpose: copying a vector does not copy its spare capacity, so each
// copied snake reserves room of its own.
SnakeController::Spares::Spares(const Spares& /*original*/) : lines(kLinesRoom), gaps(kLinesRoom) {
  for (SnakeLine& line : lines) line.gaps.reserve(kLineTilesRoom);
  for (std::vector<int>& openings : gaps) openings.reserve(kLineTilesRoom);
}

// Fits the number of lines to the input without giving up memory. Surplus lines move to the spares
// and come back when a longer input needs them, and assign reuses the room each gap list already
// has.
void SnakeController::CopyLines(std::span<const SnakeLine> from) {
  while (lines.size() > from.size()) {
    spares_.lines.push_back(std::move(lines.back()));
    lines.pop_back();
  }
  while (lines.size() < from.size()) {
    if (spares_.lines.empty()) {
      lines.emplace_back();
    } else {
      lines.push_back(std::move(spares_.lines.back()));
      spares_.lines.pop_back();
    }
  }
  for (std::size_t i = 0; i < from.size(); ++i) {
    lines[i].firstBrick = from[i].firstBrick;
    lines[i].gaps.assign(from[i].gaps.begin(), from[i].gaps.end());
    lines[i].direction = from[i].direction;
  }
}

void SnakeController::ClearGaps() {
  for (std::vector<int>& openings : gaps) {
    openings.clear();
    // Emptied but moved with its capacity, so OnReset can fill it again without allocating.
    spares_.gaps.push_back(std::move(openings));
  }
  gaps.clear();
}

// A part belongs to the snake it hangs under. One without a parent, or under something else, gives
// null.
SnakeController* SnakeController::Owner(const engine::GameObject& part) {
  const engine::Transform* parent = part.transform().parent();
  return parent ? parent->gameObject().GetComponent<SnakeController>() : nullptr;
}

void SnakeController::OnAwake() {
  if (const DataManager* store = DataManager::Instance()) snakeSpeed = store->snakeSpeed();
  textureTileSize = tileSize * 100;
  sWidth = tileSize * kBodyTiles;
}

// Needs gaps filled for this line, so it may be asked only after OnReset has built them.
bool SnakeController::Usable(std::size_t index) const {
  const SnakeLine& line = lines[index];
  const engine::GameObject* brick = line.firstBrick.get();
  return brick && brick->GetComponent<WallController>() && !gaps[index].empty();
}

void SnakeController::OnReset() {
  frozen = false;
  shakeScreenTimer = shakeScreenTimeout;
  frameUpdateTimer = frameUpdateTimeout;
  frameIndex = 0;
  ClearGaps();
  for (const SnakeLine& line : lines) {
    if (spares_.gaps.empty()) {
      gaps.emplace_back();
    } else {
      gaps.push_back(std::move(spares_.gaps.back()));
      spares_.gaps.pop_back();
    }
    std::vector<int>& openings = gaps.back();
    for (std::size_t k = 0; k < line.gaps.size(); ++k) {
      // Keeps the positions of the openings: line gaps of 0, 1, 1, 0, 1 become 1, 2, 4. The result
      // is in rising order, which PrepareLine and the run tests rely on.
      if (line.gaps[k] > 0) openings.push_back(static_cast<int>(k));
    }
  }
  cycleIndex = 0;
  PrepareLine();
  moveSoundVolume = 0.1f;
  // Measured after PrepareLine, which has moved the snake to the start of its line.
  soundVolumeFactor = Loudness();
  if (SoundController* sound = SoundController::instance.get()) {
    sound->PlayAudioClip(prestartAudio, soundVolumeFactor, 1, false);
    // Starts quietly, and the source is kept so that OnUpdate can raise the volume and OnRemove
    // can stop it.
    moveAudioSource = sound->PlayAudioClip(moveAudio, moveSoundVolume, 1, true);
  }
}

float SnakeController::Loudness() const {
  const engine::Vec2 d = playerPosition() - transform().position();
  const float d2 = d.x * d.x + d.y * d.y;
  // Fades with the squared distance: full at the snake, 0.75 at half of kHearing and zero from
  // kHearing on.
  return d2 < kHearing * kHearing ? 1 - d2 / (kHearing * kHearing) : 0;
}

void SnakeController::SetMoveVolume(float volume) {
  if (engine::AudioSource* source = moveAudioSource.get()) source->setVolume(volume);
}

void SnakeController::SilenceMove() {
  // Zeroing the factor as well makes OnUpdate notice a difference once the snake is active and in
  // earshot again, so it sets the volume anew.
  soundVolumeFactor = 0;
  SetMoveVolume(0);
}

void SnakeController::ExitSound() const {
  if (SoundController* sound = SoundController::instance.get()) {
    sound->PlayAudioClip(exitAudio, soundVolumeFactor, 1, false);
  }
}

void SnakeController::SetSnakeExit(std::size_t index, bool on) const {
  if (index >= lines.size()) return;
  engine::GameObject* brick = lines[index].firstBrick.get();
  // Marks the wall the line starts from. A missing brick or one without a wall controller is
  // passed over, as is an index past the last line.
  if (auto* wall = brick ? brick->GetComponent<WallController>() : nullptr) wall->snakeExit = on;
}

void SnakeController::ClearParts(bool addEffect) {
  for (PartInfo& part : snakeParts) {
    if (part.controller) part.controller->RemoveWithEffect(addEffect);
  }
  snakeParts.clear();
}

void SnakeController::PrepareLine() {
  path = 0;
  attackDelay = kAttackDelay;
  ClearParts(false);
  // A line without a wall to start from or without an opening has nowhere to show: pass it by.
  while (static_cast<std::size_t>(cycleIndex) < lines.size() &&
         !Usable(static_cast<std::size_t>(cycleIndex))) {
    ++cycleIndex;
  }
  const auto index = static_cast<std::size_t>(cycleIndex);
  // No usable line is left. The parts are already cleared and cycleIndex stays past the end, which
  // tells the callers to remove the snake.
  if (index >= lines.size()) return;
  const SnakeLine& line = lines[index];
  // The line starts at the wall's face, half a tile from its centre. Distances are counted from
  // there, so opening k spans k to k + 1 tiles.
  transform().setPosition(line.firstBrick->transform().position() + line.direction * (tileSize / 2));
  const engine::GameObject& partTemplate =
      snakePartTemplate ? *snakePartTemplate : engine::Template(&BuildSnakePartTemplate);
  for (const int k : gaps[index]) {
    engine::GameObject& part = GameObjectsPool::Instance()->GetGameObjectFromPool(partTemplate);
    part.transform().SetParent(&transform(), false);
    // At the opening's middle, where its picture and collider are centred.
    part.transform().setLocalPosition(line.direction * (tileSize * (static_cast<float>(k) + 0.5f)));
    if (auto* controller = part.GetComponent<SnakePartController>()) {
      // Given before Reset, so that the part starts its new life with this line's direction.
      controller->direction = line.direction;
      controller->Reset();
    }
    snakeParts.emplace_back(part, static_cast<float>(k));
  }
  SetSnakeExit(index, true);
  // Usable has made sure that the line has an opening, so there is a first part.
  if (snakeParts.front().controller) snakeParts.front().controller->ActivateLeftEffect(true, true);
  // The head must go a whole body length past the far edge of the last opening before the tail is
  // out. If that opening is 4, this is the body plus 5 tiles.
  pathLength = sWidth + static_cast<float>(gaps[index].back() + 1) * tileSize;
}

void SnakeController::Shake(float amplitude) const {
  if (auto* driver = gc ? gc->GetComponent<GameController>() : nullptr) {
    driver->ShakeGameWithRotation(amplitude, false);
  }
}

void SnakeController::OnPausedUpdate() {
  SilenceMove();
}

void SnakeController::OnUpdate() {
  const bool freeze = gc->IsPowerupActive(Powerup::Freeze);
  // Acts only on a change, so the sound is silenced once when Freeze begins.
  if (freeze != frozen) {
    frozen = freeze;
    if (frozen) SilenceMove();
  }
  // Freeze also holds the shaking, the attack delay and the animation, which go on from where they
  // stopped.
  if (frozen) return;
  // Rises by one per second, so the sound goes from 0.1 to full in 0.9 seconds.
  const float volume = std::min(1.0f, moveSoundVolume + static_cast<float>(deltaTime()));
  const float factor = Loudness();
  if (volume != moveSoundVolume || factor != soundVolumeFactor) {
    moveSoundVolume = volume;
    soundVolumeFactor = factor;
    SetMoveVolume(moveSoundVolume * soundVolumeFactor);
  }
  shakeScreenTimer -= deltaTime();
  if (shakeScreenTimer <= 0) {
    shakeScreenTimer = shakeScreenTimeout;
    Shake(0.1f);
  }
  // OnFixedUpdate waits for the same delay, so the snake neither moves nor animates until it has
  // run out.
  if (attackDelay > 0) {
    attackDelay -= deltaTime();
    return;
  }
  frameUpdateTimer -= deltaTime();
  if (frameUpdateTimer <= 0) {
    frameUpdateTimer = frameUpdateTimeout;
    frameIndex = (frameIndex + 1) % kBodyFrames;
  }
}

void SnakeController::OnFixedUpdate() {
  if (playerTransform && playerPosition().y - transform().position().y > kLeaveAbove) {
    RemoveWithEffect(false);
    return;
  }
  // Reached when a reset found no usable line; the snake then goes at its first fixed step.
  if (static_cast<std::size_t>(cycleIndex) >= lines.size()) {
    RemoveWithEffect(false);
    return;
  }
  if (gaps.empty() || attackDelay > 0 || frozen) return;

  // The head goes from path to b in this step, and the tail follows at a distance of w.
  const float b = path + static_cast<float>(deltaTime()) * snakeSpeed;
  const float w = sWidth;
  // Each range includes just one of its ends, so successive steps meet without overlap and an edge
  // is crossed once. A step from 0 to 0.1 takes the edge at 0 and leaves one at 0.1 to the next.
  auto headCrosses = [&](float e) { return path <= e && e < b; };
  auto tailCrosses = [&](float e) { return path - w < e && e <= b - w; };
  for (std::size_t i = 0; i < snakeParts.size(); ++i) {
    PartInfo& part = snakeParts[i];
    const float k = part.offset;
    SnakePartController* controller = part.controller.get();
    // Neighbouring openings form one run, and effects appear only at its two ends. Openings 1, 2,
    // 4 make the runs 1 to 2 and 4 alone, so the left effects are at 1 and 4 and the right ones at
    // 2 and 4.
    const bool startsRun = i == 0 || snakeParts[i - 1].offset != k - 1;
    const bool endsRun = i + 1 == snakeParts.size() || snakeParts[i + 1].offset != k + 1;
    if (startsRun) {
      const float e = k * tileSize;
      if (headCrosses(e)) {
        // The head has come out, so the starting wall is no longer marked.
        SetSnakeExit(static_cast<std::size_t>(cycleIndex), false);
        if (controller) controller->ActivateLeftEffect(true, false);
        Shake(1);
        ExitSound();
      } else if (tailCrosses(e) && controller) {
        controller->ActivateLeftEffect(false, false);
      }
    }
    if (endsRun) {
      const float e = (k + 1) * tileSize;
      if (headCrosses(e)) {
        if (controller) controller->ActivateRightEffect(true);
        Shake(1);
        ExitSound();
      } else if (tailCrosses(e) && controller) {
        controller->ActivateRightEffect(false);
      }
    }
    // Shown while the stretch from tail to head, b - w to b, overlaps the opening.
    const bool visible = !(b <= k * tileSize || b - w >= (k + 1) * tileSize);
    if (part.sr) part.sr->setEnabled(visible);
    if (visible && part.sr) part.sr->setSprite(BodySlice(k, b));
    const float centre = (k + 0.5f) * tileSize;
    // The collider works only while the body covers the opening's middle, so a tip just showing at
    // the edge does not hit yet.
    if (part.bc) part.bc->setEnabled(b - w <= centre && centre <= b);
  }
  // Stored after all parts have been tested against the old value, and before PrepareLine, which
  // sets it back to zero for the next line.
  path = b;
  if (b > pathLength) {
    ++cycleIndex;
    PrepareLine();
    if (static_cast<std::size_t>(cycleIndex) >= lines.size()) RemoveWithEffect(false);
  }
}

engine::Sprite SnakeController::BodySlice(float k, float head) const {
  // The frames lie side by side. In each the head's point is a tile short of the frame's right end, so the
  // point of the line at distance x shows at column w - tile - (head - x) in pixels; the slice is the tile
  // from the opening's near edge, x = k tiles, on.
  const float w = snakeSprite.rect.width;
  // With the head at k tiles, the slice is the frame's last tile, ahead of the point. With the
  // head at k + 1, it lies one tile further left and ends exactly at the point.
  const float nearEdge = w - snakeSprite.pixelsPerUnit * (head - (k - 1) * tileSize);
  const engine::Rect rect{snakeSprite.rect.x + w * static_cast<float>(frameIndex) + nearEdge,
                          snakeSprite.rect.y, textureTileSize, textureTileSize};
  return snakeSprite.WithRect(rect);
}

void SnakeController::OnRemove(bool addEffect) {
  if (SoundController* sound = SoundController::instance.get(); sound && moveAudioSource) {
    // The moving sound must be stopped through its source, so this comes before the handle is
    // dropped.
    sound->StopAudioClip(moveAudioSource.get());
  }
  moveAudioSource = nullptr;
  // Clears the mark on every line's wall, since the snake may be removed before its head has come
  // out.
  for (std::size_t i = 0; i < lines.size(); ++i) SetSnakeExit(i, false);
  // Passes the effect on to the parts, whereas a change of line clears them without one.
  ClearParts(addEffect);
  ClearGaps();
}

void BuildSnakeTemplate(engine::GameObject& root) {
  root.setTag("snakeContaner");
  auto& snake = root.AddComponent<SnakeController>();
  snake.snakePartTemplate = engine::Template(&BuildSnakePartTemplate);
  // Only the first frame is kept; BodySlice finds the others by shifting its rectangle by whole
  // frame widths.
  snake.snakeSprite = MazeStrip("snake_body", SnakeController::kBodyFrames).front();
  snake.prestartAudio = engine::LoadAudioClip("Audio/Run/snake_prestart");
  snake.moveAudio = engine::LoadAudioClip("Audio/Run/snake_move");
  snake.exitAudio = engine::LoadAudioClip("Audio/Run/snake_exit");
}

}  // namespace game
