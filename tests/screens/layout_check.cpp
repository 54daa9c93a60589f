#include "layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/label.h"
#include "engine/ui/menu.h"

namespace layoutcheck {

std::vector<Screen>& registry()
{
    static std::vector<Screen> screens;
    return screens;
}

Join::Join(std::initializer_list<Screen> screens)
{
    for (const Screen& s : screens) registry().push_back(s);
}

void runScene(Env& env, eng::RefPtr<eng::Scene> scene)
{
    eng::Director::shared().runWithScene(scene);
    env.runner->step();
}

eng::Rect worldBox(const eng::Node* node, eng::Rect local)
{
    const eng::AffineTransform t = node->nodeToWorldTransform();
    const eng::Vec2 corners[4] = {t.apply({local.minX(), local.minY()}), t.apply({local.maxX(), local.minY()}),
                                  t.apply({local.minX(), local.maxY()}), t.apply({local.maxX(), local.maxY()})};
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

bool isShown(const eng::Node* node)
{
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible() || n->getOpacity() == 0) return false;
    }
    return true;
}

bool overlaps(const eng::Rect& a, const eng::Rect& b, float slack)
{
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > slack && h > slack;
}

bool inside(const eng::Rect& r, eng::Size screen, float slack)
{
    return r.minX() >= -slack && r.minY() >= -slack && r.maxX() <= screen.width + slack
           && r.maxY() <= screen.height + slack;
}

namespace {

// The part of a label that is drawn; a measured stand-in draws its whole box.
eng::Rect inkBox(const eng::Node* node)
{
    if (const auto* label = dynamic_cast<const eng::Label*>(node)) return label->getInkBounds();
    const eng::Size s = node->getContentSize();
    return eng::Rect(0, 0, s.width, s.height);
}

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

void collect(eng::Node* node, Snapshot& shot)
{
    if (!node->isVisible()) return;
    if (!labelText(node).empty() && isShown(node)) {
        const eng::Rect ink = inkBox(node);
        if (ink.size.width > 0) shot.labels.push_back({"\"" + labelText(node) + "\"", worldBox(node, ink)});
    }
    if (auto* item = dynamic_cast<eng::MenuItem*>(node)) {
        const eng::Size s = item->getContentSize();
        if (item->isEnabled() && menuTakesTouches(item) && isShown(item) && s.width > 0 && s.height > 0) {
            shot.items.push_back({itemName(item), worldBox(item)});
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
    auto apart = [&](const std::vector<Box>& boxes, const char* kind) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (overlaps(boxes[i].rect, boxes[j].rect)) {
                    faults.push_back(std::string(kind) + " " + boxes[i].what + " " + describe(boxes[i].rect) + " overlaps "
                                     + boxes[j].what + " " + describe(boxes[j].rect));
                }
            }
        }
    };
    offScreen(shot.labels, "text");
    apart(shot.labels, "text");
    offScreen(shot.items, "item");
    apart(shot.items, "item");
    return faults;
}

}  // namespace layoutcheck
