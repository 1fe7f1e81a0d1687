/*
 * Keeps a tree of reference-counted nodes: a parent retains its children, while a child holds only
 * a plain pointer back. Adding, reordering and removing change the child list, which is sorted
 * when next asked for. Entering and leaving the running scene spread from a node to its children.
 * Actions and timers are registered with the director's managers, paused unless the node is
 * running and not paused itself. Drawing walks the same tree, handing transform, opacity and
 * colour down.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Misuse.h"

namespace engine {

namespace {
// Shared by all nodes and raised on each insert or reorder, so children of equal z keep a definite
// order.
unsigned nextOrderOfArrival = 1;

// Children must not vanish under a loop over them: callbacks may add or remove nodes.
std::vector<Node*> snapshot(const std::vector<Node*>& children) {
    // The copy holds a reference to each child; pair it with releaseAll or the children leak.
    for (Node* child : children) child->retain();
    return children;
}

void releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) node->autorelease();
}

// How a misuse line names a node: its class, its name if it has one, its tag.
std::string describe(const Node& node) {
    std::string text = node.getClassName();
    if (!node.getName().empty()) text += " \"" + node.getName() + "\"";
    return text + " (tag " + std::to_string(node.getTag()) + ")";
}
}  // namespace

Node* Node::create() { return createRef<Node>(); }

Node::Node() = default;

Node::~Node() {
    if (Director* director = Director::peekInstance()) {
        director->getScheduler()->unscheduleAll(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    for (Node* child : children_) {
        // A child that someone else still holds must not keep a pointer to this dead parent.
        child->setParent(nullptr);
        child->release();
    }
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    // Null and self are ignored quietly; a second parent is reported. The child is linked into the
    // tree before it enters, so its onEnter can already use its parent. When this node is not
    // running, the child enters later, together with it.
    if (!child || child == this || refusesSecondParent(*child, child->tag_)) return;
    child->retain();
    child->setParent(this);
    insertChild(child, localZOrder);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// A refused child keeps its tag and name: they may still mean something to its own parent.
void Node::addChild(Node* child, int localZOrder, int tag) {
    // Checked before the tag is changed; the call below checks again and passes, as the child
    // still has no parent.
    if (!child || refusesSecondParent(*child, tag)) return;
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || refusesSecondParent(*child, child->tag_)) return;
    child->setName(name);
    addChild(child, localZOrder);
}

bool Node::refusesSecondParent(const Node& child, int tag) const {
    if (!child.parent_) return false;
    reportMisuse(describe(*this) + " cannot add " + describe(child) + " under tag " + std::to_string(tag) +
                 ": it already has the parent " + describe(*child.parent_));
    return true;
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    children_.push_back(child);
    reorderDirty_ = true;
}

void Node::sortChildren() const {
    // Sorting waits until the list is asked for, so adding many children costs one sort. Children
    // with z 0, -1, 0 arriving as 1, 2, 3 end up in the order 2, 1, 3.
    if (!reorderDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    // This is the live list, not a copy: a loop whose body may add or remove children needs
    // snapshot.
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::requireChildOnPath(std::initializer_list<int> path) const {
    const Node* parent = this;
    Node* child = nullptr;
    // For the path 3, 7 this looks up tag 3 here and then tag 7 under that child. The report names
    // the parent where the walk stopped; an empty path gives null without a report.
    for (int tag : path) {
        child = parent->getChildByTag(tag);
        if (!child) {
            reportMisuse(describe(*parent) + " has no child of tag " + std::to_string(tag));
            return nullptr;
        }
        parent = child;
    }
    return child;
}

void Node::reportWrongKind(const Node& child) {
    reportMisuse(describe(*child.getParent()) + " has " + describe(child) + ", not of the class asked for");
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit callbacks and cleanup run while the child is still linked to its parent. Without
    // cleanup its timers and actions stay registered, paused by onExit, and go on when it is added
    // to a running node again.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    std::erase(children_, child);
    child->setParent(nullptr);
    // Released at the end of the frame: the child may be the one whose callback runs now.
    child->autorelease();
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    reorderDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

AffineTransform Node::getNodeToParentTransform() const {
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    // The turn about the vertical axis only changes the width: 60 degrees halves it, 90 makes it
    // practically zero, and just beyond that the node is mirrored.
    const float sx = scaleX_ * (rotationY_ != 0 ? std::cos(rotationY_ * toRadians) : 1.0f);
    const float sy = scaleY_;
    float cosR = 1, sinR = 0;
    if (rotation_ != 0) {
        cosR = std::cos(rotation_ * toRadians);
        sinR = std::sin(rotation_ * toRadians);
    }
    // Clockwise rotation in a y-up space.
    AffineTransform m{cosR * sx, -sinR * sx, sinR * sy, cosR * sy, 0, 0};
    // m has no offset yet, so shifted is the anchor after scaling and rotation, and subtracting it
    // puts the anchor on position_. With scale 2, no rotation, the anchor at (50, 20) and position
    // (200, 100), shifted is (100, 40) and the offset (100, 60).
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 shifted = m.apply(anchor);
    m.tx = position_.x - shifted.x;
    m.ty = position_.y - shifted.y;
    return m;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform m = getNodeToParentTransform();
    // Ancestors multiply from the left, so the nearest one applies first.
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

template <class Visit>
void Node::forEachStayingChild(Visit visit) {
    const auto children = snapshot(getChildren());
    for (Node* child : children) {
        if (child->parent_ == this) visit(child);
    }
    releaseAll(children);
}

void Node::pauseTimersAndActions() {
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
}

void Node::resumeTimersAndActions() {
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

void Node::onEnter() {
    // Set first, so that a child added by a callback in the loop is entered by addChild. A child
    // removed and added back there is still in the copy, and the running_ check keeps it from
    // entering twice. An override must call this, or the node does not count as running.
    running_ = true;
    if (!paused_) resumeTimersAndActions();
    forEachStayingChild([](Node* child) {
        if (!child->running_) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachStayingChild([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachStayingChild([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first, so a child added during the exit callbacks is not entered.
    running_ = false;
    pauseTimersAndActions();
    forEachStayingChild([](Node* child) {
        if (child->running_) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    const auto children = snapshot(getChildren());
    // Unlike the other walks, this one also reaches a child that an earlier cleanup removed.
    for (Node* child : children) child->cleanup();
    releaseAll(children);
}

void Node::pause() {
    paused_ = true;
    pauseTimersAndActions();
}

void Node::resume() {
    paused_ = false;
    if (running_) resumeTimersAndActions();
}

Action* Node::runAction(Action* action) {
    // An action given to a node that is not running waits, paused, until onEnter.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    // The callback holds a bare this, so it must not outlive the node; the destructor unschedules
    // it.
    Director::getInstance()->getScheduler()->scheduleUpdate(this, [this](float dt) { update(dt); },
                                                            !running_ || paused_);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, int times, float delay,
                    const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(this, key, std::move(callback), interval, times, delay,
                                                      !running_ || paused_);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    // The interval doubles as the delay, so the first call comes after one full interval, not at
    // once.
    schedule(std::move(callback), interval, REPEAT_FOREVER, interval, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 1, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                 const Color3B& parentColor) {
    if (!visible_) return;
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    // The product is computed as int and cannot overflow: 128 under a parent at 128 gives 16384 /
    // 255, cut to 64.
    const auto opacity = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    const Color3B color{static_cast<uint8_t>(color_.r * parentColor.r / 255),
                        static_cast<uint8_t>(color_.g * parentColor.g / 255),
                        static_cast<uint8_t>(color_.b * parentColor.b / 255)};
    // With cascading off the children start afresh from 255 and white, so tints from higher
    // ancestors stop here as well.
    const uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    const Color3B childColor = cascadeColor_ ? color : Color3B::WHITE;
    // Sorted by z, so the negative ones come first and i carries on after draw. The loops run over
    // the live list without holding it, so draw and visit must not add or remove children.
    const auto& children = getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) {
        children[i]->visit(renderer, transform, childOpacity, childColor);
    }
    draw({renderer, transform, opacity, color});
    for (; i < children.size(); ++i) children[i]->visit(renderer, transform, childOpacity, childColor);
}

void Node::draw(const DrawContext&) {}

}  // namespace engine
