/*
 * Draws a button from shapes instead of pictures: a face is a white ring, a coloured bar over it
 * and a label on top. PillButton::create builds one face for each state of the menu item. The ring
 * starts hidden, and PillButton::choose later finds it by tag to show or hide it.
 */
#include "game/ui/PillButton.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "game/ui/GameLabel.h"

using namespace engine;

namespace {

constexpr int RING_TAG = 1;

Node* face(const std::string& text, float width, const Color4B& colour) {
    Node* node = Node::create();
    node->setContentSize({width, PillButton::HEIGHT});
    const float radius = PillButton::HEIGHT / 2;
    DrawNode* ring = DrawNode::create();
    // A thick segment has round ends, so it is inset by its radius: at width 200 it runs from x 26
    // to 174 and covers 0 to 200. The width should not be below HEIGHT.
    ring->drawSegment({radius, radius}, {width - radius, radius}, radius, Color4B(255, 255, 255, 255));
    ring->setVisible(false);
    node->addChild(ring, 0, RING_TAG);
    DrawNode* bar = DrawNode::create();
    // The bar's radius is 23 against the ring's 26, which leaves a 3 wide white rim when the ring
    // shows.
    bar->drawSegment({radius, radius}, {width - radius, radius}, radius - 3, colour);
    node->addChild(bar, 1);
    Label* label = GameLabel::create(text, 24, Color4B(255, 255, 255, 255));
    label->setPosition(width / 2, radius);
    node->addChild(label, 2);
    return node;
}

}  // namespace

MenuItemSprite* PillButton::create(const std::string& text, float width, const Color4B& colour,
                                   MenuItem::Callback callback) {
    // A node can have only one parent, so the states cannot share a face.
    Node* pressed = face(text, width, colour);
    pressed->setScale(0.95f);
    Node* disabled = face(text, width, Color4B(150, 150, 150, 255));
    return MenuItemSprite::create(face(text, width, colour), pressed, disabled, std::move(callback));
}

void PillButton::choose(MenuItemSprite& button, bool chosen) {
    // The disabled face is left out, so it never shows the ring.
    for (Node* look : {button.getNormalImage(), button.getSelectedImage()}) {
        if (Node* ring = look ? look->getChildByTag(RING_TAG) : nullptr) ring->setVisible(chosen);
    }
}
