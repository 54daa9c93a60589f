#pragma once
// Touch menus. A menu claims a touch that lands on one of its enabled items,
// follows it while it moves (the item under the finger is the selected one)
// and activates the selected item when the finger is lifted over it. Hit tests
// happen in the item's own space, so they follow its rotation and scale; an
// item of empty size cannot be hit, an item at opacity 0 still can. A callback
// may remove its own menu.
#include <functional>
#include <string>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;
    static RefPtr<MenuItem> create(Callback cb);

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // Whether a point in world space lands on the item.
    bool hitTest(Vec2 worldPoint) const;

protected:
    explicit MenuItem(Callback cb);
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// An item shown by pictures (or any nodes): normal, selected and disabled.
class MenuItemSprite : public MenuItem {
public:
    static RefPtr<MenuItemSprite> create(Node* normal, Node* selectedImage, Node* disabled, Callback cb);
    static RefPtr<MenuItemSprite> create(Node* normal, Node* selectedImage, Callback cb) {
        return create(normal, selectedImage, nullptr, std::move(cb));
    }
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_img_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

protected:
    MenuItemSprite(Node* normal, Node* selectedImage, Node* disabled, Callback cb);
    void showImage();
    RefPtr<Node> normal_, selected_img_, disabled_;
};

// An item shown by pictures from image files. Null when the normal picture
// is missing; a missing selected or disabled picture is left out.
class MenuItemImage : public MenuItemSprite {
public:
    static RefPtr<MenuItemImage> create(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, Callback cb);
    static RefPtr<MenuItemImage> create(const std::string& normalFile, const std::string& selectedFile, Callback cb) {
        return create(normalFile, selectedFile, "", std::move(cb));
    }

private:
    MenuItemImage(Node* normal, Node* selectedImage, Node* disabled, Callback cb)
        : MenuItemSprite(normal, selectedImage, disabled, std::move(cb)) {}
};

// An item shown by a label (any node with a size): it grows a little while pressed.
class MenuItemLabel : public MenuItem {
public:
    static RefPtr<MenuItemLabel> create(Node* label, Callback cb);
    void selected() override;
    void unselected() override;
    void activate() override;
    Node* getLabel() const { return label_.get(); }

private:
    MenuItemLabel(Node* label, Callback cb);
    RefPtr<Node> label_;
    float originalScale_ = 1;
};

class Menu : public Layer {
public:
    static RefPtr<Menu> create();
    static RefPtr<Menu> create(std::initializer_list<MenuItem*> items);
    Menu();

    void addItem(MenuItem* item) { addChild(item); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void onExit() override;

    // The front-most enabled, visible item under the world point, or null.
    MenuItem* itemForTouch(Vec2 worldPoint);

    bool onTouchBegan(Touch* t) override;
    void onTouchMoved(Touch* t) override;
    void onTouchEnded(Touch* t) override;
    void onTouchCancelled(Touch* t) override;

private:
    RefPtr<MenuItem> selectedItem_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace eng
