/*
 * Reports the configured status through the main loop and remembers whether it was Available;
 * CreateDefaultInstance() succeeds only once that posted answer has run.
 */
#include "platform/AppServices/AppServicesCheck.h"

#include "platform/Core/MainLoop.h"

namespace Platform {

AppServicesCheck::AppServicesCheck(MainLoop& loop, std::string configuredStatus)
    : _loop(loop), _status(std::move(configuredStatus)) {}

void AppServicesCheck::CheckAndFixDependencies(std::function<void(const std::string&)> done) {
    std::string status = _status;
    _loop.Post([this, done, status] {
        // Compares the text, not the pointer, as status is a std::string.
        _checkedAvailable = status == Available;
        if (done) done(status);
    });
}

bool AppServicesCheck::CreateDefaultInstance() {
    if (_checkedAvailable) _initialised = true;
    return _initialised;
}

} // namespace Platform
