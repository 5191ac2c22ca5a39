#pragma once
// A timeline of tweens and callbacks that plays as one tween: Append, Join, Insert, intervals and
// callbacks lay it out before it plays; it then owns its tweens and drives them on its own clock.
#include <functional>
#include <vector>

#include "engine/tween/TweenOptions.h"

namespace engine {

template <class>
class TweenPool;

class Sequence final : public TweenOptions<Sequence> {
  public:
    // At the current end of the sequence.
    Sequence& Append(Tween& tween);
    // Alongside the most recently added tween, starting when it starts.
    Sequence& Join(Tween& tween);
    // `atSeconds` from the start of the sequence, over whatever runs then.
    Sequence& Insert(float atSeconds, Tween& tween);
    // Moves the end of the sequence on by `seconds`.
    Sequence& AppendInterval(float seconds);
    // Runs when the sequence reaches its current end (forward passes only).
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    int EntryCount() const { return static_cast<int>(_entries.size()); }

  protected:
    void Startup() override {}
    void Apply(double eased) override;
    void CrossPass(int ended) override;
    bool TargetsInside(InstanceId id) const override;
    void OnEnded() override;
    void Clear() override;
    bool IsSequence() const override { return true; }

  private:
    friend class TweenService;
    template <class>
    friend class TweenPool;

    // A tween (callback empty) or a callback (tween null) at `start` seconds.
    struct Entry {
        double start = 0;
        double span = 0;  // the tween's delay plus all its passes
        Tween* tween = nullptr;
        std::function<void()> callback;
        bool fired = false;
    };

    explicit Sequence(TweenService& service) : TweenOptions<Sequence>(service) {}

    bool CanAdd(const char* operation) const;
    void AddTween(Tween& tween, double at, const char* operation);
    void AddEntry(Entry entry);
    // Shows the timeline at `time` seconds of the current pass.
    void ApplyTime(double time);
    void StepForward(Entry& entry, double time);
    void StepBackward(Entry& entry, double time);

    std::vector<Entry> _entries;  // by start time; equal starts keep their order of adding
    double _lastTweenStart = 0;
    double _time = 0;  // timeline position of the last evaluation
};

}  // namespace engine
