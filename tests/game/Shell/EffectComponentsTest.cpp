#include "game/Shell/ShellFixture.h"

#include "Field/Features/SpriteMaterialSetter.h"
#include "Field/ParticleStopActionHandler.h"
#include "GameRegistration.h"
#include "Managers/Base/Pool.h"
#include "Managers/Base/PoolManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"

#include "engine/Core/GameObject.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/ResourceError.h"

#include <string>

namespace {

class EffectComponentsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GameRegistration::Components();
        Write("Materials/Sprites-Screen.json", R"({"blend": "Screen"})");
        // A monster-like tree: the setter on the root, sprites on the parts, one part hidden.
        Write("Prefabs/Characters/Blob.json", R"({"name": "Blob",
            "components": [{"type": "SpriteMaterialSetter", "material": "Screen"}],
            "children": [
              {"name": "Body", "components": [{"type": "SpriteRenderer", "color": "#FF0000"}],
               "children": [{"name": "Eye", "components": [{"type": "SpriteRenderer"}]}]},
              {"name": "Shadow", "active": false, "components": [{"type": "SpriteRenderer", "color": "#00FF00"}]}]})");
        Write("Prefabs/Particles/Burst.json", R"({"name": "Burst", "components": [{"type": "Poolable"}],
            "children": [{"name": "Sparks", "components": [{"type": "ParticleStopActionHandler", "stopAction": "DestroyParent"}]}]})");
        Write("Prefabs/Particles/Ring.json", R"({"name": "Ring",
            "components": [{"type": "Poolable"}, {"type": "ParticleStopActionHandler", "stopAction": "DestroyMe"}]})");
        Write("Prefabs/Particles/Flash.json", R"({"name": "Flash",
            "components": [{"type": "ParticleStopActionHandler", "stopAction": "DestroyMe"}]})");
    }
    static Engine::SpriteRenderer* SpriteOf(Engine::GameObject* root, const char* path) {
        return root->GetTransform()->Find(path)->Owner()->GetComponent<Engine::SpriteRenderer>();
    }
};

TEST_F(EffectComponentsTest, SpritesStartBlackOnTheScreenMaterial) {
    Engine::GameObject* blob = Manager::Resource().Instantiate("Characters/Blob");
    ASSERT_NE(blob, nullptr);
    // One frame passes so that the setter's start-up work is done before its effect is read.
    Frames(1);
    auto* setter = blob->GetComponent<SpriteMaterialSetter>();
    ASSERT_NE(setter, nullptr);
    // Body and the Eye nested below it are counted, so the search goes deeper than direct
    // children. Shadow is inactive and is left out.
    EXPECT_EQ(setter->SpriteCount(), 2u);
    for (const char* part : {"Body", "Body/Eye"}) {
        Engine::SpriteRenderer* sprite = SpriteOf(blob, part);
        EXPECT_EQ(sprite->Blend(), Engine::BlendMode::Screen) << part;
        EXPECT_EQ(sprite->GetColor(), Engine::Color::Black()) << part;
    }
    // Hidden parts are left as they are.
    EXPECT_EQ(SpriteOf(blob, "Shadow")->GetColor(), Engine::Color(0, 1, 0));

    // The new colour reaches the two sprites counted above. Shadow keeps the green of its
    // template, while Body's red was already replaced by black.
    setter->ChangeColor(Define::AttackedColor);
    EXPECT_EQ(SpriteOf(blob, "Body")->GetColor(), Define::AttackedColor);
    EXPECT_EQ(SpriteOf(blob, "Body/Eye")->GetColor(), Define::AttackedColor);
    EXPECT_EQ(SpriteOf(blob, "Shadow")->GetColor(), Engine::Color(0, 1, 0));
    // Starting again (a pooled monster's next life) does not reset the colour it was given.
    setter->ChangeColor(Define::BlackClear);
    Frames(1);
    EXPECT_EQ(SpriteOf(blob, "Body")->GetColor(), Define::BlackClear);
}

TEST_F(EffectComponentsTest, UnknownMaterialIsAnError) {
    Engine::GameObject* go = Engine::GameObject::Create("Thing");
    auto* setter = go->AddComponent<SpriteMaterialSetter>();
    // The value is set on the field directly, past the template's name lookup, so GetMaterial
    // itself has to refuse it.
    setter->Material = static_cast<SpriteMaterialSetter::MaterialType>(7);
    try {
        setter->GetMaterial();
        FAIL() << "an unknown material was accepted";
    } catch (const SpriteMaterialError& e) {
        // The whole message is compared byte for byte, so this literal and the thrown text must
        // share one encoding.
        EXPECT_STREQ(e.what(), "존재하지 않는 메터리얼을 세팅하려 하고있습니다.");
    }
    Write("Prefabs/Bad.json", R"({"components": [{"type": "SpriteMaterialSetter", "material": "Glow"}]})");
    // FAIL leaves the test at once, so the check on the message is reached only through the
    // exception. Bad.json has no other field that could be at fault, and the message must name
    // "material".
    try {
        Engine::Resources::Load<Engine::Prefab>("Prefabs/Bad")->Instantiate();
        FAIL() << "an unknown material name was accepted";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("material"), std::string::npos) << e.what();
    }
}

TEST_F(EffectComponentsTest, StoppedParticlesReturnTheirEffectToItsPool) {
    Engine::GameObject* burst = Manager::Resource().Instantiate("Particles/Burst");
    Engine::GameObject* ring = Manager::Resource().Instantiate("Particles/Ring");
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(ring, nullptr);

    // Sparks asks for its parent to go, so it is Burst as a whole that is switched off and put
    // back, with the child still attached.
    burst->GetTransform()
        ->Find("Sparks")
        ->Owner()
        ->GetComponent<ParticleStopActionHandler>()
        ->OnParticleSystemStopped();
    EXPECT_FALSE(burst->ActiveSelf());
    // The pool is found under the template's name. Its single copy was handed out, so the waiting
    // count goes from 0 to 1.
    EXPECT_EQ(Manager::Pool().Find("Burst")->WaitingCount(), 1u);

    ring->GetComponent<ParticleStopActionHandler>()->OnParticleSystemStopped();
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_EQ(Manager::Pool().Find("Ring")->WaitingCount(), 1u);
    // A second stop of the waiting copy changes nothing.
    ring->GetComponent<ParticleStopActionHandler>()->OnParticleSystemStopped();
    EXPECT_EQ(Manager::Pool().Find("Ring")->WaitingCount(), 1u);
}

TEST_F(EffectComponentsTest, StoppedParticlesOfAPlainEffectDestroyIt) {
    Engine::GameObject* flash = Manager::Resource().Instantiate("Particles/Flash");
    ASSERT_NE(flash, nullptr);
    flash->GetComponent<ParticleStopActionHandler>()->OnParticleSystemStopped();
    // Without a Poolable the object is only marked here; no frame has run, so the pointer can
    // still be read.
    EXPECT_TRUE(flash->PendingDestroy());
    // With nothing above it, DestroyParent leaves the object alone.
    Engine::GameObject* lone = Engine::GameObject::Create("Lone");
    // No action is set on this handler, so the call runs with the component's default.
    lone->AddComponent<ParticleStopActionHandler>()->OnParticleSystemStopped();
    EXPECT_FALSE(lone->PendingDestroy());
}

} // namespace
