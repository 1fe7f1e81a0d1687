/*
 * Places two buttons by their facing bottom corners, so the gap stays 10 whatever their widths: a
 * 500-wide window puts those corners at x = 245 and 255.
 */
#include "game/ui/ButtonPair.h"

#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"

using namespace engine;

void ButtonPair::addTo(Node& modal, MenuItemSprite* left, MenuItemSprite* right) {
    const float w = modal.getContentSize().width;
    left->setAnchorPoint({1, 0});
    left->setPosition(w / 2 - 5, 120);
    right->setAnchorPoint({0, 0});
    right->setPosition(w / 2 + 5, 120);
    Menu* menu = Menu::create(left, right);
    menu->setName("Buttons");
    menu->setPosition(0, 0);
    modal.addChild(menu);
}
