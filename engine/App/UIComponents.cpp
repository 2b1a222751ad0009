#include "engine/App/EngineComponents.h"

#include "engine/Core/GameObject.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Prefabs/PrefabProperties.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextStyle.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask2D.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using Keys = std::initializer_list<const char*>;

// A misspelt property would silently do nothing: refuse it.
void Known(const PrefabProperties& p, Keys a, Keys b = {}, Keys c = {}) {
    for (const auto& key : p.Keys()) {
        auto in = [&key](Keys list) {
            return std::any_of(list.begin(), list.end(), [&key](const char* k) { return key == k; });
        };
        if (key != "type" && !in(a) && !in(b) && !in(c)) {
            std::string known;
            for (Keys list : {a, b, c})
                for (const char* k : list) known += (known.empty() ? "" : ", ") + std::string(k);
            p.Fail(key, "is not a property of this component (known: " + known + ")");
        }
    }
}

template <typename E>
E Choice(const PrefabProperties& p, const char* key, E fallback, std::initializer_list<const char*> names) {
    if (!p.Has(key)) return fallback;
    std::string value = p.String(key);
    int i = 0;
    std::string list;
    for (const char* name : names) {
        if (value == name) return static_cast<E>(i);
        list += (i ? ", " : "") + std::string(name);
        ++i;
    }
    p.Fail(key, "\"" + value + "\" is not one of " + list);
}

float Fraction(const PrefabProperties& p, const char* key, float fallback) {
    float v = p.Float(key, fallback);
    if (v < 0 || v > 1) p.Fail(key, "must be from 0 to 1");
    return v;
}

TextAnchor Anchor(const PrefabProperties& p, const char* key, TextAnchor fallback) {
    if (!p.Has(key)) return fallback;
    auto a = ParseTextAnchor(p.String(key));
    if (!a) p.Fail(key, "\"" + p.String(key) + "\" is not an alignment (UpperLeft ... LowerRight)");
    return *a;
}

const Keys GraphicKeys = {"color", "raycastTarget"};
const Keys SelectableKeys = {"interactable", "targetGraphic", "normalColor", "pressedColor", "disabledColor"};
const Keys LayoutKeys = {"padding", "childAlignment", "fitWidth", "fitHeight"};

void ApplyGraphic(Graphic& g, const PrefabProperties& p) {
    g.SetColor(p.Colour("color", g.GetColor()));
    g.RaycastTarget = p.Bool("raycastTarget", g.RaycastTarget);
}

void ApplySelectable(Selectable& s, const PrefabProperties& p) {
    s.SetInteractable(p.Bool("interactable", s.Interactable()));
    s.TargetGraphicPath = p.String("targetGraphic", s.TargetGraphicPath);
    s.NormalColor = p.Colour("normalColor", s.NormalColor);
    s.PressedColor = p.Colour("pressedColor", s.PressedColor);
    s.DisabledColor = p.Colour("disabledColor", s.DisabledColor);
}

void ApplyLayout(LayoutGroup& l, const PrefabProperties& p) {
    if (p.Has("padding")) {
        std::string json = p.Json("padding");
        auto v = nlohmann::json::parse(json, nullptr, false);
        if (v.is_number()) {
            float all = v.get<float>();
            l.PaddingLeft = l.PaddingRight = l.PaddingTop = l.PaddingBottom = all;
        } else if (v.is_array() && v.size() == 4 &&
                   std::all_of(v.begin(), v.end(), [](auto& x) { return x.is_number(); })) {
            l.PaddingLeft = v[0].get<float>();
            l.PaddingRight = v[1].get<float>();
            l.PaddingTop = v[2].get<float>();
            l.PaddingBottom = v[3].get<float>();
        } else {
            p.Fail("padding", "must be a number or [left, right, top, bottom]");
        }
    }
    l.ChildAlignment = Anchor(p, "childAlignment", l.ChildAlignment);
    l.FitWidth = p.Bool("fitWidth", l.FitWidth);
    l.FitHeight = p.Bool("fitHeight", l.FitHeight);
    l.SetDirty();
}

void BuildRectTransform(GameObject& obj, const PrefabProperties& p) {
    Known(p, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "stretch"});
    auto* rt = obj.GetOrAddComponent<RectTransform>();
    if (p.Bool("stretch", false)) rt->Stretch();
    rt->SetAnchorMin(p.Vector2("anchorMin", rt->AnchorMin()));
    rt->SetAnchorMax(p.Vector2("anchorMax", rt->AnchorMax()));
    rt->SetPivot(p.Vector2("pivot", rt->Pivot()));
    rt->SetAnchoredPosition(p.Vector2("anchoredPosition", rt->AnchoredPosition()));
    rt->SetSizeDelta(p.Vector2("sizeDelta", rt->SizeDelta()));
}

void BuildCanvas(GameObject& obj, const PrefabProperties& p) {
    Known(p, {"sortingOrder", "overrideSorting", "raycast"});
    auto* c = obj.GetOrAddComponent<Canvas>();
    c->SetSortingOrder(p.Int("sortingOrder", c->SortingOrder()));
    c->SetOverrideSorting(p.Bool("overrideSorting", c->OverrideSorting()));
    c->SetRaycast(p.Bool("raycast", c->Raycast()));
}

void BuildCanvasScaler(GameObject& obj, const PrefabProperties& p) {
    Known(p, {"referenceResolution", "match"});
    auto* s = obj.GetOrAddComponent<CanvasScaler>();
    s->ReferenceResolution = p.Vector2("referenceResolution", s->ReferenceResolution);
    if (s->ReferenceResolution.X <= 0 || s->ReferenceResolution.Y <= 0)
        p.Fail("referenceResolution", "must be positive");
    s->Match = Fraction(p, "match", s->Match);
}

void BuildCanvasGroup(GameObject& obj, const PrefabProperties& p) {
    Known(p, {"alpha", "interactable", "blocksRaycasts"});
    auto* g = obj.GetOrAddComponent<CanvasGroup>();
    g->Alpha = Fraction(p, "alpha", g->Alpha);
    g->Interactable = p.Bool("interactable", g->Interactable);
    g->BlocksRaycasts = p.Bool("blocksRaycasts", g->BlocksRaycasts);
}

void BuildImage(GameObject& obj, const PrefabProperties& p) {
    Known(p, GraphicKeys,
          {"sprite", "texture", "imageType", "fillMethod", "fillOrigin", "fillAmount", "fillClockwise", "fillSliced",
           "preserveAspect", "borderScale"});
    auto* img = obj.GetOrAddComponent<Image>();
    ApplyGraphic(*img, p);
    if (p.Has("sprite"))
        img->SetSprite(EngineComponents::SpriteFromRef(p, p.String("sprite")));
    else if (p.Has("texture")) {
        // A missing picture leaves the image to its colour (logged once), like any missing resource.
        std::string path = p.String("texture");
        auto sprite = Resources::Load<Sprite>(path);
        if (!sprite) Resources::ReportMissing("texture " + path + " (" + p.File() + ")");
        img->SetSprite(sprite);
    }
    img->ImageType = Choice(p, "imageType", img->ImageType, {"Simple", "Sliced", "Filled"});
    img->Method = Choice(p, "fillMethod", img->Method, {"Horizontal", "Vertical", "Radial360"});
    if (p.Has("fillOrigin")) {
        int origin = p.Int("fillOrigin");
        int most = img->Method == Image::FillMethod::Radial360 ? 3 : 1;
        if (origin < 0 || origin > most) p.Fail("fillOrigin", "must be from 0 to " + std::to_string(most));
        img->FillOrigin = origin;
    }
    img->SetFillAmount(Fraction(p, "fillAmount", img->FillAmount()));
    img->FillClockwise = p.Bool("fillClockwise", img->FillClockwise);
    img->FillSliced = p.Bool("fillSliced", img->FillSliced);
    img->PreserveAspect = p.Bool("preserveAspect", img->PreserveAspect);
    img->BorderScale = p.Float("borderScale", img->BorderScale);
}

void BuildText(GameObject& obj, const PrefabProperties& p) {
    Known(p, GraphicKeys, {"text", "font", "size", "alignment", "wrap", "lineSpacing", "bestFit", "minSize", "style"});
    auto* t = obj.GetOrAddComponent<Text>();
    ApplyGraphic(*t, p);
    t->SetText(p.String("text", t->GetText()));
    if (p.Has("font")) t->SetFont(Resources::Load<Font>(p.String("font")));
    t->FontSize = p.Int("size", t->FontSize);
    if (t->FontSize <= 0) p.Fail("size", "must be positive");
    t->Alignment = Anchor(p, "alignment", t->Alignment);
    t->Wrap = p.Bool("wrap", t->Wrap);
    t->LineSpacing = p.Float("lineSpacing", t->LineSpacing);
    t->BestFit = p.Bool("bestFit", t->BestFit);
    t->MinSize = p.Int("minSize", t->MinSize);
    if (t->MinSize <= 0) p.Fail("minSize", "must be positive");
    if (p.Has("style")) {
        t->StyleName = p.String("style");
        // A resource path loads now; a bare kind ("Outline") waits for the screen to pick the
        // language's style of that kind.
        if (t->StyleName.find('/') != std::string::npos) t->SetStyle(Resources::Load<TextStyle>(t->StyleName));
    }
}

void BuildButton(GameObject& obj, const PrefabProperties& p) {
    Known(p, SelectableKeys);
    ApplySelectable(*obj.GetOrAddComponent<Button>(), p);
}

void BuildToggle(GameObject& obj, const PrefabProperties& p) {
    Known(p, SelectableKeys, {"isOn", "graphic", "group"});
    auto* t = obj.GetOrAddComponent<Toggle>();
    ApplySelectable(*t, p);
    t->GraphicPath = p.String("graphic", t->GraphicPath);
    t->GroupPath = p.String("group", t->GroupPath);
    t->SetIsOnWithoutNotify(p.Bool("isOn", t->IsOn()));
}

void BuildToggleGroup(GameObject& obj, const PrefabProperties& p) {
    Known(p, {"allowSwitchOff"});
    auto* g = obj.GetOrAddComponent<ToggleGroup>();
    g->AllowSwitchOff = p.Bool("allowSwitchOff", g->AllowSwitchOff);
}

void BuildDropdown(GameObject& obj, const PrefabProperties& p) {
    Known(p, SelectableKeys, {"options", "value", "caption", "itemHeight", "listColor", "itemColor", "selectedColor"});
    auto* d = obj.GetOrAddComponent<Dropdown>();
    ApplySelectable(*d, p);
    if (p.Has("options")) d->Options = p.Strings("options");
    d->CaptionPath = p.String("caption", d->CaptionPath);
    d->ItemHeight = p.Float("itemHeight", d->ItemHeight);
    d->ListColor = p.Colour("listColor", d->ListColor);
    d->ItemColor = p.Colour("itemColor", d->ItemColor);
    d->SelectedColor = p.Colour("selectedColor", d->SelectedColor);
    int value = p.Int("value", d->Value());
    if (p.Has("value") && (value < 0 || value >= static_cast<int>(d->Options.size())))
        p.Fail("value", "must name one of the options (0 to " + std::to_string(d->Options.size()) + " - 1)");
    d->SetValueWithoutNotify(value);
}

void BuildScrollRect(GameObject& obj, const PrefabProperties& p) {
    Known(p, {"horizontal", "vertical", "movementType", "elasticity", "inertia", "decelerationRate", "content",
              "viewport"});
    auto* s = obj.GetOrAddComponent<ScrollRect>();
    s->Horizontal = p.Bool("horizontal", s->Horizontal);
    s->Vertical = p.Bool("vertical", s->Vertical);
    s->Movement = Choice(p, "movementType", s->Movement, {"Unrestricted", "Elastic", "Clamped"});
    s->Elasticity = p.Float("elasticity", s->Elasticity);
    s->Inertia = p.Bool("inertia", s->Inertia);
    s->DecelerationRate = Fraction(p, "decelerationRate", s->DecelerationRate);
    s->ContentPath = p.String("content", s->ContentPath);
    s->ViewportPath = p.String("viewport", s->ViewportPath);
}

void BuildRecyclingList(GameObject& obj, const PrefabProperties& p) {
    Known(p, {"itemSize", "spacing", "paddingStart", "paddingEnd", "itemPrefab", "itemCount"});
    auto* l = obj.GetOrAddComponent<RecyclingList>();
    l->ItemSize = p.Float("itemSize", l->ItemSize);
    if (l->ItemSize <= 0) p.Fail("itemSize", "must be positive");
    l->Spacing = p.Float("spacing", l->Spacing);
    l->PaddingStart = p.Float("paddingStart", l->PaddingStart);
    l->PaddingEnd = p.Float("paddingEnd", l->PaddingEnd);
    l->ItemPrefab = p.String("itemPrefab", l->ItemPrefab);
    if (p.Has("itemCount")) {
        int n = p.Int("itemCount");
        if (n < 0) p.Fail("itemCount", "must not be negative");
        l->SetItemCount(n);
    }
}

void BuildMask(GameObject& obj, const PrefabProperties& p) {
    Known(p, {});
    obj.GetOrAddComponent<RectMask2D>();
}

template <typename T>
void BuildLinear(GameObject& obj, const PrefabProperties& p) {
    Known(p, LayoutKeys,
          {"spacing", "childControlWidth", "childControlHeight", "childForceExpandWidth", "childForceExpandHeight"});
    auto* l = obj.GetOrAddComponent<T>();
    ApplyLayout(*l, p);
    l->Spacing = p.Float("spacing", l->Spacing);
    l->ChildControlWidth = p.Bool("childControlWidth", l->ChildControlWidth);
    l->ChildControlHeight = p.Bool("childControlHeight", l->ChildControlHeight);
    l->ChildForceExpandWidth = p.Bool("childForceExpandWidth", l->ChildForceExpandWidth);
    l->ChildForceExpandHeight = p.Bool("childForceExpandHeight", l->ChildForceExpandHeight);
}

void BuildGrid(GameObject& obj, const PrefabProperties& p) {
    Known(p, LayoutKeys, {"cellSize", "spacing", "constraint", "constraintCount"});
    auto* g = obj.GetOrAddComponent<GridLayoutGroup>();
    ApplyLayout(*g, p);
    g->CellSize = p.Vector2("cellSize", g->CellSize);
    if (g->CellSize.X <= 0 || g->CellSize.Y <= 0) p.Fail("cellSize", "must be positive");
    g->Spacing = p.Vector2("spacing", g->Spacing);
    g->Fixed = Choice(p, "constraint", g->Fixed, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    g->ConstraintCount = p.Int("constraintCount", g->ConstraintCount);
    if (g->ConstraintCount <= 0) p.Fail("constraintCount", "must be positive");
}

} // namespace

void EngineComponents::AddUITo(std::map<std::string, ComponentRegistry::Factory>& factories) {
    factories["RectTransform"] = BuildRectTransform;
    factories["Canvas"] = BuildCanvas;
    factories["CanvasScaler"] = BuildCanvasScaler;
    factories["CanvasGroup"] = BuildCanvasGroup;
    factories["Image"] = BuildImage;
    factories["Text"] = BuildText;
    factories["Button"] = BuildButton;
    factories["Toggle"] = BuildToggle;
    factories["ToggleGroup"] = BuildToggleGroup;
    factories["Dropdown"] = BuildDropdown;
    factories["ScrollRect"] = BuildScrollRect;
    factories["RecyclingList"] = BuildRecyclingList;
    factories["RectMask2D"] = BuildMask;
    factories["Mask"] = BuildMask;
    factories["HorizontalLayoutGroup"] = BuildLinear<HorizontalLayoutGroup>;
    factories["VerticalLayoutGroup"] = BuildLinear<VerticalLayoutGroup>;
    factories["GridLayoutGroup"] = BuildGrid;
}

} // namespace Engine
