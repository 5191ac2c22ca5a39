/*
 * Turns analytics calls into JSON objects and appends them to local files, one file per service.
 * Cloud events are written at once, but only while collection is enabled; event reports wait in
 * memory until Flush; game analytics lines are written at once with a "kind" that tells the four
 * event shapes apart. The social kit part writes nothing and only keeps a flag and a count.
 * Callbacks run inside the call that receives them, so a caller must be ready for them before that
 * call returns.
 */
#include "outlets/analytics/EmbeddedAnalytics.h"

#include "engine/storage/StoragePaths.h"

namespace services {
namespace {

// Starts from an explicit object because a default nlohmann value is null: empty attributes give
// {} here, not null.
nlohmann::json ToJson(const AnalyticsAttributes& attributes) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : attributes) object[key] = value;
    return object;
}

}  // namespace

EmbeddedAnalytics::EmbeddedAnalytics(const std::filesystem::path& folder)
    : _cloud(folder / "cloud.jsonl"),
      _eventReport(folder / "event-report.jsonl"),
      _gameAnalytics(folder / "game-analytics.jsonl") {}

std::optional<std::filesystem::path> EmbeddedAnalytics::DefaultFolder() {
    if (auto state = engine::StoragePaths::StateFolder()) return *state / "analytics";
    return std::nullopt;
}

void EmbeddedAnalytics::CheckDependencies(std::function<void(bool available)> ready) {
    if (ready) ready(true);
}

// Events arriving while collection is off are dropped, not queued, so enabling it later does not
// bring them back.
void EmbeddedAnalytics::LogEvent(const std::string& name,
                                 const std::vector<AnalyticsParameter>& parameters) {
    if (!_collectionEnabled) return;
    nlohmann::json values = nlohmann::json::object();
    // The visit stores the value in its own type, so a number stays a JSON number. If a name comes
    // twice, the later value replaces the earlier one.
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { values[p.Name] = v; }, p.Value);
    _cloud.Append({{"event", name}, {"parameters", values}});
}

void EmbeddedAnalytics::ReportEvent(const std::string& name,
                                    const AnalyticsAttributes& attributes) {
    _pendingReports.push_back({{"event", name}, {"attributes", ToJson(attributes)}});
}

// The text is kept as one JSON string and is not parsed: {"a":1} is written as "{\"a\":1}".
void EmbeddedAnalytics::ReportEvent(const std::string& name, const std::string& attributeText) {
    _pendingReports.push_back({{"event", name}, {"attributes", attributeText}});
}

// Writes in the order reported, then empties the list, so a second Flush adds nothing. The list is
// emptied even when the file could not be opened, and those reports are lost.
void EmbeddedAnalytics::Flush() {
    for (const nlohmann::json& report : _pendingReports) _eventReport.Append(report);
    _pendingReports.clear();
}

void EmbeddedAnalytics::DesignEvent(const std::string& eventId, std::optional<double> value,
                                    const AnalyticsAttributes& fields) {
    nlohmann::json line = {{"kind", "design"}, {"event", eventId}};
    // Tests presence, not the number, so a value of 0 is still written while an absent one leaves
    // the key out.
    if (value) line["value"] = *value;
    if (!fields.empty()) line["fields"] = ToJson(fields);
    _gameAnalytics.Append(line);
}

void EmbeddedAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
    _gameAnalytics.Append(
        {{"kind", "progression"}, {"status", ToString(status)}, {"progression", progression}});
}

void EmbeddedAnalytics::AdEvent(const std::string& action, const std::string& adType,
                                const std::string& adNetwork, const std::string& placement) {
    _gameAnalytics.Append({{"kind", "ad"},
                           {"action", action},
                           {"type", adType},
                           {"network", adNetwork},
                           {"placement", placement}});
}

void EmbeddedAnalytics::BusinessEvent(const std::string& currency, std::int32_t amount,
                                      const std::string& itemType, const std::string& itemId,
                                      const std::string& cartType) {
    _gameAnalytics.Append({{"kind", "business"},
                           {"currency", currency},
                           {"amount", amount},
                           {"itemType", itemType},
                           {"itemId", itemId},
                           {"cartType", cartType}});
}

void EmbeddedAnalytics::Initialize(std::function<void()> initialized,
                                   std::function<void(bool gameShown)> gameShown) {
    (void)gameShown;  // the embedded kit never covers the game
    // Set before the callback, so IsInitialized already answers true inside it.
    _socialInitialized = true;
    if (initialized) initialized();
}

}  // namespace services
