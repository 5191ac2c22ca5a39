#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/TweenService.h"

namespace engine {
namespace {

// Frame deltas are floats summed over many frames; this slack keeps a pass that should end on a
// frame boundary from ending one frame late.
constexpr double kEpsilon = 1e-6;
// Keeps the pass index of an endless tween inside int range.
constexpr double kMaxPass = 1e9;

}  // namespace

bool Tween::Targets(InstanceId id) const {
    return (_hasTarget && _target.Id() == id) || TargetsInside(id);
}

Promise<> Tween::AsPromise() {
    if (!_alive || (_parent != nullptr && _completeFired)) return Promise<>::Resolved();
    if (!_promise) _promise.emplace();
    return *_promise;
}

void Tween::Kill(bool complete) {
    if (!_alive) return;
    if (_parent != nullptr) {
        Warn("Kill: a tween inside a sequence ends with its sequence; kill the sequence instead");
        return;
    }
    if (!complete) {
        Die(false);
    } else if (_busy > 0) {
        _completeRequested = true;  // from inside its own callbacks: finish that step first
    } else {
        Complete();
    }
}

void Tween::Warn(std::string_view message) const {
    _service.Warn(message);
}

bool Tween::CanChangeTiming(const char* operation) const {
    if (_parent == nullptr) return true;
    Warn(std::string(operation) + ": the tween is already in a sequence; set it before adding it");
    return false;
}

void Tween::SetTargetObject(Object& target) {
    _target = Handle<Object>(&target);
    _hasTarget = true;
}

void Tween::Step(double dt) {
    if (!_alive) return;
    if (TargetLost()) {
        Die(false);
        return;
    }
    if (_started) {
        if (!(dt > 0.0)) return;  // frozen clock: nothing moves, nothing fires
        BeforeStep();
        if (!_alive) return;
    }
    Goto(_clock + dt);
}

void Tween::Goto(double clock) {
    if (!_alive) return;
    if (TargetLost()) {
        // Quietly: a standalone tween ends, one inside a sequence just stops showing.
        if (_parent == nullptr) Die(false);
        return;
    }
    ++_busy;
    GotoUnguarded(clock);
    --_busy;
    if (_busy == 0 && _completeRequested && _alive) {
        _completeRequested = false;
        Complete();
    }
}

void Tween::GotoUnguarded(double clock) {
    _clock = clock > 0.0 ? clock : 0.0;
    if (_clock + kEpsilon < _delay) {
        // Only a sequence moving backwards brings a started tween back before its delay.
        if (_started) {
            _pass = 0;
            _atEnd = false;
            _completeFired = false;
            Evaluate(0.0);
        }
        return;
    }
    if (!_started) {
        Begin();
        if (!_alive) return;
    }
    int pass = 0;
    double progress = 0.0;
    bool atEnd = false;
    Locate(_clock - _delay, pass, progress, atEnd);
    while (_pass < pass && _alive) {
        int ended = _pass;
        ++_pass;
        CrossPass(ended);
    }
    if (!_alive) return;
    if (pass < _pass) _pass = pass;
    _atEnd = atEnd;
    if (!atEnd) _completeFired = false;
    Evaluate(progress);
    if (!_alive) return;
    if (_onUpdate) _onUpdate();
    if (_alive && _atEnd && !_completeFired) ReachEnd();
}

void Tween::Locate(double playTime, int& pass, double& progress, bool& atEnd) const {
    const int lastPass = _loops > 0 ? _loops - 1 : 0;
    // A tween with no length is over at once, an endless one included.
    if (_duration <= kEpsilon || (_loops > 0 && playTime + kEpsilon >= _duration * _loops)) {
        pass = lastPass;
        progress = IsPassBackwards(pass) ? 0.0 : 1.0;
        atEnd = true;
        return;
    }
    atEnd = false;
    double whole = std::min(std::floor((playTime + kEpsilon) / _duration), kMaxPass);
    pass = static_cast<int>(whole);
    progress = std::clamp((playTime - whole * _duration) / _duration, 0.0, 1.0);
    if (IsPassBackwards(pass)) progress = 1.0 - progress;
}

void Tween::Begin() {
    _started = true;
    Startup();
    if (_alive && _onStart) _onStart();
}

void Tween::ReachEnd() {
    _completeFired = true;
    if (_parent == nullptr) {
        Die(true);
        return;
    }
    if (_onComplete) _onComplete();
    if (_promise && _promise->IsPending()) _promise->Resolve();
}

void Tween::Complete() {
    if (TargetLost()) {
        Die(false);
        return;
    }
    ++_busy;
    if (!_started) Begin();
    if (_alive) {
        if (_loops > 0)
            GotoUnguarded(_delay + _duration * _loops);
        else
            Evaluate(1.0);  // endless: the end of a forward pass
    }
    --_busy;
    if (_alive) Die(true);
}

void Tween::Die(bool completed) {
    if (!_alive) return;
    _alive = false;
    ++_generation;
    OnEnded();
    // Callbacks stay stored until the service clears the slot: one of them may be running now.
    if (completed && _onComplete) _onComplete();
    if (_onKill) _onKill();
    if (_promise && _promise->IsPending()) _promise->Resolve();
}

void Tween::Activate() {
    _alive = true;
    ++_generation;
}

void Tween::Clear() {
    _ease = DefaultEase;
    _loopType = LoopType::Restart;
    _loops = 1;
    _delay = 0;
    _duration = 0;
    _realTime = false;
    _onStart = nullptr;
    _onUpdate = nullptr;
    _onComplete = nullptr;
    _onKill = nullptr;
    _clock = 0;
    _pass = 0;
    _started = false;
    _atEnd = false;
    _parent = nullptr;
    _target = Handle<Object>();
    _promise.reset();
    _busy = 0;
    _hasTarget = false;
    _alive = false;
    _completeFired = false;
    _completeRequested = false;
}

}  // namespace engine
