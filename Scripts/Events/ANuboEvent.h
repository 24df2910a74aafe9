#pragma once
// The base of every event: an ordered handler list and a synchronous dispatch.
//
// A dispatch calls the handlers registered when it began: one added meanwhile
// waits for the next dispatch, one removed meanwhile still gets its turn in this
// one. Nested dispatches run to completion first. The list is copied only when
// it changes while a dispatch is walking it, so a dispatch that changes nothing
// allocates nothing and walks one flat array. When the engine traces, each
// dispatch is reported (class, or the event's own name, and arguments) before
// its handlers run.
#include <cstddef>
#include <typeinfo>
#include <vector>

#include "Scripts/Events/EventHandler.h"
#include "Scripts/Events/INuboEvent.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Trace.h"

namespace Brindlo::Kestrun {

template <class... Args>
class ANuboEvent : public INuboEvent {
public:
    using Handler = EventHandler<Args...>;

    ANuboEvent() = default;
    // For an event that is one of several of the same class: the trace shows `name`.
    explicit ANuboEvent(const char* name) : traceName(name) {}
    ANuboEvent(const ANuboEvent&) = delete;
    ANuboEvent& operator=(const ANuboEvent&) = delete;
    ~ANuboEvent() override { Release(callback); }

    void AddListener(const Handler& handler) {
        if (handler) Writable().handlers.push_back(handler);
    }
    template <auto Operation, class C>
    void AddListener(C* receiver) { AddListener(Handler::template Of<Operation>(receiver)); }

    // Removes the last entry equal to the handler, if any.
    void RemoveListener(const Handler& handler) {
        if (!handler || !callback) return;
        const auto& handlers = callback->handlers;
        for (std::size_t i = handlers.size(); i-- > 0;) {
            if (!(handlers[i] == handler)) continue;
            auto& writable = Writable().handlers;
            writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    template <auto Operation, class C>
    void RemoveListener(C* receiver) { RemoveListener(Handler::template Of<Operation>(receiver)); }

    void Dispatch(Args... args) {
        if (Engine::ITraceSink* sink = Engine::ActiveTraceSink()) [[unlikely]]
            Report(*sink, args...);
        List* list = callback;
        if (!list || list->handlers.empty()) return;
        ++list->users;  // pins this list: changes from here on go to a copy
        const Handler* h = list->handlers.data();
        const std::size_t count = list->handlers.size();
        for (std::size_t i = 0; i < count; ++i)
            if (h[i].ReceiverAlive()) h[i].invoker()(h[i].receiver(), args...);
        Release(list);
    }

    int ListenerCount() const { return callback ? static_cast<int>(callback->handlers.size()) : 0; }

    void CleanHandlers() {
        if (!callback) return;
        auto copy = callback->handlers;
        for (auto& h : copy) RemoveListener(h);
    }

private:
    [[gnu::noinline, gnu::cold]] void Report(Engine::ITraceSink& sink, const Args&... args) const {
        sink.OnDispatch(typeid(*this), traceName ? traceName : "", Engine::TracePayload(args...));
    }

    struct List {
        std::vector<Handler> handlers;
        int users = 1;  // the event itself, plus each dispatch walking it
    };

    List& Writable() {
        if (!callback) {
            callback = new List;
        } else if (callback->users > 1) {
            List* copy = new List{callback->handlers, 1};
            Release(callback);
            callback = copy;
        }
        return *callback;
    }
    static void Release(List* list) {
        if (list && --list->users == 0) delete list;
    }

    List* callback = nullptr;  // the ordered handlers, in the order added
    const char* traceName = nullptr;
};

}  // namespace Brindlo::Kestrun
