#pragma once

#include <string_view>

namespace quorvamel {

/// Where screen names and events go.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start() = 0;
    virtual void setCurrentScreen(std::string_view name) = 0;
    virtual void logEvent(std::string_view name) = 0;
};

/// Writes to the debug log and sends nothing anywhere.
class LoggedAnalytics : public Analytics {
public:
    void start() override;
    void setCurrentScreen(std::string_view name) override;
    void logEvent(std::string_view name) override;
};

/// The service is not owned. Without one, reports are dropped.
void setAnalytics(Analytics* analytics);

void startAnalytics();
void setCurrentScreen(std::string_view name);
void logEvent(std::string_view name);

}  // namespace quorvamel
