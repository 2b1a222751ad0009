/*
 * Checks the app-services dependencies at start and keeps the reported status; the default
 * instance is created only on Available, and any other status is logged as an error.
 */
#include "Services/ServicesChecker.h"

#include "Services/GameServices.h"

#include "platform/AppServices/AppServicesCheck.h"

#include "engine/Core/Log.h"

void ServicesChecker::Start() {
    GameServices::AppServices().CheckAndFixDependencies([this](const std::string& status) {
        _status = status;
        if (status == Platform::AppServicesCheck::Available)
            GameServices::AppServices().CreateDefaultInstance();
        else
            Engine::Log::Error("Could not resolve all app-services dependencies: " + status);
    });
}
