// The bomb button over the lives and bombs counters: in every corner the
// player can give each, the counters' digits read under the button, drawn
// by the real play scene and looked at pixel by pixel.
#include <cmath>
#include <vector>

#include "engine/backend/offscreen.h"
#include "hud_test_util.h"

namespace playtest {
namespace {

class HudBombButton : public ShowTest {};

double luminance(eng::Color4B c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// The design points a node covers on the screen, whole pixels.
eng::Rect wholePointsBox(const eng::Node* node) {
    const eng::Rect r = drawnBox(node);
    return eng::Rect(std::floor(r.minX()), std::floor(r.minY()), std::ceil(r.size.width) + 1,
                     std::ceil(r.size.height) + 1);
}

// The luminance of every design point of a box, drawn now.
std::vector<double> shot(eng::OffscreenRenderer& out, const eng::Rect& box) {
    out.renderRunningScene();
    std::vector<double> lum;
    for (float y = box.minY(); y < box.maxY(); y += 1)
        for (float x = box.minX(); x < box.maxX(); x += 1) lum.push_back(luminance(out.designPixel({x + 0.5f, y + 0.5f})));
    return lum;
}

// How strongly a number stands out from what is under it: the mean change
// its drawing makes over the points where, with nothing over it, it changes
// the picture clearly.
struct Reading {
    double plain = 0, underButton = 0;
};

Reading readNumber(eng::OffscreenRenderer& out, eng::Node* number, eng::Node* button) {
    const eng::Rect box = wholePointsBox(number);
    button->setVisible(false);
    const std::vector<double> bare = shot(out, box);
    number->setVisible(false);
    const std::vector<double> bareField = shot(out, box);
    button->setVisible(true);
    const std::vector<double> coveredField = shot(out, box);
    number->setVisible(true);
    const std::vector<double> covered = shot(out, box);
    Reading r;
    int points = 0;
    for (size_t i = 0; i < bare.size(); ++i) {
        if (std::abs(bare[i] - bareField[i]) < 60) continue;  // not part of a digit
        r.plain += std::abs(bare[i] - bareField[i]);
        r.underButton += std::abs(covered[i] - coveredField[i]);
        ++points;
    }
    if (points) r.plain /= points, r.underButton /= points;
    return r;
}

// Every button place with every counters' corner, the button fully opaque:
// bottom left with the counters' default corner and both bottom right put
// the digits under the button; the other pairs must stay as clear. Under the
// button a digit keeps at least 70 % of the contrast it has without it.
TEST_F(HudBombButton, CountersDigitsReadUnderTheButtonInEveryCorner) {
    for (int buttonAt : {1, 2, 3}) {
        for (int countersAt : {1, 2, 3, 4}) {
            SCOPED_TRACE("BombButtonPosVal " + std::to_string(buttonAt) + ", IconPosVal " + std::to_string(countersAt));
            TearDown();
            SetUp();
            set("BombStyleVal", 2);
            set("BombButtonPosVal", buttonAt);
            set("BombButtonOpaVal", 1);
            set("IconPosVal", countersAt);
            startShow();
            auto out = eng::OffscreenRenderer::create();  // its pictures uploaded for this scene only
            ASSERT_TRUE(out);
            show->lifeCount = 9;  // the widest digits: shows 8
            show->bombCount = 8;
            step();
            eng::Node* button = show->getChildByTag(GameLayer::kTagBombButton);
            ASSERT_NE(button, nullptr);
            for (int tag : {GameLayer::kTagLifeLabel, GameLayer::kTagBombLabel}) {
                eng::Node* number = show->getChildByTag(tag);
                ASSERT_NE(number, nullptr);
                const Reading r = readNumber(*out, number, button);
                ASSERT_GT(r.plain, 60) << "tag " << tag << ": the number is drawn";
                EXPECT_GE(r.underButton, 0.7 * r.plain) << "tag " << tag;
            }
        }
    }
}

}  // namespace
}  // namespace playtest
