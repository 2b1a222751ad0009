#include "Services/OverlayView.h"

#include "UIs/Etc/UI_LoginView.h"

#include "engine/Core/Time.h"
#include "engine/Graphics/ScreenDraw.h"
#include "engine/Input/Input.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextRequest.h"

#include <cmath>

namespace {

// Reference coordinates (922 x 2048).
const Engine::Rect Panel{111, 724, 700, 600};
const Engine::Rect YesButton{161, 1134, 270, 120};
const Engine::Rect NoButton{491, 1134, 270, 120};
const Engine::Rect CloseButton{782, 60, 110, 110};

bool Inside(const Engine::Rect& r, Engine::Vec2 p) {
    return p.X >= r.X && p.X <= r.X + r.Width && p.Y >= r.Y && p.Y <= r.Y + r.Height;
}

void Label(Engine::Renderer& r, float scale, const std::string& text, const Engine::Rect& box, int size) {
    Engine::TextRequest request;
    request.Text = text;
    request.TextFont = Engine::Resources::Load<Engine::Font>("Fonts/Font_" + UI_LoginView::CurrentLanguage());
    if (!request.TextFont) return;
    request.Size = size;
    request.WrapWidth = static_cast<int>(box.Width);
    request.Alignment = Engine::TextRequest::Align::Center;
    Engine::ScreenDraw::TextIn(r, scale, request, box, 0.5f);
}

} // namespace

OverlayView::OverlayView() = default;

OverlayView::~OverlayView() {
    if (_overlay) Engine::Graphics::RemoveOverlay(_overlay);
}

void OverlayView::Present(const Platform::OverlayRequest& request,
                          std::function<void(Platform::OverlayAnswer)> answer) {
    _queue.push_back(Pending{request, std::move(answer), 0});
    if (!_overlay) _overlay = Engine::Graphics::AddOverlay(10000, [this](Engine::Renderer& r, float s) { Draw(r, s); });
}

void OverlayView::Answer(Platform::OverlayAnswer answer) {
    Pending done = std::move(_queue.front());
    _queue.pop_front();
    if (_queue.empty() && _overlay) {
        Engine::Graphics::RemoveOverlay(_overlay);
        _overlay = 0;
    }
    done.answer(answer);
}

void OverlayView::Tick() {
    if (_queue.empty()) return;
    Pending& top = _queue.front();
    top.shownSeconds += Engine::Time::UnscaledDeltaTime();
    if (!Engine::Input::PointerDown()) return;
    Engine::Vec2 p = Engine::Input::PointerPosition();
    if (top.request.Kind == Platform::OverlayKind::RewardedAd) {
        if (!Inside(CloseButton, p)) return;
        bool watched = top.shownSeconds >= top.request.CountdownSeconds;
        Answer(watched ? Platform::OverlayAnswer::Accepted : Platform::OverlayAnswer::Declined);
        return;
    }
    if (Inside(YesButton, p))
        Answer(Platform::OverlayAnswer::Accepted);
    else if (Inside(NoButton, p))
        Answer(Platform::OverlayAnswer::Declined);
}

void OverlayView::Draw(Engine::Renderer& r, float scale) const {
    if (_queue.empty()) return;
    const Pending& top = _queue.front();
    const Engine::Vec2 size = Engine::Graphics::ReferenceSize();
    if (top.request.Kind == Platform::OverlayKind::RewardedAd) {
        // The whole screen is the ad.
        Engine::ScreenDraw::Fill(r, scale, {0, 0, size.X, size.Y}, Engine::Color(0.08f, 0.09f, 0.16f, 1));
        Label(r, scale, top.request.Text, {61, 800, 800, 200}, 48);
        int left = static_cast<int>(std::ceil(top.request.CountdownSeconds - top.shownSeconds));
        Label(r, scale, left > 0 ? std::to_string(left) : "Reward earned", {61, 1050, 800, 160}, 72);
        Engine::ScreenDraw::Fill(r, scale, CloseButton, Engine::Color(1, 1, 1, left > 0 ? 0.35f : 0.9f));
        Label(r, scale, "X", CloseButton, 64);
        return;
    }
    Engine::ScreenDraw::Fill(r, scale, {0, 0, size.X, size.Y}, Engine::Color(0, 0, 0, 0.6f));
    Engine::ScreenDraw::Fill(r, scale, Panel, Engine::Color(0.95f, 0.93f, 0.88f, 1));
    Label(r, scale, top.request.Title, {Panel.X + 30, Panel.Y + 40, Panel.Width - 60, 120}, 52);
    Label(r, scale, top.request.Text, {Panel.X + 30, Panel.Y + 170, Panel.Width - 60, 200}, 42);
    Engine::ScreenDraw::Fill(r, scale, YesButton, Engine::Color(0.30f, 0.62f, 0.34f, 1));
    Engine::ScreenDraw::Fill(r, scale, NoButton, Engine::Color(0.62f, 0.30f, 0.30f, 1));
    Label(r, scale, "OK", YesButton, 48);
    Label(r, scale, "Cancel", NoButton, 48);
}
