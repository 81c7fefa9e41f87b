#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprites.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using Commands = std::vector<DrawList::Command>;

// The renderer keeps what each sprite draws and whether the camera sees it from frame to frame. Whatever
// changed, the frame must come out as if nothing had been kept: the kept draw list is compared with the one
// made when the renderer asks every drawable anew. Static walls, sprites under parents, sprites that share
// an order, one out of sight and particles among them.
struct Scenery : test::Stage {
  Scenery() {
    camera.backgroundColor = Color::Hex(0x102030);
    for (int i = 0; i < 12; ++i) {
      SpriteRenderer& wall = Show(tile, Vec2{(i % 4 - 1.5f) * 0.05f, (i / 4 - 1.0f) * 0.05f});
      wall.setSortingOrder(10);
      wall.setStatic(true);
      walls.push_back(&wall);
    }
    // Two sprites under a parent, one of them under a child of its own.
    parent.transform().setPosition({0.2f, -0.1f});
    child.transform().SetParent(&parent.transform(), false);
    child.transform().setLocalPosition({0.05f, 0});
    grandchild.transform().SetParent(&child.transform(), false);
    grandchild.transform().setLocalPosition({0, 0.05f});
    for (GameObject* holder : {&child, &grandchild}) {
      SpriteRenderer& shown = holder->AddComponent<SpriteRenderer>(dot);
      shown.setSortingOrder(20);
      held.push_back(&shown);
    }
    mover.setSortingOrder(20);
    mover.setColor(Color::Hex(0x40ff80).WithAlpha(0.7f));
    twin.setSortingOrder(20);
    sparks.setSortingOrder(20);
    sparks.burst = 3;
    sparks.size = 0.03f;
    sparks.lifetime = {100, 100};
    sparks.Stop();
    sparks.Play();  // with the burst
    Step(3);
  }

  // The last frame's world as it was recorded, and as it is recorded with nothing kept.
  static std::pair<Commands, Commands> KeptAndAnew() {
    Renderer& renderer = Service<Renderer>();
    const std::span<const DrawList::Command> recorded = renderer.world().commands();
    Commands kept(recorded.begin(), recorded.end());
    const std::size_t keptBackdrop = renderer.world().backdrop().size();
    renderer.Forget();
    renderer.Render();
    const std::span<const DrawList::Command> again = renderer.world().commands();
    EXPECT_EQ(keptBackdrop, renderer.world().backdrop().size());
    return {kept, Commands(again.begin(), again.end())};
  }

  // Where the two first differ, for the message.
  static std::string FirstDifference(const Commands& kept, const Commands& anew) {
    std::size_t i = 0;
    while (i < kept.size() && i < anew.size() && kept[i] == anew[i]) ++i;
    return "the lists differ from command " + std::to_string(i) + " on; " + std::to_string(kept.size()) +
           " commands kept, " + std::to_string(anew.size()) + " anew";
  }

  const Sprite tile = MakeSprite(2, {0xffffff, 0xc0c0c0, 0x808080, 0xffffff});
  const Sprite dot = MakeSprite(1, {0xffffff});
  const Sprite bar = MakeSprite(3, {0xff0000, 0x00ff00, 0x0000ff});
  std::vector<SpriteRenderer*> walls;
  GameObject& parent = NewObject("parent");
  GameObject& child = NewObject("child");
  GameObject& grandchild = NewObject("grandchild");
  std::vector<SpriteRenderer*> held;
  SpriteRenderer& mover = Show(bar, {0.01f, 0.01f});
  SpriteRenderer& twin = Show(dot, {-0.1f, 0.2f});
  SpriteRenderer& beyond = Show(dot, {3, 0});  // off screen to the right
  ParticleEmitter& sparks = NewObject("sparks").AddComponent<ParticleEmitter>();
};

TEST(KeptDrawablesTest, EveryChangeShowsInTheVeryNextFrame) {
  const struct {
    const char* what;
    std::function<void(Scenery&)> change;
    bool seen = true;  // whether the frame looks different afterwards
  } cases[] = {
      {"nothing changed", [](Scenery&) {}, false},
      {"a sprite moved",
       [](Scenery& t) {
         t.mover.transform().setPosition({-0.2f, 0.3f});
       }},
      {"a sprite moved by part of a pixel",
       [](Scenery& t) {
         t.mover.transform().setPosition({0.0107f, 0.0101f});
       }},
      {"a sprite turned", [](Scenery& t) { t.mover.transform().setRotation(30); }},
      {"a sprite grew",
       [](Scenery& t) {
         t.mover.transform().setLocalScale({2, 3});
       }},
      {"a sprite shrank to nothing",
       [](Scenery& t) {
         t.mover.transform().setLocalScale({0, 0});
       }},
      {"a sprite went out of sight",
       [](Scenery& t) {
         t.mover.transform().setPosition({5, 0});
       }},
      {"a sprite came into sight",
       [](Scenery& t) {
         t.beyond.transform().setPosition({0.1f, 0});
       }},
      {"a sprite went far off",
       [](Scenery& t) {
         t.mover.transform().setPosition({1e12f, 0});
       }},
      {"a sprite went nowhere",
       [](Scenery& t) {
         t.mover.transform().setPosition({std::numeric_limits<float>::quiet_NaN(), 0});
       }},
      {"a sprite's parent moved",
       [](Scenery& t) {
         t.parent.transform().setPosition({-0.3f, 0});
       }},
      {"a sprite's grandparent turned", [](Scenery& t) { t.parent.transform().setRotation(90); }},
      {"a sprite's parent was mirrored",
       [](Scenery& t) {
         t.child.transform().setLocalScale({-1, 1});
       }},
      {"a sprite was put under another parent where it was",
       [](Scenery& t) { t.mover.transform().SetParent(&t.child.transform()); }, false},
      {"a sprite was put under another parent as it stood",
       [](Scenery& t) { t.mover.transform().SetParent(&t.child.transform(), false); }},
      {"a sprite was taken from its parent as it stood",
       [](Scenery& t) { t.grandchild.transform().SetParent(nullptr, false); }},
      {"a sprite's picture changed", [](Scenery& t) { t.mover.setSprite(t.tile); }},
      {"a sprite's rectangle changed",
       [](Scenery& t) {
         t.mover.setSprite(t.bar.WithRect({1, 0, 2, 1}));
       }},
      {"a sprite's rectangle reached out of its texture",
       [](Scenery& t) {
         t.mover.setSprite(t.bar.WithRect({-20, 0, 2, 1}));
       }},
      {"a sprite's pivot changed",
       [](Scenery& t) {
         t.mover.setSprite(t.bar.WithPivot({0, 1}));
       }},
      {"a sprite lost its picture", [](Scenery& t) { t.mover.setSprite({}); }},
      {"a sprite was tinted", [](Scenery& t) { t.mover.setColor(Color::Hex(0xff0000)); }},
      {"a sprite became transparent", [](Scenery& t) { t.mover.setColor(Color::White().WithAlpha(0)); }},
      {"a sprite was flipped", [](Scenery& t) { t.mover.setFlipX(true); }},
      {"a sprite was flipped upside down", [](Scenery& t) { t.mover.setFlipY(true); }},
      {"a sprite went under the walls", [](Scenery& t) { t.mover.setSortingOrder(0); }},
      {"a sprite went to the layer below", [](Scenery& t) { t.mover.setSortingLayer(-1); }},
      {"a wall went over the sprites", [](Scenery& t) { t.walls[4]->setSortingOrder(30); }},
      {"a sprite came level with the walls, after them", [](Scenery& t) { t.mover.setSortingOrder(10); }},
      {"a wall stopped being static", [](Scenery& t) { t.walls[0]->setStatic(false); }},
      {"a sprite became static", [](Scenery& t) { t.mover.setStatic(true); }},
      {"a sprite was switched off", [](Scenery& t) { t.mover.setEnabled(false); }},
      {"a sprite was switched off and on, and so goes after its equals",
       [](Scenery& t) {
         t.held[0]->setEnabled(false);
         t.held[0]->setEnabled(true);
       }},
      {"a sprite's object was switched off", [](Scenery& t) { t.mover.gameObject().SetActive(false); }},
      {"a sprite's parent was switched off", [](Scenery& t) { t.child.SetActive(false); }},
      {"a sprite's parent was switched off, moved and on",
       [](Scenery& t) {
         t.parent.SetActive(false);
         t.parent.transform().setPosition({0, 0.4f});
         t.parent.SetActive(true);
       }},
      {"a sprite was switched off, moved and switched on",
       [](Scenery& t) {
         t.mover.setEnabled(false);
         t.mover.transform().setPosition({-0.1f, -0.3f});
         t.mover.setColor(Color::Hex(0x0000ff));
         t.mover.setEnabled(true);
       }},
      {"one sprite was switched off and another one on in its place",
       [](Scenery& t) {
         t.mover.setEnabled(false);
         t.Show(t.tile, {0.3f, 0.3f}).setSortingOrder(20);
       }},
      {"a sprite was destroyed", [](Scenery& t) { Destroy(t.mover.gameObject()); }},
      {"a sprite's parent was destroyed", [](Scenery& t) { Destroy(t.parent); }},
      {"a sprite was added with the order of others",
       [](Scenery& t) {
         t.Show(t.tile, {0.02f, 0.02f}).setSortingOrder(20);
       }},
      {"the particles came level with the walls", [](Scenery& t) { t.sparks.setSortingOrder(10); }},
      {"the camera moved by part of a pixel",
       [](Scenery& t) {
         t.camera.transform().setPosition({0.0013f, 0.0021f});
       }},
      {"the camera moved out of the backdrop's cell",
       [](Scenery& t) {
         t.camera.transform().setPosition({-0.02f, 0.6f});
       }},
      {"the camera moved far",
       [](Scenery& t) {
         t.camera.transform().setPosition({3, 0});
       }},
      {"the camera turned", [](Scenery& t) { t.camera.transform().setRotation(90); }},
      {"the camera zoomed in", [](Scenery& t) { t.camera.orthographicSize = 0.3f; }},
      {"the camera zoomed far out", [](Scenery& t) { t.camera.orthographicSize = 5000; }},
      {"the screen became wider",
       [](Scenery&) {
         FitScreenTo({700, 960});
       }},
      {"another camera took over",
       [](Scenery& t) {
         GameObject& other = NewObject("other camera");
         other.transform().setPosition({0.2f, 0.1f});
         other.AddComponent<Camera>().orthographicSize = t.camera.orthographicSize;
       }},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.what);
    Scenery t;
    const std::span<const DrawList::Command> recorded = Service<Renderer>().world().commands();
    const Commands before(recorded.begin(), recorded.end());
    one.change(t);
    // A destroyed object goes at the end of its frame.
    t.Step(2);
    const auto [kept, anew] = Scenery::KeptAndAnew();
    EXPECT_TRUE(kept == anew) << Scenery::FirstDifference(kept, anew);
    EXPECT_EQ(anew != before, one.seen) << "the change shows";
  }
}

// The camera is searched only where it now sees and did not before, through a grid of cells of half a unit
// in which a sprite is filed by its lower left corner: a sprite reaching into that strip from the cell below
// it or left of it is found all the same.
TEST(KeptDrawablesTest, ASpriteReachingOverTheEdgeOfACellComesIntoSight) {
  const struct {
    const char* what;
    Vec2 cameraFrom;
    Vec2 cameraTo;
    Vec2 sprite;  // its middle; it is 0.02 across
    float scale = 1;
  } cases[] = {
      // The camera sees 1.2 units above and below it, 0.675 to each side: it comes to see the sprite's last
      // 0.005 across the edge of the cell at 0.5.
      {"from below", {0, 1.73f}, {0, 1.705f}, {0, 0.5f}},
      {"from the left", {1.205f, 0}, {1.18f, 0}, {0.5f, 0}},
      {"from below and left", {1.205f, 1.73f}, {1.18f, 1.705f}, {0.5f, 0.5f}},
      {"from above", {0, -1.73f}, {0, -1.705f}, {0, -0.5f}},
      {"from the right", {-1.205f, 0}, {-1.18f, 0}, {-0.5f, 0}},
      {"a large one from cells below", {0, 1.73f}, {0, 1.705f}, {0, -0.09f}, 60},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.what);
    Scenery t;
    const Sprite square = test::Stage::MakeSprite(2, {0x123456, 0x123456, 0x123456, 0x123456});
    t.Show(square, one.sprite).transform().setLocalScale({one.scale, one.scale});
    const auto shows = [&square](const Commands& list) {
      return std::ranges::any_of(list, [&square](const DrawList::Command& command) {
        const auto* shape = std::get_if<DrawList::Shape>(&command);
        return shape && shape->texture == square.texture;
      });
    };
    t.camera.transform().setPosition(one.cameraFrom);
    t.Step();
    EXPECT_FALSE(shows(Scenery::KeptAndAnew().second)) << "out of sight at first";
    t.Step();
    t.camera.transform().setPosition(one.cameraTo);
    t.Step();
    const auto [kept, anew] = Scenery::KeptAndAnew();
    EXPECT_TRUE(shows(anew)) << "in sight then";
    EXPECT_TRUE(kept == anew) << Scenery::FirstDifference(kept, anew);
  }
}

// Many changes of every kind, frame after frame, as a run brings them, with the camera moving and zooming all
// along.
TEST(KeptDrawablesTest, AClimbOfRandomChangesLooksAsIfDrawnAnew) {
  constexpr unsigned kSeed = 7;
  constexpr std::array kZooms{0.9f, 1.6f, 1.2f};  // half the height seen
  constexpr std::size_t kInSightAtLeast = 6;      // commands: the sprites put near the camera keep up with it
  Scenery t;
  std::minstd_rand random(kSeed);
  const auto pick = [&](float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
  };
  std::vector<SpriteRenderer*> shown = t.walls;
  for (SpriteRenderer* one : {&t.mover, &t.twin, &t.beyond, t.held[0], t.held[1]}) shown.push_back(one);
  for (int i = 0; i < 60; ++i) {
    SpriteRenderer& one = t.Show(i % 2 ? t.tile : t.bar, {pick(-1, 1), pick(-1, 4)});
    one.setSortingOrder(i % 4 * 10);
    shown.push_back(&one);
  }
  Transform& camera = t.camera.transform();
  Transform& parent = t.parent.transform();
  for (int frame = 1; frame <= 600; ++frame) {
    SCOPED_TRACE(frame);
    // Up by fits and starts, falling back now and then, and from side to side.
    const auto time = static_cast<float>(frame);
    camera.setPosition({0.3f * std::sin(time * 0.05f), time * 0.004f - 0.8f * (1 - std::cos(time * 0.03f))});
    if (frame % 100 == 0)
      t.camera.orthographicSize = kZooms[static_cast<std::size_t>(frame / 100) % kZooms.size()];
    for (int change = 0; change < 4; ++change) {
      SpriteRenderer& one = *shown[random() % shown.size()];
      switch (random() % 8) {
        case 0:
          one.transform().setPosition(camera.position() + Vec2{pick(-1, 1), pick(-1.5f, 1.5f)});
          break;
        case 1:
          one.setColor(Color::Hex(0x808080).WithAlpha(pick(0, 1)));
          break;
        case 2:
          one.setSortingOrder(static_cast<int>(random() % 4) * 10);
          break;
        case 3:
          one.setEnabled(!one.enabled());
          break;
        case 4:
          one.setStatic(!one.isStatic());
          break;
        case 5:
          one.setSprite(random() % 2 ? t.tile : t.bar);
          break;
        case 6: {
          const bool keep = random() % 2 == 0;
          Transform* under = random() % 2 ? &parent : nullptr;
          one.transform().SetParent(under, keep);
          break;
        }
        default:
          parent.setPosition(camera.position() + Vec2{pick(-0.5f, 0.5f), 0});
          break;
      }
    }
    t.Step();
    // Comparing makes the renderer start afresh, so it is done now and then: what is kept over many frames
    // is compared too.
    if (frame % 17 == 0) {
      const auto [kept, anew] = Scenery::KeptAndAnew();
      ASSERT_TRUE(kept == anew) << Scenery::FirstDifference(kept, anew);
      ASSERT_GT(anew.size(), kInSightAtLeast);
    }
  }
}

}  // namespace
}  // namespace engine
