#include "Controller/ControllerRegistry.h"

#include <utility>
#include <vector>

namespace {

// Never destroyed: a controller first used while the world is torn down at exit still registers.
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>;
    return *resets;
}

} // namespace

void ControllerRegistry::AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ControllerRegistry::ResetForTests() {
    // A reset may register nothing new, but take the list first so that it could.
    std::vector<std::function<void()>> resets = std::move(Resets());
    Resets().clear();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}
