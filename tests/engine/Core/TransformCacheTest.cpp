// World matrices are cached: after every kind of change, what a warmed-up hierarchy says must be
// bit for bit what a fresh copy of it (never asked before) says, and the world draws in the order
// a fresh sort of fresh positions gives.
#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/EngineFixture.h"

#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/SpriteRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Which texture each quad of a frame used, in order (a screen's order: it says it draws).
class RecordingRenderer : public Renderer {
public:
    std::vector<const Texture*> Quads;
    int Width() const override { return 922; }
    int Height() const override { return 2048; }
    bool Draws() const override { return true; }
    void BeginFrame(Color) override { Quads.clear(); }
    void DrawQuad(const Texture* texture, const Vertex (&)[4], BlendMode) override { Quads.push_back(texture); }
    void EndFrame() override {}
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    void SetClip(const Rect&) override {}
};

class TransformCache : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Graphics::Reset();
        GameObject::Create("Main Camera")->AddComponent<Camera>()->SetOrthographicSize(5.12f);
        root = Make("Root", nullptr, {1.5f, -2.0f, 0.0f}, 30.0f, {2.0f, 2.0f, 1.0f});
        mid = Make("Mid", root, {0.7f, 0.3f, 1.0f}, -15.0f, {0.5f, 1.5f, 2.0f});
        leaf = Make("Leaf", mid, {-0.4f, 1.1f, 0.5f}, 50.0f, {1.0f, 0.8f, 1.0f});
        sibling = Make("Sibling", mid, {0.9f, -0.6f, 0.0f}, 5.0f, {1.0f, 1.0f, 1.0f});
        other = Make("Other", nullptr, {-3.0f, 4.0f, 0.0f}, 90.0f, {1.2f, 0.7f, 1.0f});
        for (auto* o : {root, mid, leaf, sibling, other}) sprites[o] = Draws(o);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Graphics::Reset();
    }

    GameObject* Make(const std::string& name, GameObject* parent, Vec3 position, float rotation, Vec3 scale) {
        auto* obj = GameObject::Create(name, parent);
        Transform* t = obj->GetTransform();
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        t->SetLocalScale(scale);
        return obj;
    }
    SpriteRenderer* Draws(GameObject* obj) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        auto* sprite = obj->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::FromTexture(Sdl::MakeTexture(s)));
        return sprite;
    }
    // A fresh copy of the chain from the root down to obj, local values only, nothing of it asked
    // yet: the copy of obj.
    GameObject* FreshChain(GameObject* obj) {
        std::vector<const Transform*> chain;
        for (const Transform* t = obj->GetTransform(); t; t = t->Parent()) chain.push_back(t);
        GameObject* copy = nullptr;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            copy = Make("copy", copy, (*it)->LocalPosition(), (*it)->LocalRotation(), (*it)->LocalScale());
        return copy;
    }
    // Every transform of the scene against its fresh copy.
    void ExpectSameAsFresh() {
        for (GameObject* obj : {root, mid, leaf, sibling, other}) {
            SCOPED_TRACE(obj->Name());
            GameObject* copy = FreshChain(obj);
            const Transform* cached = obj->GetTransform();
            const Transform* fresh = copy->GetTransform();
            const Vec3 probe{1.0f, 2.0f, 3.0f};
            EXPECT_EQ(cached->Position(), fresh->Position());
            EXPECT_EQ(cached->Rotation(), fresh->Rotation());
            EXPECT_EQ(cached->LossyScale(), fresh->LossyScale());
            EXPECT_EQ(cached->TransformPoint(probe), fresh->TransformPoint(probe));
            EXPECT_EQ(cached->InverseTransformPoint(probe), fresh->InverseTransformPoint(probe));
            GameObject::Destroy(copy->GetTransform()->Root()->Owner());
        }
    }
    // The textures in the order a fresh sort of the present positions draws them.
    std::vector<const Texture*> FreshOrder() {
        std::vector<GameObject*> objs{root, mid, leaf, sibling, other};
        std::map<GameObject*, float> depth;
        for (GameObject* obj : objs) {
            GameObject* copy = FreshChain(obj);
            depth[obj] = copy->GetTransform()->Position().Y;
            GameObject::Destroy(copy->GetTransform()->Root()->Owner());
        }
        std::stable_sort(objs.begin(), objs.end(), [&](GameObject* a, GameObject* b) { return depth[a] > depth[b]; });
        std::vector<const Texture*> order;
        for (GameObject* obj : objs) order.push_back(sprites[obj]->GetSprite()->Page.get());
        return order;
    }
    std::vector<const Texture*> Drawn() {
        Graphics::DrawFrame(renderer);
        return renderer.Quads;
    }

    GameObject *root, *mid, *leaf, *sibling, *other;
    std::map<GameObject*, SpriteRenderer*> sprites;
    RecordingRenderer renderer;
};

TEST_F(TransformCache, EveryChangeReachesWhatIsCachedBelowIt) {
    struct Case {
        const char* Change;
        std::function<void()> Do;
    };
    const std::vector<Case> cases = {
        {"the root moved",
         [&] {
             root->GetTransform()->SetLocalPosition({-1.0f, 3.0f, 0.0f});
         }},
        {"the root turned", [&] { root->GetTransform()->SetLocalRotation(-70.0f); }},
        {"the middle scaled", [&] { mid->GetTransform()->SetLocalScale(0.3f); }},
        {"the middle placed in the world",
         [&] {
             mid->GetTransform()->SetPosition({2.0f, -5.0f, 0.0f});
         }},
        {"the middle turned in the world", [&] { mid->GetTransform()->SetRotation(200.0f); }},
        {"the leaf re-parented, world kept", [&] { leaf->GetTransform()->SetParent(other->GetTransform()); }},
        {"the leaf re-parented, local kept", [&] { leaf->GetTransform()->SetParent(root->GetTransform(), false); }},
        {"a sibling index changed", [&] { sibling->GetTransform()->SetAsFirstSibling(); }},
        {"the middle made a root", [&] { mid->GetTransform()->SetParent(nullptr, false); }},
        {"the other root moved under the leaf", [&] { other->GetTransform()->SetParent(leaf->GetTransform(), false); }},
        {"the middle moved while the leaf was hidden",
         [&] {
             leaf->SetActive(false);
             Drawn();
             mid->GetTransform()->SetLocalPosition({0.0f, 9.0f, 0.0f});
             Drawn();
             leaf->SetActive(true);
         }},
        {"the leaf moved under its new parent",
         [&] {
             leaf->GetTransform()->SetLocalPosition({0.2f, -4.0f, 0.0f});
         }},
    };
    ExpectSameAsFresh();
    ASSERT_EQ(Drawn(), FreshOrder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        c.Do();
        ExpectSameAsFresh();
        EXPECT_EQ(Drawn(), FreshOrder());
    }
}

} // namespace
