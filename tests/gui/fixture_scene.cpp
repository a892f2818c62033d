// The fixture scene's builder.
#include "fixture_scene.h"

#include "content/kit/ui_kit.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

namespace gui::fixture {

using namespace engine;

namespace {
// The mesh and material come by value and are moved on; the renderer gets a list of exactly one
// material.
GameObject& meshObject(Scene& scene, const char* name, MeshPtr mesh, MaterialPtr material, const Vec3& at) {
    GameObject& o = scene.createObject(name);
    o.setLocalPosition(at);
    o.addComponent<MeshRenderer>(std::move(mesh), std::vector<MaterialPtr>{std::move(material)});
    return o;
}

MaterialPtr colored(const char* name, const Color& c, std::string shader = std::string(kShaderStandard)) {
    auto m = std::make_shared<Material>(name, std::move(shader));
    m->color = c;
    return m;
}
}  // namespace

void build(Scene& scene) {
    // A render test works out the green box under this ambient alone as 0.8 * 0.3 * 255, about 61,
    // and wants more than 30 above that from the lights.
    scene.environment().ambientColor = {0.3f, 0.3f, 0.3f, 1.0f};
    scene.environment().ambientIntensity = 1.0f;

    // Keep this the first object created: a render test reaches its camera through scene.root(0),
    // and another looks for its pass by this name.
    GameObject& cam = scene.createObject("Main Camera");
    cam.setLocalPosition(kEye);
    auto& camera = cam.addComponent<Camera>();
    camera.fieldOfView = kFov;
    camera.background = kBackground;

    GameObject& sun = scene.createObject("Sun");
    sun.setLocalEulerAngles({40.0f, 20.0f, 0.0f});
    auto& light = sun.addComponent<Light>();
    light.type = Light::Type::Directional;
    light.intensity = 0.9f;

    GameObject& lamp = scene.createObject("Lamp");
    lamp.setLocalPosition({0.0f, 1.5f, -2.0f});
    auto& point = lamp.addComponent<Light>();
    point.type = Light::Type::Point;
    point.range = 6.0f;
    point.intensity = 0.6f;

    // With sides of 1.2 the front face lies 0.6 nearer the camera than the centre. The tests
    // project that point, so a new size needs a new offset there.
    meshObject(scene, "RedBox", shapes::box({1.2f, 1.2f, 1.2f}), colored("Red", {0.9f, 0.1f, 0.1f}), kRedBox);
    meshObject(scene, "GreenBox", shapes::box({1.2f, 1.2f, 1.2f}), colored("Green", {0.1f, 0.8f, 0.2f}), kGreenBox);

    auto checker = std::make_shared<Texture>("Checker", 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker->setPixel(x, y, (x + y) % 2 ? kYellow : kMagenta);
    // Unfiltered texels stay pure yellow or magenta; blending would make in-between colours that
    // the tests' counts could miss.
    checker->filterLinear = false;
    auto quadMaterial = colored("Checker", Color::white(), std::string(kShaderUnlit));
    quadMaterial->setMainTexture(checker);
    meshObject(scene, "Quad", shapes::quad(1.6f, 1.6f), quadMaterial, kQuad);

    // Lit only by its light map: main texture times light map, whatever the lights do.
    auto baked = std::make_shared<Texture>("Baked", 4, 4);
    // The expected colour is the product per channel: 0.8 * 0.5 = 0.4 red, 1.0 * 0.25 = 0.25
    // green, 0.5 * 1.0 = 0.5 blue.
    baked->fill(kLightMap);
    auto lightmapped = colored("Baked", kLightmappedColor, std::string(kShaderLightmapped));
    lightmapped->setTexture("_LightMap", baked);
    meshObject(scene, "Lightmapped", shapes::quad(1.0f, 0.6f), lightmapped, kLightmapped);

    GameObject& title = scene.createObject("Title");
    title.setLocalPosition(kText);
    auto& text = title.addComponent<TextMesh>();
    text.text = "DEEPLINE";
    text.characterSize = 0.8f;
    text.color = Color::white();

    GameObject& canvas = content::ui::canvas(scene, "Canvas");
    // The position is the panel's centre in canvas units with y upwards, so it sits in the lower
    // left quarter of the screen.
    GameObject& panel = content::ui::image(canvas, "Panel", {-560, -300}, {640, 360}, kPanel);
    GameObject& ok = content::ui::button(panel, "ok", {-140, -90}, {280, 110}, "OK", Color::white(), 40);
    content::ui::buttonOf(ok).colors.normalColor = kButtonNormal;
    GameObject& locked = content::ui::button(panel, "locked", {160, -90}, {240, 110}, "", Color::white(), 40);
    // An input test clicks this button and expects its listener not to run.
    content::ui::buttonOf(locked).interactable = false;
    content::ui::text(panel, "label", {0, 80}, {600, 120}, kLabelText, 56);
}

}  // namespace gui::fixture
