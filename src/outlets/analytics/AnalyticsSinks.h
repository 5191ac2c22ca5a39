#pragma once
// The three analytics services every report fans out to, and the social platform kit. The
// game talks to them only through the Analytics facade.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace services {

// A cloud-service parameter: a text or a whole number.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t> Value;
    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsAttributes = std::map<std::string, std::string>;

// Events with typed parameters.
class ICloudAnalyticsSink {
  public:
    virtual ~ICloudAnalyticsSink() = default;
    // `ready` runs once the service knows whether its dependencies are available.
    virtual void CheckDependencies(std::function<void(bool available)> ready) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Events with a map of attributes, or a single attribute text; buffered until Flush.
class IEventReportSink {
  public:
    virtual ~IEventReportSink() = default;
    virtual void ReportEvent(const std::string& name, const AnalyticsAttributes& attributes) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& attributeText) = 0;
    virtual void Flush() = 0;
};

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

// Design, progression, ad and business events.
class IGameAnalyticsSink {
  public:
    virtual ~IGameAnalyticsSink() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& eventId, std::optional<double> value,
                             const AnalyticsAttributes& fields) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void AdEvent(const std::string& action, const std::string& adType,
                         const std::string& adNetwork, const std::string& placement) = 0;
    virtual void BusinessEvent(const std::string& currency, std::int32_t amount,
                               const std::string& itemType, const std::string& itemId,
                               const std::string& cartType) = 0;
};

// The social platform kit: started once, told when the app is activated, and able to cover
// the game with its own screens.
class ISocialKit {
  public:
    virtual ~ISocialKit() = default;
    virtual bool IsInitialized() const = 0;
    // `initialized` runs when the start has finished; `gameShown(false)` when the kit covers
    // the game, `gameShown(true)` when it gives it back.
    virtual void Initialize(std::function<void()> initialized,
                            std::function<void(bool gameShown)> gameShown) = 0;
    virtual void ActivateApp() = 0;
};

inline const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
        case ProgressionStatus::Undefined:
            break;
    }
    return "undefined";
}

}  // namespace services
