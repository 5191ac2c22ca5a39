/*
 * Stores an object's animation parameters in one flat list that is searched linearly by name hash,
 * and records the state last asked for. Writes by name go through a lookup that adds a missing
 * parameter, writes by hash through one that refuses it. Both give null after logging an error, so
 * a refused write changes nothing. Reads log nothing and fall back to false or 0 when the
 * parameter is missing or has another type. A trigger stays set until it is consumed or reset.
 */
#include "engine/animation/Animator.h"

#include "engine/log/Log.h"

namespace engine {

const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    // Reached only by a value outside the enumerators, such as a bad cast. With no default case
    // above, a compiler can warn when a new enumerator is left out.
    return "?";
}

AnimatorParameter* Animator::Find(int hash) {
    for (auto& p : _parameters)
        if (p.nameHash == hash) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::Find(int hash) const {
    for (const auto& p : _parameters)
        if (p.nameHash == hash) return &p;
    return nullptr;
}

void Animator::ReportTypeClash(const AnimatorParameter& p, AnimatorParameterType wanted) const {
    Log::Error("animator on '" + GetGameObject().GetName() + "': parameter '" + p.name + "' is a " +
               ToString(p.type) + ", not a " + ToString(wanted));
}

// The returned pointer points into the vector, so use it at once: adding another parameter may
// reallocate the storage and leave it dangling.
AnimatorParameter* Animator::Ensure(std::string_view name, AnimatorParameterType type) {
    const int hash = StringToHash(name);
    if (AnimatorParameter* p = Find(hash)) {
        // Equal hashes don't prove equal names. Without this test two colliding names would
        // silently share one value.
        if (p->name != name) {
            Log::Error("animator on '" + GetGameObject().GetName() + "': parameter '" +
                       std::string(name) + "' has the same hash as '" + p->name + "'; rename one");
            return nullptr;
        }
        if (p->type != type) {
            ReportTypeClash(*p, type);
            return nullptr;
        }
        return p;
    }
    AnimatorParameter& p = _parameters.emplace_back();
    p.name = name;
    p.nameHash = hash;
    p.type = type;
    return &p;
}

AnimatorParameter* Animator::Require(int hash, AnimatorParameterType type) {
    AnimatorParameter* p = Find(hash);
    if (!p) {
        Log::Error("animator on '" + GetGameObject().GetName() + "': no parameter with hash " +
                   std::to_string(hash) + "; set it by name or declare it first");
        return nullptr;
    }
    if (p->type != type) {
        ReportTypeClash(*p, type);
        return nullptr;
    }
    return p;
}

bool Animator::AddParameter(std::string_view name, AnimatorParameterType type) {
    // Declaring the same name and type again succeeds and keeps the current value.
    return Ensure(name, type) != nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Ensure(name, AnimatorParameterType::Bool)) p->boolValue = value;
}
void Animator::SetBool(int hash, bool value) {
    if (auto* p = Require(hash, AnimatorParameterType::Bool)) p->boolValue = value;
}
bool Animator::GetBool(int hash) const {
    const auto* p = Find(hash);
    // The type test matters because triggers also use boolValue; without it a pending trigger
    // would read as a true bool.
    return p && p->type == AnimatorParameterType::Bool && p->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Ensure(name, AnimatorParameterType::Float)) p->floatValue = value;
}
void Animator::SetFloat(int hash, float value) {
    if (auto* p = Require(hash, AnimatorParameterType::Float)) p->floatValue = value;
}
float Animator::GetFloat(int hash) const {
    const auto* p = Find(hash);
    return p && p->type == AnimatorParameterType::Float ? p->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Ensure(name, AnimatorParameterType::Int)) p->intValue = value;
}
void Animator::SetInteger(int hash, int value) {
    if (auto* p = Require(hash, AnimatorParameterType::Int)) p->intValue = value;
}
int Animator::GetInteger(int hash) const {
    const auto* p = Find(hash);
    return p && p->type == AnimatorParameterType::Int ? p->intValue : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Ensure(name, AnimatorParameterType::Trigger)) {
        p->boolValue = true;
        ++p->triggerCount;
        // The counter is shared by all triggers of this animator, so orders can be compared.
        // Setting A, B, then A again leaves A with order 3 and count 2, B with order 2 and count
        // 1.
        p->setOrder = ++_triggerSettings;
    }
}
void Animator::SetTrigger(int hash) {
    if (auto* p = Require(hash, AnimatorParameterType::Trigger)) {
        p->boolValue = true;
        ++p->triggerCount;
        p->setOrder = ++_triggerSettings;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    // Clears only the pending flag; the count and the order keep their values. A name not seen
    // before is added as an unset trigger.
    if (auto* p = Ensure(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}
void Animator::ResetTrigger(int hash) {
    if (auto* p = Require(hash, AnimatorParameterType::Trigger)) p->boolValue = false;
}
bool Animator::IsTriggerSet(int hash) const {
    const auto* p = Find(hash);
    return p && p->type == AnimatorParameterType::Trigger && p->boolValue;
}
bool Animator::ConsumeTrigger(int hash) {
    auto* p = Find(hash);
    // A missing or unset trigger is an ordinary "no" here, with no error logged, so this can be
    // polled every frame.
    if (!p || p->type != AnimatorParameterType::Trigger || !p->boolValue) return false;
    p->boolValue = false;
    return true;
}
int Animator::TriggerCount(int hash) const {
    const auto* p = Find(hash);
    return p && p->type == AnimatorParameterType::Trigger ? p->triggerCount : 0;
}

int Animator::TriggerSetOrder(int hash) const {
    const auto* p = Find(hash);
    return p && p->type == AnimatorParameterType::Trigger ? p->setOrder : 0;
}

void Animator::Play(std::string_view stateName) {
    _stateName = stateName;
    _stateHash = StringToHash(stateName);
    // Asking for the same state twice leaves name and hash as they were, so this count is the only
    // sign of the repeat.
    ++_playCount;
}

}  // namespace engine
