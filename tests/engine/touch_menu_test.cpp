/*
 * Plays timed touches through the headless runner and checks what the touch dispatcher, menus and
 * script parser make of them. An engine test builds nodes in the scene, schedules touches for
 * frames after the current one, then steps far enough for them to arrive; nothing is delivered
 * until it steps. Listeners live in one shared dispatcher, so two of the tests end by checking
 * that none is left. The TouchScript tests need no scene: they give text or a stream to the parser
 * and read back the touches or the error.
 */
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/ui/menu.h"
#include "engine_test_util.h"

using namespace eng;
using enginetest::EngineTest;

namespace {
// The picture is a bare node with nothing to draw; its content size alone gives the item the area
// that touches are tested against.
RefPtr<MenuItem> boxItem(Size size, std::function<void(MenuItem*)> cb) {
    RefPtr<Node> img = Node::create();
    img->setContentSize(size);
    RefPtr<MenuItemSprite> item = MenuItemSprite::create(img, nullptr, std::move(cb));
    return item;
}
}  // namespace

TEST_F(EngineTest, ListenersAreAskedFrontMostFirstAndSwallowingStopsTheRest) {
    std::vector<std::string> log;
    RefPtr<Layer> back = Layer::create(), front = Layer::create();
    // The front layer is added first but with the higher z order, so the expected order must come
    // from z and not from the order of adding.
    scene->addChild(front, 5);
    scene->addChild(back, 1);
    // The callbacks run long after this call returns, so they copy name and claim; log is taken by
    // reference because it outlives them. Returning true from onTouchBegan claims the touch.
    auto make = [&](Node* n, const std::string& name, bool claim, bool swallow) {
        auto l = TouchListener::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [&log, name, claim](Touch*) { log.push_back(name + " began"); return claim; };
        l->onTouchMoved = [&log, name](Touch* t) {
            log.push_back(name + " moved " + std::to_string(static_cast<int>(t->getDelta().x)));
        };
        l->onTouchEnded = [&log, name](Touch*) { log.push_back(name + " ended"); };
        TouchDispatcher::shared().addListener(l, n);
        return l;
    };
    auto lf = make(front, "front", true, false);
    auto lb = make(back, "back", true, false);
    runner->touchDown(frame() + 1, Vec2(10, 10));
    // The move goes from x 10 to x 25, hence the 15 both listeners log as the delta.
    runner->touchMove(frame() + 2, Vec2(25, 10));
    runner->touchUp(frame() + 3, Vec2(25, 10));
    step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "back began", "front moved 15", "back moved 15",
                                             "front ended", "back ended"}));
    log.clear();
    lf->setSwallowTouches(true);
    // The front listener now claims and swallows, so the back one never sees the touch begin and
    // gets no end for it either.
    runner->tap(frame() + 1, Vec2(1, 1));
    step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front ended"}));
    // A pushed-under scene's listeners hear nothing.
    log.clear();
    Director::shared().pushScene(Scene::create());
    step();
    runner->tap(frame() + 1, Vec2(1, 1));
    step(2);
    EXPECT_TRUE(log.empty());
    Director::shared().popScene();
    step();
    // Both listeners hang on layers below the scene, so naming the scene removes the two together.
    TouchDispatcher::shared().removeListenersUnder(scene);
    EXPECT_EQ(TouchDispatcher::shared().listenerCount(), 0u);
}

TEST_F(EngineTest, MenuItemActivatesOnReleaseInsideIt) {
    int calls = 0;
    auto item = boxItem(Size(40, 20), [&](MenuItem*) { ++calls; });
    RefPtr<Menu> menu = Menu::create({item.get()});
    // With the menu at the origin, item positions and touch positions share the same coordinates.
    menu->setPosition(0, 0);
    item->setPosition(100, 100);  // covers 80..120 x 90..110
    scene->addChild(menu);
    step();
    runner->tap(frame() + 1, Vec2(110, 105));
    step(2);
    EXPECT_EQ(calls, 1);
    // Pressed inside, released outside: nothing.
    runner->touchDown(frame() + 1, Vec2(110, 105));
    runner->touchMove(frame() + 2, Vec2(200, 300));
    runner->touchUp(frame() + 3, Vec2(200, 300));
    // Pressed outside: the menu does not claim it.
    runner->tap(frame() + 5, Vec2(79, 100));
    step(8);
    EXPECT_EQ(calls, 1);
    // Opacity 0 still hits; an empty item never does.
    item->setOpacity(0);
    // Adds 100 so that a wrong hit shows: the transparent item brings the total to 2, while a hit
    // on the empty one would make it at least 101.
    auto empty = boxItem(Size(0, 0), [&](MenuItem*) { calls += 100; });
    empty->setPosition(10, 10);
    menu->addItem(empty);
    runner->tap(frame() + 1, Vec2(100, 100));
    runner->tap(frame() + 3, Vec2(10, 10));
    step(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(EngineTest, RotatedAndScaledMenuItemHitArea) {
    int calls = 0;
    auto item = boxItem(Size(60, 10), [&](MenuItem*) { ++calls; });
    RefPtr<Menu> menu = Menu::create({item.get()});
    menu->setPosition(160, 240);
    item->setRotation(90);  // now tall and thin around the menu's origin
    // Around (160, 240) the item now covers x 150..170 and y 180..300. The point (200, 240) would
    // hit if the rotation were ignored, and (168, 240) and (160, 295) would miss if the scale
    // were.
    item->setScale(2);      // 20 wide, 120 tall
    scene->addChild(menu);
    step();
    struct Case { Vec2 p; bool hit; };
    for (Case c : {Case{{160, 240}, true}, {{160, 295}, true}, {{160, 185}, true}, {{168, 240}, true},
                   {{175, 240}, false}, {{200, 240}, false}, {{160, 305}, false}}) {
        // Counting from here judges each point by itself, whatever the earlier ones did.
        int before = calls;
        runner->tap(frame() + 1, c.p);
        step(2);
        EXPECT_EQ(calls - before, c.hit ? 1 : 0) << c.p.x << "," << c.p.y;
    }
}

TEST_F(EngineTest, MenuCallbackMayRemoveItsOwnMenu) {
    // Declared before the item because the callback captures it by reference; it is filled in only
    // once the item exists.
    RefPtr<Menu> menu;
    bool called = false;
    auto item = boxItem(Size(50, 50), [&](MenuItem* self) {
        called = true;
        menu->removeFromParent();
        menu = nullptr;      // drop the last outside reference mid-callback
        self->setTag(3);     // the item is still alive here
    });
    menu = Menu::create({item.get()});
    // Gives up the test's own reference, so that it is not what keeps the item alive when the
    // callback drops the menu.
    item = nullptr;
    menu->setPosition(0, 0);
    scene->addChild(menu, 0, 42);
    step();
    runner->tap(frame() + 1, Vec2(0, 0));
    step(3);
    EXPECT_TRUE(called);
    EXPECT_EQ(scene->getChildByTag(42), nullptr);
    EXPECT_EQ(TouchDispatcher::shared().listenerCount(), 0u);
}

// A long script written backwards (a generated one): delivered in frame
// order, touches of one frame in the order the script has them. Sorting it
// touch by touch took minutes at a million lines.
TEST_F(EngineTest, LongScriptOutOfOrderIsDeliveredInFrameOrder) {
    constexpr uint64_t kFirst = 10, kLines = 400000;
    std::string text;
    text.reserve(kLines * 20);
    // Runs from frame 400009 down to 10, even frames pressing and odd ones releasing. The counter
    // is unsigned, so the loop ends only because kFirst is above zero.
    for (uint64_t f = kFirst + kLines - 1; f >= kFirst; --f)
        text += std::to_string(f) + (f % 2 ? " up " : " down ") + std::to_string(f % 300) + " 1\n";
    text += "16 move 50 1\n";  // after frame 16's down, though written last
    std::vector<ScriptedTouch> script;
    std::string err;
    ASSERT_TRUE(HeadlessRunner::parseTouchScript(text, script, err)) << err;
    // Script lines count from 1, and the extra move follows the 400000 generated ones.
    EXPECT_EQ(script.back().line, static_cast<int>(kLines + 1));

    std::vector<std::string> seen;  // "frame phase x" of every touch delivered
    auto note = [&](const char* phase, Touch* t) {
        // A touch is delivered before the frame counter moves on, so the frame it belongs to is
        // one more than frame() says.
        seen.push_back(std::to_string(frame() + 1) + " " + phase + " " + std::to_string(static_cast<int>(t->getLocation().x)));
    };
    auto l = TouchListener::create();
    // The touch has to be claimed here, or the moves and releases would not reach this listener.
    l->onTouchBegan = [&](Touch* t) { note("down", t); return true; };
    l->onTouchMoved = [&](Touch* t) { note("move", t); };
    l->onTouchEnded = [&](Touch* t) { note("up", t); };
    TouchDispatcher::shared().addListener(l, scene.get());
    runner->addScript(script);
    while (frame() < 17) step();
    const std::vector<std::string> want = {"10 down 10", "11 up 11", "12 down 12", "13 up 13", "14 down 14",
                                           "15 up 15",   "16 down 16", "16 move 50", "17 up 17"};
    EXPECT_EQ(seen, want);
}

TEST(TouchScript, ParsesLinesAndRejectsBadOnes) {
    std::vector<ScriptedTouch> out;
    std::string err;
    ASSERT_TRUE(HeadlessRunner::parseTouchScript("# a drag\n10 down 160 100\n\n11 move 170.5 110\n12 up 170 110\n", out, err));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].frame, 11u);
    EXPECT_EQ(out[1].phase, TouchPhase::Move);
    EXPECT_FLOAT_EQ(out[1].location.x, 170.5f);
    // In turn: an unknown phase, a missing coordinate, a frame that is no number, a negative frame
    // and one field too many.
    for (const char* bad : {"10 press 1 2\n", "10 down 1\n", "x down 1 2\n", "-1 down 1 2\n", "1 down 1 2 3\n"}) {
        std::vector<ScriptedTouch> o;
        EXPECT_FALSE(HeadlessRunner::parseTouchScript(bad, o, err)) << bad;
        EXPECT_FALSE(err.empty());
    }
}

// A line may be as long as the bound, comment included, with or without a
// final line break; one character more is refused with its line number, and
// so is a stream that never breaks its line (read no further than the bound).
TEST(TouchScript, LinesAreBoundedAndAnOverlongOneIsNamed) {
    constexpr size_t kMax = HeadlessRunner::kMaxTouchScriptLine;
    const std::string touch = "3 down 1 2 #";
    // The padding sits behind the #, so the line is exactly kMax characters long and still a valid
    // touch.
    const std::string longest = touch + std::string(kMax - touch.size(), 'x');
    for (const std::string& text : {longest + "\n", longest, "1 up 1 1\r\n" + longest + "\n4 up 1 2"}) {
        std::vector<ScriptedTouch> out;
        std::string err;
        EXPECT_TRUE(HeadlessRunner::parseTouchScript(text, out, err)) << err;
        ASSERT_FALSE(out.empty());
        // In the third text the long line comes second, after a touch ending in a carriage return
        // and line feed; in the others it is the only one.
        EXPECT_EQ(out[out.size() > 1 ? 1 : 0].frame, 3u);
    }
    struct Case {
        std::string text;
        const char* said;
    };
    // The blank line in the second case counts too, which puts the long line at 3. The third has
    // no line break after its first line.
    const Case cases[] = {
        {longest + "y\n", "line 1: longer than"},
        {"1 up 1 1\n\n" + longest + "y", "line 3: longer than"},
        {"1 up 1 1\n" + std::string(3 * kMax, '\0'), "line 2: longer than"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptedTouch> out;
        std::string err;
        EXPECT_FALSE(HeadlessRunner::parseTouchScript(c.text, out, err));
        // rfind from position 0 can match only at the start, so this asks whether the message
        // begins with the expected words.
        EXPECT_EQ(err.rfind(c.said, 0), 0u) << err;
    }

    // An endless stream: refused after reading little more than one bound.
    struct Zeros : std::streambuf {
        size_t served = 0;
        char block[256] = {};
        // Each refill offers 256 more zero bytes and returns the first of them. As 0 is not the
        // end-of-file value, the stream never ends by itself.
        int_type underflow() override {
            served += sizeof block;
            setg(block, block, block + sizeof block);
            return 0;
        }
    } zeros;
    std::istream endless(&zeros);
    std::vector<ScriptedTouch> out;
    std::string err;
    EXPECT_FALSE(HeadlessRunner::parseTouchScript(endless, out, err));
    EXPECT_EQ(err.rfind("line 1: longer than", 0), 0u) << err;
    // Bytes are counted by whole blocks as they are offered, so the limit leaves room beyond kMax
    // for reading ahead.
    EXPECT_LE(zeros.served, 2 * kMax);
}
