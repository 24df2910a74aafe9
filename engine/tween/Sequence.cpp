// Sequences: a playhead over entries placed in time. Each step sweeps the
// playhead from where it was to where it is now; an entry is touched when its
// span meets the swept range, so a long frame still applies every tween it
// passed over, in order, and each start value is read after the tween before it
// has landed. Callbacks fire when the playhead crosses them.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/tween/Lanes.h"
#include "engine/tween/Store.h"

namespace Brindlo::Engine::TweenDetail {
namespace {
constexpr double kBefore = -std::numeric_limits<double>::infinity();  // a loop not yet entered
constexpr double kAfter = std::numeric_limits<double>::infinity();
}  // namespace

void SequenceLane::Start(Store& store, std::uint32_t i) {
    rows.timing[i].flags |= kStarted;
    data[i].local = kBefore;
    store.Slots()[rows.slot[i]].loop = 0;
}

void SequenceLane::Advance(Store& store, float dt, float unscaledDt) {
    const std::uint32_t n = rows.Size();
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint16_t f = rows.timing[i].flags;
        if (f & (kDead | kFresh)) continue;
        if (!rows.owner[i].IsAlive()) {
            store.LoseTarget(rows, i);
            continue;
        }
        if (f & (kPaused | kInSequence)) continue;
        const float e = rows.timing[i].elapsed + ((f & kUnscaled) ? unscaledDt : dt);
        if (e < 0) {
            rows.timing[i].elapsed = e;
            continue;
        }
        const Slot& s = store.Slots()[rows.slot[i]];
        const double length = rows.timing[i].duration;
        const int loops = s.loops;
        const double target = (f & kStarted) ? s.loop * length + e : e;
        const bool ends = length <= 0 || (loops >= 0 && target >= length * loops);
        MoveTo(store, i, target, loops < 0 ? INT_MAX : loops - 1, true);
        if (rows.timing[i].flags & kDead) continue;  // game code run by a child ended it
        if (rows.timing[i].flags & kHasUpdate) store.Queue(EventKind::Update, rows.slot[i]);
        if (ends) store.Finish(rows, i);
    }
}

void SequenceLane::Goto(Store& store, Row row, double position, bool events) {
    const std::uint32_t i = row.index;
    if (!rows.owner[i].IsAlive()) return;
    if (!(rows.timing[i].flags & kStarted)) Start(store, i);
    const Slot& s = store.Slots()[rows.slot[i]];
    const int lastLoop = s.loops < 0 ? s.loop : s.loops - 1;
    position = std::clamp(position, 0.0, static_cast<double>(rows.timing[i].duration) * (lastLoop + 1));
    MoveTo(store, i, position, lastLoop, events);
    if (events && (rows.timing[i].flags & kHasUpdate) && !(rows.timing[i].flags & kDead))
        store.Queue(EventKind::Update, rows.slot[i]);
}

void SequenceLane::Rewound(Store& store, Row row) {
    Goto(store, row, 0, false);
    data[row.index].local = kBefore;  // playing again fires what sits at time 0 again
}

void SequenceLane::MoveTo(Store& store, std::uint32_t i, double target, int lastLoop, bool events) {
    if (!(rows.timing[i].flags & kStarted)) Start(store, i);
    if (!data[i].sorted) {
        std::stable_sort(data[i].entries.begin(), data[i].entries.end(),
                         [](const SeqEntry& a, const SeqEntry& b) { return a.start < b.start; });
        data[i].sorted = true;
    }
    const double length = rows.timing[i].duration;
    if (length <= 0) {
        Sweep(store, i, data[i].local, 0, events);
        data[i].local = 0;
        rows.timing[i].elapsed = 0;
        return;
    }
    target = std::max(target, 0.0);
    for (;;) {
        Slot& s = store.Slots()[rows.slot[i]];
        const int k = s.loop;
        const bool yoyo = s.loopType == LoopType::Yoyo;
        const bool reversed = yoyo && (k & 1);
        const int goal = static_cast<int>(std::min(std::floor(target / length), static_cast<double>(lastLoop)));
        if (goal == k) {
            double local = target - k * length;
            if (reversed) local = length - local;
            Sweep(store, i, data[i].local, local, events);
            data[i].local = local;
            break;
        }
        // Across a loop boundary: finish this loop, then enter the next one (or
        // the previous one, moving back) the way its loop type says.
        const double edge = (goal > k) != reversed ? length : 0;
        Sweep(store, i, data[i].local, edge, events);
        data[i].local = edge;
        if (rows.timing[i].flags & kDead) return;
        Slot& again = store.Slots()[rows.slot[i]];
        if (goal > k) {
            if (events && store.HasHook(again, Hook::StepComplete)) store.Queue(EventKind::StepComplete, rows.slot[i]);
            again.loop = k + 1;
            if (!yoyo) {
                Settle(store, i, false);
                data[i].local = kBefore;
            }
        } else {
            again.loop = k - 1;
            if (!yoyo) {
                Settle(store, i, true);
                data[i].local = kAfter;
            }
        }
    }
    rows.timing[i].elapsed = static_cast<float>(target - store.Slots()[rows.slot[i]].loop * length);
}

void SequenceLane::Sweep(Store& store, std::uint32_t i, double from, double to, bool events) {
    if (from == to) return;
    const std::uint32_t self = rows.slot[i];
    // Entries are copied out before each call: game code reached from a child
    // may add to this sequence and move the entries.
    if (to > from) {
        for (std::size_t j = 0; j < data[i].entries.size(); ++j) {
            const SeqEntry& e = data[i].entries[j];
            const double start = e.start;
            const double end = e.start + e.span;
            if (start > to) break;
            if (e.call) {
                if (events && from < start) store.Queue(EventKind::Call, self, e.call.get());
                continue;
            }
            if (end > from) {
                const Tween child = e.child;
                store.GotoChild(child, std::min(to - start, e.span), events, to >= end);
            }
        }
    } else {
        for (std::size_t j = data[i].entries.size(); j-- > 0;) {
            const SeqEntry& e = data[i].entries[j];
            const double start = e.start;
            const double end = e.start + e.span;
            if (e.call) {
                if (events && to <= start && start < from) store.Queue(EventKind::Call, self, e.call.get());
                continue;
            }
            if (end >= to && start < from) {
                const Tween child = e.child;
                store.GotoChild(child, std::clamp(to - start, 0.0, e.span), events, false);
            }
        }
    }
}

// A Restart loop begins with every child back at its start (latest first, so the
// earliest start value is the one left standing); moving back into the previous
// loop, every child is put at its end.
void SequenceLane::Settle(Store& store, std::uint32_t i, bool atEnd) {
    if (atEnd) {
        for (std::size_t j = 0; j < data[i].entries.size(); ++j) {
            const SeqEntry& e = data[i].entries[j];
            if (e.call) continue;
            const Tween child = e.child;
            store.GotoChild(child, e.span, false, false);
        }
    } else {
        for (std::size_t j = data[i].entries.size(); j-- > 0;) {
            const SeqEntry& e = data[i].entries[j];
            if (e.call) continue;
            const Tween child = e.child;
            if (store.ChildStarted(child)) store.GotoChild(child, 0, false, false);
        }
    }
}

void SequenceLane::Remove(Store& store, Row row) {
    const std::uint32_t i = row.index;
    const std::uint32_t last = rows.Size() - 1;
    if (i != last) {
        store.Slots()[rows.slot[last]].dense = i;
        data[i] = std::move(data[last]);
    }
    data.pop_back();
    rows.TakeLast(i);
}

}  // namespace Brindlo::Engine::TweenDetail
