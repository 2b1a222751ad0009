#include "Controller/ControllerRegistry.h"

#include "Utils/SessionState.h"

#include <utility>
#include <vector>

namespace {

// The current session's list: a controller first used while a session ends still registers in it.
struct Resets {
    std::vector<std::function<void()>> List;
};

std::vector<std::function<void()>>& List() { return SessionState::Current().Get<Resets>().List; }

} // namespace

void ControllerRegistry::AddReset(std::function<void()> reset) { List().push_back(std::move(reset)); }

void ControllerRegistry::ResetForTests() {
    // A reset may register nothing new, but take the list first so that it could.
    std::vector<std::function<void()>> resets = std::move(List());
    List().clear();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}
