/*
 * Turns a JSON policy file into a checked CareerPolicy, or into nullopt and a message that starts
 * with the file's path. Session hours are read first, then the per-session settings with their
 * defaults, then the rules in file order, which is the order they are tried in. The first value
 * that fails a check ends the load, so a caller gets a whole policy or none. Talents, goods and
 * patrol offers are checked against the economy code's own names and prices.
 */
#include "CareerPolicy.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/shop/ShopController.h"

std::optional<CareerPolicy> CareerPolicy::Load(const std::filesystem::path& file,
                                               std::string& error) {
    std::ifstream in(file);
    // The false argument turns parse exceptions off: bad JSON comes back as a discarded value,
    // which the next test catches together with a top level that is not an object.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!in || json.is_discarded() || !json.is_object()) {
        error = file.string() + ": not a readable JSON object";
        return std::nullopt;
    }
    auto fail = [&](const std::string& why) {
        error = file.string() + ": " + why;
        return std::nullopt;
    };
    CareerPolicy policy;
    const auto& hours = json.value("sessionHours", nlohmann::json::array());
    for (const auto& hour : hours) {
        // Each hour must exceed the one before, so duplicates are refused too: 8, 12, 12 fails at
        // the second 12. PlayCareer sets its clock from these hours in turn, and ascending hours
        // keep it moving forward through the day.
        if (!hour.is_number_integer() || hour.get<int>() < 0 || hour.get<int>() > 23 ||
            (!policy.sessionHours.empty() && hour.get<int>() <= policy.sessionHours.back()))
            return fail("sessionHours are ascending hours from 0 to 23");
        policy.sessionHours.push_back(hour.get<int>());
    }
    if (policy.sessionHours.empty()) return fail("sessionHours needs at least one hour");
    policy.battlesPerSession = json.value("battlesPerSession", 6);
    if (policy.battlesPerSession < 0 || policy.battlesPerSession > 100)
        return fail("battlesPerSession is from 0 to 100");
    policy.claimCalendar = json.value("claimCalendar", true);
    policy.claimPatrol = json.value("claimPatrol", true);
    for (const auto& entry : json.value("rules", nlohmann::json::array())) {
        CareerRule rule;
        const std::string kind = entry.value("do", "");
        if (kind == "upgrade") {
            rule.kind = CareerRule::Kind::Upgrade;
        } else if (kind == "enchant") {
            rule.kind = CareerRule::Kind::Enchant;
        } else if (kind == "talent") {
            // Unlike a shop or patrolGold rule, a talent rule may name nothing: its list then
            // stays empty and the load goes on.
            rule.kind = CareerRule::Kind::Talent;
            for (const auto& name : entry.value("talents", nlohmann::json::array())) {
                const auto known =
                    std::find(economy::TalentNames.begin(), economy::TalentNames.end(),
                              name.is_string() ? name.get<std::string>() : "");
                if (known == economy::TalentNames.end())
                    return fail(
                        "a talent rule names talents of Strenght, Stamina, Armor and "
                        "Regeneration, not " +
                        name.dump());
                // The position in TalentNames becomes the enum value, so that table must keep the
                // enumerators' order.
                rule.talents.push_back(
                    static_cast<economy::TalentName>(known - economy::TalentNames.begin()));
            }
        } else if (kind == "shop") {
            rule.kind = CareerRule::Kind::Shop;
            for (const auto& name : entry.value("goods", nlohmann::json::array())) {
                const auto known =
                    economy::ParseResourceType(name.is_string() ? name.get<std::string>() : "");
                if (!known)
                    return fail(
                        "a shop rule names goods of EquipmentPart, ScrollOfEnchant and Ticket, "
                        "not " +
                        name.dump());
                rule.goods.push_back(*known);
            }
            if (rule.goods.empty()) return fail("a shop rule names at least one good");
        } else if (kind == "patrolGold") {
            rule.kind = CareerRule::Kind::PatrolGold;
            for (const auto& offer : entry.value("hours", nlohmann::json::array())) {
                // The type test comes first so that get is not called on a string, which would
                // throw. A price of zero or less marks hours the shop does not offer.
                if (!offer.is_number_integer() ||
                    economy::ShopController::GoldFromPatrolPrice(offer.get<int>()) <= 0)
                    return fail("a patrolGold rule's hours are offers of the shop, not " +
                                offer.dump());
                rule.hours.push_back(offer.get<int>());
            }
            if (rule.hours.empty()) return fail("a patrolGold rule names at least one offer");
        } else {
            return fail("a rule's \"do\" is upgrade, enchant, talent, shop or patrolGold, not '" +
                        kind + "'");
        }
        rule.keepGold = entry.value("keepGold", 0.0);
        rule.keepEmeralds = entry.value("keepEmeralds", 0.0);
        policy.rules.push_back(std::move(rule));
    }
    return policy;
}
