#pragma once

#include "engine/nodes/MenuItem.h"

namespace engine {

// A menu item of up to three pictures (any nodes): normal, selected and disabled. It is as
// large as the normal picture and shows one picture at a time, centred; a missing selected
// or disabled picture falls back to the normal one. One node may serve for several looks.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Callback callback = nullptr);
    using MenuItem::init;
    // Fails without a normal picture.
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);
    const char* getClassName() const override { return "MenuItemSprite"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Node*& slot, Node* image);
    bool isInUse(const Node* image) const;
    void centreImages();
    void showCurrentImage();

    // Children of this item; the tree holds them.
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
