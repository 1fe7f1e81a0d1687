#pragma once

#include <cassert>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count. Objects made by `create` start with one reference owned by
// the autorelease pool, which drops it at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();
    Ref* autorelease();
    int getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    int refCount_ = 1;
};

// Strong pointer to a Ref.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

// Objects whose release was deferred; drained once a frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();
    void add(Ref* object);
    void clear();
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

// Two-step construction: allocate, init, hand to the pool; nullptr when init fails.
template <class T, class... Args>
T* createRef(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
