/*
 * Puts a cached picture on the canvas, full-screen or in a corner, animates it and takes it away.
 * ShowImage and ShowCorner load the file, build the objects and start the opening tween, or return
 * null when the picture cannot be loaded. A tap, the close button or the corner's timer ends in
 * one of the two Btn methods, which report through imageClosedCallback and then run the closing
 * tween, after which the object is destroyed. Update drives at most one move and one scale tween,
 * and a tween's done callback leads to the next step.
 */
#include "ads/crosspromo/ql_image_controller.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/graphics/sprites.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kCloseButtonDelay = 1;
constexpr float kCloseButtonShare = 0.07f;  // of the canvas's height
constexpr float kCornerShare = 0.1f;        // of the canvas's longer side
const engine::Color kCloseButtonColor = engine::Color::White();

struct Loaded {
  engine::Canvas* canvas;
  engine::Sprite sprite;
};

std::optional<Loaded> Load(engine::CacheFolder& folder, std::string_view file) {
  engine::Canvas* canvas = engine::FindObjectOfType<engine::Canvas>();
  engine::Sprites* sprites = engine::FindService<engine::Sprites>();
  if (!canvas || !sprites) return std::nullopt;
  const std::optional<std::string> bytes = folder.Read(file);
  if (!bytes) return std::nullopt;
  std::optional<engine::Picture> picture = engine::DecodePicture(*bytes);
  if (!picture) return std::nullopt;
  if (picture->width <= QLImageController::kSmallestSide ||
      picture->height <= QLImageController::kSmallestSide) {
    // Deleted so that the cache no longer counts it as present and the network can fetch it again.
    // A side of exactly kSmallestSide is too small as well.
    folder.Delete(file);
    return std::nullopt;
  }
  return Loaded{canvas, sprites->Add(file, std::move(*picture))};
}

}  // namespace

QLImageController* QLImageController::ShowImage(engine::CacheFolder& folder, std::string_view file) {
  const std::optional<Loaded> loaded = Load(folder, file);
  if (!loaded) return nullptr;
  engine::GameObject& root = loaded->canvas->gameObject().AddChild("QLImage");
  engine::RectTransform::Of(root).Stretch();
  auto& controller = root.AddComponent<QLImageController>();
  engine::Button& picture = engine::AddButton(root, "qlImage", loaded->sprite);
  picture.GetComponent<engine::Image>()->SetNativeSize();
  picture.OnClick.Subscribe(&controller, &QLImageController::BtnActivatePressed);
  controller.qlImage = picture.gameObject();
  // Starts at nothing for the growth below.
  controller.qlImage->transform().setLocalScale({0, 0});

  const float side = kCloseButtonShare * loaded->canvas->rectTransform().rect().height;
  engine::Button& close = engine::AddButton(root, "close", {}, {0, 0}, {side, side});
  engine::RectTransform& closeRect = engine::RectTransform::Of(close.gameObject());
  // Anchors and pivot share the top right corner, so the button lies inside the canvas. Its side
  // follows the height: 70 on a canvas 1000 high.
  closeRect.setAnchorMin({1, 1});
  closeRect.setAnchorMax({1, 1});
  closeRect.setPivot({1, 1});
  closeRect.setAnchoredPosition({});
  close.OnClick.Subscribe(&controller, &QLImageController::BtnClosePressed);
  controller.btnClose = close.gameObject();
  controller.btnClose->SetActive(false);

  // The close button waits for the growth to end. The callback is kept in the controller's own
  // tween, so it does not outlive the reference it captures.
  controller.ScaleTo(1, kGrowSeconds, Easing::easeOut(), [&controller] { controller.ShowCloseButton(); });
  return &controller;
}

QLImageController* QLImageController::ShowCorner(engine::CacheFolder& folder, std::string_view file,
                                                 int position, int animation, float offsetX, float offsetY,
                                                 float timeout) {
  const std::optional<Loaded> loaded = Load(folder, file);
  if (!loaded) return nullptr;
  const engine::Rect canvasRect = loaded->canvas->rectTransform().rect();
  // On a canvas of 1920 by 1080 the side is 192.
  const float side = kCornerShare * std::max(canvasRect.width, canvasRect.height);
  engine::Image& picture = engine::AddImage(*loaded->canvas, "QLCorner", loaded->sprite, {}, {side, side});
  engine::GameObject& root = picture.gameObject();
  auto& controller = root.AddComponent<QLImageController>();
  auto& tap = root.AddComponent<engine::Button>();
  tap.OnClick.Subscribe(&controller, &QLImageController::BtnActivatePressed);
  controller.btnClose = root;  // the touch target that closing switches off
  // Set before the tweens below start, since animated() reads it.
  controller.isCorner = true;
  controller.posIndex = position;
  controller.animIndex = animation;

  engine::RectTransform& rect = engine::RectTransform::Of(root);
  // By position: top left, top right, bottom left, bottom right. Another position keeps the
  // anchors the image came with.
  static constexpr engine::Vec2 kCorners[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  if (position >= 0 && position <= 3) {
    rect.setAnchorMin(kCorners[position]);
    rect.setAnchorMax(kCorners[position]);
    rect.setPivot(kCorners[position]);
  }
  // Offsets are counted in picture sides: 0.5 with a side of 192 moves it by 96.
  const engine::Vec2 placed{offsetX * side, offsetY * side};
  rect.setAnchoredPosition(placed);

  const bool left = position == 0 || position == 2;
  const bool top = position == 0 || position == 1;
  const float w = side;
  const float h = side;
  if (animation == 0) {
    root.transform().setLocalScale({0, 0});
    controller.ScaleTo(1, kGrowSeconds, Easing::easeOut());
  } else if (animation >= 1 && animation <= 3) {
    // With the pivot in the corner, a shift of one side puts the picture just outside the canvas.
    // Animation 1 slides vertically, 2 horizontally and 3 diagonally.
    engine::Vec2 start = placed;
    if (animation == 1) start = {placed.x, top ? h : -h};
    if (animation == 2) start = {left ? -w : w, placed.y};
    if (animation == 3) {
      // Corners 0 and 2 come from the left and top, 1 and 3 from the right and bottom.
      start = left ? engine::Vec2{-w, h} : engine::Vec2{w, -h};
    }
    rect.setAnchoredPosition(start);
    // Close slides the picture back to this point.
    controller.hiddenPosition = start;
    controller.MoveTo(placed, kSlideSeconds, Easing::easeOut());
  }
  if (timeout > 0) controller.Invoke([&controller] { controller.BtnClosePressed(); }, timeout);
  return &controller;
}

void QLImageController::BtnClosePressed() {
  if (closed) return;
  // Set before the callback, so a close asked for from within it is ignored and the picture
  // reports once.
  closed = true;
  if (imageClosedCallback) imageClosedCallback(*this, false);
  Close();
}

void QLImageController::BtnActivatePressed() {
  if (closed) return;
  closed = true;
  if (imageClosedCallback) imageClosedCallback(*this, true);
  Close();
}

void QLImageController::Close() {
  CancelInvoke();
  // Must come before the closing tween, which it would otherwise drop together with the finish
  // that destroys the object.
  StopAllAnimations();
  const auto finish = [this] { StartCoroutine(DestroyNextFrame()); };
  if (!isCorner) {
    if (btnClose) btnClose->SetActive(false);
    return ScaleTo(0, kGrowSeconds, Easing::easeIn(), finish);
  }
  if (auto* tap = GetComponent<engine::Button>()) tap->interactable = false;
  // A corner that slid in slides out again; with another animation value it shrinks instead.
  if (animIndex >= 1 && animIndex <= 3)
    return MoveTo(hiddenPosition, kSlideSeconds, Easing::easeOut(), finish);
  ScaleTo(0, kGrowSeconds, Easing::easeIn(), finish);
}

engine::Routine QLImageController::DestroyNextFrame() {
  // Update calls finish, and the wait lets that call return before the object goes.
  co_await engine::NextFrame();
  engine::Destroy(gameObject());
}

void QLImageController::ShowCloseButton() {
  StartCoroutine(FadeInCloseButton());
}

engine::Routine QLImageController::FadeInCloseButton() {
  auto* image = btnClose->GetComponent<engine::Image>();
  if (image) image->color = kCloseButtonColor.WithAlpha(0);
  co_await engine::WaitForSeconds(kCloseButtonDelay);
  btnClose->SetActive(true);
  if (!image) co_return;
  // Each frame covers a tenth of what is left, so going from 0 to 0.98 takes 38 frames, however
  // long a frame lasts. The line after the loop closes the gap.
  while (image->color.a < 0.98f) {
    image->color.a += (1 - image->color.a) * 0.1f;
    co_await engine::NextFrame();
  }
  image->color.a = 1;
}

engine::RectTransform& QLImageController::animated() const {
  // Full-screen, the picture alone is animated and the close button keeps its size. qlImage must
  // therefore be set before a tween starts.
  return engine::RectTransform::Of(isCorner ? gameObject() : *qlImage);
}

void QLImageController::ScaleTo(float target, float seconds, Easing easing, std::function<void()> done) {
  // Measured from the present scale, so a close during the growth starts where the picture stands:
  // from 0.6 to 0 the distance is -0.6.
  const engine::Vec2 current = animated().transform().localScale();
  scale_ = Tween{false,  {target, target}, engine::Vec2{target, target} - current, seconds, seconds,
                 easing, std::move(done)};
  Advance(*scale_);
}

void QLImageController::MoveTo(engine::Vec2 target, float seconds, Easing easing,
                               std::function<void()> done) {
  move_ =
      Tween{true, target, target - animated().anchoredPosition(), seconds, seconds, easing, std::move(done)};
  Advance(*move_);
}

void QLImageController::StopAllAnimations() {
  move_.reset();
  scale_.reset();
}

// Like the shared tweens: a frame's step is written in that frame, the one a tween starts in included, and
// the frame after the target is reached the tween finishes.
void QLImageController::Advance(Tween& tween) {
  tween.rest = std::max(tween.rest - deltaTime(), 0.0f);
  tween.advancedInFrame = engine::Service<engine::Time>().frameCount();
  const float share = tween.duration > 0 ? tween.rest / tween.duration : 0;
  // The part still to go is taken back from the target. Halfway through a growth from 0 to 1 with
  // easeOut, the share 0.5 gives the factor 0.25 and a scale of 0.75. A duration of 0 lands on the
  // target at once.
  const engine::Vec2 value = tween.target - tween.distance * ProgressFactorWithTime(tween.easing, share);
  if (tween.move) {
    animated().setAnchoredPosition(value);
  } else {
    animated().transform().setLocalScale(value);
  }
}

void QLImageController::Update() {
  const std::uint64_t frame = engine::Service<engine::Time>().frameCount();
  for (std::optional<Tween>* slot : {&move_, &scale_}) {
    // A tween that has already stepped in this frame, such as one just started, waits for the
    // next.
    if (!*slot || (*slot)->advancedInFrame == frame) continue;
    Tween& tween = **slot;
    if (tween.rest > 0) {
      Advance(tween);
      continue;
    }
    // Taken out and the slot emptied first, because done may start a new tween in the same slot,
    // and a later reset would wipe it.
    std::function<void()> done = std::move(tween.done);
    slot->reset();
    if (done) done();
  }
}

}  // namespace game
