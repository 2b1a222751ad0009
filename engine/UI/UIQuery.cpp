/*
 * Flattens the live UI into a list of what each element shows, as structs or JSON, and finds
 * single elements and their centres. Elements and Find both go through Walk, which carries alpha
 * and clip from parent to child and hands each active object with a RectTransform to a callback.
 * Rectangles stay in canvas units until ReferencePerUnit scales them to reference pixels. Elements
 * and ScreenCenter run LayOut before they read a rectangle; Find compares only paths and skips it.
 */
#include "engine/UI/UIQuery.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// The overlap of two rectangles. If they lie apart, the size is held at 0 instead of going
// negative: x from 0 to 10 against 20 to 25 gives x0 = 20, x1 = 10 and width 0.
Rect Clip(const Rect& a, const Rect& b) {
    float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// Visits every active element of a canvas's tree (nested canvases that draw on their own are
// left to themselves) with the alpha and clip its ancestors give it.
void Walk(Canvas* canvas, GameObject* obj, float alpha, Rect clip,
          const std::function<void(GameObject*, float, const Rect&)>& visit) {
    if (!obj->ActiveSelf()) return;
    // Without the test against canvas, the walk would stop at its own starting object.
    if (auto* nested = obj->GetComponent<Canvas>(); nested && nested != canvas && nested->Enabled() && nested->IsRoot())
        return;
    for (auto* group : obj->GetComponents<CanvasGroup>())
        if (group->Enabled()) alpha *= group->Alpha;
    auto* rt = obj->GetComponent<RectTransform>();
    if (rt) visit(obj, alpha, clip);
    // Narrowed after the visit, so a mask limits its children and not itself. Alpha and clip are
    // passed by value, so siblings are not affected.
    if (auto* mask = obj->GetComponent<RectMask2D>(); mask && mask->Enabled() && rt)
        clip = Clip(clip, rt->CanvasRect());
    for (Transform* child : obj->GetTransform()->Children()) Walk(canvas, child->Owner(), alpha, clip, visit);
}

// Runs the layout groups of every shown canvas, as drawing and hit tests do first: a headless
// frame draws nothing, and rectangles read before a list was laid out would be stale.
void LayOut() {
    // The collected items are thrown away; Collect is called because it runs the layout.
    std::vector<CanvasItem> items;
    for (Canvas* canvas : Canvas::InDrawOrder()) canvas->Collect(items);
}

} // namespace

std::vector<UIElementInfo> UIQuery::Elements() {
    LayOut();
    std::vector<UIElementInfo> out;
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        float k = canvas->ReferencePerUnit();
        Vec2 size = canvas->Size();
        Rect screen(0, 0, size.X, size.Y);
        Walk(canvas, canvas->Owner(), 1.0f, screen, [&](GameObject* obj, float alpha, const Rect& clip) {
            UIElementInfo info;
            info.Name = obj->Name();
            info.Path = obj->Path();
            info.SortingOrder = canvas->SortingOrder();
            Rect box = obj->GetComponent<RectTransform>()->CanvasRect();
            // With k = 2, a box at (10, 20) of 30 by 40 becomes (20, 40) and 60 by 80. The overlap
            // test below takes the unscaled box, because clip is in canvas units.
            info.ScreenRect = Rect(box.X * k, box.Y * k, box.Width * k, box.Height * k);
            bool shows = alpha > 0 && box.Width > 0 && box.Height > 0 && box.Overlaps(clip);
            // An element with graphics is visible when one of them draws; a plain container when
            // it has room on the screen.
            bool anyGraphic = false, anyDrawn = false;
            for (auto* g : obj->GetComponents<Graphic>()) {
                // Counted before the Enabled test: an element whose only image is switched off is
                // a hidden graphic, not a container.
                anyGraphic = true;
                if (g->Enabled() && g->DrawColor(alpha).A > 0) anyDrawn = true;
            }
            info.Visible = shows && (!anyGraphic || anyDrawn);
            // A starting value: an enabled toggle, drop-down or button found below replaces it
            // with its own answer.
            info.Interactable = CanvasGroup::AllowsInteraction(obj);
            for (Component* c : obj->Components()) {
                if (!c->Enabled()) continue;
                if (auto* t = dynamic_cast<Text*>(c)) {
                    info.Kinds.push_back("Text");
                    info.Text = t->ShownText();
                    // From here on Visible can only be lowered: an empty text or a filled image at
                    // 0 has nothing to draw, though its colour passed the alpha test.
                    if (t->GetText().empty()) info.Visible = false;
                } else if (auto* img = dynamic_cast<Image*>(c)) {
                    info.Kinds.push_back("Image");
                    if (img->ImageType == Image::Type::Filled) {
                        info.Fill = img->FillAmount();
                        if (img->FillAmount() <= 0) info.Visible = false;
                    }
                } else if (auto* tg = dynamic_cast<Engine::Toggle*>(c)) {
                    info.Kinds.push_back("Toggle");
                    info.Toggle = tg->IsOn();
                    info.Interactable = tg->IsInteractable();
                } else if (auto* dd = dynamic_cast<Engine::Dropdown*>(c)) {
                    info.Kinds.push_back("Dropdown");
                    info.Dropdown = dd->Value();
                    info.Interactable = dd->IsInteractable();
                } else if (auto* b = dynamic_cast<Button*>(c)) {
                    info.Kinds.push_back("Button");
                    info.Interactable = b->IsInteractable();
                } else if (dynamic_cast<ScrollRect*>(c)) {
                    info.Kinds.push_back("ScrollRect");
                }
            }
            out.push_back(std::move(info));
        });
    }
    return out;
}

std::string UIQuery::ToJson() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : Elements()) {
        nlohmann::json j;
        j["name"] = e.Name;
        j["path"] = e.Path;
        j["kinds"] = e.Kinds;
        // Optional fields are left out, not written as null, so a reader must test for the key.
        if (e.Text) j["text"] = *e.Text;
        if (e.Fill) j["fill"] = *e.Fill;
        if (e.Toggle) j["toggle"] = *e.Toggle;
        if (e.Dropdown) j["dropdown"] = *e.Dropdown;
        j["interactable"] = e.Interactable;
        j["visible"] = e.Visible;
        j["sortingOrder"] = e.SortingOrder;
        j["rect"] = {e.ScreenRect.X, e.ScreenRect.Y, e.ScreenRect.Width, e.ScreenRect.Height};
        list.push_back(std::move(j));
    }
    return list.dump(2);
}

GameObject* UIQuery::Find(std::string_view nameOrPath) {
    auto canvases = Canvas::InDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* found = nullptr;
        // The clip is a dummy and alpha goes unread, so transparent, masked or off-screen elements
        // are found too. The callback cannot stop the walk; the test on found keeps the first
        // match, parents before children.
        Walk(*it, (*it)->Owner(), 1.0f, Rect(-1e9f, -1e9f, 2e9f, 2e9f), [&](GameObject* obj, float, const Rect&) {
            if (!found && obj->MatchesPath(nameOrPath)) found = obj;
        });
        if (found) return found;
    }
    return nullptr;
}

std::optional<Vec2> UIQuery::ScreenCenter(GameObject* element) {
    // Lets a caller pass Find's result straight in.
    if (!element) return std::nullopt;
    auto* rt = element->GetComponent<RectTransform>();
    Canvas* canvas = element->GetComponentInParent<Canvas>();
    if (!rt || !canvas) return std::nullopt;
    LayOut();
    return rt->CanvasRect().Center() * canvas->ReferencePerUnit();
}

} // namespace Engine
