#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ads/ads_settings.h"
#include "ads/crosspromo/ql_easing.h"
#include "engine/core/game_object.h"
#include "engine/math/vec2.h"
#include "engine/services/cache_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class QLImageController;
// The picture closed; `clicked` when by a tap on it.
using QLImageClosedCallback = std::function<void(QLImageController&, bool clicked)>;

// One cross-promotion picture on screen, full-screen or in a corner: it animates in, waits for a tap or the
// close button (or its time), animates out and destroys itself.
class QLImageController : public engine::Component {
 public:
  // Pictures this small are taken for broken downloads.
  static constexpr int kSmallestSide = 9;

  // Under the first canvas; null without a canvas, without the file, or for a picture too small (whose file
  // is then deleted).
  static QLImageController* ShowImage(engine::CacheFolder& folder, std::string_view file);
  // Position 0 top left, 1 top right, 2 bottom left, 3 bottom right; animation 0 grow, 1 vertical, 2
  // horizontal, 3 diagonal slide. A timeout above 0 closes it after that many seconds.
  static QLImageController* ShowCorner(engine::CacheFolder& folder, std::string_view file, int position,
                                       int animation, float offsetX, float offsetY, float timeout);

  // Whichever of a tap, the close button and the timeout comes first closes the picture; the rest do nothing.
  void BtnClosePressed();
  void BtnActivatePressed();

  void ScaleTo(float target, float seconds, Easing easing, std::function<void()> done = {});
  void MoveTo(engine::Vec2 target, float seconds, Easing easing, std::function<void()> done = {});
  void StopAllAnimations();

  engine::Handle<engine::GameObject> qlImage;
  engine::Handle<engine::GameObject> btnClose;
  bool isCorner = false;
  int posIndex = 0;
  int animIndex = 0;
  QLImageClosedCallback imageClosedCallback;
  SettingsMap imageData;
  std::string placeId;
  bool closed = false;
  engine::Vec2 hiddenPosition;

 private:
  struct Tween {
    bool move = false;  // else scale
    engine::Vec2 target;
    engine::Vec2 distance;
    float duration = 0;
    float rest = 0;
    Easing easing;
    std::function<void()> done;
    std::uint64_t advancedInFrame = 0;
  };

  void Advance(Tween& tween);

  void Update() override;
  void Close();
  void ShowCloseButton();
  engine::Routine FadeInCloseButton();
  engine::Routine DestroyNextFrame();
  engine::RectTransform& animated() const;

  std::optional<Tween> move_;
  std::optional<Tween> scale_;
};

}  // namespace game
