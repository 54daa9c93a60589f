// Menus drawn with picture items, the slider and the progress timer.
#include "engine/render/render_test_util.h"
#include "engine/ui/menu.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/slider.h"

using namespace eng;
using rendertest::near;

namespace {

// Adds to RenderTest a count of lit pixels, for pictures whose exact colours a test does not know.
// The tests put widgets into the scene, draw it and read pixels back in design points, y running
// upwards; touches go in through the shared dispatcher.
class WidgetTest : public rendertest::RenderTest {
protected:
    // Samples the middle of each 1 x 1 point cell, so neighbouring boxes share no sample.
    int inkIn(const Rect& box) {
        int ink = 0;
        for (float y = box.minY() + 0.5f; y < box.maxY(); y += 1)
            for (float x = box.minX() + 0.5f; x < box.maxX(); x += 1) {
                Color4B c = at(x, y);
                // The channels are OR-ed, not added: (16, 0, 0) gives 16 and counts as black, (16,
                // 1, 0) gives 17 and counts as ink. Alpha plays no part.
                ink += (c.r | c.g | c.b) > 16 ? 1 : 0;
            }
        return ink;
    }
};

TEST_F(WidgetTest, MenuItemImagesAreDrawnAndMissingPicturesGiveNull) {
    EXPECT_EQ(MenuItemImage::create("no_such.png", "sliderThumb.png", nullptr), nullptr);
    int pressed = 0;
    // Only the normal picture is required. Without the selected one the item is still made, with a
    // null selected image.
    RefPtr<MenuItemImage> item =
        MenuItemImage::create("bar_config.png", "no_such_selected.png", [&](MenuItem*) { ++pressed; });
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getContentSize(), Size(240, 40));
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    item->setPosition(160, 100);
    RefPtr<Menu> menu = Menu::create({item.get()});
    // With the menu at the origin, the item's position is also its place in the scene.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    step();
    draw();
    // The 240 x 40 item centred at (160, 100) fills this box exactly; at least 2401 of its 9600
    // samples must be lit.
    EXPECT_GT(inkIn(Rect(40, 80, 240, 40)), 240 * 40 / 4);
    EXPECT_EQ(inkIn(Rect(0, 200, 320, 48)), 0);
    TouchDispatcher::shared().touchBegan(0, {160, 100});
    TouchDispatcher::shared().touchEnded(0, {160, 100});
    EXPECT_EQ(pressed, 1);
}

TEST_F(WidgetTest, SliderFollowsTheDragAndReportsEveryChange) {
    RefPtr<Slider> s = Slider::create("sliderTrack.png", "sliderProgress.png", "sliderThumb.png", "sliderThumb.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(Slider::create("sliderTrack.png", "no_such.png", "sliderThumb.png"), nullptr);
    const Size size = s->getContentSize();
    ASSERT_GT(size.width, 0);
    // Anchored at its left middle, the track starts at x = 40, so a touch at 40 + width * 0.5
    // means 50 percent.
    s->setAnchorPoint({0, 0.5f});
    s->setPosition(40, 200);
    std::vector<int> seen;
    s->addEventListener([&](Slider* sl, SliderEventType e) {
        EXPECT_EQ(e, SliderEventType::ValueChanged);
        seen.push_back(sl->getPercent());
    });
    s->setPercent(79);
    EXPECT_TRUE(seen.empty());  // set by code: no event
    EXPECT_FLOAT_EQ(s->getThumb()->getPositionX(), size.width * 0.79f);
    scene->addChild(s);
    step();

    auto& td = TouchDispatcher::shared();
    td.touchBegan(0, {40 + size.width * 0.5f, 200});  // on the track: the thumb jumps there
    EXPECT_TRUE(s->isDragging());
    // The percentage stays at 50, so this move adds no event.
    td.touchMoved(0, {40 + size.width * 0.5f, 260});  // off the track vertically: only x counts
    td.touchMoved(0, {40 + size.width * 0.75f, 200});
    td.touchMoved(0, {400, 200});  // past the end: held at 100
    td.touchEnded(0, {400, 200});
    EXPECT_FALSE(s->isDragging());
    // Neither the vertical move nor the release adds a value.
    EXPECT_EQ(seen, (std::vector<int>{50, 75, 100}));
    EXPECT_FLOAT_EQ(s->getProgressBar()->getContentSize().width,
                    Sprite::create("sliderProgress.png")->getContentSize().width);
    // Had the slider claimed this touch, the same x as before would have added a fourth value, 50.
    td.touchBegan(0, {40 + size.width * 0.5f, 300});  // far from the slider: not claimed
    td.touchEnded(0, {40 + size.width * 0.5f, 300});
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(WidgetTest, ProgressTimerShowsTheSweptPart) {
    // Radial sweeps start at the top and run clockwise, or anticlockwise when reversed. 70 percent
    // is 252 degrees: past the third quadrant's diagonal at 225, where its sample lies, and short
    // of the fourth quadrant.
    struct Case { ProgressTimer::Type type; bool reverse; float percent; bool tr, tl, br, bl; };
    // Quadrants of a 100 x 100 picture centred at (160, 240).
    for (auto c : {Case{ProgressTimer::Type::Radial, false, 25, true, false, false, false},
                   Case{ProgressTimer::Type::Radial, true, 25, false, true, false, false},
                   Case{ProgressTimer::Type::Radial, false, 70, true, false, true, true},
                   Case{ProgressTimer::Type::Radial, true, 70, false, true, true, true},
                   Case{ProgressTimer::Type::Radial, false, 100, true, true, true, true},
                   Case{ProgressTimer::Type::Radial, false, 0, false, false, false, false},
                   Case{ProgressTimer::Type::Bar, false, 50, false, true, false, true}}) {
        scene->removeAllChildren();
        RefPtr<ProgressTimer> p = ProgressTimer::create(rendertest::solidSprite(100, 100, {0, 255, 0, 255}));
        p->setType(c.type);
        // The bar grows from its left edge, so 50 percent covers x 110 to 160.
        if (c.type == ProgressTimer::Type::Bar) p->setMidpoint({0, 0.5f});
        p->setReverseDirection(c.reverse);
        p->setPercentage(c.percent);
        p->setPosition(160, 240);
        scene->addChild(p);
        draw();
        const Color4B green{0, 255, 0, 255}, black{0, 0, 0, 255};
        std::string what = std::to_string(int(c.type)) + " rev " + std::to_string(c.reverse) + " " +
                           std::to_string(int(c.percent));
        // Samples lie 25 points from the centre both ways, clear of the quadrant borders where a
        // sweep of 25 percent ends.
        EXPECT_TRUE(near(at(185, 265), c.tr ? green : black)) << what << " top-right";
        EXPECT_TRUE(near(at(135, 265), c.tl ? green : black)) << what << " top-left";
        EXPECT_TRUE(near(at(185, 215), c.br ? green : black)) << what << " bottom-right";
        EXPECT_TRUE(near(at(135, 215), c.bl ? green : black)) << what << " bottom-left";
    }
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

}  // namespace
