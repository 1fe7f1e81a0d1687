/*
 * Builds the two training scripts as lists of steps, plain data to be run in order. A step with a
 * window starts from its text and height; the builder then sets what is practised before it and
 * what its OK resumes or points at. TutorialSteps::of keeps both lists for the life of the program
 * and hands out references to them. The last entry of each list is the result step, which
 * resultStep finds by its finishes value.
 */
#include "game/tutorial/TutorialSteps.h"

#include <algorithm>

namespace {
using Step = TutorialStep;
using Practice = Step::Practice;
using Resume = Step::Resume;
using Point = Step::Point;

const char* const T1 =
    "乗客を電車に詰め込む簡単なお仕事だよ！\nでもここの乗客は変な人ばかりだからちょっと大変かもね！";
const char* const T2 =
    "乗客をスワイプして電車内に詰め込もう！\nホームにいる乗客をタップすれば反転するよ！\n"
    "形が合わない時は試してみてね！\nそれじゃあ乗客を電車に詰め込んでみてね！";
const char* const T3 =
    "【タップ】で乗客を【反転】\n【スワイプ】で乗客を【配置】\n"
    "これができればカンペキだよ！それと【制限時間】は右上を確認してね！";
const char* const T4 =
    "詰め込めない乗客がいたら警備隊に引き渡すといいかも！\n【鉄道警備隊】まで乗客を【スワイプ】してみよう！";
const char* const T5 =
    "乗客を選んで配置すればピッタリ満車も狙えるよ！\n右下の【次の車両へ】を押して\n"
    "【車両を変更】したほう良い時もあるから臨機応変にね！それじゃあ、時間いっぱい乗客をつめこんで慣れてみよう"
    "！";
// Both spelled out whole, so that the asset build finds their line breaks.
const char* const T6 =
    "お疲れ様！大成功だね！\n本番の駅は初めてクリアするとコインが貰えるよ！\n"
    "それに各駅の★を集めていけば更にコインがもらえるから積極的に狙っていこう！";
const char* const T6_FAILED =
    "おしかったね！本番ではスコアを目指してがんばろう！\n本番の駅は初めてクリアするとコインが貰えるよ！\n"
    "それに各駅の★を集めていけば更にコインがもらえるから積極的に狙っていこう！";
const char* const T7 = "今回はコンボについて説明するよ。\nガラの悪そうな2人を密着させて置いてみよう！";
const char* const T8 =
    "特定の乗客を密着させて詰め込むとコンボが発生！\n"
    "スコアにボーナスもあるから、高得点を狙いたい時はコンボを発生させてみよう！\n\n"
    "色んな乗客を組み合わせてコンボを探してみてね！";
const char* const T9 =
    "これで研修は終了です！\n満員にすると大きなボーナス！置いた乗客はもう一度動かせるし、交番は何度でも使えるよ\n"
    "\nさぁここから本番！\n目指せツメコミマスター！";

// Fields not set afterwards keep their defaults: no practice, target {0, 0}, nothing resumed, no
// pointer.
Step window(const char* text, float height) {
    Step step;
    step.text = text;
    step.height = height;
    return step;
}

// Training 1: placing, the police box, then free play until the result.
std::vector<Step> firstRound() {
    Step greeting = window(T1, 300);
    // Resume stays NONE here, so the OK only brings up the next window.
    greeting.opensNext = true;
    Step drag = window(T2, 400);
    drag.resume = Resume::PASSENGERS;
    drag.point = Point::POOL;
    Step placed = window(T3, 300);
    placed.practice = Practice::PLACE;
    placed.ghostFrame = "p3_w5_h2.png";
    placed.fingerOffset = {140, 35};
    placed.clearsPointers = true;
    placed.pointsAtTimer = true;
    placed.resume = Resume::ALL;
    // The police step has no practice of its own, so its window can follow this OK directly.
    placed.opensNext = true;
    Step police = window(T4, 300);
    police.resume = Resume::PASSENGERS;
    police.point = Point::TRASH;
    Step thrown = window(T5, 380);
    thrown.practice = Practice::THROW;
    // The passenger placed two steps earlier stays in the car while this one is thrown out.
    thrown.keepsPlaced = true;
    thrown.ghostFrame = "p2_w1_h2.png";
    thrown.fingerOffset = {38, 0};
    thrown.clearsPointers = true;
    thrown.resume = Resume::ALL;
    Step result = window(T6, 300);
    result.failedText = T6_FAILED;
    // A value above 0 also marks the step for resultStep, so no earlier step of the list may set
    // it.
    result.finishes = 1;
    return {greeting, drag, placed, police, thrown, result};
}

// Training 2: a combo of two passengers placed side by side, then free play.
std::vector<Step> secondRound() {
    Step combo = window(T7, 300);
    combo.resume = Resume::PASSENGERS;
    combo.point = Point::FINGER;
    // The first of the pair is in: straight on to the second, without a window.
    Step first;
    first.practice = Practice::PLACE;
    first.keepsPlaced = true;
    first.ghostFrame = "p5_w2_h4.png";
    first.fingerOffset = {35, 35};
    // The finger for the first passenger has to go before point puts up the one for the second.
    first.clearsPointers = true;
    first.resume = Resume::PASSENGERS;
    first.point = Point::FINGER;
    Step second = window(T8, 420);
    second.practice = Practice::PLACE;
    // The first passenger keeps the default target {0, 0} and this one gets {1, 0}; keepsPlaced
    // holds the first in the car so that the two can touch.
    second.target = {1, 0};
    second.keepsPlaced = true;
    second.ghostFrame = "p9_w2_h2.png";
    second.fingerOffset = {35, 35};
    second.clearsPointers = true;
    second.resume = Resume::ALL;
    Step result = window(T9, 400);
    result.finishes = 2;
    result.dropsItems = true;
    return {combo, first, second, result};
}
}  // namespace

const std::vector<TutorialStep>& TutorialSteps::of(bool first) {
    static const std::vector<Step> one = firstRound();
    static const std::vector<Step> two = secondRound();
    return first ? one : two;
}

int TutorialSteps::resultStep(bool first) {
    const auto& steps = of(first);
    const auto result =
        std::find_if(steps.begin(), steps.end(), [](const Step& s) { return s.finishes > 0; });
    // The index is 5 for the first round and 3 for the second. Without a finishing step it would
    // be the list's size, one past the end, so each script needs one.
    return static_cast<int>(result - steps.begin());
}
