// The whole drawing half in one scene, as the window shows it: sheet
// sprites, labels in the five languages, a menu and a particle effect,
// written to showcase.png in the build folder.
#include "engine/render/render_test_util.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/particle_system.h"

using namespace eng;

namespace {

// Puts sprites, outlined labels, a menu and a particle system into one scene, steps it, draws it
// once and saves the picture. It then counts bright pixels where each kind of node should be, so a
// node that draws nothing fails the test though no exact pixels are compared.
class ShowcaseTest : public rendertest::RenderTest {};

TEST_F(ShowcaseTest, SceneWithEveryKindOfNodeRendersHeadless) {
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("bulletlist04.plist"));
    for (int i = 0; i < 40; ++i) {
        // Ten to a row, 30 apart, rows 20 apart: i = 23 gives delay_03.png at (110, 400), blended
        // additively because i is odd.
        RefPtr<Sprite> s = Sprite::createWithSpriteFrameName("delay_0" + std::to_string(1 + i % 3) + ".png");
        ASSERT_TRUE(s);
        s->setPosition(20.0f + float(i % 10) * 30, 440.0f - float(i / 10) * 20);
        s->setBlendFunc(i % 2 ? BlendFunc::additive() : BlendFunc::alpha());
        scene->addChild(s);
    }
    const char* texts[] = {"スペルカード", "Spell Card", "符卡", "Карта", "Tarjeta ñ"};
    std::vector<RefPtr<Label>> labels;
    for (int i = 0; i < 5; ++i) {
        RefPtr<Label> l = Label::createWithSystemFont(texts[i], "Arial-BoldMT", 18);
        ASSERT_TRUE(l);
        l->enableOutline({0, 0, 0, 255}, 1);
        l->setPosition(160, 330.0f - float(i) * 30);
        scene->addChild(l);
        labels.push_back(l);
    }
    RefPtr<MenuItemImage> item = MenuItemImage::create("bar_config.png", "bar_config_rs.png", nullptr);
    ASSERT_TRUE(item);
    item->setPosition(160, 120);
    // With the menu at the origin, the item's own bounding box can be sampled below as scene
    // coordinates.
    RefPtr<Menu> menu = Menu::create({item.get()});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    RefPtr<ParticleSystem> sparks = ParticleSystem::create(rendertest::fixture("particle-designer-smallsun.plist"));
    ASSERT_TRUE(sparks);
    sparks->setPosition(160, 60);
    scene->addChild(sparks);
    // The effect needs time to emit particles before the picture is taken.
    step(30);
    draw();
    EXPECT_TRUE(out->savePng(std::string(VELMORA_BINARY_DIR) + "/showcase.png"));

    auto lit = [&](const Rect& r) {
        int n = 0;
        for (float y = r.minY(); y < r.maxY(); y += 1)
            for (float x = r.minX(); x < r.maxX(); x += 1) {
                Color4B c = at(x, y);
                // The OR is at least the brightest channel and can exceed it: (32, 8, 4) gives 44
                // and counts.
                n += (c.r | c.g | c.b) > 40 ? 1 : 0;
            }
        return n;
    };
    for (auto& l : labels) EXPECT_GT(lit(l->getBoundingBox()), 20) << l->getString();
    EXPECT_GT(lit(Rect(0, 380, 320, 80)), 100);  // sprites
    EXPECT_GT(lit(item->getBoundingBox()), 1000);  // menu item
    // A square centred on the emitter at (160, 60).
    EXPECT_GT(lit(Rect(110, 10, 100, 100)), 50);  // particles
}

}  // namespace
