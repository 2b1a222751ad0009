#pragma once

#include "engine/Backends/Backend.h"
#include "engine/Graphics/NullRenderer.h"

#include <memory>

namespace Engine {

// No SDL video at all: no events (input only comes by injection) and nothing drawn.
class HeadlessBackend : public Backend {
public:
    void Init(const BackendConfig& config) override;
    void Shutdown() override {}
    bool Poll(Input::DeviceState& device) override;
    Renderer& Screen() override { return *_screen; }
    bool Headless() const override { return true; }
    bool Visible() const override { return _visible; }
    // Stands in for the window being minimised and restored.
    void SetVisible(bool visible) override { _visible = visible; }

private:
    bool _visible = true;
    std::unique_ptr<NullRenderer> _screen = std::make_unique<NullRenderer>();
};

} // namespace Engine
