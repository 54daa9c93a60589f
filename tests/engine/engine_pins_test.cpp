// Pinned replays of small engine scenes. Each scene below builds nodes in the
// headless runner (fixed seed, scripted touches), steps a fixed number of
// frames and, at a few checkpoint frames, folds into two 64-bit digests what a
// player would see: the node states (position, scale, rotation, anchor, world
// transform, opacity and colour as drawn, visibility, z-order, tag, text,
// sprite frame, flips and blend, particle positions, colours and sizes,
// progress polygons, slider values, and the callbacks heard so far) and the
// pixels the offscreen renderer draws at that frame. The digests are compared
// with tests/engine/engine_pins.inc, which was recorded from the engine as it
// runs now, after the behaviours were checked by the engine's own tests. A
// deliberate change of behaviour is re-pinned with
//     VELMORA_REPIN=1 build/velmora_tests --gtest_filter='EnginePins.*'
// and the changed rows reviewed in the diff.
//
// Text is measured and drawn with the fonts of Debian 12's packages, which
// scripts/setup installs the same way on CI: fonts-liberation (the system
// font's Latin), fonts-noto-cjk (its Japanese) and fonts-dejavu-core (the
// pack's fonts/arial.ttf is a copy of DejaVu Sans Bold), so the label pins
// hold for those packages. Floats are hashed by their bits; the results are
// the same at -O0 and -O2 and under the sanitizers, so the pins run in the
// sanitizer build too (under a second there).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director/transition.h"
#include "engine/resources/particle_config.h"
#include "engine/render/render_test_util.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/slider.h"

using namespace eng;

namespace {

struct PinRow {
    const char* scene;
    uint64_t frame;
    uint64_t nodes;
    uint64_t pixels;  // 0: no picture taken at this checkpoint
    uint64_t count;   // nodes in the tree (particles included), for a reader
};

const std::vector<PinRow> kPins = {
#include "engine/engine_pins.inc"
};

// 64-bit FNV-1a over whole words, with a final mix per word so that nearby
// values spread.
struct Digest {
    uint64_t h = 0xcbf29ce484222325ULL;
    void add(uint64_t v) {
        v ^= v >> 31;
        v *= 0x7fb5d329728ea185ULL;
        h = (h ^ v) * 0x100000001b3ULL;
    }
    void f(float v) { add(std::bit_cast<uint32_t>(v)); }
    void v2(Vec2 p) { f(p.x), f(p.y); }
    void str(const std::string& s) {
        add(s.size());
        for (unsigned char c : s) add(c);
    }
};

void foldNode(Digest& d, Node* n, uint64_t& count) {
    ++count;
    d.add(n->getTag() + 0x1000ULL);
    d.add(static_cast<uint64_t>(n->getLocalZOrder() + 0x10000));
    d.v2(n->getPosition());
    d.f(n->getScaleX()), d.f(n->getScaleY()), d.f(n->getRotation());
    d.v2(n->getAnchorPoint());
    d.f(n->getContentSize().width), d.f(n->getContentSize().height);
    const AffineTransform w = n->nodeToWorldTransform();
    for (float v : {w.a, w.b, w.c, w.d, w.tx, w.ty}) d.f(v);
    const Rect box = n->getBoundingBox();
    d.v2(box.origin), d.f(box.size.width), d.f(box.size.height);
    d.add(n->isVisible()), d.add(n->getOpacity()), d.add(n->getDisplayedOpacity());
    const Color3B c = n->getColor(), dc = n->getDisplayedColor();
    d.add((c.r << 16) | (c.g << 8) | c.b), d.add((dc.r << 16) | (dc.g << 8) | dc.b);
    d.add(n->getNumberOfRunningActions());
    if (auto* s = dynamic_cast<Sprite*>(n)) {
        d.add(s->isFlippedX() * 2 + s->isFlippedY());
        d.add(s->getBlendFunc().src), d.add(s->getBlendFunc().dst);
        if (SpriteFrame* fr = s->getSpriteFrame()) {
            const Rect r = fr->getRect();
            d.v2(r.origin), d.f(r.size.width), d.f(r.size.height);
            d.v2(fr->getOffset());
        }
    }
    if (auto* l = dynamic_cast<Label*>(n)) {
        d.str(l->getString());
        d.add(l->getLineCount());
        d.f(l->getSystemFontSize());
        const Rect ink = l->getInkBounds();
        d.v2(ink.origin), d.f(ink.size.width), d.f(ink.size.height);
    }
    if (auto* p = dynamic_cast<ParticleSystem*>(n)) {
        d.add(p->isActive());
        d.f(p->getEmissionRate());
        for (const ParticleSystem::Particle& q : p->getParticles()) {
            ++count;
            d.v2(q.pos), d.v2(q.startPos);
            for (float v : {q.color.r, q.color.g, q.color.b, q.color.a, q.size, q.rotation, q.timeToLive, q.radius,
                            q.angle})
                d.f(v);
        }
    }
    if (auto* p = dynamic_cast<ProgressTimer*>(n)) {
        d.f(p->getPercentage());
        for (Vec2 v : p->shownPolygon()) d.v2(v);
    }
    if (auto* s = dynamic_cast<Slider*>(n)) d.add(static_cast<uint64_t>(s->getPercent()) * 2 + s->isDragging());
    if (auto* m = dynamic_cast<MenuItem*>(n)) d.add(m->isSelected() * 2 + m->isEnabled());
    d.add(n->getChildrenCount());
    for (const RefPtr<Node>& child : n->getChildrenSnapshot()) foldNode(d, child.get(), count);
}

uint64_t pixelDigest(const OffscreenRenderer& out) {
    Digest d;
    const SDL_Surface* s = out.surface();
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x) d.add(row[x]);
    }
    return d.h;
}

std::string hex(uint64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Rewrites the scene's rows of the table in the source tree, keeping the others.
void repin(const std::string& scene, const std::vector<PinRow>& rows) {
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/tests/engine/engine_pins.inc";
    std::map<std::string, std::vector<std::string>> byScene;
    std::ifstream in(path);
    const std::string header =
        "// scene, checkpoint frame, node digest, pixel digest (0: not drawn), nodes and particles.\n"
        "// Written by VELMORA_REPIN=1 (see engine_pins_test.cpp).\n";
    for (std::string line; std::getline(in, line);) {
        const size_t a = line.find("{\""), b = line.find("\",");
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string name = line.substr(a + 2, b - a - 2);
        if (name != scene) byScene[name].push_back(line);
    }
    for (const PinRow& r : rows)
        byScene[scene].push_back("{\"" + scene + "\", " + std::to_string(r.frame) + ", " + hex(r.nodes) + ", " +
                                 (r.pixels ? hex(r.pixels) : std::string("0")) + ", " + std::to_string(r.count) + "},");
    std::ofstream out(path, std::ios::trunc);
    out << header;
    for (auto& [name, lines] : byScene)
        for (auto& l : lines) out << l << "\n";
}

// A layer that claims touches in its half of the screen and logs what it hears.
class LoggingLayer : public Layer {
public:
    std::function<void(int)> onEvent;  // what was heard, and from which finger
    float minY = 0;
    bool onTouchBegan(Touch* t) override {
        if (t->getLocation().y < minY) return false;
        log(1, t);
        return true;
    }
    void onTouchMoved(Touch* t) override { log(2 + static_cast<int>(t->getDelta().x) * 16, t); }
    void onTouchEnded(Touch* t) override { log(3, t); }
    void onTouchCancelled(Touch* t) override { log(4, t); }

private:
    void log(int what, Touch* t) { onEvent(what + t->getId() * 0x10000); }
};

class EnginePins : public rendertest::RenderTest {
protected:
    // Callbacks append here; the log is folded into every node digest.
    std::vector<uint64_t> events;
    void event(uint64_t id) { events.push_back((frame() << 16) | id); }

    RefPtr<Sprite> solid(float w, float h, Color4B c) { return rendertest::solidSprite(w, h, c); }

    // Steps to each checkpoint and compares (or, with VELMORA_REPIN, records)
    // the digests; pictureAt says which checkpoints are drawn.
    // Checkpoints count the frames stepped since the scene was built;
    // VELMORA_PIN_SHOTS=DIR saves the pictures taken.
    void replay(const std::string& name, const std::vector<uint64_t>& checkpoints,
                const std::function<bool(uint64_t)>& pictureAt = [](uint64_t) { return true; }) {
        std::vector<PinRow> got;
        const uint64_t origin = frame();
        for (uint64_t cp : checkpoints) {
            if (origin + cp > frame()) step(origin + cp - frame());
            Digest d;
            uint64_t count = 0;
            Scene* running = Director::shared().getRunningScene();
            d.add(Director::shared().getSceneStackSize());
            if (auto* t = dynamic_cast<TransitionScene*>(running)) {
                d.add(static_cast<uint64_t>(t->elapsedFrames()));
                for (Scene* s : {t->getOutScene(), t->getInScene()})
                    if (s) foldNode(d, s, count);
            } else if (running) {
                foldNode(d, running, count);
            }
            for (uint64_t e : events) d.add(e);
            uint64_t pixels = 0;
            if (pictureAt(cp)) {
                out->renderRunningScene();
                pixels = pixelDigest(*out);
                if (const char* dir = std::getenv("VELMORA_PIN_SHOTS")) {
                    std::string file = name + "-" + std::to_string(cp) + ".png";
                    std::replace(file.begin(), file.end(), '/', '-');
                    EXPECT_TRUE(out->savePng(std::string(dir) + "/" + file));
                }
            }
            got.push_back({nullptr, cp, d.h, pixels, count});
        }
        if (std::getenv("VELMORA_REPIN")) {
            repin(name, got);
            return;
        }
        std::vector<const PinRow*> pinned;
        for (const PinRow& r : kPins)
            if (name == r.scene) pinned.push_back(&r);
        ASSERT_EQ(pinned.size(), got.size()) << "scene " << name << ": " << pinned.size()
                                             << " checkpoints pinned; re-pin with VELMORA_REPIN=1";
        uint64_t prev = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            const PinRow& p = *pinned[i];
            const bool nodes = p.nodes != got[i].nodes, pixels = p.pixels != got[i].pixels;
            if (p.frame != got[i].frame || nodes || pixels) {
                ADD_FAILURE() << "scene " << name << ": differs first between frames " << prev << " and "
                              << got[i].frame << " (" << (nodes ? "nodes" : "") << (nodes && pixels ? " and " : "")
                              << (pixels ? "pixels" : "") << "); " << got[i].count << " nodes and particles, pinned "
                              << p.count;
                return;
            }
            prev = got[i].frame;
        }
    }
};

// Every timed, instant and combined action, every easing curve, actions added
// and stopped in the middle of a frame, and the scheduler's timers.
TEST_F(EnginePins, ActionsEasingsAndTimers) {
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("bulletlist04.plist"));
    RefPtr<Sprite> a = Sprite::createWithSpriteFrameName("bird_01.png");
    ASSERT_TRUE(a);
    a->setPosition(40, 40);
    scene->addChild(a, 1, 1);
    a->runAction(Sequence::create({MoveTo::create(0.5f, {200, 300}), MoveBy::create(0.25f, {-40, 10}),
                                   DelayTime::create(0.1f), CallFunc::create([this] { event(1); }),
                                   ScaleTo::create(0.3f, 2.0f, 0.5f), ScaleBy::create(0.2f, 1.5f),
                                   RotateTo::create(0.4f, 270), RotateBy::create(0.3f, -100), Hide::create(),
                                   DelayTime::create(0.05f), Show::create(), FlipX::create(true),
                                   ScaleTo::create(0.2f, 1.2f)}));

    RefPtr<Sprite> b = solid(30, 20, {255, 255, 255, 255});
    b->setPosition(250, 100);
    scene->addChild(b, 2, 2);
    b->runAction(Sequence::create({Spawn::create({FadeTo::create(0.6f, 40), TintTo::create(0.5f, 255, 0, 128),
                                                  Blink::create(1.0f, 5)}),
                                   FadeIn::create(0.3f), TintTo::create(0.25f, 10, 200, 90), FadeOut::create(0.4f)}));

    RefPtr<Sprite> c = solid(12, 12, {0, 200, 255, 255});
    c->setPosition(60, 400);
    scene->addChild(c, 0, 3);
    c->runAction(Repeat::create(Sequence::create({MoveBy::create(0.2f, {10, 0}), MoveBy::create(0.2f, {-5, 5}),
                                                  CallFunc::create([this] { event(2); })}),
                                3));

    RefPtr<Sprite> spin = solid(24, 8, {255, 128, 0, 255});
    spin->setPosition(160, 400);
    scene->addChild(spin, 0, 4);
    RefPtr<Action> forever = RepeatForever::create(RotateBy::create(0.5f, 90));
    forever->setTag(7);
    spin->runAction(forever);
    RefPtr<Sprite> tick = solid(6, 6, {255, 0, 255, 255});
    tick->setPosition(160, 360);
    scene->addChild(tick, 0, 5);
    tick->runAction(RepeatForever::create(Sequence::create(
        {CallFunc::create([this] { event(3); }), MoveBy::create(0.1f, {1, 0}), RotateTo::create(0.1f, -170)})));

    // Each curve at two rates on a move, and one on a scale and a fade.
    const EaseAction::Curve curves[] = {EaseAction::Curve::In,          EaseAction::Curve::Out,
                                        EaseAction::Curve::InOut,       EaseAction::Curve::SineIn,
                                        EaseAction::Curve::SineOut,     EaseAction::Curve::SineInOut,
                                        EaseAction::Curve::ExponentialIn, EaseAction::Curve::ExponentialOut};
    int tag = 100;
    for (EaseAction::Curve curve : curves) {
        for (float rate : {2.0f, 3.5f}) {
            RefPtr<Sprite> e = solid(8, 8, {255, 255, 0, 255});
            e->setPosition(10, 120.0f + float(tag - 100) * 14);
            scene->addChild(e, 3, tag++);
            e->runAction(Sequence::create({EaseAction::create(MoveBy::create(1.0f, {137, 23}), curve, rate),
                                           EaseAction::create(ScaleTo::create(0.5f, 2.5f), curve, rate),
                                           EaseAction::create(FadeTo::create(0.5f, 30), curve, rate)}));
        }
    }

    // Gone after a short while.
    RefPtr<Sprite> brief = solid(10, 10, {255, 0, 0, 255});
    brief->setPosition(300, 460);
    scene->addChild(brief, 0, 6);
    brief->runAction(Sequence::create({DelayTime::create(0.3f), RemoveSelf::create()}));

    // A frame animation that comes back to its first frame.
    Animation* anim = AnimationCache::getInstance()->addAnimationWithFrameNames(
        "birds", {"bird_01.png", "bird_02.png", "bird_03.png", "bird_04.png"}, 0.1f, 2);
    ASSERT_TRUE(anim);
    anim->setRestoreOriginalFrame(true);
    RefPtr<Sprite> bird = Sprite::createWithSpriteFrameName("bird_02.png");
    bird->setPosition(280, 300);
    scene->addChild(bird, 0, 8);
    bird->runAction(Animate::create(anim));

    // Actions added and stopped from updates and timers in the middle of a frame.
    auto driver = makeRef<enginetest::UpdateNode>();
    RefPtr<Sprite> late = solid(16, 16, {128, 255, 128, 255});
    late->setPosition(200, 200);
    scene->addChild(late, 0, 9);
    scene->addChild(driver, 0, 10);
    driver->onUpdate = [&, this](enginetest::UpdateNode* self) {
        if (self->updates == 20) {
            RefPtr<Action> move = MoveBy::create(0.5f, {-60, 30});
            move->setTag(11);
            late->runAction(move);
            late->runAction(EaseAction::create(RotateBy::create(0.8f, 200), EaseAction::Curve::InOut, 1.7f));
        }
        if (self->updates == 35) late->stopActionByTag(11);
        if (self->updates == 50) spin->stopActionByTag(7);
        if (self->updates == 70) c->pause();
        if (self->updates == 85) c->resume();
    };
    driver->scheduleUpdate();
    driver->schedule([this](float) { event(4); }, "every", 0.1f, 4, 0.25f);
    driver->schedule([this](float) { event(5); }, "frame");
    driver->scheduleOnce([this](float) { event(6); }, 0.5f, "once");
    driver->schedule(
        [&, this](float) {
            event(7);
            driver->unschedule("frame");
            driver->schedule([this](float) { event(8); }, "every", 0.05f, 2);  // re-timed
        },
        "switch", 0, 0, 0.55f);

    // The curves themselves, a sixteenth apart.
    Digest curveDigest;
    for (EaseAction::Curve curve : curves)
        for (float rate : {0.5f, 2.0f, 3.5f})
            for (int k = 0; k <= 16; ++k) curveDigest.f(EaseAction::ease(curve, rate, float(k) / 16));
    events.push_back(curveDigest.h);

    replay("actions", {2, 15, 30, 45, 60, 75, 90, 120, 150}, [](uint64_t f) { return f == 30 || f == 90; });
}

// Parents' transforms, anchors, z-order and tags, cascades, and sprites from
// a sheet with tint, opacity, blends, flips, rotation and scale.
TEST_F(EnginePins, SceneGraphAndSprites) {
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("enemylist01.plist"));
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("bulletlist04.plist"));
    RefPtr<Node> root = Node::create();
    root->setContentSize({120, 80});
    root->setAnchorPoint({0.25f, 0.75f});
    root->setPosition(160, 240);
    root->setRotation(30);
    root->setScale(1.5f, 0.8f);
    root->setCascadeOpacityEnabled(true);
    root->setCascadeColorEnabled(true);
    root->setOpacity(200);
    root->setColor({255, 200, 150});
    scene->addChild(root, 0, 1);
    root->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));

    const char* frames[] = {"en_01_01.png", "en_01_02.png", "en_02_01.png", "bird_03.png", "delay_05.png",
                            "anchor_01.png"};
    std::vector<RefPtr<Sprite>> sprites;
    for (int i = 0; i < 6; ++i) {
        RefPtr<Sprite> s = Sprite::createWithSpriteFrameName(frames[i]);
        ASSERT_TRUE(s) << frames[i];
        s->setPosition(-50.0f + float(i) * 30, float(i % 3) * 25 - 20);
        s->setAnchorPoint({0.1f * float(i), 1.0f - 0.15f * float(i)});
        s->setRotation(float(i) * 37 - 60);
        s->setScale(0.6f + 0.25f * float(i), 1.4f - 0.1f * float(i));
        s->setFlippedX(i % 2 == 1);
        s->setFlippedY(i % 3 == 2);
        s->setColor({uint8_t(255 - i * 30), uint8_t(80 + i * 25), uint8_t(40 * i)});
        s->setOpacity(uint8_t(255 - i * 35));
        s->setBlendFunc(i % 3 == 0 ? BlendFunc::alpha() : i % 3 == 1 ? BlendFunc::additive() : BlendFunc::invert());
        root->addChild(s, (i * 7) % 4 - 1, 20 + i);
        sprites.push_back(s);
    }
    // A nested parent that keeps its anchor out of its place, with a child
    // that cascades nothing.
    RefPtr<Layer> layer = Layer::create();
    layer->setScale(0.5f);
    layer->setPosition(40, -30);
    root->addChild(layer, 2, 30);
    RefPtr<Sprite> inner = solid(40, 30, {0, 255, 0, 255});
    inner->setPosition(100, 300);
    inner->setRotation(-15);
    layer->addChild(inner, 0, 31);
    RefPtr<Node> bare = Node::create();
    bare->setIgnoreAnchorPointForPosition(true);
    bare->setContentSize({50, 50});
    bare->setAnchorPoint({0.5f, 0.5f});
    bare->setPosition(230, 60);
    bare->setRotation(45);
    scene->addChild(bare, -1, 40);
    RefPtr<Sprite> corner = solid(50, 50, {60, 60, 255, 255});
    corner->setAnchorPoint({0, 0});
    bare->addChild(corner, 0, 41);

    // Upright sprites hanging over each edge of the screen, whole and
    // stretched, plain and flipped: copied as clipped rectangles.
    const struct {
        Vec2 at;
        float sx, sy;
        bool flipX, flipY;
    } edges[] = {{{-7.25f, 200}, 1, 1, false, false},  {{330.5f, 150}, 1.75f, 0.5f, true, false},
                 {{100, -9.5f}, 0.8f, 2.2f, false, true}, {{220, 487}, 2.5f, 1.25f, true, true},
                 {{-20, 470}, 3, 3, false, false}};
    int edgeTag = 60;
    for (const auto& e : edges) {
        RefPtr<Sprite> s = Sprite::createWithSpriteFrameName("en_01_03.png");
        ASSERT_TRUE(s);
        s->setPosition(e.at);
        s->setScale(e.sx, e.sy);
        s->setFlippedX(e.flipX);
        s->setFlippedY(e.flipY);
        scene->addChild(s, 4, edgeTag++);
    }

    // Stretched past the largest copy, a picture is first cut down to the screen.
    RefPtr<Sprite> huge = Sprite::createWithSpriteFrameName("anchor_01.png");
    ASSERT_TRUE(huge);
    huge->setScale(75, 70);
    huge->setAnchorPoint({0.43f, 0.55f});
    huge->setPosition(150, 250);
    huge->setOpacity(120);
    scene->addChild(huge, -10, 70);

    auto driver = makeRef<enginetest::UpdateNode>();
    scene->addChild(driver, 0, 50);
    driver->onUpdate = [&, this](enginetest::UpdateNode* self) {
        if (self->updates == 10) {
            root->reorderChild(sprites[0], 5);
            sprites[3]->setLocalZOrder(-3);
            event(static_cast<uint64_t>(root->getChildByTag(24)->getLocalZOrder() + 10));
        }
        if (self->updates == 20) {
            root->removeChildByTag(22);
            root->addChild(solid(20, 20, {255, 0, 0, 255}), 1, 25);  // a second sprite with the tag
            event(root->getChildByTag(25) == sprites[5].get() ? 1 : 2);
            const Vec2 local = sprites[1]->convertToNodeSpace({150, 250});
            events.push_back(std::bit_cast<uint32_t>(local.x) * 0x100000000ULL + std::bit_cast<uint32_t>(local.y));
        }
    };
    driver->scheduleUpdate();
    replay("graph", {1, 12, 25, 40});
}

// Touches delivered to menus, layers behind and in front of them and a
// slider, from a parsed touch script.
TEST_F(EnginePins, TouchesMenusAndSlider) {
    auto item = [this](const std::string& a, const std::string& b, int id) {
        RefPtr<MenuItemImage> i = MenuItemImage::create(a, b, [this, id](MenuItem*) { event(id); });
        EXPECT_TRUE(i);
        return i;
    };
    RefPtr<MenuItemImage> start = item("bar_config.png", "bar_config_rs.png", 1);
    start->setPosition(160, 380);
    RefPtr<MenuItemImage> turned = item("bar_music_room.png", "bar_music_room_rs.png", 2);
    turned->setPosition(160, 300);
    turned->setRotation(20);
    turned->setScale(0.8f);
    RefPtr<MenuItemImage> off = item("bar_player_data.png", "bar_player_data_rs.png", 3);
    off->setPosition(160, 240);
    off->setEnabled(false);
    RefPtr<Label> text = Label::createWithTTF("Retry", "fonts/arial.ttf", 22);
    ASSERT_TRUE(text);
    RefPtr<MenuItemLabel> word = MenuItemLabel::create(text, [this](MenuItem*) { event(4); });
    word->setPosition(80, 200);
    RefPtr<Menu> menu = Menu::create({start.get(), turned.get(), off.get(), word.get()});
    menu->setPosition(0, 0);
    scene->addChild(menu, 2);

    auto back = makeRef<LoggingLayer>();
    back->onEvent = [this](int v) { event(static_cast<uint64_t>(0x100 + v)); };
    back->setTouchEnabled(true, true);
    scene->addChild(back, 0);
    auto front = makeRef<LoggingLayer>();
    front->onEvent = [this](int v) { event(static_cast<uint64_t>(0x200 + v)); };
    front->minY = 420;
    front->setTouchEnabled(true, false);
    scene->addChild(front, 5);

    RefPtr<Slider> slider = Slider::create("sliderTrack.png", "sliderProgress.png", "sliderThumb.png");
    ASSERT_TRUE(slider);
    slider->setPosition(160, 120);
    slider->setPercent(30);
    slider->addEventListener([&, this](Slider* s, SliderEventType) { event(static_cast<uint64_t>(0x300 + s->getPercent())); });
    scene->addChild(slider, 1);

    const Rect track = slider->getBoundingBox();
    auto sx = [&](float f) { return std::to_string(track.minX() + track.size.width * f); };
    std::string script = "# menus, layers and the slider\n"
                         "3 down 160 380\n6 move 170 382\n9 up 170 382\n"           // the first item
                         "14 down 160 300\n17 move 160 250\n20 up 160 250\n"        // off the turned item
                         "24 down 175 305\n27 up 175 305\n"                         // the turned item
                         "31 down 160 240\n33 up 160 240\n"                         // disabled: to the layer
                         "36 down 80 200\n38 move 90 200\n40 up 80 200\n"           // the label item
                         "44 down 20 450\n47 move 40 450\n49 up 40 450\n"           // both layers
                         "53 down " + sx(0.3f) + " 120\n55 move " + sx(0.62f) + " 121\n57 move " + sx(1.3f) +
                         " 119\n59 move " + sx(0.07f) + " 130\n61 up " + sx(0.07f) + " 130\n";
    std::vector<ScriptedTouch> touches;
    std::string error;
    ASSERT_TRUE(HeadlessRunner::parseTouchScript(script, touches, error)) << error;
    for (ScriptedTouch& t : touches) t.frame += frame();
    runner->addScript(touches);
    // A second finger on the layers while the script's first one is down.
    runner->touch(frame() + 45, TouchPhase::Down, {300, 40}, 1);
    runner->touch(frame() + 48, TouchPhase::Move, {290, 60}, 1);
    runner->touch(frame() + 50, TouchPhase::Up, {290, 60}, 1);
    replay("touch", {4, 8, 16, 22, 28, 34, 39, 46, 56, 58, 64}, [](uint64_t f) { return f == 8 || f == 39 || f == 58; });
}

// Labels: TrueType with an outline, system fonts in Latin and Japanese,
// bitmap fonts, line breaks, alignments, changes of text and size, and a
// font size brought down until the text fits a width.
TEST_F(EnginePins, Labels) {
    struct Made {
        RefPtr<Label> label;
        Vec2 at;
    };
    std::vector<Made> labels;
    auto add = [&](RefPtr<Label> l, Vec2 at, int tag) {
        ASSERT_TRUE(l) << tag;
        l->setPosition(at);
        scene->addChild(l, 0, tag);
        labels.push_back({l, at});
    };
    RefPtr<Label> ttf = Label::createWithTTF("Spell Card\nBonus 1,250,000", "fonts/arial.ttf", 18,
                                             TextHAlignment::Center);
    ASSERT_TRUE(ttf);
    ttf->enableOutline({0, 0, 80, 255}, 2);
    ttf->setTextColor({255, 230, 120, 255});
    add(ttf, {160, 430}, 1);
    add(Label::createWithSystemFont("Right side\nwith a trailing break\n", "Arial-BoldMT", 14, TextHAlignment::Right),
        {200, 360}, 2);
    add(Label::createWithSystemFont("スペルカード取得", "HiraKakuProN-W6", 16), {160, 300}, 3);
    // Turned and stretched, text and glyphs are drawn as triangles.
    RefPtr<Label> turned = Label::createWithTTF("Graze 128", "fonts/arial.ttf", 15);
    ASSERT_TRUE(turned);
    turned->setRotation(-12);
    turned->setScale(1.3f, 0.9f);
    add(turned, {70, 260}, 7);
    RefPtr<Label> tilted = Label::createWithBMFont("fonts/ascii01.fnt", "x8 BONUS");
    ASSERT_TRUE(tilted);
    tilted->setRotation(25);
    tilted->setScale(0.4f);
    add(tilted, {250, 250}, 8);
    RefPtr<Label> bm = Label::createWithBMFont("fonts/ascii01.fnt", "SCORE 0012\nHI 99", TextHAlignment::Right);
    ASSERT_TRUE(bm);
    bm->setScale(0.5f);
    bm->setColor({120, 255, 200});
    add(bm, {90, 220}, 4);
    add(Label::createWithBMFont("fonts/ascii01.fnt", "Wy,j!\nAVAV To\n1", TextHAlignment::Center), {240, 140}, 5);
    RefPtr<Label> fit = Label::createWithSystemFont("Continue with the remaining credits", "Arial-BoldMT", 20);
    ASSERT_TRUE(fit);
    add(fit, {160, 60}, 6);

    auto driver = makeRef<enginetest::UpdateNode>();
    scene->addChild(driver, 0, 10);
    driver->onUpdate = [&, this](enginetest::UpdateNode* self) {
        if (self->updates == 5) {
            // Brought down half a point at a time until it fits 150 points.
            float size = 20;
            while (fit->getContentSize().width > 150 && size > 6) fit->setSystemFontSize(size -= 0.5f);
            event(static_cast<uint64_t>(size * 2));
        }
        if (self->updates == 10) {
            bm->setString("SCORE 12345\n\nHI 100");
            ttf->setString("Get Spell Card\nBonus!!");
            ttf->disableOutline();
            labels[1].label->setAlignment(TextHAlignment::Center);
        }
        if (self->updates == 15) ttf->enableOutline({200, 0, 0, 255}, 1);
    };
    driver->scheduleUpdate();
    replay("labels", {1, 8, 12, 18});
}

// The pack's particle definitions, each from a still, a moving and a
// stopped emitter; then one of them bent to use the accelerations, spins,
// mirrored y and the radius mode, which the pack's own effects leave at 0.
TEST_F(EnginePins, ParticleSystemsFromThePack) {
    auto run = [&](const std::string& name, const std::function<RefPtr<ParticleSystem>()>& make) {
        SCOPED_TRACE(name);
        scene->removeAllChildren();
        events.clear();
        ParticleSystem::reseedEmitters(7);  // each case draws the same streams whatever ran before
        RefPtr<ParticleSystem> still = make(), moving = make(), stopped = make();
        ASSERT_TRUE(still && moving && stopped);
        still->setPosition(160, 300);
        still->setAutoRemoveOnFinish(false);
        moving->setPosition(60, 100);
        moving->setPositionType(ParticleSystem::PositionType::Relative);
        moving->runAction(MoveBy::create(1.0f, {200, 150}));
        RefPtr<Node> holder = Node::create();
        holder->setPosition(250, 420);
        holder->setRotation(30);
        holder->runAction(MoveBy::create(0.5f, {-40, -40}));
        holder->addChild(stopped);
        stopped->setPositionType(ParticleSystem::PositionType::Grouped);
        stopped->runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { stopped->stopSystem(); }),
                                             DelayTime::create(0.5f), CallFunc::create([&] { stopped->resetSystem(); })}));
        scene->addChild(still, 0, 1);
        scene->addChild(moving, 1, 2);
        scene->addChild(holder, 2, 3);
        replay(name, {1, 10, 30, 60, 100}, [](uint64_t f) { return f == 30 || f == 100; });
    };
    for (const char* file : {"game_effect_01.plist", "game_charge_effect_01.plist", "boos_charge_effect_07.plist",
                             "boss_break_effect_02.plist", "ply_dead_particle_01.plist", "title_particle_texture.plist"})
        run(std::string("particles/") + file, [file] { return ParticleSystem::create(file); });

    const std::string file = "game_effect_01.plist";
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    std::optional<ParticleConfig> base = loadParticleConfig(path);
    ASSERT_TRUE(base);
    auto from = [&](const ParticleConfig& c) {
        return [c, path, file] { return ParticleSystem::createWithConfig(c, FileUtils::directoryOf(file), path + "#textureImageData"); };
    };
    ParticleConfig pulled = *base;
    pulled.gravity = {20, -40};
    pulled.radialAcceleration = -30, pulled.radialAccelVariance = 10;
    pulled.tangentialAcceleration = 50, pulled.tangentialAccelVariance = 20;
    pulled.rotationStart = 30, pulled.rotationStartVariance = 10, pulled.rotationEnd = 200, pulled.rotationEndVariance = 40;
    pulled.speedVariance = 30, pulled.sourcePositionVariance = {12, 6};
    pulled.startColorVariance = {0.2f, 0.1f, 0.3f, 0.1f}, pulled.finishColorVariance = {0.1f, 0.2f, 0.1f, 0.3f};
    // Sizes drawn below zero are held at zero.
    pulled.startParticleSize = 2, pulled.startParticleSizeVariance = 5;
    pulled.finishParticleSize = 1, pulled.finishParticleSizeVariance = 4;
    pulled.yCoordFlipped = -1;
    run("particles/pulled and mirrored", from(pulled));
    ParticleConfig facing = pulled;
    facing.yCoordFlipped.reset();
    facing.rotationIsDir = true;
    facing.finishParticleSize = -1;
    run("particles/turned to their heading", from(facing));
    ParticleConfig radius = *base;
    radius.emitterType = EmitterMode::Radius;
    radius.maxRadius = 80, radius.maxRadiusVariance = 10, radius.minRadius = 5, radius.minRadiusVariance = 2;
    radius.rotatePerSecond = 180, radius.rotatePerSecondVariance = 40;
    run("particles/radius mode", from(radius));
}

// Progress timers (radial both ways about shifted midpoints, bars on either
// axis) driven by a timer, and a transition and the scene stack drawn.
TEST_F(EnginePins, ProgressTimersAndSceneStack) {
    struct Spec {
        ProgressTimer::Type type;
        bool reverse;
        Vec2 mid, rate, at;
    };
    const Spec specs[] = {{ProgressTimer::Type::Radial, false, {0.5f, 0.5f}, {1, 0}, {80, 380}},
                          {ProgressTimer::Type::Radial, true, {0.3f, 0.7f}, {1, 0}, {240, 380}},
                          {ProgressTimer::Type::Bar, false, {0, 0}, {1, 0}, {80, 220}},
                          {ProgressTimer::Type::Bar, false, {0.5f, 0.5f}, {0, 1}, {240, 220}},
                          {ProgressTimer::Type::Bar, true, {1, 1}, {1, 1}, {160, 80}}};
    std::vector<RefPtr<ProgressTimer>> timers;
    int tag = 1;
    for (const Spec& s : specs) {
        RefPtr<ProgressTimer> p = ProgressTimer::create(solid(90, 70, {uint8_t(50 * tag), 255, uint8_t(200 - 30 * tag), 255}));
        ASSERT_TRUE(p);
        p->setType(s.type);
        p->setReverseDirection(s.reverse);
        p->setMidpoint(s.mid);
        p->setBarChangeRate(s.rate);
        p->setPosition(s.at);
        p->setRotation(float(tag) * 5);
        scene->addChild(p, 0, tag++);
        timers.push_back(p);
    }
    RefPtr<Node> clock = Node::create();
    scene->addChild(clock, 0, 20);
    float pct = 0;
    clock->schedule(
        [&](float) {
            pct += 2.3f;
            for (size_t i = 0; i < timers.size(); ++i) timers[i]->setPercentage(pct - float(i) * 9);
        },
        "fill", 1.0f / 30);

    // A scene pushed over and popped, then a tiled fade to another scene.
    RefPtr<Scene> over = Scene::create();
    RefPtr<Sprite> cover = solid(200, 200, {255, 0, 0, 255});
    cover->setPosition(160, 240);
    over->addChild(cover);
    cover->scheduleOnce([](float) { Director::shared().popScene(); }, 0.05f, "pop");
    RefPtr<Scene> next = Scene::create();
    RefPtr<Sprite> wide = solid(320, 480, {20, 40, 200, 255});
    wide->setAnchorPoint({0, 0});
    next->addChild(wide);
    RefPtr<Sprite> mark = solid(60, 60, {255, 255, 255, 255});
    mark->setPosition(160, 240);
    mark->runAction(RotateBy::create(1.0f, 120));
    next->addChild(mark);
    auto driver = makeRef<enginetest::UpdateNode>();
    scene->addChild(driver, 0, 21);
    driver->onUpdate = [&](enginetest::UpdateNode* self) {
        if (self->updates == 20) Director::shared().pushScene(over);
        if (self->updates == 40) Director::shared().replaceScene(TransitionTiledFade::create(0.5f, next));
    };
    driver->scheduleUpdate();
    replay("progress", {5, 15, 22, 30, 38, 45, 55, 65, 80});
}

}  // namespace
