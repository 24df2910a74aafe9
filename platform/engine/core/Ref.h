#pragma once
// Object identity and weak handles.
//
// Every engine object (scene object, component) owns an anchor; a Ref<T> shares
// it. When the object is destroyed the anchor is cleared, so every Ref to it reads
// as null from then on instead of dangling. Refs are main-thread values: the count
// is not atomic, exactly like the rest of the scene.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Brindlo::Engine {

class Object;

namespace Detail {
struct Anchor {
    Object* target;
    std::uint32_t count;  // refs + 1 while the object lives
};
inline void Retain(Anchor* a) { if (a) ++a->count; }
inline void Release(Anchor* a) { if (a && --a->count == 0) delete a; }
}  // namespace Detail

class Object {
public:
    Object() : anchor_(new Detail::Anchor{this, 1}) {}
    virtual ~Object() { Sever(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Process-unique while the object lives; stable identity for equality and logs.
    const void* Identity() const { return anchor_; }

protected:
    // Clears every Ref to this object. Called by the engine before it runs the
    // destructors of a destroyed tree, so code reached from those sees null.
    void Sever() {
        if (anchor_) {
            anchor_->target = nullptr;
            Detail::Release(anchor_);
            anchor_ = nullptr;
        }
    }

private:
    Detail::Anchor* anchor_;
    template <class> friend class Ref;
    friend struct Lifecycle;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : anchor_(object ? static_cast<const Object*>(object)->anchor_ : nullptr) {
        Detail::Retain(anchor_);
    }
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& o) : anchor_(o.anchor_) { Detail::Retain(anchor_); }
    Ref(Ref&& o) noexcept : anchor_(std::exchange(o.anchor_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : anchor_(o.anchor_) { Detail::Retain(anchor_); }
    ~Ref() { Detail::Release(anchor_); }

    Ref& operator=(Ref o) noexcept {
        std::swap(anchor_, o.anchor_);
        return *this;
    }

    T* Get() const {
        // The anchor was made by an object of type T (or derived), so the cast is exact.
        return anchor_ && anchor_->target ? static_cast<T*>(anchor_->target) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True for a Ref that once pointed at an object which has since been destroyed.
    bool IsStale() const { return anchor_ && !anchor_->target; }
    void Reset() { *this = Ref(); }

    // Same object (or both empty); a stale Ref still equals another Ref to the same dead object.
    template <class U>
    bool operator==(const Ref<U>& o) const { return anchor_ == o.anchor_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    const void* Identity() const { return anchor_; }

    template <class U>
    Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    Detail::Anchor* anchor_ = nullptr;
    template <class> friend class Ref;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Brindlo::Engine
