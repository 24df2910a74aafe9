#pragma once
// The event subscriptions of one receiver, ended together. A component holds one
// member, subscribes through it in OnEnable and calls End() in OnDisable, so no
// subscription can outlive the component or be left out of the removal:
//
//   void Menu::OnEnable() { subscriptions.Add<&Menu::OnShowProgressBar>(Signals::Get<ShowProgressBarEvent>(), this); }
//   void Menu::OnDisable() { subscriptions.End(); }
//
// The destructor ends what is still open. An event must outlive the subscriptions
// made to it: events of Signals live for the process, an object's own events
// (the ad manager's) for the engine's session, which ends after the scene.
#include <functional>
#include <vector>

namespace Brindlo::Kestrun {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { End(); }

    template <auto Operation, class Event, class C>
    void Add(Event& event, C* receiver) {
        event.template AddListener<Operation>(receiver);
        ends_.push_back([&event, receiver] { event.template RemoveListener<Operation>(receiver); });
    }

    // Ends every subscription made since the last End, newest first.
    void End() {
        auto ends = std::move(ends_);
        ends_.clear();
        for (auto it = ends.rbegin(); it != ends.rend(); ++it) (*it)();
    }
    bool Empty() const { return ends_.empty(); }

private:
    std::vector<std::function<void()>> ends_;
};

}  // namespace Brindlo::Kestrun
