#pragma once
// A listener entry: a receiving object and one of its operations. Two handlers
// are equal when both are the same, so a handler built afresh from the same
// object and operation removes the one added earlier:
//
//   event.AddListener<&GameManager::OnAdManagerInitialized>(this);
//   event.RemoveListener<&GameManager::OnAdManagerInitialized>(this);
//
// The operation is a template argument, so a dispatch is one indirect call
// with the member call inlined behind it.
#include <type_traits>

#include "platform/engine/core/Ref.h"

namespace Brindlo::Kestrun {

template <class... Args>
class EventHandler {
public:
    EventHandler() = default;

    template <auto Operation, class C>
    static EventHandler Of(C* receiver) {
        EventHandler h;
        if (!receiver) return h;
        h.receiver_ = receiver;
        h.invoke_ = &Call<Operation, C>;
        h.operation_ = &Tag<Operation, C>::id;
        // Engine objects are watched, so one destroyed in the middle of a dispatch is skipped.
        if constexpr (std::is_base_of_v<Engine::Object, C>) h.life_ = static_cast<Engine::Object*>(receiver);
        return h;
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    bool ReceiverAlive() const { return !life_.IsStale(); }
    bool operator==(const EventHandler& o) const { return receiver_ == o.receiver_ && operation_ == o.operation_; }

    void operator()(Args... args) const { invoke_(receiver_, args...); }

    // The raw parts, so a dispatch can call without copying the entry.
    using Invoker = void (*)(void*, Args...);
    Invoker invoker() const { return invoke_; }
    void* receiver() const { return receiver_; }

private:
    template <auto Operation, class C>
    static void Call(void* receiver, Args... args) {
        (static_cast<C*>(receiver)->*Operation)(args...);
    }
    // One distinct address per operation: the identity of "the same operation".
    template <auto Operation, class C>
    struct Tag {
        static constexpr char id = 0;
    };

    void* receiver_ = nullptr;
    Invoker invoke_ = nullptr;
    const void* operation_ = nullptr;
    Engine::Ref<Engine::Object> life_;
};

}  // namespace Brindlo::Kestrun
