/*
 * Opens registered screens, replays taps on them and reports texts and buttons that overlap or
 * leave the screen. Join objects fill the registry; walk rebuilds a screen for every tap sequence,
 * takes a snapshot of the state reached, hands it to the visitor and turns the snapshot's items
 * into the next taps. A snapshot flattens the node tree into world-space boxes, which the fault
 * finders compare first by geometry and then, where a picture can be read, by its pixels. Boxes
 * may point at live nodes without owning them, so a snapshot must be used before its scene is torn
 * down.
 */
#include "layout_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"

namespace layoutcheck {

// The vector is built on the first call, because Join objects at namespace scope in other source
// files may run before this file's own globals exist. The order of screens from different files is
// therefore not fixed.
std::vector<Screen>& registry()
{
    static std::vector<Screen> screens;
    return screens;
}

Join::Join(std::initializer_list<Screen> screens)
{
    for (const Screen& s : screens) registry().push_back(s);
}

Join::Join(const std::vector<Screen>& screens)
{
    for (const Screen& s : screens) registry().push_back(s);
}

// Only a space starts a new capital; other characters that are not alphanumeric are dropped
// without one. So "boss rush" gives "BossRush" but "how-to" gives "Howto", and names differing
// only in such characters collide.
std::string testName(const std::string& screen)
{
    std::string out;
    bool upper = true;
    for (char c : screen) {
        if (c == ' ') {
            // The casts to unsigned char matter: the character functions have undefined behaviour
            // for negative values, which bytes of non-ASCII text can be.
            upper = true;
        } else if (std::isalnum(static_cast<unsigned char>(c))) {
            out += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return out;
}

// The step after handing over the scene lets the director act on it, so callers can ask for the
// running scene on return.
void runScene(Env& env, eng::RefPtr<eng::Scene> scene)
{
    eng::Director::shared().runWithScene(scene);
    env.runner->step();
}

const Language kLanguages[5] = {
    {eng::kLanguageEnglish, "en"}, {eng::kLanguageJapanese, "ja"}, {eng::kLanguageChinese, "zh"},
    {eng::kLanguageRussian, "ru"}, {eng::kLanguageSpanish, "es"},
};

// A null onlyLanguage means the screen is walked in every language. The conversion to std::string
// compares the characters; comparing the two pointers would not.
bool walksIn(const Screen& screen, const Language& lang)
{
    return !screen.onlyLanguage || std::string(screen.onlyLanguage) == lang.name;
}

// Joins the names of the taps in order, so taps on "[a.png]" and "[b.png]" read "after [a.png]
// [b.png]" and a fault can be reproduced by hand.
std::string stateName(const std::vector<Tap>& taps)
{
    if (taps.empty()) return "as opened";
    std::string out = "after";
    for (const Tap& t : taps) out += " " + t.what;
    return out;
}

namespace {

// Opens the screen afresh, makes the taps and returns the running scene, or
// null when the last tap left the screen (then with the frames from that tap
// to the end of the scene change).
eng::Scene* reach(Env& env, const Screen& screen, const Language& lang, const std::vector<Tap>& taps,
                  const Visitor& visitor, uint64_t* leaving)
{
    env.TearDown();
    env.SetUp();
    // The language goes in before the screen opens, so texts chosen while it is being built
    // already follow it.
    eng::setDeviceLanguageOverride(lang.device);
    if (visitor.beforeOpen) visitor.beforeOpen(env);
    screen.open(env);
    eng::Director& d = eng::Director::shared();
    eng::Scene* opened = d.getRunningScene();
    // Holds opened by reference, so the assignment after the first settle also changes what this
    // compares against. A pending or running scene change counts as having left, even while the
    // old scene is still the running one.
    auto stays = [&] { return d.getRunningScene() == opened && !d.hasPendingScene() && !d.isInTransition(); };
    // A second from the last step, with a look on the way.
    auto settle = [&](bool last) {
        // The two steps add up to 60 frames whatever kEarlyFrames is, so an early look does not
        // shift the timing of the state that follows.
        env.runner->step(Visitor::kEarlyFrames);
        if (last && visitor.early && stays()) visitor.early(opened);
        env.runner->step(60 - Visitor::kEarlyFrames);
    };
    settle(taps.empty());
    // The scene may have been replaced during the first second, so the one now running becomes the
    // reference for the taps.
    opened = d.getRunningScene();
    for (size_t i = 0; i < taps.size(); ++i) {
        const uint64_t before = env.runner->frame();
        env.tapAt(taps[i].at);
        *leaving = env.runner->frame() - before;
        settle(i + 1 == taps.size());
        // A fade begun by the tap has to end before the check below, which takes a transition
        // still running for a departure.
        env.finishFade();
        if (!stays()) return nullptr;
    }
    return opened;
}

}  // namespace

// Searches breadth first: a state's items are appended as longer tap lists, and each list is
// replayed from a fresh screen, since states cannot be rewound. The result counts the states that
// stayed on the screen, including ones whose layout was seen before.
int walk(Env& env, const Screen& screen, const Language& lang, const Visitor& visitor)
{
    int states = 0;
    std::set<std::string> walked;
    // Starts with one empty tap list, which is the screen as opened.
    std::vector<std::vector<Tap>> queue{{}};
    // At most 60 tap lists are tried, those that leave the screen included, which bounds the run
    // on screens with many buttons.
    for (size_t next = 0; next < queue.size() && next < 60; ++next) {
        // A copy, because the push_back below may reallocate the queue and would leave a reference
        // dangling.
        const std::vector<Tap> taps = queue[next];
        uint64_t leaving = 0;
        eng::Scene* scene = reach(env, screen, lang, taps, visitor, &leaving);
        if (!scene) {
            if (visitor.left) visitor.left(taps, leaving);
            continue;
        }
        ++states;
        const Snapshot shot = snapshot(scene);
        if (visitor.state) visitor.state(taps, scene, shot);

        std::ostringstream layout;
        // The layout key is made of the item names and their lower left corners cut to whole
        // units: an item [a.png] at (10.7, 20.2) adds "[a.png]10,20;". Texts do not enter it, so
        // states differing only in text are visited but not expanded twice.
        for (const Box& b : shot.items) layout << b.what << int(b.rect.minX()) << ',' << int(b.rect.minY()) << ';';
        // The insert stands first so that a layout is recorded even at the depth limit. As shorter
        // lists come first, a layout is first met with the most taps still to spend. A tapDepth of
        // 0 looks only at the opened screen.
        if (!walked.insert(layout.str()).second || int(taps.size()) >= screen.tapDepth) continue;
        for (const Box& b : shot.items) {
            std::vector<Tap> more = taps;
            // Aims at the middle of the item's box: a left edge of 100 and a width of 40 give x =
            // 120.
            more.push_back({{b.rect.minX() + b.rect.size.width * 0.5f, b.rect.minY() + b.rect.size.height * 0.5f}, b.what});
            queue.push_back(std::move(more));
        }
    }
    return states;
}

// Runs round the box from its lower left corner. Neighbours in the list must stay neighbours on
// the box, because overlaps takes consecutive corners as edges.
std::vector<eng::Vec2> worldQuad(const eng::Node* node, eng::Rect local)
{
    const eng::AffineTransform t = node->nodeToWorldTransform();
    return {t.apply({local.minX(), local.minY()}), t.apply({local.maxX(), local.minY()}),
            t.apply({local.maxX(), local.maxY()}), t.apply({local.minX(), local.maxY()})};
}

// The upright box around the transformed corners. For a turned node it is larger than the node: a
// 10 by 10 square at 45 degrees gives about 14.1 by 14.1, which is why boxes also carry their
// quad.
eng::Rect worldBox(const eng::Node* node, eng::Rect local)
{
    const std::vector<eng::Vec2> corners = worldQuad(node, local);
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const eng::Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return eng::Rect(x0, y0, x1 - x0, y1 - y0);
}

eng::Rect worldBox(const eng::Node* node)
{
    const eng::Size s = node->getContentSize();
    return worldBox(node, eng::Rect(0, 0, s.width, s.height));
}

// Opacity is tested on each ancestor separately, not multiplied along the chain, so only an exact
// 0 somewhere hides the node.
bool isShown(const eng::Node* node)
{
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible() || n->getOpacity() == 0) return false;
    }
    return true;
}

// Leaves opacity out on purpose, unlike isShown: a see-through menu item still takes touches.
bool isVisibleChain(const eng::Node* node)
{
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// A gap makes w or h negative. Both must exceed the slack: spans 0 to 10 and 9 to 20 cross by 1,
// which counts at a slack of 0.5 but not at 2.
bool overlaps(const eng::Rect& a, const eng::Rect& b, float slack)
{
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > slack && h > slack;
}

// A separating-axis test: two boxes are apart as soon as their shadows on one axis are. Two edges
// of each box suffice because opposite sides are parallel, and an edge's direction serves as its
// neighbour's normal, which presumes right angles.
bool overlaps(const Box& a, const Box& b, float slack)
{
    // Boxes made without corners, such as the bar in headerBarClear, are compared as upright
    // rectangles.
    if (a.quad.size() != 4 || b.quad.size() != 4) return overlaps(a.rect, b.rect, slack);
    for (const Box* edgeOf : {&a, &b}) {
        for (int e = 0; e < 2; ++e) {
            eng::Vec2 axis(edgeOf->quad[e + 1].x - edgeOf->quad[e].x, edgeOf->quad[e + 1].y - edgeOf->quad[e].y);
            const float len = std::sqrt(axis.x * axis.x + axis.y * axis.y);
            // An edge without length gives no direction, and dividing by it would spoil the
            // projections.
            if (len <= 0) continue;
            // Unit length keeps the projections in screen units, so the slack means the same on
            // every axis.
            axis = eng::Vec2(axis.x / len, axis.y / len);
            auto span = [&](const Box& q, float& lo, float& hi) {
                lo = hi = q.quad[0].x * axis.x + q.quad[0].y * axis.y;
                for (const eng::Vec2& p : q.quad) {
                    const float d = p.x * axis.x + p.y * axis.y;
                    lo = std::min(lo, d), hi = std::max(hi, d);
                }
            };
            float alo, ahi, blo, bhi;
            span(a, alo, ahi), span(b, blo, bhi);
            if (std::min(ahi, bhi) - std::max(alo, blo) <= slack) return false;
        }
    }
    return true;
}

bool inside(const eng::Rect& r, eng::Size screen, float slack)
{
    return r.minX() >= -slack && r.minY() >= -slack && r.maxX() <= screen.width + slack
           && r.maxY() <= screen.height + slack;
}

// Cuts a label's picture into bands of drawn rows, then each band into runs of drawn columns, and
// returns one box per run in the label's own space. Letters that touch share a box. Without a
// readable picture the ink bounds serve as the single box; a node that is not a label gives none.
std::vector<eng::Rect> glyphBoxes(const eng::Node* node)
{
    const auto* label = dynamic_cast<const eng::Label*>(node);
    const eng::Texture2D* picture = label && label->getKind() != eng::Label::Kind::BitmapFont ? label->getTexture() : nullptr;
    const eng::DecodedImage* img = picture ? picture->getImage() : nullptr;
    if (!img || img->width <= 0 || img->height <= 0) {
        const eng::Rect ink = label ? label->getInkBounds() : eng::Rect();
        if (ink.size.width > 0) return {ink};
        return {};
    }
    // As the label's own ink box: a faint edge of anti-aliasing is not drawn.
    constexpr uint8_t kFaint = 40;
    const int w = img->width, h = img->height;
    auto drawn = [&](int x, int y) { return img->rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] > kFaint; };
    auto rowDrawn = [&](int y) {
        for (int x = 0; x < w; ++x) {
            if (drawn(x, y)) return true;
        }
        return false;
    };
    const eng::Size size = label->getContentSize();
    // Units per pixel. For a picture of 20 rows on a label 10 units high sy is 0.5, so pixel rows
    // 4 to 7 become the span from y = 6 to y = 8.
    const float sx = size.width / float(w), sy = size.height / float(h);
    std::vector<eng::Rect> boxes;
    for (int top = 0; top < h;) {
        if (!rowDrawn(top)) {
            ++top;
            continue;
        }
        int bottom = top;
        while (bottom + 1 < h && rowDrawn(bottom + 1)) ++bottom;
        for (int left = 0; left < w;) {
            // Both start beyond the opposite end of the band, so y1 stays below y0 exactly when
            // the column has no drawn pixel.
            int y0 = bottom + 1, y1 = top - 1;
            for (int y = top; y <= bottom; ++y) {
                if (drawn(left, y)) y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
            if (y1 < y0) {
                ++left;
                continue;
            }
            int right = left;
            // Grows the run while the next column has a drawn pixel anywhere in the band, widening
            // the row range as it goes. The first empty column ends the box.
            for (bool more = true; more && right + 1 < w;) {
                more = false;
                for (int y = top; y <= bottom; ++y) {
                    if (drawn(right + 1, y)) {
                        more = true;
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
                }
                if (more) ++right;
            }
            // Picture rows run top to bottom, the label's space bottom to top.
            boxes.emplace_back(float(left) * sx, size.height - float(y1 + 1) * sy, float(right + 1 - left) * sx,
                               float(y1 + 1 - y0) * sy);
            left = right + 1;
        }
        top = bottom + 1;
    }
    return boxes;
}

namespace {

// What a label's picture shows at a point of the screen: nothing, its dark
// outline or the letter itself (drawn solid in the text's colour); a
// sprite's solid pixels count as letters.
enum class Ink { None, Outline, Letter };
Ink inkAt(const eng::Node* node, eng::Vec2 world)
{
    const auto* label = dynamic_cast<const eng::Label*>(node);
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    const eng::Texture2D* picture = label ? label->getTexture() : sprite ? sprite->getTexture() : nullptr;
    const eng::DecodedImage* img = picture ? picture->getImage() : nullptr;
    // Without pixels to judge, every point counts as solid, so the boxes alone decide.
    if (!img || img->width <= 0 || img->height <= 0) return Ink::Letter;
    if (sprite) {
        // A frame of a sheet is judged by its box.
        const eng::SpriteFrame* frame = sprite->getSpriteFrame();
        // The pixel lookup below maps the node onto the whole image, which holds only for an
        // unrotated frame of the image's full size. Other frames count as solid at every point,
        // even outside the node, so callers must pass a box that already lies on it.
        if (!frame || frame->isRotated() || int(frame->getRect().size.width) != img->width
            || int(frame->getRect().size.height) != img->height) {
            return Ink::Letter;
        }
    }
    const eng::Vec2 p = node->worldToNodeTransform().apply(world);
    const eng::Size s = node->getContentSize();
    if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) return Ink::None;
    // Rounding could carry a point at the far edge to the width itself; the minimum keeps the
    // index within the row.
    const int px = std::min(img->width - 1, int(p.x / s.width * float(img->width)));
    const int py = std::min(img->height - 1, int((s.height - p.y) / s.height * float(img->height)));
    const uint8_t* rgba = &img->rgba[(size_t(py) * size_t(img->width) + size_t(px)) * 4];
    // Stricter than the limit in glyphBoxes: soft edges that widen a glyph's box do not count as
    // ink here.
    if (rgba[3] <= 160) return Ink::None;
    if (!label) return Ink::Letter;
    // The brightest channel decides: (255, 0, 0) is a letter, (40, 40, 40) an outline.
    return std::max({rgba[0], rgba[1], rgba[2]}) > 100 ? Ink::Letter : Ink::Outline;
}

// Points, on a half-unit grid over the box, where the letters of both texts
// are drawn (their outlines may lie on each other).
int crossingPoints(const eng::Node* a, const eng::Node* b, const eng::Rect& box)
{
    int crossing = 0;
    // The quarter-unit start puts each sample in the middle of a half-unit cell, so a box 2 wide
    // and 1 high is sampled at 4 by 2 = 8 points.
    for (float y = box.minY() + 0.25f; y < box.maxY(); y += 0.5f) {
        for (float x = box.minX() + 0.25f; x < box.maxX(); x += 0.5f) {
            const Ink ia = inkAt(a, {x, y}), ib = inkAt(b, {x, y});
            crossing += ia == Ink::Letter && ib == Ink::Letter;
        }
    }
    return crossing;
}

// Points, on a half-unit grid over the box, where a text's ink (letters or
// outline) lies on a picture's solid pixels.
int inkOnPicture(const eng::Node* text, const eng::Node* picture, const eng::Rect& box)
{
    if (!text || !picture) return 0;
    int covered = 0;
    for (float y = box.minY() + 0.25f; y < box.maxY(); y += 0.5f) {
        for (float x = box.minX() + 0.25f; x < box.maxX(); x += 0.5f) {
            // Unlike crossingPoints this counts the outline too, as a text's outline should not
            // lie on a button's picture either.
            covered += inkAt(text, {x, y}) != Ink::None && inkAt(picture, {x, y}) == Ink::Letter;
        }
    }
    return covered;
}

// Rectangles that do not meet give a size of zero instead of a negative one, and the sampling
// loops then run over nothing.
eng::Rect intersection(const eng::Rect& a, const eng::Rect& b)
{
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    return eng::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

}  // namespace

// Goes from cheap to costly: whole boxes, then pairs of glyph boxes, then pixels where two glyph
// boxes cross by more than the slack. If either side has no glyphs, as menu items do, the whole
// boxes decide.
bool glyphsOverlap(const Box& a, const Box& b, float slack)
{
    if (a.glyphs.empty() || b.glyphs.empty()) return overlaps(a, b, slack);
    if (!overlaps(a, b, slack)) return false;
    // Outlines may meet and lie on each other; letters on letters are a fault.
    constexpr int kTouching = 1;
    for (const Box& ga : a.glyphs) {
        for (const Box& gb : b.glyphs) {
            if (!overlaps(ga, gb, slack)) continue;
            // A missing node means the pixels cannot be compared, so crossing glyph boxes are
            // enough. Otherwise it takes two sample points of letter on letter; a single one
            // passes as touching.
            if (!a.drawn || !b.drawn || crossingPoints(a.drawn, b.drawn, intersection(ga.rect, gb.rect)) > kTouching) {
                return true;
            }
        }
    }
    return false;
}

namespace {

// The part of a label that is drawn; a measured stand-in draws its whole box.
eng::Rect inkBox(const eng::Node* node)
{
    if (const auto* label = dynamic_cast<const eng::Label*>(node)) return label->getInkBounds();
    const eng::Size s = node->getContentSize();
    return eng::Rect(0, 0, s.width, s.height);
}

// The name appears in fault messages and also in walk's layout key, so a button whose text or
// picture changes makes a new layout. A texture name without a slash is kept whole, since npos + 1
// is 0.
std::string itemName(const eng::MenuItem* item)
{
    if (const auto* l = dynamic_cast<const eng::MenuItemLabel*>(item)) return "\"" + labelText(l->getLabel()) + "\"";
    if (const auto* s = dynamic_cast<const eng::MenuItemSprite*>(item)) {
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(s->getNormalImage())) {
            if (sprite->getTexture()) {
                const std::string& name = sprite->getTexture()->getName();
                return "[" + name.substr(name.find_last_of('/') + 1) + "]";
            }
        }
    }
    return "[item tag " + std::to_string(item->getTag()) + "]";
}

bool menuTakesTouches(const eng::Node* item)
{
    const auto* menu = dynamic_cast<const eng::Menu*>(item->getParent());
    return menu && menu->isEnabled();
}

// An invisible node ends the descent for its whole subtree. A node at zero opacity does not,
// because items below it may still take touches; its texts are left out by isShown instead.
void collect(eng::Node* node, Snapshot& shot)
{
    if (!node->isVisible()) return;
    if (!labelText(node).empty() && isShown(node)) {
        const eng::Rect ink = inkBox(node);
        if (ink.size.width > 0) {
            Box text{"\"" + labelText(node) + "\"", worldBox(node, ink), worldQuad(node, ink), true, {}, node};
            for (const eng::Rect& g : glyphBoxes(node)) text.glyphs.push_back({"", worldBox(node, g), worldQuad(node, g), true, {}, nullptr});
            shot.labels.push_back(std::move(text));
        }
    }
    // Items take touches at any opacity, so a see-through button counts too;
    // one that is both see-through and wholly off the screen is a hidden
    // button no finger can reach, and does not.
    if (auto* item = dynamic_cast<eng::MenuItem*>(node)) {
        const eng::Size s = item->getContentSize();
        const eng::Rect box = worldBox(item);
        const bool hiddenAway = !isShown(item) && !overlaps(box, eng::Rect(0, 0, screenSize().width, screenSize().height), 0);
        // An item counts only if a tap could reach it, since walk taps whatever is listed. The
        // whole chain is checked again because the snapshot may start at a node with hidden
        // ancestors.
        if (item->isEnabled() && menuTakesTouches(item) && isVisibleChain(item) && s.width > 0 && s.height > 0
            && !hiddenAway) {
            const auto* pictured = dynamic_cast<const eng::MenuItemSprite*>(item);
            // A text button gets no picture node here, and layoutFaults relies on that to leave it
            // out of the comparison with texts.
            shot.items.push_back({itemName(item), box, worldQuad(item, eng::Rect(0, 0, s.width, s.height)), isShown(item),
                                  {}, pictured ? pictured->getNormalImage() : nullptr});
        }
    }
    for (auto& c : node->getChildrenSnapshot()) collect(c.get(), shot);
}

std::string describe(const eng::Rect& r)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)-(%.1f, %.1f)", r.minX(), r.minY(), r.maxX(), r.maxY());
    return buf;
}

}  // namespace

// A null scene gives an empty snapshot, which yields no faults.
Snapshot snapshot(eng::Node* scene)
{
    Snapshot shot;
    if (scene) collect(scene, shot);
    return shot;
}

std::vector<std::string> layoutFaults(const Snapshot& shot, eng::Size screen)
{
    std::vector<std::string> faults;
    auto offScreen = [&](const std::vector<Box>& boxes, const char* kind) {
        for (const Box& b : boxes) {
            if (!inside(b.rect, screen)) faults.push_back(std::string(kind) + " " + b.what + " runs off the screen at " + describe(b.rect));
        }
    };
    auto apart = [&](const std::vector<Box>& boxes, const char* kind, float slack) {
        // Starting j after i reports each pair once and never compares a box with itself.
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (glyphsOverlap(boxes[i], boxes[j], slack)) {
                    faults.push_back(std::string(kind) + " " + boxes[i].what + " " + describe(boxes[i].rect) + " overlaps "
                                     + boxes[j].what + " " + describe(boxes[j].rect));
                }
            }
        }
    };
    offScreen(shot.labels, "text");
    // Letters may touch at their outlines (a sign before its number); they
    // must not cross.
    apart(shot.labels, "text", 2.0f);
    offScreen(shot.items, "item");
    apart(shot.items, "item", 0.5f);
    // A picture button keeps clear of the texts beside it (a text button
    // holds its own text).
    for (const Box& item : shot.items) {
        // Skips see-through buttons and those without a picture of their own.
        if (!item.seen || !item.drawn) continue;
        for (const Box& text : shot.labels) {
            bool touches = false;
            for (const Box& g : text.glyphs) {
                // A glyph must cross the button's box by more than half a unit and also cover at
                // least two solid sample points, so ink over a picture's transparent corner
                // passes.
                touches = touches || (overlaps(g, item, 0.5f) && inkOnPicture(text.drawn, item.drawn, g.rect) > 1);
            }
            if (touches) {
                faults.push_back("text " + text.what + " " + describe(text.rect) + " runs into the item " + item.what + " "
                                 + describe(item.rect));
            }
        }
    }
    return faults;
}

namespace {

std::string fileOf(const eng::Sprite* sprite)
{
    if (!sprite || !sprite->getTexture()) return {};
    const std::string& name = sprite->getTexture()->getName();
    return name.substr(name.find_last_of('/') + 1);
}

// Passes f on by name, so one callable serves the whole tree and whatever it gathers by reference
// is kept.
template <class F>
void forEachShownSprite(eng::Node* node, F&& f)
{
    if (!node->isVisible()) return;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node); sprite && isShown(sprite)) f(sprite);
    for (auto& c : node->getChildrenSnapshot()) forEachShownSprite(c.get(), f);
}

}  // namespace

// Compares file names without their folder. The boxes carry no node, so they stay usable after the
// scene is gone.
std::vector<Box> picturesNamed(eng::Node* scene, const std::vector<std::string>& files)
{
    std::vector<Box> out;
    forEachShownSprite(scene, [&](eng::Sprite* sprite) {
        const std::string file = fileOf(sprite);
        if (std::find(files.begin(), files.end(), file) == files.end()) return;
        const eng::Size s = sprite->getContentSize();
        const eng::Rect local(0, 0, s.width, s.height);
        out.push_back({"[" + file + "]", worldBox(sprite, local), worldQuad(sprite, local), true, {}, nullptr});
    });
    return out;
}

// Judges by the boxes alone, so transparent margins of a picture count as part of it.
std::vector<std::string> apartAndOnScreen(const std::vector<Box>& boxes, eng::Size screen, float slack)
{
    std::vector<std::string> faults;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!inside(boxes[i].rect, screen)) faults.push_back(boxes[i].what + " runs off the screen at " + describe(boxes[i].rect));
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (overlaps(boxes[i], boxes[j], slack)) {
                faults.push_back(boxes[i].what + " " + describe(boxes[i].rect) + " overlaps " + boxes[j].what + " "
                                 + describe(boxes[j].rect));
            }
        }
    }
    return faults;
}

std::vector<std::string> textsOverPicture(eng::Node* scene, const std::string& file)
{
    std::vector<std::string> faults;
    const Snapshot shot = snapshot(scene);
    forEachShownSprite(scene, [&](eng::Sprite* sprite) {
        // A picture whose pixels cannot be read is passed over and yields no fault.
        if (fileOf(sprite) != file || !sprite->getTexture()->getImage()) return;
        const eng::DecodedImage& img = *sprite->getTexture()->getImage();
        const eng::Size s = sprite->getContentSize();
        const eng::AffineTransform toPicture = sprite->worldToNodeTransform();
        for (const Box& label : shot.labels) {
            // Sample the text's box on a 2-point grid; count the points that
            // fall on drawn pixels of the picture.
            int covered = 0, total = 0;
            for (float y = label.rect.minY(); y <= label.rect.maxY(); y += 2) {
                for (float x = label.rect.minX(); x <= label.rect.maxX(); x += 2) {
                    ++total;
                    const eng::Vec2 p = toPicture.apply({x, y});
                    if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) continue;
                    const int px = int(p.x / s.width * float(img.width));
                    const int py = int((s.height - p.y) / s.height * float(img.height));
                    if (px < 0 || py < 0 || px >= img.width || py >= img.height) continue;
                    covered += img.rgba[(size_t(py) * size_t(img.width) + size_t(px)) * 4 + 3] > 200;
                }
            }
            // More than a tenth of the points must be covered. A text 20 by 10 has 11 by 6 = 66
            // points when both loops reach the far edge, so 7 covered points are a fault and 6 are
            // not.
            if (total > 0 && covered * 10 > total) {
                faults.push_back("text " + label.what + " lies over the drawn part of [" + file + "]");
            }
        }
    });
    return faults;
}

// Recognises a header by a file name starting with "bar_"; a scene without one gives no faults.
// Only items that can be seen are held against it.
std::vector<std::string> headerBarClear(eng::Scene* scene)
{
    std::vector<std::string> faults;
    const eng::Size screen = screenSize();
    const Snapshot shot = snapshot(scene);
    forEachShownSprite(scene, [&](eng::Sprite* sprite) {
        const std::string file = fileOf(sprite);
        if (file.rfind("bar_", 0) != 0) return;
        const eng::Size s = sprite->getContentSize();
        const Box bar{"header [" + file + "]", worldBox(sprite, eng::Rect(0, 0, s.width, s.height)), {}, true, {}, nullptr};
        if (!inside(bar.rect, screen)) faults.push_back(bar.what + " runs off the screen at " + describe(bar.rect));
        for (const Box& item : shot.items) {
            if (item.seen && overlaps(bar, item, 0.5f)) faults.push_back(bar.what + " " + describe(bar.rect) + " lies under the item " + item.what + " " + describe(item.rect));
        }
    });
    return faults;
}

}  // namespace layoutcheck
