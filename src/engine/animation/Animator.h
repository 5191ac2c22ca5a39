#pragma once
// Animation parameters of an object, set by game code and read by the renderer: named bools,
// floats, ints and triggers, the playback speed and the state last asked for by Play.
// Parameters are addressed by StringToHash(name); hash the names once and pass the hashes on
// per-frame paths (the name overloads hash on every call but do not allocate either).
// A name overload creates a missing parameter of its type (which may allocate, once); a hash
// overload needs the parameter to exist. Reading a parameter that was never set gives the
// default (false / 0).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float floatValue = 0.0f;
    int intValue = 0;
    // Bool value, or for a trigger: set and not yet consumed.
    bool boolValue = false;
    // Times the trigger was set, consumed or not; for tests and diagnostics.
    int triggerCount = 0;
    // When the trigger was last set, in the animator's own count of settings: of two triggers
    // read in one go, the later one is what was asked for last.
    int setOrder = 0;
};

class Animator final : public ClonableComponent<Animator> {
  public:
    Animator() { SetReceivesFrameCallbacks(false); }

    // 32-bit FNV-1a of the name.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    // Declares a parameter up front. A name whose hash another parameter already has is
    // refused with an error, as is redeclaring a name with another type.
    bool AddParameter(std::string_view name, AnimatorParameterType type);
    bool HasParameter(int hash) const { return Find(hash) != nullptr; }
    int ParameterCount() const { return static_cast<int>(_parameters.size()); }
    const AnimatorParameter& GetParameterAt(int index) const {
        return _parameters[static_cast<size_t>(index)];
    }

    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;

    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;

    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    // Set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int hash) const;
    // The renderer's read: true once per SetTrigger burst, clearing the trigger.
    bool ConsumeTrigger(int hash);
    int TriggerCount(std::string_view name) const { return TriggerCount(StringToHash(name)); }
    int TriggerCount(int hash) const;
    // The animator's count of trigger settings when this one was last set; 0 when never.
    int TriggerSetOrder(int hash) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Jumps to the named state; the renderer reads it with the play count to see repeats.
    void Play(std::string_view stateName);
    const std::string& CurrentStateName() const { return _stateName; }
    int CurrentStateHash() const { return _stateHash; }
    int PlayCount() const { return _playCount; }

  private:
    AnimatorParameter* Find(int hash);
    const AnimatorParameter* Find(int hash) const;
    // The parameter of that type, created from the name when missing; nullptr (with an
    // error) on a type clash or a hash collision.
    AnimatorParameter* Ensure(std::string_view name, AnimatorParameterType type);
    // The existing parameter of that type; nullptr with an error otherwise.
    AnimatorParameter* Require(int hash, AnimatorParameterType type);
    void ReportTypeClash(const AnimatorParameter& p, AnimatorParameterType wanted) const;

    std::vector<AnimatorParameter> _parameters;
    float _speed = 1.0f;
    std::string _stateName;
    int _stateHash = 0;
    int _playCount = 0;
    int _triggerSettings = 0;
};

const char* ToString(AnimatorParameterType type);

}  // namespace engine
