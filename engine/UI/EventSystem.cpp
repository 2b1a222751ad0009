/*
 * Keeps one state per pointer id across frames and turns raw pointer events into handler calls.
 * FrameStep, hooked in after input, hands the stream to Process, which runs Down, Move and Up in
 * event order, then fires long presses, then drops idle pointers. Down raycasts once and stores
 * its targets as Refs; Move and Up work from those, so a drag stays with its object wherever the
 * pointer goes. A handler may destroy objects, so the refs are read again between calls.
 */
#include "engine/UI/EventSystem.h"

#include "engine/Core/FrameHooks.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/Graphic.h"

#include <algorithm>
#include <exception>
#include <map>

namespace Engine {

namespace {

struct PointerState {
    // Outlives the press until Process drops the entry, so the last position can still be asked
    // about after the up.
    PointerEventData Data;
    bool Held = false;
};

struct State {
    bool installed = false;
    std::map<int, PointerState> pointers;
    std::vector<CanvasItem> items; // raycast scratch
};

State& S() {
    static State s;
    return s;
}

GameObject* Get(const Ref<GameObject>& ref) { return ref.Get(); }

// A throwing handler is logged like a throwing Update; the press goes on.
template <typename H>
void Send(GameObject* obj, PointerEventData& e, void (H::*method)(PointerEventData&)) {
    try {
        EventSystem::Execute<H>(obj, [&](H& h) { (h.*method)(e); });
    } catch (const std::exception& ex) {
        Log::Error("UI event on '" + obj->Name() + "' failed: " + ex.what());
    }
}

void Down(PointerState& p, Vec2 pos) {
    auto& e = p.Data;
    int id = e.PointerId;
    // Clears everything left from the last press except the id, so the drag and long-press flags
    // start afresh.
    e = PointerEventData{};
    e.PointerId = id;
    e.Position = e.PressPosition = pos;
    e.PressTime = Time::Now();
    p.Held = true;
    auto hit = EventSystem::Raycast(pos);
    GameObject* over = hit ? hit->Object : nullptr;
    e.Hit = over;
    // A press on nothing stays held without targets, so it counts as off the UI even if it later
    // moves over an element.
    if (!over) return;
    GameObject* down = EventSystem::FindHandler<IPointerDownHandler>(over);
    GameObject* click = EventSystem::FindHandler<IPointerClickHandler>(over);
    // An element that handles clicks but not downs still becomes the pressed one, or it could
    // never be clicked.
    e.Pressed = down ? down : click;
    e.EligibleForClick = true;
    e.Dragged = EventSystem::FindHandler<IDragHandler>(over);
    e.LongPressed = EventSystem::FindHandler<ILongPressHandler>(over);
    if (GameObject* drag = Get(e.Dragged))
        Send<IInitializePotentialDragHandler>(drag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    if (down) Send<IPointerDownHandler>(down, e, &IPointerDownHandler::OnPointerDown);
}

void Move(PointerState& p, Vec2 pos) {
    auto& e = p.Data;
    // Taken before Position is overwritten, so it is the step since the last event, not since the
    // press.
    e.Delta = pos - e.Position;
    e.Position = pos;
    if (!p.Held) return;
    GameObject* drag = Get(e.Dragged);
    if (!drag) return;
    if (!e.Dragging) {
        // Measured from the press point, so slow movement adds up: three steps of 4 in one
        // direction make 12 and start the drag.
        if (Vec2::Distance(pos, e.PressPosition) < EventSystem::DragThreshold) return;
        e.Dragging = true;
        // A dragged press never clicks (a list scrolled, a stick pushed); a drag that goes to
        // another element than the press ends the press there.
        e.EligibleForClick = false;
        if (GameObject* pressed = Get(e.Pressed); pressed && pressed != drag) {
            Send<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp);
            e.Pressed.Reset();
        }
        Send<IBeginDragHandler>(drag, e, &IBeginDragHandler::OnBeginDrag);
    }
    // The begin-drag handler may have destroyed the target. The event that starts a drag also
    // delivers its first OnDrag.
    if ((drag = Get(e.Dragged))) Send<IDragHandler>(drag, e, &IDragHandler::OnDrag);
}

void Up(PointerState& p, Vec2 pos) {
    // A release at a new place counts as movement first, so a quick flick can still become a drag
    // and lose its click. Held must stay true until then, because Move ignores drags of a pointer
    // that is not held.
    if (!(pos == p.Data.Position)) Move(p, pos);
    auto& e = p.Data;
    p.Held = false;
    auto hit = EventSystem::Raycast(pos);
    GameObject* over = hit ? hit->Object : nullptr;
    e.Hit = over;
    GameObject* pressed = Get(e.Pressed);
    if (pressed) Send<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp);
    pressed = Get(e.Pressed);
    // The search starts at the release point and climbs, so letting go over a button's label still
    // finds the button. Finding another object than the pressed one means no click.
    if (pressed && e.EligibleForClick && over && EventSystem::FindHandler<IPointerClickHandler>(over) == pressed)
        Send<IPointerClickHandler>(pressed, e, &IPointerClickHandler::OnPointerClick);
    if (e.Dragging)
        if (GameObject* drag = Get(e.Dragged)) Send<IEndDragHandler>(drag, e, &IEndDragHandler::OnEndDrag);
    e.Dragging = false;
    e.Pressed.Reset();
    e.Dragged.Reset();
    e.LongPressed.Reset();
}

void FrameStep() { EventSystem::Process(Input::PointerEvents()); }

} // namespace

std::optional<EventSystem::RaycastHit> EventSystem::Raycast(Vec2 referencePos) {
    auto canvases = Canvas::InDrawOrder();
    auto& items = S().items;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->Raycast()) continue;
        canvas->Collect(items);
        float k = canvas->ReferencePerUnit();
        // Rectangles and clips are in canvas units: at 2 reference pixels per unit, x = 300 is
        // tested as 150.
        Vec2 p = k > 0 ? referencePos / k : referencePos;
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* g = item->Item;
            if (!g->RaycastTarget || !item->BlocksRaycasts) continue;
            if (item->Clipped && !item->Clip.Contains(p)) continue;
            if (g->Contains(p)) return RaycastHit{g->Owner(), canvas};
        }
    }
    return std::nullopt;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    auto& pointers = S().pointers;
    if (auto it = pointers.find(pointerId); it != pointers.end()) {
        const auto& p = it->second;
        // Answers from the stored press without a new raycast, so a drag begun on UI still counts
        // after leaving it.
        if (p.Held) return static_cast<bool>(p.Data.Hit) || static_cast<bool>(p.Data.Pressed);
        return Raycast(p.Data.Position).has_value();
    }
    if (pointerId == 0) return Raycast(Input::PointerPosition()).has_value();
    return false;
}

bool EventSystem::IsPointerOverUI() {
    for (const auto& [id, p] : S().pointers)
        if (IsPointerOverUI(id)) return true;
    return IsPointerOverUI(0);
}

const PointerEventData* EventSystem::Pointer(int pointerId) {
    auto& pointers = S().pointers;
    auto it = pointers.find(pointerId);
    // Points into the map, whose entries do not move when others come or go; it must not be kept
    // past the removal of this one.
    return it != pointers.end() && it->second.Held ? &it->second.Data : nullptr;
}

void EventSystem::EnsureInstalled() {
    // Asked again after every input reset (tests), so it is set each time.
    Input::SetPointerOverUIQuery([] { return IsPointerOverUI(); });
    // A second hook would process each frame's events twice.
    if (S().installed) return;
    S().installed = true;
    FrameHooks::Add(FramePhase::AfterInput, FrameStep);
}

void EventSystem::Process(const std::vector<Input::PointerEvent>& events) {
    auto& pointers = S().pointers;
    for (const auto& ev : events) {
        PointerState& p = pointers[ev.Id];
        p.Data.PointerId = ev.Id;
        switch (ev.Phase) {
        case Input::PointerPhase::Down:
            if (p.Held) Up(p, p.Data.Position); // a lost up: finish the old press first
            Down(p, ev.Position);
            break;
        case Input::PointerPhase::Move: Move(p, ev.Position); break;
        case Input::PointerPhase::Up:
            // An up without a down is ignored, so handlers never get an unpaired release.
            if (p.Held) Up(p, ev.Position);
            break;
        }
    }
    float now = Time::Now();
    for (auto& [id, p] : pointers) {
        auto& e = p.Data;
        if (!p.Held || e.Dragging || e.LongPressDone || now - e.PressTime < LongPressSeconds) continue;
        // Set before the call, so a missing target or a throwing handler does not bring it round
        // again next frame. The click is not cancelled here: EligibleForClick stays as it was.
        e.LongPressDone = true;
        if (GameObject* target = Get(e.LongPressed))
            Send<ILongPressHandler>(target, e, &ILongPressHandler::OnLongPress);
    }
    // Pointers that are up and off the UI need no state.
    std::erase_if(pointers, [](const auto& entry) { return !entry.second.Held && entry.first != 0; });
}

// Sends no up or end-drag to the elements involved. The installed flag is kept, so the frame hook
// is not added again.
void EventSystem::Reset() { S().pointers.clear(); }

} // namespace Engine
