/*
 * Plays the end of a round: it dims the screen, stamps success or failure, and fills in stars,
 * score, share buttons, counts and exits. showResult() starts a chain of timed actions: the fade
 * calls showResultData(), which builds everything, and the end of the stamp's entrance calls
 * showResultStar(). The layout helpers hand heights to each other through showResultData(), in the
 * background's coordinates, so their order matters. Actions and buttons capture this, so the
 * window must outlive them.
 */
#include "game/round/ResultWindow.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/ProgressTo.h"
#include "engine/nodes/Sprite.h"
#include "game/platform/NativeLauncher.h"
#include "game/platform/ShareText.h"
#include "game/progress/AudioManager.h"
#include "game/round/RoundRetry.h"
#include "game/round/RoundTags.h"
#include "game/session/StageManager.h"
#include "game/ui/ButtonPair.h"
#include "game/ui/ConditionText.h"
#include "game/ui/Config.h"
#include "game/ui/GameLabel.h"
#include "game/ui/ModalLayer.h"
#include "game/ui/PressedButton.h"
#include "game/ui/ShrinkToFit.h"
#include "game/ui/WindowFrame.h"

using namespace engine;

namespace {
const Color4B NAVY(0, 0, 45, 255);
// The same navy as above, with channels from 0 to 1 instead of 0 to 255.
const Color4F RULE_COLOR(0, 0, 45 / 255.0f, 1);
// The background picture's outline is this wide: a rule meets it instead of running past it.
constexpr float FRAME_EDGE = 5;
// The background's yellow line runs this far in from its edges.
constexpr float BACKGROUND_MARGIN = 15;
const Color4B LACKED_COLOR(217, 0, 0, 255);
// The breakdown's row of counts, and the line of what a failed round lacked below it.
constexpr float BREAKDOWN_H = 80, BREAKDOWN_LINE = 46;

// Gives ResultStar00 for 0. addStarFrames() sets the name and showResultStar() searches by it, so
// both have to build it here.
std::string starFrameName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "ResultStar%02d", i);
    return name;
}

// The pattern must hold exactly two %d, area first and stage second: "Clear_%d_%d" in area 2,
// stage 5 gives Clear_2_5.
std::string screenName(const char* pattern) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, StageManager::getInstance()->getArea(),
                  StageManager::getInstance()->getStage());
    return name;
}
}  // namespace

ResultWindow::ResultWindow(Node& layer, RoundResult result, Callbacks callbacks)
    : layer_(layer), result_(std::move(result)), callbacks_(std::move(callbacks)) {}

// Null until showResult() has added the modal.
ModalLayer* ResultWindow::layer() const {
    return layer_.getChildByTag<ModalLayer>(RoundTags::TAG_RESULT_WINDOW);
}

void ResultWindow::showResult() {
    ModalLayer* modal = ModalLayer::create();
    modal->setOpacity(0);
    layer_.addChild(modal, RoundTags::TAG_RESULT_WINDOW, RoundTags::TAG_RESULT_WINDOW);
    AudioManager::getInstance()->playBgm(result_.cleared ? "bgm/success.mp3" : "bgm/failed.mp3", false);
    // The data follows 0.5 + 0.2 = 0.7 seconds after the start. The action runs on the modal
    // itself, so showResultData() can use layer() without a null check.
    modal->runAction(Sequence::create({FadeTo::create(0.5f, 180), DelayTime::create(0.2f),
                                       CallFunc::create([this] { showResultData(); })}));
}

void ResultWindow::showResultData() {
    ModalLayer* modal = layer();
    const Size size = modal->getContentSize();
    Sprite* header = Sprite::create("result/result_hdr.png");
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(size.width / 2, size.height - 15);
    modal->addChild(header);

    Sprite* background = Sprite::create("result/result_bg.png");
    const float bh = background->getContentSize().height;
    // The header hangs from its top edge, so its full height comes off first; the background then
    // starts 30 below it.
    background->setPosition(size.width / 2,
                            header->getPositionY() - header->getContentSize().height - bh / 2 - 30);
    background->setName("ResultBg");
    modal->addChild(background);

    // Added now to fix its place in the drawing order, but drawn into only later, when the helpers
    // have returned the heights.
    DrawNode* rules = DrawNode::create();
    background->addChild(rules);  // under the stars
    const float ruleY = addStamp(*modal, *background, result_.cleared);
    const float captionsBottom = addStarFrames(*background, ruleY);
    // Returns the top of the score row, which together with the captions' bottom places the lower
    // rule: captions ending at 90 over a row reaching 60 put it at 75.
    const float rowTop = addScoreAndShares(*background);
    const float w = background->getContentSize().width;
    rules->drawSegment({FRAME_EDGE, ruleY}, {w - FRAME_EDGE, ruleY}, 1, RULE_COLOR);
    // The lower rule parts the captions from the score row, whatever their sizes.
    const float lowerY = (captionsBottom + rowTop) / 2;
    rules->drawSegment({FRAME_EDGE, lowerY}, {w - FRAME_EDGE, lowerY}, 1, RULE_COLOR);
    addBreakdown(*modal, *background);
    if (result_.policy.showsAds) NativeLauncher::showAMoAdRectangle();
    addButtons(*modal);
}

// Places the stamp with its centre on the background's top edge and starts its entrance. The
// result is the height of the stamp's lower edge inside the background, where the upper rule goes:
// 500 high with a stamp of 120 gives 440. The starting scale does not disturb this, as the content
// size ignores it.
float ResultWindow::addStamp(ModalLayer& modal, Sprite& background, bool cleared) {
    const Size size = modal.getContentSize();
    const Vec2 landing(background.getPositionX(),
                       background.getPositionY() + background.getContentSize().height / 2);
    Sprite* stamp = Sprite::create(cleared ? "result/success.png" : "result/failed.png");
    Action* entrance = nullptr;
    if (cleared) {
        // A success stamp starts eight times its size in the middle of the screen, then shrinks
        // and flies to its landing place in the same 0.3 seconds.
        stamp->setScale(8.0f);
        stamp->setPosition(size.width / 2, size.height / 2);
        Sprite* glow = Sprite::create("result/success.png");
        // This copy lies exactly over the stamp and stays invisible until the landing, when
        // showResultClearAnim() flashes it.
        glow->setOpacity(0);
        glow->setPosition(stamp->getContentSize().width / 2, stamp->getContentSize().height / 2);
        glow->setBlendMode(BlendMode::Additive);
        stamp->addChild(glow);
        entrance =
            Sequence::create({Spawn::create({ScaleTo::create(0.3f, 1.0f), MoveTo::create(0.3f, landing)}),
                              CallFunc::create([this, glow] {
                                  showResultClearAnim(glow);
                                  showResultStar();
                              })});
        NativeLauncher::sendScreen(screenName("Clear_%d_%d"));
    } else {
        stamp->setOpacity(0);
        stamp->setPosition(landing);
        // A failure stamp fades in where it stands, and the stars wait for it to finish.
        entrance = Sequence::create({FadeIn::create(0.7f), CallFunc::create([this] { showResultStar(); })});
        NativeLauncher::sendScreen(screenName("GameOver_%d_%d"));
    }
    modal.addChild(stamp);
    stamp->runAction(entrance);
    return background.getContentSize().height - stamp->getContentSize().height / 2;
}

// Hangs three frames from the upper rule, each with its caption below, and returns the lowest
// caption edge, or ruleY if none reaches lower.
float ResultWindow::addStarFrames(Sprite& background, float ruleY) {
    const Size bs = background.getContentSize();
    // Margins of 50 and a total of 189 for the frames leave two equal gaps. On a background 600
    // wide the gap is 155.5, and frames 63 wide have their centres at 81.5, 300 and 518.5. Frames
    // of another width would shift the right margin away from 50.
    const float gap = (bs.width - 100 - 189) / 2;
    float x = 0;
    float bottom = ruleY;
    const auto& achievements = result_.achievements;
    for (int i = 0; i < 3; ++i) {
        Sprite* frame = Sprite::create("result/star00_l.png");
        const Size fs = frame->getContentSize();
        frame->setPosition(x + 50 + fs.width / 2, ruleY - fs.height / 2);
        frame->setName(starFrameName(i));
        background.addChild(frame);
        const std::string caption =
            i < static_cast<int>(achievements.size())
                ? ConditionText::achievement(StageManager::ACHIEVEMENT_CONDITIONS, achievements[i])
                : "";
        Label* label = GameLabel::create(caption, 23, NAVY);
        label->setHorizontalAlignment(TextHAlignment::CENTER);
        label->setLineHeight(23);
        label->setAnchorPoint({0.5f, 1});
        label->setPosition(frame->getPositionX(), frame->getPositionY() - fs.height / 2);
        // A long combo name under an outer star would run off the background.
        const float room =
            std::min(label->getPositionX(), bs.width - label->getPositionX()) - BACKGROUND_MARGIN;
        // The text is centred, so it may spread as far as the nearer edge allows on both sides: at
        // 81.5 the room is 66.5 and the width 133.
        ShrinkToFit::width(*label, 2 * room);
        background.addChild(label);
        // Measured after the shrinking, so that the rule follows the caption's final size.
        bottom = std::min(bottom, label->getBoundingBox().getMinY());
        x += gap + fs.width;
    }
    return bottom;
}

float ResultWindow::addScoreAndShares(Sprite& background) {
    const Size bs = background.getContentSize();
    Label* caption = GameLabel::create("獲得スコア", 28, NAVY);
    caption->setPosition(caption->getContentSize().width / 2 + 13, caption->getContentSize().height / 2 + 15);
    background.addChild(caption);
    Label* score = GameLabel::create(Config::numberFormat(result_.score), 28, NAVY);
    score->setAnchorPoint({1, 0.5f});
    // The score is anchored at its right end and grows to the left, ending 18 before the first
    // share button.
    score->setPosition(bs.width - 233, caption->getPositionY());
    background.addChild(score);

    const bool station = result_.policy.sharesStation;
    // Both texts are members because the share handlers read them on a later press, after this
    // method has returned. Where the policy does not share the station, only the title texts are
    // used.
    baseText_ = station ? ShareText::base(result_.stationName, result_.score) : ShareText::title();
    linkedText_ = station ? ShareText::linked(result_.stationName, result_.score) : ShareText::titleLinked();
    MenuItemSprite* twitter = PressedButton::create("sns/tw.png", [this](Ref*) {
        NativeLauncher::openTweetDialog(linkedText_, Config::getSnsFileName());
    });
    MenuItemSprite* facebook = PressedButton::create("sns/fb.png", [this](Ref*) {
        NativeLauncher::openFacebookDialog(baseText_, Config::getSnsFileName());
    });
    MenuItemSprite* line =
        PressedButton::create("sns/line.png", [this](Ref*) { NativeLauncher::openLineDialog(linkedText_); });
    const float y = caption->getPositionY();
    // The first button's left edge is fixed from the right side; each next one is placed from its
    // neighbour's half width plus 5, so the order of these calls matters.
    twitter->setPosition(bs.width - 215 + twitter->getContentSize().width / 2, y);
    facebook->setPosition(twitter->getPositionX() + twitter->getContentSize().width / 2 +
                              facebook->getContentSize().width / 2 + 5,
                          y);
    line->setPosition(facebook->getPositionX() + facebook->getContentSize().width / 2 +
                          line->getContentSize().width / 2 + 5,
                      y);
    Menu* shares = Menu::create(twitter, facebook, line);
    // With the menu at 0, 0 the buttons' boxes use the background's coordinates and can be
    // compared with the labels' below.
    shares->setPosition(0, 0);
    background.addChild(shares);
    float top = 0;
    for (const Node* node : std::initializer_list<const Node*>{caption, score, twitter, facebook, line})
        top = std::max(top, node->getBoundingBox().getMaxY());
    return top;
}

// Puts the counts in a panel 10 below the background, and adds a line when points were lacking.
// The panel is then 80 + 46 = 126 high instead of 80.
void ResultWindow::addBreakdown(ModalLayer& modal, const Sprite& background) {
    const int lacked = result_.pointsShort();
    const float w = background.getContentSize().width;
    const float h = lacked > 0 ? BREAKDOWN_H + BREAKDOWN_LINE : BREAKDOWN_H;
    Node* panel = WindowFrame::create(w, h);
    panel->setName("ResultBreakdown");
    panel->setPosition(background.getPositionX(),
                       background.getPositionY() - background.getContentSize().height / 2 - 10 - h / 2);
    modal.addChild(panel);
    const std::string counts[] = {"車両 " + std::to_string(result_.cars), "満員 " + std::to_string(result_.fullCars),
                                  "コンボ " + std::to_string(result_.combos)};
    // Measured from the top, so the counts stay 40 below the panel's upper edge in both cases:
    // rowY is 40 or 86, and the extra line lands at 86 - 46 = 40.
    const float rowY = h - BREAKDOWN_H / 2;
    for (int i = 0; i < 3; ++i) {
        Label* count = GameLabel::create(counts[i], 28, NAVY);
        count->setName("Count" + std::to_string(i));
        // The centres of three equal columns: 100, 300 and 500 for a width of 600.
        count->setPosition(w * (2 * i + 1) / 6, rowY);
        panel->addChild(count);
    }
    if (lacked == 0) return;
    char words[64];
    std::snprintf(words, sizeof words, "あと %s", Config::numberFormat(lacked).c_str());
    Label* shortBy = GameLabel::create(words, 30, LACKED_COLOR);
    shortBy->setName("PointsShort");
    shortBy->setPosition(w / 2, rowY - BREAKDOWN_LINE);
    panel->addChild(shortBy);
}

void ResultWindow::addButtons(ModalLayer& modal) {
    MenuItemSprite* retry = PressedButton::create("result/retry_btn.png", [](Ref*) {
        NativeLauncher::hideAMoAdRectangle();
        RoundRetry::start();
    });
    if (!result_.policy.canRetry) PressedButton::disable(*retry);
    // The ad is hidden before leave() is called. That callback has to be set, unlike starsShowing,
    // which may be empty.
    MenuItemSprite* ok = PressedButton::create("result/ok_btn.png", [this](Ref*) {
        AudioManager::getInstance()->clickSe();
        if (result_.policy.showsAds) NativeLauncher::hideAMoAdRectangle();
        callbacks_.leave();
    });
    ok->setName("OkBtn");
    ButtonPair::addTo(modal, retry, ok);
}

// Flashes the glow for 0.8 seconds in all and leaves it invisible again on the stamp.
void ResultWindow::showResultClearAnim(Sprite* glow) {
    glow->runAction(
        Sequence::create({FadeTo::create(0.3f, 255), DelayTime::create(0.2f), FadeTo::create(0.3f, 0)}));
}

// Fills the star frames once the stamp has arrived. A missing modal, background or frame is
// skipped instead of followed.
void ResultWindow::showResultStar() {
    if (callbacks_.starsShowing) callbacks_.starsShowing();
    ModalLayer* modal = layer();
    Node* background = modal ? modal->getChildByName("ResultBg") : nullptr;
    if (!background) return;
    const bool cleared = result_.cleared;
    float delay = 0.2f;
    for (int i = 0; i < 3; ++i) {
        Node* frame = background->getChildByName(starFrameName(i));
        if (!frame) continue;
        const Vec2 centre(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        if (!cleared) {
            ProgressTimer* grey = ProgressTimer::create(Sprite::create("result/star_g_l.png"));
            grey->setType(ProgressTimer::Type::BAR);
            grey->setPercentage(0);
            // The bar grows only in height, from the bottom edge up, and the three frames of a
            // failed round fill at the same time.
            grey->setBarChangeRate({0, 1});
            grey->setMidpoint({0, 0});
            grey->setPosition(centre);
            frame->addChild(grey);
            grey->runAction(ProgressTo::create(0.3f, 100));
            continue;
        }
        // An unearned star leaves its frame empty and does not advance the delay, so with the
        // first and third earned they start at 0.2 and 0.4 seconds, with no pause for the second.
        if (!result_.stars[i]) continue;
        Sprite* star = Sprite::create("result/star01_l.png");
        star->setScale(0);
        star->setPosition(centre);
        frame->addChild(star);
        star->runAction(Sequence::create({
            DelayTime::create(delay),
            Spawn::create({ScaleTo::create(0.5f, 1.0f), JumpBy::create(0.5f, {0, 0}, 10, 1)}),
            CallFunc::create([this, star] { showResultStarEffect(star); }),
        }));
        delay += 0.2f;
    }
}

// The result screen shows no interstitial and leaves the pacing counters alone.
void ResultWindow::showResultStarEffect(Sprite* star) {
    // The burst hangs on the star, at the middle of its lower edge, and removes itself when its
    // particles are finished, so nothing has to keep track of it.
    ParticleSystem* burst = ParticleSystem::create("particle/star.plist");
    burst->setScale(0.5f);
    burst->resetSystem();
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(star->getContentSize().width / 2, 0);
    star->addChild(burst);
}
