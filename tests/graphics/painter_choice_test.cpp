/*
 * Feeds pairs of an OpenGL renderer name and a wish from SDL_RENDER_DRIVER to the choice of
 * painter, and checks both the renderer chosen and the reason given for it.
 */
#include "engine/graphics/backend/painter_choice.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Renderer = PainterChoice::Renderer;
using testing::HasSubstr;

TEST(PainterChoiceTest, SoftwareOpenGlGetsTheCanvasAndAGpuKeepsItsRenderer) {
  // The rows pin down how names are told apart. LLVM alone does not mean software, as the AMD name
  // contains it too; a name with Intel in it still counts as software when it ends in swrast; and
  // capitals make no difference.
  const struct {
    // Without a value there is no OpenGL to speak of, which leads to software unless a driver was
    // asked for.
    std::optional<std::string> glRenderer;
    std::string_view asked;
    Renderer renderer;
    std::string_view reasonHas;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", "", Renderer::kSoftware, "llvmpipe (LLVM 15.0.6, 256 bits)"},
      {"softpipe", "", Renderer::kSoftware, "in software"},
      {"Mesa DRI Intel(R) Xe Graphics (TGL GT2) on swrast", "", Renderer::kSoftware, "in software"},
      {"Software Rasterizer", "", Renderer::kSoftware, "in software"},
      {"LLVMPIPE", "", Renderer::kSoftware, "in software"},
      {std::nullopt, "", Renderer::kSoftware, "no OpenGL"},
      {"", "", Renderer::kSoftware, "no OpenGL"},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", "", Renderer::kGpu,
       "AMD Radeon RX 6600"},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", "", Renderer::kGpu, "NVIDIA"},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "", Renderer::kGpu, "Intel"},
      // SDL's own variable wins over what OpenGL says, either way.
      {"llvmpipe (LLVM 15.0.6, 256 bits)", "opengl", Renderer::kAsked, "SDL_RENDER_DRIVER asks for opengl"},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", "software", Renderer::kAsked, "asks for software"},
      {std::nullopt, "opengles2", Renderer::kAsked, "asks for opengles2"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::Message() << one.glRenderer.value_or("(none)") << " / " << one.asked);
    const PainterChoice choice = PainterChoice::For(one.glRenderer, one.asked);
    EXPECT_EQ(choice.renderer, one.renderer);
    // Only a part of the reason is compared, so its wording around that part may change.
    EXPECT_THAT(choice.reason, HasSubstr(one.reasonHas));
  }
}

}  // namespace
}  // namespace engine
