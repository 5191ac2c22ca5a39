/*
 * One object answers four service interfaces, so the same instance can be handed out as any of
 * them. The calls differ in how they are kept: cloud events pass a collection switch, event
 * reports wait in a list for Flush, game analytics lines go straight to their file, and the social
 * kit's state stays in memory. The switch starts off, so SetCollectionEnabled(true) has to come
 * before LogEvent for anything to reach the cloud file.
 */
#pragma once
// The built-in stand-in for the outside analytics services and the social kit: each service's
// events go as JSON lines to a file of its own in one folder, by default
// $XDG_STATE_HOME/grovewarden/analytics (else ~/.local/state/grovewarden/analytics).
#include <filesystem>
#include <optional>

#include "outlets/analytics/AnalyticsSinks.h"
#include "outlets/analytics/JsonLinesFile.h"

namespace services {

class EmbeddedAnalytics final : public ICloudAnalyticsSink,
                                public IEventReportSink,
                                public IGameAnalyticsSink,
                                public ISocialKit {
  public:
    explicit EmbeddedAnalytics(const std::filesystem::path& folder);

    // Empty when neither variable gives an absolute folder.
    static std::optional<std::filesystem::path> DefaultFolder();

    void CheckDependencies(std::function<void(bool available)> ready) override;
    void SetCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    void ReportEvent(const std::string& name, const AnalyticsAttributes& attributes) override;
    void ReportEvent(const std::string& name, const std::string& attributeText) override;
    void Flush() override;

    // This overload has nothing to prepare, since the files open on their first line. It leaves
    // IsInitialized as it was; only the overload with callbacks changes that.
    void Initialize() override {}
    void DesignEvent(const std::string& eventId, std::optional<double> value,
                     const AnalyticsAttributes& fields) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void AdEvent(const std::string& action, const std::string& adType, const std::string& adNetwork,
                 const std::string& placement) override;
    void BusinessEvent(const std::string& currency, std::int32_t amount,
                       const std::string& itemType, const std::string& itemId,
                       const std::string& cartType) override;

    bool IsInitialized() const override { return _socialInitialized; }
    void Initialize(std::function<void()> initialized,
                    std::function<void(bool gameShown)> gameShown) override;
    // Counted in memory only: no line is written, and the count starts from 0 with each object.
    void ActivateApp() override { ++_activations; }
    int Activations() const { return _activations; }

    // These give the configured paths even before a file exists, because a file is made only at
    // its first written line.
    const std::filesystem::path& CloudFile() const { return _cloud.Path(); }
    const std::filesystem::path& EventReportFile() const { return _eventReport.Path(); }
    const std::filesystem::path& GameAnalyticsFile() const { return _gameAnalytics.Path(); }

  private:
    JsonLinesFile _cloud;
    JsonLinesFile _eventReport;
    JsonLinesFile _gameAnalytics;
    std::vector<nlohmann::json> _pendingReports;  // until Flush
    bool _collectionEnabled = false;
    bool _socialInitialized = false;
    int _activations = 0;
};

}  // namespace services
