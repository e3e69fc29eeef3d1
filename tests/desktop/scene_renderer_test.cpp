/*
 * Builds small scenes in front of a camera, has the real renderer draw them in an off-screen GL
 * context, and checks the colour at the spot where a world point lands. The tests add glowing
 * blocks, floors, walls or baked chunks through the fixture, then change a layer, a material, a
 * joint or a position between looks. Each look draws a new frame, so it shows the scene as it
 * stands at that moment. Expectations are exact where one plain colour must win, and bounds or
 * tolerances where light, shadow or a fade is involved.
 */
#include "desktop/render/gl_context.h"
#include "desktop/render/renderer.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A camera at the origin that looks along +z, drawn off screen.
class ScenePicture : public EngineTest {
 protected:
  // The palette entry "c" is only a placeholder that the override replaces, so one model text
  // serves all colours.
  static SharedModel Block(Color color) {
    return ParseModel(
        R"({"palette": {"c": "#000000"}, "parts": [{"box": [1,1,1], "color": "c", "glow": true}]})",
        {{"c", color}});
  }

  MeshRenderer& Add(SharedModel model, Vec3 position, Vec3 size = kOne, Layer layer = Layer::Default) {
    Object& object = Scenes::Root().AddChild("Thing", position);
    object.SetLocalScale(size);
    object.layer = layer;
    return AddModel(object, std::move(model));
  }

  // Draws a frame, then turns the point's place on the screen into a share from 0 to 1, because
  // screen units and picture pixels differ in scale. The two also count y from opposite ends,
  // hence 1 - share.y.
  Color SeenAt(Vec3 point) {
    renderer.DrawFrame();
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
    const Picture picture = renderer.Screenshot();
    const Vec2 share = Vec2(camera.WorldToScreen(point)) / Screen::Size();
    const Picture::Pixel pixel = picture.At(share.x * picture.width, (1 - share.y) * picture.height);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
  }

  // Members are built in this order and destroyed in reverse, so the GL context exists for the
  // whole life of the renderer.
  OffscreenContext context{135, 240};
  Renderer renderer{context.rect()};
  Camera& camera = Scenes::Root().AddChild("Camera").Add<Camera>();
};

TEST_F(ScenePicture, ACostumeShowsInsideTheGlassAndTheDisguiseOutside) {
  renderer.WarmUpShaders();
  // The disguise is 1 deep and its front face is at z = 7.5; the costume is 2 deep and its front
  // is at 7. By depth alone the costume would hide the disguise everywhere.
  Add(Block(kBlue), {0, 0, 8}, {2, 2, 1}, Layer::OutsideGlass);
  MeshRenderer& costume = Add(Block(kRed), {0, 0, 8}, {2, 2, 2}, Layer::InsideGlass);
  // The glass spans x = 0 to 0.5 at z = 1.5. The line of sight to `right` crosses that depth at
  // 0.3 * 1.5 / 8 = 0.056, inside the glass, and the one to `left` at -0.056, just outside it.
  MeshRenderer& glass = Add(Block(kBlack), {0.25f, 0, 1.5f}, {0.5f, 1, 0.01f}, Layer::Hands);
  const Vec3 left{-0.3f, 0, 8}, right{0.3f, 0, 8};
  EXPECT_EQ(SeenAt(right), kBlack);

  glass.OwnMaterial().shading = Material::Shading::SeeThrough;
  glass.properties.SetColor(PropertyId::BaseColor, kWhite.WithAlpha(0));
  EXPECT_EQ(SeenAt(left), kBlue);
  EXPECT_EQ(SeenAt(right), kRed);

  // The line to `right` passes z = 6.5 at x = 0.24, within the cover's 0.15 to 0.45, so the cover
  // really stands in the way, but only about half a unit before the costume. At z = 3 it still
  // stands in the way, now 4 units before it.
  Object& cover = Add(Block(kGreen), {0.3f, 0, 6.5f}, {0.3f, 1, 0.1f}).Host();
  EXPECT_EQ(SeenAt(right), kRed) << "a crate hides nobody from the scanner";
  cover.SetPosition({0.2f, 0, 3});
  EXPECT_EQ(SeenAt(right), kGreen) << "a house halfway there does";

  // On the default layer plain depth decides again, and the costume's front at 7 beats the
  // disguise's at 7.5.
  costume.Host().layer = Layer::Default;
  EXPECT_EQ(SeenAt(left), kRed);
}

TEST_F(ScenePicture, HandsAndTheirOutlineCoverNearerScenery) {
  Add(Block(kBlue), {0, 0, 1});
  Object& hand = Add(ParseModel(R"({"parts": [{"sphere": 0.3, "color": "#FF0000", "glow": true}]})"),
                     {0, 0, 3}, kOne, Layer::Hands)
                     .Host();
  // The hand is a ball of radius 0.3, so this point lies just past its edge, with the blue block
  // at z = 1 in front of both. Green can appear here only if the outline reaches beyond the hand
  // and is drawn over nearer things.
  const Vec3 beside{0.36f, 0, 3};
  EXPECT_EQ(SeenAt(beside), kBlue);
  auto& outline = hand.Add<Outline>();
  outline.width = 60;
  outline.color = kGreen;
  EXPECT_EQ(SeenAt(beside), kGreen);
  EXPECT_EQ(SeenAt({0, 0, 3}), kRed);
}

TEST_F(ScenePicture, AJointCarriesItsPartsIntoViewAndWhatIsOutOfViewCostsNothing) {
  SeenAt(kForward);
  // The count for the empty scene is the baseline, so the test needs no fixed number of draw
  // calls.
  const int emptyCalls = renderer.stats().drawCalls;
  const Object& body = Add(ParseModel(R"({"parts": [{"joint": "arm", "parts": [
      {"box": [1,1,1], "at": [0,0,-9], "color": "#FF0000", "glow": true}]}]})"),
                           kZero)
                           .Host();
  SeenAt(kForward);
  EXPECT_EQ(renderer.stats().drawCalls, emptyCalls);
  // Half a turn about the joint swings the box from z = -9, behind the camera, to z = 9. The
  // object itself has not moved, so bounds that ignored the joint would leave the box undrawn.
  body.Find("arm")->SetLocalEuler({0, 180, 0});
  EXPECT_EQ(SeenAt(kForward), kRed);
}

TEST_F(ScenePicture, ShadowsFallFromOutOfViewAndLeaveWithWhatCastsThem) {
  Add(ParseModel(R"({"parts": [{"floor": [40,40], "color": "#808080"}]})"), {0, -2, 10});
  const Vec3 spot{0, -2, 8};
  const float sunny = SeenAt(spot).r;
  const SharedModel loose = ParseModel(R"({"parts": [{"box": [2,2,2]}]})");
  // The same box is tried loose and baked, since both kinds have to cast.
  for (const SharedModel& model : {loose, BakeModels({{PlacedModel{loose, {}}}})[0]}) {
    Object& caster = Add(model, spot + Light().toSun * 12.0f).Host();
    EXPECT_LT(SeenAt(spot).r, sunny - 0.1f);
    // The second look draws another frame with nothing moved, so a shadow that lasted a single
    // frame would fail here.
    EXPECT_LT(SeenAt(spot).r, sunny - 0.1f);
    // Five units aside is well beyond the box's half width of 1, so the spot must return to
    // exactly its sunny value. The loose caster stays in the scene there while the baked one is
    // tried.
    caster.SetPosition(caster.Position() + kForward * 5.0f);
    EXPECT_EQ(SeenAt(spot).r, sunny);
  }
}

TEST_F(ScenePicture, ABakedLampBrightensTheFadingWallAroundIt) {
  const SharedModel lamp = ParseModel(R"({"parts": [{"halo": 0.5, "color": "#00FF00"}]})");
  const SharedModel wall =
      ParseModel(R"({"parts": [{"quad": [4,4], "color": "#FF0000", "fade": "#0000FF", "glow": true}]})");
  // The pose doubles everything: the wall becomes 8 x 8 with y from -4 to 4, and the halo's radius
  // of 0.5 becomes 1. The chunks are then added at the origin because baking has already applied
  // the pose.
  const Mat4 pose = PoseMatrix({0, 0, 8}, {}, Vec3(2));
  for (const SharedModel& chunk : BakeModels({{PlacedModel{lamp, pose}, PlacedModel{wall, pose}}}))
    Add(chunk, kZero);
  // Red rises from 0 at the bottom edge to 1 at the top, so y = 2 gives (2 + 4) / 8 = 0.75 and y =
  // -2 gives 0.25.
  EXPECT_NEAR(SeenAt({0, 2, 8}).r, 0.75f, 0.02f);
  EXPECT_NEAR(SeenAt({0, -2, 8}).r, 0.25f, 0.02f);
  EXPECT_NEAR(SeenAt({0, 0, 8}).r, 0.5f, 0.02f) << "light is added, it covers nothing";
  EXPECT_EQ(SeenAt({0, 0, 8}).g, 1);
  // 0.6 lies within the halo's radius of 1 and 1.2 lies beyond it.
  EXPECT_GT(SeenAt({0.6f, 0, 8}).g, 0);
  EXPECT_EQ(SeenAt({1.2f, 0, 8}).g, 0);
}

TEST_F(ScenePicture, ABuildingIsColouredUpToItsCutoffAndDarkAbove) {
  for (const auto shading : {Material::Shading::Built, Material::Shading::Silhouette}) {
    Material& material = Add(Block(kRed), {0, 0, 8}, {4, 4, 0.1f}).OwnMaterial();
    material.shading = shading;
    material.SetFloat(ShaderProperty("_CutoffHeight"), 0.1f);
  }
  // The samples lie on either side of the cutoff at 0.1. Above it the colour need not be black,
  // only much darker than the block's own red.
  EXPECT_EQ(SeenAt({0, -0.5f, 8}), kRed);
  EXPECT_LT(SeenAt({0, 1, 8}).r, 0.25f);
}

}  // namespace
}  // namespace desktop
