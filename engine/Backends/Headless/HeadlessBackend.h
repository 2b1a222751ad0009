#pragma once

#include "engine/Backends/Backend.h"
#include "engine/Backends/Headless/NullRenderBackend.h"

#include <memory>

namespace Engine {

// No SDL video at all: no events (input only comes by injection) and nothing drawn.
class HeadlessBackend : public Backend {
public:
    void Init(const AppConfig& config) override;
    void Shutdown() override {}
    bool Poll(Input::DeviceState& device) override;
    RenderBackend& Renderer() override { return *_renderer; }
    bool Headless() const override { return true; }

private:
    std::unique_ptr<NullRenderBackend> _renderer = std::make_unique<NullRenderBackend>(922, 2048);
};

} // namespace Engine
