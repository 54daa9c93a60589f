// The field tint of a bomb, drawn by the real play scene: at its strongest,
// in every character's colour, the ring bullets of every colour keep their
// contrast with the field round them, those of the character's own colour
// included (green rings under Ovlin's green).
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/offscreen.h"
#include "hud_test_util.h"
#include "play/selection.h"

namespace playtest {
namespace {

class BombTint : public ShowTest {};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

double distance(Rgb a, Rgb b) { return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)); }

// Mean colour of the design points between two distances of a centre.
Rgb meanBetween(const eng::OffscreenRenderer& out, eng::Vec2 c, float from, float to) {
    Rgb sum;
    int n = 0;
    for (float y = c.y - to; y <= c.y + to; y += 1)
        for (float x = c.x - to; x <= c.x + to; x += 1) {
            const float d = std::hypot(x - c.x, y - c.y);
            if (d < from || d > to) continue;
            const eng::Color4B p = out.designPixel({x, y});
            sum.r += p.r, sum.g += p.g, sum.b += p.b, ++n;
        }
    if (n) sum.r /= n, sum.g /= n, sum.b /= n;
    return sum;
}

// How far a ring's own colour (its body between the hole and the light
// line, radius 3.5 to 4.5 of its 14 x 14 frame) stands from
// the field just outside it.
double ringContrast(const eng::OffscreenRenderer& out, eng::Vec2 c) {
    return distance(meanBetween(out, c, 3.5f, 4.5f), meanBetween(out, c, 9, 12));
}

TEST_F(BombTint, RingsOfEveryColourKeepTheirContrastUnderEveryCharactersBomb) {
    for (int chara = kCharaTolvieA; chara <= kCharaDrossaB; chara += 2) {  // A and B share a colour
        SCOPED_TRACE("character " + std::to_string(chara));
        TearDown();
        SetUp();
        set("SelectChara", chara);
        startShow();
        auto out = eng::OffscreenRenderer::create();  // its pictures uploaded for this scene only
        ASSERT_TRUE(out);
        // a row of plain rings over a row of additive ones, as the bullets
        // of blend modes 1 and 3 are drawn
        std::vector<eng::Vec2> rings;
        for (bool additive : {false, true})
            for (int colour = 1; colour <= 9; ++colour) {
                auto ring = eng::Sprite::createWithSpriteFrameName("ring_0" + std::to_string(colour) + ".png");
                ASSERT_TRUE(ring);
                rings.push_back({static_cast<float>(32 * colour), additive ? 340.0f : 300.0f});
                ring->setPosition(rings.back());
                if (additive) ring->setBlendFunc(eng::BlendFunc::additive());
                show->addChild(ring, 45);
            }
        show->myShip->setBombRemainTime(300);
        show->createBombBG();
        for (int age = 1; age <= 60; ++age) show->updateImage();
        eng::Node* tint = show->getChildByTag(GameLayer::kTagBombBG);
        ASSERT_NE(tint, nullptr);
        ASSERT_EQ(tint->getOpacity(), 180) << "the tint at its strongest";
        tint->setVisible(false);
        out->renderRunningScene();
        std::vector<double> plain;
        for (eng::Vec2 c : rings) plain.push_back(ringContrast(*out, c));
        tint->setVisible(true);
        out->renderRunningScene();
        for (size_t i = 0; i < rings.size(); ++i) {
            const std::string ring = (i < 9 ? "ring colour " : "additive ring colour ") + std::to_string(i % 9 + 1);
            ASSERT_GT(plain[i], 60) << ring << " is drawn";
            EXPECT_GE(ringContrast(*out, rings[i]), 0.85 * plain[i]) << ring;
        }
    }
}

}  // namespace
}  // namespace playtest
