#pragma once
// How the simulated player spends its days, read from content/balance/CareerPolicy.json so a
// designer can change it: the hours of its sessions, the battles a session at most, whether it
// claims the calendar and the patrol, and its spending rules, tried in order after every
// session's battles (the first rule that can buy does, then the list starts over).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/ItemTypes.h"
#include "economy/talents/Talent.h"

struct CareerRule {
    // Shop: one of the day's resource goods; PatrolGold: hours of patrol gold for emeralds.
    enum class Kind { Upgrade, Enchant, Talent, Shop, PatrolGold };
    Kind kind = Kind::Upgrade;
    double keepGold = 0.0;                     // gold left untouched by this rule
    double keepEmeralds = 0.0;                 // emeralds left untouched by this rule
    std::vector<economy::TalentName> talents;  // for Talent: the talents it may level
    std::vector<economy::ResourceType> goods;  // for Shop: the resources it may buy
    std::vector<int> hours;                    // for PatrolGold: the offers, first preferred
};

struct CareerPolicy {
    std::vector<int> sessionHours;  // local hours of the day, ascending
    int battlesPerSession = 6;
    bool claimCalendar = true;
    bool claimPatrol = true;
    std::vector<CareerRule> rules;

    // nullopt, with the reason, for a file that is missing or does not fit.
    static std::optional<CareerPolicy> Load(const std::filesystem::path& file, std::string& error);
};
