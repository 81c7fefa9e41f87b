/*
 * Turns draw lists into patches for a brush that suits the renderer. Paint() settles the output,
 * the transform and the frame, then runs the commands of the world and of the UI in order; each
 * Run() works in output pixels by way of toOutput_ and clip_, which a clip command sets. On a
 * software renderer the world's backdrop is kept as a picture with a margin, copied out each frame
 * and repainted, wholly or in part, when it changes. Painting it borrows toOutput_, frame_ and the
 * canvas target, which have to be put back before the rest is drawn.
 */
#include "engine/graphics/backend/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/backend/blit_brush.h"
#include "engine/graphics/backend/geometry_brush.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
// Layouts often put an edge on half a pixel exactly, where the least error would decide how it is rounded.
constexpr float kRoundingBias = 1.0f / 64;
// Beyond these many changed shapes of a kept backdrop, or a share of its area, painting it all anew costs
// less; a maze's colour refresh, which reaches a sixth of its walls each frame, is past that.
constexpr std::size_t kMostChanged = 48;
constexpr int kLargestShare = 4;  // one in this many

bool IsSoftware(SDL_Renderer& renderer) {
  // Zeroed, so that a renderer that cannot be queried counts as not software.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<Brush> BrushFor(SDL_Renderer& renderer) {
  if (IsSoftware(renderer)) return std::make_unique<BlitBrush>(renderer);
  return std::make_unique<GeometryBrush>(renderer);
}

bool operator==(const Affine& one, const Affine& other) {
  return one.xAxis == other.xAxis && one.yAxis == other.yAxis && one.origin == other.origin;
}

Vec2 OnPixel(Vec2 point) {
  // 2.5 becomes 2.515625 and rounds to 3; rint alone would take it to the even 2, yet 3.5 to 4.
  return {std::rint(point.x + kRoundingBias), std::rint(point.y + kRoundingBias)};
}

// Whole pixels leave no seams between neighbours and keep pixel art from shimmering as it moves.
Quad OnPixels(Quad quad) {
  if (IsUpright(quad)) {
    for (Vec2& corner : quad) corner = OnPixel(corner);
  }
  return quad;
}

SDL_Color ToBytes(Color color) {
  const auto byte = [](float value) {
    // 0.5 gives 127.5 + 0.5 = 128. The test for more than 0 also sends NaN to 0.
    return static_cast<Uint8>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer)
    : renderer_(renderer),
      brush_(BrushFor(renderer)),
      blitBrush_(dynamic_cast<BlitBrush*>(brush_.get())),
      glyphs_(renderer, *brush_),
      keepsBackdrop_(IsSoftware(renderer)) {
  dirty_.reserve(2 * kMostChanged);
}

Rect Painter::Letterbox(Vec2 area) {
  const Vec2 screen = ScreenSize();
  // The smaller ratio fits both ways: a 1600 by 900 screen in 1920 by 1200 scales by 1.2 to 1920
  // by 1080, with 60 pixels above and below.
  const Vec2 size = OnPixel(screen * std::min(area.x / screen.x, area.y / screen.y));
  return {std::floor((area.x - size.x) / 2), std::floor((area.y - size.y) / 2), size.x, size.y};
}

void Painter::Paint(const DrawList& world, const DrawList& ui, SDL_Surface* output) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  // Patches are placed in the pixels of the renderer's output, so the surface must have that very
  // size.
  const bool direct =
      blitBrush_ && output && SoftwareCanvas::Fits(*output) && output->w == width && output->h == height;
  canvas_.SetTarget(direct ? output : nullptr);
  if (blitBrush_) blitBrush_->PaintInto(direct ? &canvas_ : nullptr);
  const Rect box = Letterbox({static_cast<float>(width), static_cast<float>(height)});
  const Vec2 screen = ScreenSize();
  // Flips y, which runs up on the screen and down in the output. With a box 1920 by 1080 at y 60
  // and a scale of 1.2, the point (800, 450) lands on x 960 and y 1140 - 540 = 600.
  toOutput_ = {{box.width / screen.x, 0}, {0, -box.height / screen.y}, {box.x, box.max().y}};
  frame_ = Bounds(OnPixels(MapRect(toOutput_, ScreenRect())));

  if (!direct) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
  } else if (world.backdrop().empty()) {  // which covers it all
    // An opaque picture under everything, as a screen's background is, leaves only what lies around it to
    // clear.
    const auto commands = world.commands().empty() ? ui.commands() : world.commands();
    if (const std::optional<SDL_Rect> covered =
            commands.empty() ? std::nullopt : OpaqueCover(commands.front())) {
      canvas_.ClearAround(*covered);
    } else {
      canvas_.Clear();
    }
  }
  for (const DrawList* list : {&world, &ui}) {
    // Each list starts with the whole screen, whatever clip the one before it ended with.
    Run(DrawList::Clip{ScreenRect()});
    auto commands = list->commands();
    // The backdrop is the head of the world's commands; PaintBackdrop() says how many it dealt
    // with, so that none is painted twice.
    if (list == &world) commands = commands.subspan(PaintBackdrop(world, width, height));
    for (const DrawList::Command& command : commands) {
      std::visit([this](const auto& one) { Run(one); }, command);
    }
  }
  brush_->Flush();
}

// Paints the backdrop moved by the world's shift and returns how many commands that took care of.
// On a software renderer a new shift alone costs no repaint: it only moves the rectangle that is
// copied out of the kept picture.
std::size_t Painter::PaintBackdrop(const DrawList& world, int width, int height) {
  const auto backdrop = world.backdrop();
  if (backdrop.empty()) return 0;
  const auto runAll = [this, &backdrop] {
    for (const DrawList::Command& command : backdrop)
      std::visit([this](const auto& one) { Run(one); }, command);
  };
  const Vec2 scale{toOutput_.xAxis.x, -toOutput_.yAxis.y};
  const int reach = static_cast<int>(std::ceil(kBackdropReach * std::max(scale.x, scale.y)));
  const auto shifted = [reach](float pixels) {
    // Clamped so that the rectangle copied below stays within the kept picture: with a reach of
    // 10, reach - shift runs from 0 to 20, which is just the extra width.
    return std::clamp(static_cast<int>(std::lrint(pixels)), -reach, reach);
  };
  const SDL_Point shift{shifted(world.backdropShift().x * scale.x),
                        shifted(-world.backdropShift().y * scale.y)};

  const Affine toScreen = toOutput_;
  if (!keepsBackdrop_) {
    // A GPU draws it where it lies, each frame.
    toOutput_.origin = toOutput_.origin + Vec2{static_cast<float>(shift.x), static_cast<float>(shift.y)};
    runAll();
    toOutput_ = toScreen;
    // Clips in the backdrop were set with the shifted transform; the commands that follow need the
    // unshifted one.
    Run(DrawList::Clip{ScreenRect()});
    return backdrop.size();
  }

  const int keptWidth = width + 2 * reach;
  const int keptHeight = height + 2 * reach;
  int keptsWidth = 0;
  int keptsHeight = 0;
  if (backdropOnCanvas_ && backdropPixels_) {
    keptsWidth = backdropPixels_->w;
    keptsHeight = backdropPixels_->h;
  } else if (!backdropOnCanvas_ && backdrop_) {
    SDL_QueryTexture(backdrop_.get(), nullptr, nullptr, &keptsWidth, &keptsHeight);
  }
  const bool sized = keptsWidth == keptWidth && keptsHeight == keptHeight;
  if (!sized || backdropToOutput_ != toOutput_ ||
      !std::equal(backdrop.begin(), backdrop.end(), backdropCommands_.begin(), backdropCommands_.end())) {
    const bool onCanvas = canvas_.target() != nullptr;
    const bool reuses = onCanvas == backdropOnCanvas_ && sized;
    Affine toKept = toOutput_;
    toKept.origin = toKept.origin + Vec2{static_cast<float>(reach), static_cast<float>(reach)};
    // FindChanges() also fills dirty_ and backdropBounds_ for the partial repaint, and has to run
    // while backdropCommands_ still holds the old commands.
    const bool partly = reuses && onCanvas && backdropToOutput_ == toOutput_ && FindChanges(backdrop, toKept);
    backdropOnCanvas_ = onCanvas;
    // Anything held back belongs to the old target and has to land there first.
    brush_->Flush();
    SDL_Surface* output = canvas_.target();
    if (onCanvas) {
      if (!reuses) {
        backdropPixels_ =
            Own(SDL_CreateRGBSurfaceWithFormat(0, keptWidth, keptHeight, 0, SDL_PIXELFORMAT_XRGB8888),
                "the backdrop");
      }
      canvas_.SetTarget(backdropPixels_.get());
      if (!partly) canvas_.Clear();
    } else {
      if (!reuses) {
        // The output's own format, so that blending into it gives the very same pixels.
        backdrop_ = Own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET,
                                          keptWidth, keptHeight),
                        "the backdrop");
        SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
      }
      // Nothing can be painted past the renderer here.
      if (blitBrush_) blitBrush_->PaintInto(nullptr);
      SDL_SetRenderTarget(&renderer_, backdrop_.get());
      SDL_RenderClear(&renderer_);
    }
    const Rect screenFrame = frame_;
    toOutput_ = toKept;
    if (partly) {
      // Everything that reaches into a changed area is painted again there, in order, as if painted anew. The
      // areas neither overlap nor touch, so one pass paints them all; sorted from the top, each shape finds
      // its own quickly.
      std::sort(dirty_.begin(), dirty_.end(),
                [](const SDL_Rect& one, const SDL_Rect& other) { return one.y < other.y; });
      int tallest = 0;
      for (const SDL_Rect& dirty : dirty_) {
        canvas_.Clear(dirty);
        tallest = std::max(tallest, dirty.h);
      }
      frame_ = {0, 0, static_cast<float>(keptWidth), static_cast<float>(keptHeight)};
      // What the latest clip leaves, at first the screen as when painting it all.
      Rect confined = Bounds(OnPixels(MapRect(toOutput_, ScreenRect()))).Intersection(frame_);
      for (std::size_t i = 0; i < backdrop.size(); ++i) {
        if (const auto* clip = std::get_if<DrawList::Clip>(&backdrop[i])) {
          confined = Bounds(OnPixels(MapRect(toOutput_, clip->rect))).Intersection(frame_);
          continue;
        }
        const SDL_Rect& bounds = backdropBounds_[i];
        // No area that starts higher up can reach the shape: with bounds.y 100 and a tallest of
        // 30, an area at 70 ends with row 99, so the search starts at 71.
        auto dirty = std::lower_bound(dirty_.begin(), dirty_.end(), bounds.y - tallest + 1,
                                      [](const SDL_Rect& one, int top) { return one.y < top; });
        for (; dirty != dirty_.end() && dirty->y < bounds.y + bounds.h; ++dirty) {
          if (bounds.x >= dirty->x + dirty->w || dirty->x >= bounds.x + bounds.w ||
              dirty->y + dirty->h <= bounds.y) {
            continue;
          }
          // Set directly rather than by a clip command: the canvas is given its clip with each
          // patch, and the renderer's own plays no part here.
          clip_ = confined.Intersection({static_cast<float>(dirty->x), static_cast<float>(dirty->y),
                                         static_cast<float>(dirty->w), static_cast<float>(dirty->h)});
          Run(std::get<DrawList::Shape>(backdrop[i]));
        }
      }
    } else {
      frame_ = {0, 0, static_cast<float>(keptWidth), static_cast<float>(keptHeight)};
      Run(DrawList::Clip{ScreenRect()});
      runAll();
    }
    // Done before the target changes back, or patches held back would go to the output.
    brush_->Flush();
    toOutput_ = toScreen;
    frame_ = screenFrame;
    if (onCanvas) {
      canvas_.SetTarget(output);
    } else {
      SDL_SetRenderTarget(&renderer_, nullptr);
      if (blitBrush_) blitBrush_->PaintInto(output ? &canvas_ : nullptr);
    }
    // What the next frame is compared with. toOutput_ is the screen's again by now, so it is
    // stored without the margin.
    backdropCommands_.assign(backdrop.begin(), backdrop.end());
    backdropToOutput_ = toOutput_;
  }

  // It is opaque: a plain copy, confined to the screen.
  Run(DrawList::Clip{ScreenRect()});
  // Shifting right by 4 with a reach of 10 copies from x 6, so that everything appears 4 pixels
  // further right.
  const SDL_Rect source{reach - shift.x, reach - shift.y, width, height};
  if (backdropOnCanvas_) {
    canvas_.Copy(*backdropPixels_, source, {0, 0});
  } else {
    const SDL_Rect target{0, 0, width, height};
    SDL_RenderCopy(&renderer_, backdrop_.get(), &source, &target);
    // The canvas paints over this without going through the renderer, so the copy has to be
    // carried out now.
    if (canvas_.target()) SDL_RenderFlush(&renderer_);
  }
  return backdrop.size();
}

bool Painter::FindChanges(std::span<const DrawList::Command> backdrop, const Affine& toKept) {
  if (backdrop.size() != backdropCommands_.size() || !backdropPixels_) return false;
  const auto pixelsOf = [&toKept](const DrawList::Command& command) {
    Quad quad = std::get<DrawList::Shape>(command).quad;
    for (Vec2& corner : quad) corner = toKept.MapPoint(corner);
    const Rect bounds = Bounds(OnPixels(quad));
    const int left = static_cast<int>(std::floor(bounds.x));
    const int top = static_cast<int>(std::floor(bounds.y));
    return SDL_Rect{left, top, static_cast<int>(std::ceil(bounds.max().x)) - left,
                    static_cast<int>(std::ceil(bounds.max().y)) - top};
  };

  dirty_.clear();
  for (std::size_t i = 0; i < backdrop.size(); ++i) {
    if (backdrop[i] == backdropCommands_[i]) continue;
    if (!std::holds_alternative<DrawList::Shape>(backdrop[i]) ||
        !std::holds_alternative<DrawList::Shape>(backdropCommands_[i]) || dirty_.size() >= 2 * kMostChanged) {
      return false;
    }
    // The old bounds have to be uncovered and the new ones painted.
    for (const DrawList::Command* shape :
         std::initializer_list<const DrawList::Command*>{&backdropCommands_[i], &backdrop[i]}) {
      const SDL_Rect pixels = pixelsOf(*shape);
      if (!SDL_RectEmpty(&pixels)) dirty_.push_back(pixels);
    }
  }

  // Areas that overlap or touch become one, so that no pixel is painted twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
      for (std::size_t j = i + 1; j < dirty_.size(); ++j) {
        const SDL_Rect& one = dirty_[i];
        const SDL_Rect& other = dirty_[j];
        if (one.x > other.x + other.w || other.x > one.x + one.w || one.y > other.y + other.h ||
            other.y > one.y + one.h) {
          continue;
        }
        SDL_Rect both{};
        SDL_UnionRect(&one, &other, &both);
        dirty_[i] = both;
        dirty_[j] = dirty_.back();
        dirty_.pop_back();
        merged = true;
        // The last area has moved into slot j and still has to be compared with this one.
        --j;
      }
    }
  }
  const SDL_Rect kept{0, 0, backdropPixels_->w, backdropPixels_->h};
  long area = 0;
  for (SDL_Rect& dirty : dirty_) {
    SDL_IntersectRect(&dirty, &kept, &dirty);
    area += static_cast<long>(dirty.w) * dirty.h;
  }
  // A kept picture of 1000 by 800 allows 200000 changed pixels; beyond that it is all painted
  // anew.
  if (area * kLargestShare > static_cast<long>(kept.w) * kept.h) return false;

  backdropBounds_.resize(backdrop.size());
  // Unchanged shapes need bounds too, as they may reach into a changed area and be painted again
  // there.
  for (std::size_t i = 0; i < backdrop.size(); ++i) {
    if (std::holds_alternative<DrawList::Shape>(backdrop[i])) backdropBounds_[i] = pixelsOf(backdrop[i]);
  }
  return true;
}

// Gives the pixels that a command hides completely, or nothing, in which case Paint() clears
// everything. The whole texture has to be opaque, even if the shape shows only part of it.
std::optional<SDL_Rect> Painter::OpaqueCover(const DrawList::Command& command) {
  const auto* shape = std::get_if<DrawList::Shape>(&command);
  if (!shape || ToBytes(shape->color).a != 255 || !Place(shape->texture ? *shape->texture : white_).opaque) {
    return std::nullopt;
  }
  Quad quad = shape->quad;
  for (Vec2& corner : quad) corner = toOutput_.MapPoint(corner);
  quad = OnPixels(quad);
  // The bounds of a turned shape include corners that it leaves bare.
  if (!IsUpright(quad)) return std::nullopt;
  // As the first command, it is clipped to the frame.
  const Rect covered = Bounds(quad).Intersection(frame_);
  if (covered.empty()) return std::nullopt;
  return SDL_Rect{static_cast<int>(covered.x), static_cast<int>(covered.y), static_cast<int>(covered.width),
                  static_cast<int>(covered.height)};
}

void Painter::Run(const DrawList::Shape& shape) {
  if (clip_.empty()) return;
  const auto& [page, area, opaque] = Place(shape.texture ? *shape.texture : white_);
  // Source rectangles count y up from the picture's bottom, the page counts down from its top: in
  // a picture 32 high at y 100, a source 8 high at y 0 starts at 132 - 8 = 124.
  const Rect source = shape.texture ? Rect{area.x + shape.source.x, area.max().y - shape.source.max().y,
                                           shape.source.width, shape.source.height}
                                    : area;
  Quad quad = shape.quad;
  for (Vec2& corner : quad) corner = toOutput_.MapPoint(corner);
  brush_->Draw({page, source, OnPixels(quad), ToBytes(shape.color), shape.texture ? shape.texture : &white_,
                area.min()},
               clip_);
}

void Painter::Run(const DrawList::Glyph& glyph) {
  if (clip_.empty()) return;
  const Affine em = toOutput_ * glyph.emToScreen;
  const int rasterSize = GlyphCache::RasterSize(em.yAxis.magnitude());
  const GlyphCache::Entry entry = glyphs_.Get(*glyph.font, glyph.character, rasterSize);
  if (entry.source.empty()) return;

  // Level text within a pixel of its raster's size is copied pixel for pixel, which keeps it sharp.
  const float size = static_cast<float>(rasterSize);
  // A level em of 23.6 pixels uses raster 24 and is copied as it is; one of 200 uses 192 and is
  // stretched. The y axis is negative because output y runs down.
  const bool exact = em.xAxis.y == 0 && std::abs(em.xAxis.x - size) < 1 && std::abs(em.yAxis.y + size) < 1;
  const Affine map = exact ? Affine{{1, 0}, {0, -1}, OnPixel(em.origin)}
                           : Affine{em.xAxis / size, em.yAxis / size, em.origin};
  brush_->Draw({&glyphs_.page(), entry.source, OnPixels(MapRect(map, entry.ink)), ToBytes(glyph.color),
                entry.picture, entry.source.min(), !exact},
               clip_);
}

void Painter::Run(const DrawList::Clip& clip) {
  // Patches held back were meant for the old clip.
  brush_->Flush();
  clip_ = Bounds(OnPixels(MapRect(toOutput_, clip.rect))).Intersection(frame_);
  if (clip_.empty()) return;  // which SDL would take for no clipping at all
  const SDL_Rect pixels{static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.width),
                        static_cast<int>(clip_.height)};
  SDL_RenderSetClipRect(&renderer_, &pixels);
}

// Finds or makes a picture's place on the atlas pages. Places are remembered by the picture's
// address and its alpha is read only once, so a picture has to keep both its address and its
// pixels.
const Painter::Placement& Painter::Place(const Picture& texture) {
  if (const auto found = placements_.find(&texture); found != placements_.end()) return found->second;

  std::optional<Rect> area = pages_.empty() ? std::nullopt : pages_.back().Add(texture);
  if (!area) {
    // A picture larger than the usual page gets one as large as its longer side, so Add() on the
    // fresh page has room and area is set.
    const int side = std::max({kPageSide, texture.width, texture.height});
    area = pages_.emplace_back(renderer_, side, SDL_ScaleModeNearest).Add(texture);
  }
  bool opaque = true;
  for (std::size_t alpha = 3; alpha < texture.rgba.size() && opaque; alpha += 4)
    opaque = texture.rgba[alpha] == 255;
  return placements_[&texture] = {&pages_.back(), *area, opaque};
}

}  // namespace engine
