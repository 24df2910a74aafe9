// Dispatch cost of the event bus against a plain loop over std::function, at the
// handler counts the game has (one to ten listeners per event).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "Scripts/Events/ANuboEvent.h"
#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"

namespace {

using Brindlo::Kestrun::ANuboEvent;

class CountEvent : public ANuboEvent<int> {};

// Listeners are components, as in the game, so the bus also checks they are alive.
class Counter : public Brindlo::Engine::Component {
public:
    long long sum = 0;
    void OnCount(int n) { sum += n; }
};

struct Fixture {
    explicit Fixture(int handlers) : engine({}) {
        for (int i = 0; i < handlers; ++i) {
            auto& c = engine.GetScene().CreateObject("counter").AddComponent<Counter>();
            counters.push_back(&c);
        }
    }
    Brindlo::Engine::Engine engine;
    std::vector<Counter*> counters;
};

void EventBusDispatch(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    CountEvent event;
    for (auto* c : f.counters) event.AddListener<&Counter::OnCount>(c);
    int n = 0;
    for (auto _ : state) event.Dispatch(++n);
    benchmark::DoNotOptimize(f.counters.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StdFunctionLoop(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    std::vector<std::function<void(int)>> handlers;
    for (auto* c : f.counters) handlers.emplace_back([c](int v) { c->OnCount(v); });
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (auto& h : handlers) h(n);
    }
    benchmark::DoNotOptimize(f.counters.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(EventBusDispatch)->Arg(1)->Arg(10);
BENCHMARK(StdFunctionLoop)->Arg(1)->Arg(10);

}  // namespace
