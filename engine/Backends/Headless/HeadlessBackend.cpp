#include "engine/Backends/Headless/HeadlessBackend.h"

namespace Engine {

void HeadlessBackend::Init(const BackendConfig& config) {
    _screen = std::make_unique<NullRenderer>(config.ReferenceWidth, config.ReferenceHeight);
}

bool HeadlessBackend::Poll(Input::DeviceState& device) {
    device = Input::DeviceState{};
    return false;
}

} // namespace Engine
