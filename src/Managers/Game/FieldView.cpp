#include "Managers/Game/FieldView.h"

#include "Field/DamageTextArea.h"
#include "Field/Features/SpriteMaterialSetter.h"
#include "Field/Monster.h"
#include "Managers/Game/FieldHero.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Game/MonsterTable.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/SpriteRenderer.h"

#include <algorithm>
#include <functional>

namespace {

Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b) {
    if (a.Width <= 0 && a.Height <= 0) return b;
    if (b.Width <= 0 && b.Height <= 0) return a;
    const float x0 = std::min(a.X, b.X), y0 = std::min(a.Y, b.Y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}

Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    const float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// How far a span [lo, hi] must move to lie in [min, max]; a span longer than the room keeps its low end in.
float Into(float lo, float hi, float min, float max) {
    if (lo < min || hi - lo > max - min) return min - lo;
    if (hi > max) return max - hi;
    return 0.0f;
}

Engine::Transform* BarFrame(const Monster& monster) { return monster.Stat().hpBarParent.Get(); }

} // namespace

std::optional<Engine::Rect> FieldView::LargestFree(const Engine::Rect& area,
                                                   std::span<const Engine::Rect> obstacles) const {
    // Every maximal free rectangle has its left and right sides on the area's or an obstacle's
    // edges; for each such pair the tallest free band between them is the largest gap left in y.
    std::vector<float>& xs = _edges;
    xs.clear();
    xs.push_back(area.X);
    xs.push_back(area.XMax());
    for (const Engine::Rect& o : obstacles)
        for (float x : {o.X, o.XMax()})
            if (x > area.X && x < area.XMax()) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // Obstacles by their left edge: as the right side moves right, the ones it reaches join in.
    std::vector<const Engine::Rect*>& byLeft = _byLeft;
    byLeft.clear();
    // One wholly above or below the area blocks nothing of it (one below used to pass for a gap).
    for (const Engine::Rect& o : obstacles)
        if (o.Width > 0 && o.Height > 0 && o.Y < area.YMax() && o.YMax() > area.Y) byLeft.push_back(&o);
    // Ties keep the obstacles' own order (their addresses in the span): the stable order, without
    // the buffer a stable sort takes from the heap every frame.
    std::sort(byLeft.begin(), byLeft.end(), [](const Engine::Rect* a, const Engine::Rect* b) {
        return a->X < b->X || (a->X == b->X && std::less<const Engine::Rect*>{}(a, b));
    });
    const float height = area.YMax() - area.Y;
    std::optional<Engine::Rect> best;
    float bestArea = 0.0f;
    std::vector<std::pair<float, float>>& blocked = _blocked;
    for (size_t i = 0; i < xs.size(); ++i) {
        const float x0 = xs[i];
        // Nothing from here on can beat the best, even free from top to bottom.
        if ((xs.back() - x0) * height <= bestArea) break;
        blocked.clear();
        size_t next = 0;
        for (size_t j = i + 1; j < xs.size(); ++j) {
            const float x1 = xs[j];
            for (; next < byLeft.size() && byLeft[next]->X < x1; ++next) {
                const Engine::Rect& o = *byLeft[next];
                if (o.XMax() <= x0) continue;
                const std::pair<float, float> band{std::max(o.Y, area.Y), std::min(o.YMax(), area.YMax())};
                blocked.insert(std::upper_bound(blocked.begin(), blocked.end(), band), band);
            }
            float from = area.Y;
            float widest = 0.0f; // the tallest gap here: a wider band only has fewer and lower ones
            auto consider = [&](float to) {
                widest = std::max(widest, to - from);
                const float a = (x1 - x0) * (to - from);
                if (to > from && a > bestArea) {
                    bestArea = a;
                    best = Engine::Rect{x0, from, x1 - x0, to - from};
                }
            };
            for (const auto& [lo, hi] : blocked) {
                if (lo > from) consider(lo);
                from = std::max(from, hi);
            }
            consider(area.YMax());
            if ((xs.back() - x0) * widest <= bestArea) break;
        }
    }
    return best;
}

std::optional<Engine::Rect> FieldView::VisibleWorld() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const Engine::Vec2 size = Engine::Graphics::ReferenceSize();
    // The field's rectangle on the screen, within the screen.
    const Engine::Vec2 a = camera->WorldToScreen({0.0f, 0.0f, 0.0f});
    const Engine::Vec2 b = camera->WorldToScreen({FieldManager::Width, FieldManager::MinY(), 0.0f});
    const Engine::Rect field{std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y)};
    const Engine::Rect area = Intersect(field, {0.0f, 0.0f, size.X, size.Y});
    // The HUD's shown parts, as the screens name them for the damage numbers.
    const std::optional<Engine::Rect> free = LargestFree(area, DamageTextArea::I().KeepOutRects());
    if (!free) return std::nullopt;
    const Engine::Vec3 topLeft = camera->ScreenToWorld(free->Min());
    const Engine::Vec3 bottomRight = camera->ScreenToWorld(free->Max());
    return Engine::Rect{topLeft.X, bottomRight.Y, bottomRight.X - topLeft.X, topLeft.Y - bottomRight.Y};
}

Engine::Rect FieldView::BodyRect(const Monster& monster) {
    Engine::Rect body;
    Engine::Transform* root = monster.Root();
    if (root == nullptr) return body;
    const Engine::Transform* bar = BarFrame(monster);
    auto add = [&](const Engine::SpriteRenderer* sprite) {
        if (sprite == nullptr || !sprite->IsActiveAndEnabled()) return;
        if (bar && (sprite->GetTransform() == bar || sprite->GetTransform()->IsChildOf(bar))) return;
        body = Union(body, sprite->WorldRect());
    };
    // The tinter's list is kept, so a frame asks for no new one.
    if (const SpriteMaterialSetter* tinter = monster.Tinter(); tinter && tinter->SpriteCount() > 0) {
        for (const auto& sprite : tinter->Sprites()) add(sprite.Get());
    } else {
        for (const Engine::SpriteRenderer* sprite : root->Owner()->GetComponentsInChildren<Engine::SpriteRenderer>())
            add(sprite);
    }
    return body;
}

Engine::Rect FieldView::BarRect(const Monster& monster) {
    Engine::Transform* frame = BarFrame(monster);
    if (frame == nullptr) return {};
    const auto* sprite = frame->Owner()->GetComponent<Engine::SpriteRenderer>();
    return sprite ? sprite->WorldRect() : Engine::Rect{};
}

void FieldView::Keep(const MonsterTable& monsters) {
    if (const std::optional<Engine::Rect> visible = VisibleWorld()) {
        for (const MonsterTable::Entry& e : monsters) {
            Engine::Transform* root = e.Value->Root();
            if (root == nullptr || !root->Owner()->ActiveInHierarchy()) continue;
            const Engine::Rect whole = Union(BodyRect(*e.Value), BarRect(*e.Value));
            const float dx = Into(whole.X, whole.XMax(), visible->X, visible->XMax());
            const float dy = Into(whole.Y, whole.YMax(), visible->Y, visible->YMax());
            if (dx != 0.0f || dy != 0.0f) root->SetPosition(root->Position() + Engine::Vec3{dx, dy, 0.0f});
        }
    }
    SpreadBars(monsters);
}

void FieldView::SpreadBars(const MonsterTable& monsters) {
    const std::optional<Engine::Vec3> hero = FieldHero::Position();
    _bars.clear();
    for (const MonsterTable::Entry& e : monsters) {
        Monster* m = e.Value;
        Engine::Transform* frame = BarFrame(*m);
        if (frame == nullptr || m->Root() == nullptr || !m->Root()->Owner()->ActiveInHierarchy()) continue;
        const Engine::Vec3 d = hero ? m->Position() - *hero : Engine::Vec3{};
        // The dying last, then the untouched; among equals the nearest to the hero.
        const float rank = (m->IsDead() ? 2000.0f : 0.0f) + (m->Stat().Hp < m->Stat().maxHp ? 0.0f : 1000.0f) +
                           d.X * d.X + d.Y * d.Y;
        _bars.push_back({m, BarRect(*m), rank});
    }
    std::sort(_bars.begin(), _bars.end(), [](const Bar& a, const Bar& b) { return a.Rank < b.Rank; });
    _shown.clear();
    // The hero's own bar is never covered.
    if (const std::optional<Engine::Rect> heroBar = FieldHero::BarRect()) _shown.push_back(*heroBar);
    for (const Bar& bar : _bars) {
        const bool free = std::none_of(_shown.begin(), _shown.end(),
                                       [&](const Engine::Rect& r) { return r.Overlaps(bar.Rect); });
        if (free) _shown.push_back(bar.Rect);
        Engine::GameObject* obj = BarFrame(*bar.Owner)->Owner();
        if (obj->ActiveSelf() != free) obj->SetActive(free);
    }
}
