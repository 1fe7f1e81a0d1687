/*
 * Stretches a 180 x 180 picture by its middle 60 x 60 cell, so the corners keep their shape in
 * larger frames.
 */
#include "game/ui/WindowFrame.h"

using namespace engine;

Scale9Sprite* WindowFrame::create(float width, float height) {
    Scale9Sprite* frame = Scale9Sprite::create("window_waku.png", Rect(0, 0, 180, 180), Rect(60, 60, 60, 60));
    frame->setContentSize({width, height});
    return frame;
}
