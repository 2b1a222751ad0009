#pragma once

#include <functional>

#include "Data/Utils/DbEventArgs.h"

#include "engine/Core/Event.h"

// The handler list behind ValueChanged and AnyValueChanged: the engine's event, with handlers
// run in subscription order, synchronously, each invocation over the list as it was when the
// invocation started. A handler added during an invocation first runs on the next one; a
// handler removed during an invocation that has not run yet still runs this once.
template <typename Sender>
class DbEvent : public Engine::BasicEvent<Engine::RemovedDuringInvoke::StillCalled, Sender&, const DbEventArgs&> {
public:
    using Handler = std::function<void(Sender&, const DbEventArgs&)>;

    DbEvent() = default;
    DbEvent(const DbEvent&) = delete;
    DbEvent& operator=(const DbEvent&) = delete;
};
