#pragma once
// The layout check: every screen is opened headless in the five device
// languages and walked through every state a tap on one of its items reaches
// without leaving it. In each state the texts must lie on the screen and not
// run into one another, and the touchable items must lie on the screen and
// not cover one another.
//
// A screen joins with a few lines in any test file:
//
//     static const layoutcheck::Join kJoinMyScreen{
//         {"my screen", [](layoutcheck::Env& env) {
//              env.set("SomeStoreKey", 1);           // optional: the store it opens with
//              layoutcheck::runScene(env, MyScreen::scene());
//              // or env.startGame(); env.pushOverGame<MyScreen>();
//          }}};
//
// Each joined screen is one test, LayoutCheck/Screens.Fit/<name>, run in every
// language. Opening must make the screen the running scene; the check then
// steps it for a second, looks, and taps each item in turn from a fresh start.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "result_test_util.h"

namespace layoutcheck {

// The test fixture a screen is opened in: an in-memory store, the generated
// assets, the device language of the run and a headless runner.
using Env = resulttest::ResultTest;

struct Screen {
    std::string name;                     // letters, digits and spaces
    std::function<void(Env&)> open;       // sets the store and makes the screen the running scene
    int tapDepth = 2;                     // how many taps deep the walk goes
    // Extra rules of this screen, checked in every state; each returned line is a fault.
    std::function<std::vector<std::string>(eng::Scene*)> extraCheck = nullptr;
    // Walked in this language only (one of many screens that differ in what
    // no text shows); null: in all five.
    const char* onlyLanguage = nullptr;
};

// Makes the scene the running one and steps once.
void runScene(Env& env, eng::RefPtr<eng::Scene> scene);

// The five device languages every screen is walked in.
struct Language {
    eng::Language device;
    const char* name;
};
extern const Language kLanguages[5];

// Whether the screen is walked in the language.
bool walksIn(const Screen& screen, const Language& lang);

// A tap of the walk, at a design point, named by what it taps.
struct Tap {
    eng::Vec2 at;
    std::string what;
};
// "as opened", or "after" and the taps' names.
std::string stateName(const std::vector<Tap>& taps);

// A screen's name as a test name: "music room" -> "MusicRoom".
std::string testName(const std::string& screen);

// Every joined screen, in the order they joined.
std::vector<Screen>& registry();

struct Join {
    Join(std::initializer_list<Screen> screens);
    explicit Join(const std::vector<Screen>& screens);
};

// What one state of a screen shows, in screen points.
struct Box {
    std::string what;
    eng::Rect rect;               // the axis-aligned box around it
    std::vector<eng::Vec2> quad;  // its four corners, turned with it (empty: the rect)
    bool seen = true;             // false for a see-through item (it still takes touches)
    // A text's drawn glyphs, each as a box of its own (letters that touch
    // share one); empty for an item or a picture.
    std::vector<Box> glyphs;
    // What draws it, while the snapshot's scene lives: the label, or a
    // picture button's picture (null: the whole box counts as drawn).
    const eng::Node* drawn = nullptr;
};
struct Snapshot {
    std::vector<Box> labels;    // the drawn part of each visible text
    std::vector<Box> items;     // every visible, enabled item of a visible, enabled menu
};

// The visible texts and touchable items under the scene.
Snapshot snapshot(eng::Node* scene);

// What a walk of a screen's states shows its visitor.
struct Visitor {
    // In the fresh fixture of each state, before the screen opens.
    std::function<void(Env&)> beforeOpen = nullptr;
    // Each state on its way, the screen's scene running, kEarlyFrames after
    // it opened or after the last tap (mid-way through what a tap starts).
    std::function<void(eng::Scene*)> early = nullptr;
    static constexpr int kEarlyFrames = 10;
    // Each state reached: the screen's scene running, 60 frames after the last tap.
    std::function<void(const std::vector<Tap>&, eng::Scene*, const Snapshot&)> state = nullptr;
    // A last tap that left the screen, once the scene it leads to runs, with
    // the frames from the tap to the end of the change (its fade).
    std::function<void(const std::vector<Tap>&, uint64_t)> left = nullptr;
};
// Opens the screen afresh in the language for every state a tap on one of
// its items reaches, breadth first up to the screen's tap depth (at most 60
// states); a state whose items are laid out as in one seen before is shown
// but not walked again. Returns the number of states reached.
int walk(Env& env, const Screen& screen, const Language& lang, const Visitor& visitor);
// The faults of one state: texts or items off the screen, texts running into
// each other, items covering each other.
std::vector<std::string> layoutFaults(const Snapshot& shot, eng::Size screen);

// The drawn box of a node in screen points: its content box through its
// transform (an axis-aligned box around a turned node).
eng::Rect worldBox(const eng::Node* node, eng::Rect local);
std::vector<eng::Vec2> worldQuad(const eng::Node* node, eng::Rect local);
eng::Rect worldBox(const eng::Node* node);
// Whether a node and every parent up to the scene are visible.
bool isVisibleChain(const eng::Node* node);
// Whether a node and every parent up to the scene are visible and not fully transparent.
bool isShown(const eng::Node* node);
// The boxes of a label's drawn glyphs in its own space: the ink of its
// picture cut into lines at empty rows and into glyphs at empty columns
// (a bitmap-font label gives its whole ink box).
std::vector<eng::Rect> glyphBoxes(const eng::Node* label);
// Whether two texts' letters run into each other: glyph boxes that overlap
// by more than slack, and within them letters of both drawn at one point
// (the outlines around the letters may meet and cover each other).
// Boxes without glyphs are judged by their boxes.
bool glyphsOverlap(const Box& a, const Box& b, float slack);
// The overlap of two boxes (empty when they only touch).
bool overlaps(const eng::Rect& a, const eng::Rect& b, float slack = 0.5f);
// The same for turned boxes: they overlap by more than slack along every
// edge direction of both.
bool overlaps(const Box& a, const Box& b, float slack);
bool inside(const eng::Rect& r, eng::Size screen, float slack = 0.5f);

// --- extra rules a screen can name in its extraCheck ---

// The pictures under the scene whose image file is one of the names given
// (loose image files, matched by their file name), shown and visible.
std::vector<Box> picturesNamed(eng::Node* scene, const std::vector<std::string>& files);
// Every pair that overlaps by more than slack, and every box off the screen.
std::vector<std::string> apartAndOnScreen(const std::vector<Box>& boxes, eng::Size screen, float slack = 0.5f);
// The texts of the snapshot that lie over drawn pixels of a picture (one
// shown under the scene with that file name), so they cannot be read.
std::vector<std::string> textsOverPicture(eng::Node* scene, const std::string& file);
// The header bar ("bar_*.png") on the screen and clear of every item that is seen.
std::vector<std::string> headerBarClear(eng::Scene* scene);

}  // namespace layoutcheck
