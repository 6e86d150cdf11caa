/*
 * Passes screen names and events to one replaceable service, and supplies a service that only
 * writes to the debug log. The service pointer is shared by the free functions, so it should be
 * set before startAnalytics, which does not run again for a service set later.
 */
#include "bridge/analytics.h"

#include "app/prelude.h"

namespace quorvamel {
namespace {

constexpr char kLogTag[] = "analytics";

Analytics* service = nullptr;

}  // namespace

void LoggedAnalytics::start() {
    logDebug(kLogTag, "started");
}

void LoggedAnalytics::setCurrentScreen(std::string_view name) {
    logDebug(kLogTag, fmt::format("screen {}", name));
}

void LoggedAnalytics::logEvent(std::string_view name) {
    logDebug(kLogTag, fmt::format("event {}", name));
}

void setAnalytics(Analytics* analytics) {
    service = analytics;
}

void startAnalytics() {
    if (service) service->start();
}

void setCurrentScreen(std::string_view name) {
    if (service) service->setCurrentScreen(name);
}

void logEvent(std::string_view name) {
    // Traced ahead of the check, so events show in the trace even without a service.
    trace("event", name);
    if (service) service->logEvent(name);
}

}  // namespace quorvamel
