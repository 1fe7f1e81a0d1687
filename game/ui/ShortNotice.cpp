/*
 * Shows a message in a frame sized to its text, then lets timed actions fade and remove it, so the
 * caller has nothing to clean up. The fixed node name is what limits a screen to one notice at a
 * time.
 */
#include "game/ui/ShortNotice.h"

#include "engine/core/Director.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "game/ui/GameLabel.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
const Color4B TEXT_COLOR(51, 51, 51, 255);
constexpr float TEXT_SIZE = 28, PADDING = 40;
// The frame's nine-slice corners need this much on each side.
constexpr float MIN_HEIGHT = 120;

}  // namespace

void ShortNotice::show(Node& screen, const std::string& text, float y, int z) {
    // Done before the new frame takes the same name, or the lookup could find the wrong one. The
    // old notice's pending fade goes with it.
    screen.removeChildByName(NAME);
    Label* label = GameLabel::create(text, TEXT_SIZE, TEXT_COLOR);
    const Size words = label->getContentSize();
    // The label is made first because its width sets the frame's: words 200 wide give 200 + 2 * 40
    // = 280.
    Node* frame = WindowFrame::create(words.width + 2 * PADDING, MIN_HEIGHT);
    frame->setName(NAME);
    frame->setPosition(Director::getInstance()->getVisibleRect().getMidX(), y);
    label->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(label);
    screen.addChild(frame, z);
    // The frame passes no opacity on, so its text fades beside it.
    frame->runAction(Sequence::create(DelayTime::create(SHOWN_SECONDS), FadeOut::create(FADE_SECONDS),
                                      RemoveSelf::create()));
    // No RemoveSelf is needed here: the frame takes its child along after 1.5 + 0.5 = 2 seconds.
    // Both sequences must keep the same times to fade together.
    label->runAction(Sequence::create(DelayTime::create(SHOWN_SECONDS), FadeOut::create(FADE_SECONDS)));
}
