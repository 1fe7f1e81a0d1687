#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/core/Value.h"

namespace engine {

class Action;
class Scene;

// What a node needs to draw itself.
struct DrawContext {
    Renderer& renderer;
    AffineTransform transform;  // node to world (design points)
    uint8_t opacity;            // displayed opacity, after cascading
    Color3B color;              // displayed colour, after cascading
};

// The scene-graph node: tree, z-order, tags, names, transform, look, lifecycle, and the
// doorway to actions, timers and per-frame updates.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    static constexpr int REPEAT_FOREVER = -1;

    static Node* create();
    Node();
    virtual bool init() { return true; }
    ~Node() override;

    // Name of the class, for tree dumps.
    virtual const char* getClassName() const { return "Node"; }
    // Extra keys of this node in a tree dump ("text", "picture", "enabled").
    virtual void addDumpProperties(ValueMap& properties) const { (void)properties; }

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    template <class T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    // The child of this tag (or the node reached tag by tag down `path`) that the caller
    // knows is there and is a T. Anything else is a misuse: logged, and nullptr when the
    // build carries on.
    template <class T = Node>
    T* requireChild(int tag) const { return requireKind<T>(requireChildOnPath({tag})); }
    template <class T = Node>
    T* requireChild(std::initializer_list<int> path) const { return requireKind<T>(requireChildOnPath(path)); }
    // Children in drawing order (by z, ties by arrival).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    // The child moves behind the others of its new z.
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise positive.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    // Rotation about the vertical axis, drawn as a horizontal squeeze.
    void setRotationY(float degrees) { rotationY_ = degrees; }
    float getRotationY() const { return rotationY_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // Look.
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // Mirrors the node's own picture, never its children or its transform.
    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    virtual void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // When on, children are drawn with this node's opacity / colour multiplied in.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Lifecycle. A node runs while it is in the running scene's tree.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Pause or resume this node's actions, timers and listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Per-frame update and keyed timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // `times` calls in all (REPEAT_FOREVER for no end), the first after `delay`.
    void schedule(std::function<void(float)> callback, float interval, int times, float delay,
                  const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Drawing: children of negative z, the node itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                       const Color3B& parentColor);
    virtual void draw(const DrawContext& context);

protected:
    void sortChildren() const;
    void insertChild(Node* child, int localZOrder);

private:
    Node* requireChildOnPath(std::initializer_list<int> path) const;
    template <class T>
    static T* requireKind(Node* node) {
        if (!node) return nullptr;
        T* kind = dynamic_cast<T*>(node);
        if (!kind) reportWrongKind(*node);
        return kind;
    }
    static void reportWrongKind(const Node& child);
    // True, after reporting it, when `child` already has a parent.
    bool refusesSecondParent(const Node& child, int tag) const;
    void setParent(Node* parent) { parent_ = parent; }
    void detachChild(Node* child, bool cleanup);
    // Calls `visit` on each child still ours when its turn comes; all are held meanwhile, so
    // a visit may add or remove children.
    template <class Visit>
    void forEachStayingChild(Visit visit);
    void pauseTimersAndActions();
    void resumeTimersAndActions();

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool reorderDirty_ = false;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0, rotationY_ = 0;

    Color3B color_;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool flippedX_ = false, flippedY_ = false;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = false;
};

}  // namespace engine
