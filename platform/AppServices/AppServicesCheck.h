#pragma once

#include <functional>
#include <string>

namespace Platform {

class MainLoop;

// The app-services stand-in: checks (and would fix) what the analytics SDK needs on the device.
// The answer is the configured status: "Available", or a failure such as "UnavailableMissing".
class AppServicesCheck {
public:
    static constexpr const char* Available = "Available";

    AppServicesCheck(MainLoop& loop, std::string configuredStatus);
    void CheckAndFixDependencies(std::function<void(const std::string& status)> done);
    // The default app instance, which brings the analytics up; only after an Available check.
    bool CreateDefaultInstance();
    bool IsInitialised() const { return _initialised; }

private:
    MainLoop& _loop;
    std::string _status;
    bool _checkedAvailable = false;
    bool _initialised = false;
};

} // namespace Platform
