#pragma once

#include "engine/Core/Component.h"

#include <string>

// Makes sure the app-services SDK (which carries the analytics) can run; does its work once when
// it starts.
class ServicesChecker : public Engine::Component {
public:
    void Start() override;
    const std::string& Status() const { return _status; }

private:
    std::string _status;
};
