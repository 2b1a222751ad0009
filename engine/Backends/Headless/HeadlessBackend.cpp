#include "engine/Backends/Headless/HeadlessBackend.h"

namespace Engine {

void HeadlessBackend::Init(const BackendConfig& config) {
    // Nobody reads the screen's counts: the world is not walked for them each frame.
    _screen = std::make_unique<NullRenderer>(config.ReferenceWidth, config.ReferenceHeight, /*drawsOverlays=*/false,
                                             /*countsWorld=*/false);
}

bool HeadlessBackend::Poll(Input::DeviceState& device) {
    device = Input::DeviceState{};
    return false;
}

} // namespace Engine
