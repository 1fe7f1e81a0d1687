/*
 * Scales a node down to a given width and never up: 400 wide with room for 300 gets 0.75,
 * replacing any earlier scale.
 */
#include "game/ui/ShrinkToFit.h"

#include "engine/core/Node.h"

using namespace engine;

void ShrinkToFit::width(Node& node, float room) {
    const float width = node.getContentSize().width;
    if (width > room) node.setScale(room / width);
}
