/*
 * Turns touches into button presses on a tree of nodes. A touch begins by finding the front-most
 * item under the finger, and that item stays selected, changes as the finger moves, and is
 * activated on release if the finger is still over it. The menu shares two pieces of state between
 * its touch handlers: whether a touch is being followed, and which item is selected, which may be
 * null while the finger is between items. Items answer selected() and unselected() by swapping
 * pictures or changing scale, and activate() runs their callback.
 */
#include "engine/ui/menu.h"

#include "engine/scene/sprite.h"

#include <vector>

namespace eng {

// ---------------------------------------------------------------- MenuItem

RefPtr<MenuItem> MenuItem::create(Callback cb) { return RefPtr<MenuItem>(new MenuItem(std::move(cb))); }

MenuItem::MenuItem(Callback cb) : callback_(std::move(cb)) {
    anchorPoint_ = Vec2(0.5f, 0.5f);
    cascadeOpacity_ = true;
    cascadeColor_ = true;
}

// Does nothing for a disabled item or one without a callback. The item holds a reference to itself
// during the call, because the callback may drop the last other one.
void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> hold(this);
    auto cb = callback_;  // the callback may replace itself or remove the menu
    cb(this);
}

// The point is brought into the item's own space, where the item is an upright box from (0, 0) to
// its content size.
bool MenuItem::hitTest(Vec2 worldPoint) const {
    if (contentSize_.width <= 0 || contentSize_.height <= 0) return false;
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(p);
}

// ---------------------------------------------------------------- MenuItemSprite

RefPtr<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selectedImage, Node* disabled, Callback cb) {
    return RefPtr<MenuItemSprite>(new MenuItemSprite(normal, selectedImage, disabled, std::move(cb)));
}

// Each picture is pinned by its lower left corner to the item's origin, so they overlay one
// another. The item takes its size from the normal picture, so the touch area stays the same when
// another picture shows.
MenuItemSprite::MenuItemSprite(Node* normal, Node* selectedImage, Node* disabled, Callback cb)
    : MenuItem(std::move(cb)), normal_(normal), selected_img_(selectedImage), disabled_(disabled) {
    for (Node* n : {normal, selectedImage, disabled}) {
        if (!n) continue;
        n->setAnchorPoint(Vec2(0, 0));
        n->setPosition(0, 0);
        addChild(n);
    }
    if (normal) setContentSize(normal->getContentSize());
    showImage();
}

// Shows one picture at a time and falls back to the normal one: an enabled, selected item without
// a selected picture keeps showing normal, as does a disabled item without a disabled picture. It
// must run after the base class has changed the flags, since it reads them.
void MenuItemSprite::showImage() {
    bool showDisabled = !enabled_ && disabled_;
    bool showSelected = enabled_ && selected_ && selected_img_;
    if (normal_) normal_->setVisible(!showDisabled && !showSelected);
    if (selected_img_) selected_img_->setVisible(showSelected);
    if (disabled_) disabled_->setVisible(showDisabled);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImage();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImage();
}
void MenuItemSprite::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    showImage();
}

// ---------------------------------------------------------------- MenuItemLabel

RefPtr<MenuItemLabel> MenuItemLabel::create(Node* label, Callback cb) {
    if (!label) return nullptr;
    return RefPtr<MenuItemLabel>(new MenuItemLabel(label, std::move(cb)));
}

MenuItemLabel::MenuItemLabel(Node* label, Callback cb) : MenuItem(std::move(cb)), label_(label) {
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(0, 0);
    addChild(label);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::selected() {
    // The resting scale is taken only on the first of repeated calls. Otherwise a second
    // selected() would take 1.2 as the resting scale and grow the label to 1.44, and unselected()
    // would not bring it back.
    if (enabled_ && !selected_) originalScale_ = getScale();
    MenuItem::selected();
    if (enabled_) setScale(originalScale_ * 1.2f);
}

void MenuItemLabel::unselected() {
    if (selected_) setScale(originalScale_);
    MenuItem::unselected();
}

// A direct call on a selected item returns it to its resting scale before the callback runs. From
// a menu touch, unselected() has already done so.
void MenuItemLabel::activate() {
    if (!enabled_) return;
    if (selected_) setScale(originalScale_);
    MenuItem::activate();
}

// ---------------------------------------------------------------- Menu

// ---------------------------------------------------------------- MenuItemImage

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                            const std::string& disabledFile, Callback cb) {
    RefPtr<Sprite> normal = Sprite::create(normalFile);
    if (!normal) return nullptr;
    RefPtr<Sprite> selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    RefPtr<Sprite> disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return RefPtr<MenuItemImage>(new MenuItemImage(normal, selected, disabled, std::move(cb)));
}

RefPtr<Menu> Menu::create() { return makeRef<Menu>(); }

// Items are added in list order, so later ones are in front for touches; null entries are skipped.
RefPtr<Menu> Menu::create(std::initializer_list<MenuItem*> items) {
    RefPtr<Menu> m = create();
    for (MenuItem* i : items) {
        if (i) m->addItem(i);
    }
    return m;
}

Menu::Menu() {
    // Menus sit at the centre of the screen unless placed, and fade with their items.
    setPosition(kDesignSize.width / 2, kDesignSize.height / 2);
    cascadeOpacity_ = true;
    cascadeColor_ = true;
    setTouchEnabled(true, true);
}

// Leaving the scene in the middle of a touch ends it without activating anything. If tracking_
// stayed set, onTouchBegan() would refuse touches after the menu came back.
void Menu::onExit() {
    if (tracking_ && selectedItem_) selectedItem_->unselected();
    tracking_ = false;
    selectedItem_ = nullptr;
    Layer::onExit();
}

MenuItem* Menu::itemForTouch(Vec2 worldPoint) {
    MenuItem* found = nullptr;
    // Front-most first: the items drawn last win.
    std::vector<RefPtr<Node>> children = getChildrenSnapshot();
    for (auto it = children.rbegin(); it != children.rend() && !found; ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(worldPoint)) found = item;
    }
    return found;
}

bool Menu::onTouchBegan(Touch* t) {
    if (tracking_ || !enabled_ || !visible_) return false;
    // visible_ covers only the menu itself, so a hidden ancestor has to be looked for up the whole
    // chain.
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    selectedItem_ = itemForTouch(t->getLocation());
    if (!selectedItem_) return false;
    tracking_ = true;
    selectedItem_->selected();
    return true;
}

// The touch is still followed when the finger leaves all items: selectedItem_ becomes null, and
// sliding onto an item selects it again.
void Menu::onTouchMoved(Touch* t) {
    if (!tracking_) return;
    MenuItem* now = itemForTouch(t->getLocation());
    if (now == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = now;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* t) {
    if (!tracking_) return;
    tracking_ = false;
    // Release over the item that was pressed (or moved onto) activates it.
    RefPtr<Menu> hold(this);
    // The touch state is cleared before the callback can run, so a callback that removes the menu
    // finds no touch for onExit() to undo. The local reference keeps the item alive meanwhile.
    // unselected() comes before the hit test, so a label item is measured at its resting scale.
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    if (item->hitTest(t->getLocation())) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    if (!tracking_) return;
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

}  // namespace eng
