/*
 * Lays tweens and callbacks out on a timeline and replays it from a single clock. While the
 * sequence is being built, each addition goes through CanAdd and lands in a list sorted by start
 * time, and _duration grows to cover it. When it plays, Apply turns eased progress into a timeline
 * position, and ApplyTime walks the list forwards or backwards, handing each tween its own local
 * clock. _time remembers the last position and so decides the direction. Once started, the layout
 * is frozen, which keeps the list stable while callbacks run.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/tween/TweenService.h"

namespace engine {
namespace {

// Same slack as the tween clock: an entry due on a frame boundary runs on that frame.
constexpr double kEpsilon = 1e-6;

}  // namespace

Sequence& Sequence::Append(Tween& tween) {
    AddTween(tween, _duration, "Append");
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    // Only AddTween moves _lastTweenStart, so intervals and callbacks added in between do not
    // change where a joined tween begins.
    AddTween(tween, _lastTweenStart, "Join");
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
    AddTween(tween, atSeconds > 0.0f ? atSeconds : 0.0f, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The gap exists only as extra length, without an entry. After a 1 second tween, an interval
    // of 0.5 makes the next Append start at 1.5. Zero and negative lengths add nothing.
    if (CanAdd("AppendInterval") && seconds > 0.0f) _duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(static_cast<float>(_duration), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (!CanAdd("InsertCallback")) return *this;
    Entry entry;
    entry.start = atSeconds > 0.0f ? atSeconds : 0.0f;
    entry.callback = std::move(callback);
    // A callback placed past the end lengthens the sequence, otherwise the timeline would never
    // reach it.
    _duration = std::max(_duration, entry.start);
    AddEntry(std::move(entry));
    return *this;
}

bool Sequence::CanAdd(const char* operation) const {
    const char* problem = nullptr;
    if (!IsActive())
        problem = "the sequence has ended";
    else if (_started)
        problem = "the sequence has already started; lay it out before it plays";
    else if (IsInSequence())
        problem = "the sequence is inside another one and its length is fixed";
    if (problem == nullptr) return true;
    Warn(std::string(operation) + ": " + problem);
    return false;
}

void Sequence::AddTween(Tween& tween, double at, const char* operation) {
    if (!CanAdd(operation)) return;
    const char* problem = nullptr;
    if (!tween.IsActive())
        problem = "the tween has ended";
    else if (tween._parent != nullptr)
        problem = "the tween is already in a sequence";
    else if (tween._started)
        problem = "the tween has already started";
    else if (tween._loops < 0)
        problem = "an endless tween has no end to place";
    else if (tween.IsSpeedBased())
        problem = "a speed-based tween has no duration until it starts";
    for (const Tween* outer = this; outer != nullptr && problem == nullptr; outer = outer->_parent)
        if (outer == &tween) problem = "a sequence cannot contain itself";
    if (problem != nullptr) {
        Warn(std::string(operation) + ": " + problem + "; not added");
        return;
    }
    // The parent link makes the tween refuse timing changes and a direct Kill. Adopt then takes it
    // off the service's list, so that only this sequence advances it.
    tween._parent = this;
    Service().Adopt(tween);
    Entry entry;
    entry.start = at;
    // Delay 0.5, duration 2 and 3 loops span 6.5 seconds. The delay is counted once, not per pass.
    // The sum is taken now, which is why endless and speed-based tweens are turned away above.
    entry.span = tween._delay + tween._duration * tween._loops;
    entry.tween = &tween;
    _lastTweenStart = at;
    _duration = std::max(_duration, at + entry.span);
    AddEntry(std::move(entry));
}

void Sequence::AddEntry(Entry entry) {
    // upper_bound finds the place behind entries with the same start, so equal starts run in the
    // order they were added.
    auto after = std::upper_bound(
        _entries.begin(), _entries.end(), entry.start,
        [](double start, const Entry& existing) { return start < existing.start; });
    _entries.insert(after, std::move(entry));
}

void Sequence::Apply(double eased) {
    ApplyTime(eased >= 1.0 ? _duration : eased * _duration);
}

void Sequence::ApplyTime(double time) {
    // An unchanged time counts as forward, so the first evaluation at 0 still starts the entries
    // placed at 0.
    const bool forward = time >= _time;
    _time = time;
    // A callback may kill the sequence; nothing after it runs then.
    if (forward) {
        for (std::size_t i = 0; i < _entries.size() && IsActive(); ++i)
            StepForward(_entries[i], time);
    } else {
        // Backwards, later entries first, so the earliest tween of a shared target wins.
        for (std::size_t i = _entries.size(); i > 0 && IsActive(); --i)
            StepBackward(_entries[i - 1], time);
    }
}

void Sequence::StepForward(Entry& entry, double time) {
    const double local = time - entry.start;
    if (entry.tween == nullptr) {
        if (!entry.fired && local + kEpsilon >= 0.0) {
            entry.fired = true;
            if (entry.callback) entry.callback();
        }
        return;
    }
    Tween& tween = *entry.tween;
    // A tween whose start has not come yet stays untouched, so it reads its start values only when
    // the timeline gets there.
    if (!tween._started && local + kEpsilon < 0.0) return;
    // For start 2 and span 3, time 6 gives a local time of 4, held at 3. A long frame that jumps
    // over a whole tween therefore still shows its end value.
    const double clock = std::clamp(local, 0.0, entry.span);
    if (tween._started && tween._clock == clock) return;  // finished, or not moved
    tween.Goto(clock);
}

void Sequence::StepBackward(Entry& entry, double time) {
    // Rewinding skips callbacks, and tweens that never started have nothing to undo.
    if (entry.tween == nullptr || !entry.tween->_started) return;
    const double clock = std::clamp(time - entry.start, 0.0, entry.span);
    if (entry.tween->_clock == clock) return;
    entry.tween->Goto(clock);
}

void Sequence::CrossPass(int ended) {
    // Close the pass that ended (its last callbacks fire), then open the next one.
    ApplyTime(IsPassBackwards(ended) ? 0.0 : _duration);
    // Lets the callbacks run again in a later pass.
    for (Entry& entry : _entries) entry.fired = false;
    // Rewinds through StepBackward, which puts started tweens back at their beginning. A yoyo
    // needs no rewind, as its next pass sets out from where this one stopped.
    if (_loopType == LoopType::Restart) ApplyTime(0.0);
}

bool Sequence::TargetsInside(InstanceId id) const {
    for (const Entry& entry : _entries)
        if (entry.tween != nullptr && entry.tween->Targets(id)) return true;
    return false;
}

void Sequence::OnEnded() {
    // Children end as not completed: OnKill runs and a pending promise resolves, but OnComplete
    // does not. A child that had reached its own end already ran it in ReachEnd.
    for (Entry& entry : _entries)
        if (entry.tween != nullptr) entry.tween->Die(false);
}

void Sequence::Clear() {
    // The children left the service's list when they were added, so this is where they return to
    // their pool. A nested sequence releases its own children the same way.
    for (Entry& entry : _entries)
        if (entry.tween != nullptr) Service().Release(*entry.tween);
    _entries.clear();  // keeps its capacity for the next sequence
    _lastTweenStart = 0;
    _time = 0;
    TweenOptions<Sequence>::Clear();
}

}  // namespace engine
