/*
 * Picks a renderer by ruling cases out in order: a named driver wins, a missing or known software
 * OpenGL gives software, and any other name counts as a GPU.
 */
#include "engine/graphics/backend/painter_choice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// What Mesa's OpenGL renderers without a GPU call themselves.
constexpr std::array<std::string_view, 4> kSoftwareRenderers{"llvmpipe", "softpipe", "swrast",
                                                             "software rasterizer"};

// Only `text` is lowercased, so `part` must already be lowercase: "LLVMpipe" matches "llvmpipe",
// but not the other way round.
bool Contains(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char one, char other) {
           return std::tolower(static_cast<unsigned char>(one)) == other;
         }) != text.end();
}

}  // namespace

PainterChoice PainterChoice::For(const std::optional<std::string>& glRenderer, std::string_view askedDriver) {
  if (!askedDriver.empty()) {
    return {Renderer::kAsked, "SDL_RENDER_DRIVER asks for " + std::string(askedDriver)};
  }
  // An empty name counts as none; returning here also keeps the dereferences below valid.
  if (!glRenderer || glRenderer->empty()) return {Renderer::kSoftware, "there is no OpenGL"};
  for (const std::string_view software : kSoftwareRenderers) {
    if (Contains(*glRenderer, software)) {
      return {Renderer::kSoftware, "OpenGL runs in software here (" + *glRenderer + ")"};
    }
  }
  return {Renderer::kGpu, "OpenGL runs on " + *glRenderer};
}

}  // namespace engine
