#include "game/UIs/LiveFieldFixture.h"

#include "Controller/Ports/FieldPort.h"
#include "Managers/Base/PoolManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"

#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Graphics/Texture.h"

#include <memory>

namespace {

class FieldBackgroundTest : public LiveFieldTest {
protected:
    // The picture of the background of that name shown now.
    static std::weak_ptr<Engine::Texture> Shown(const char* chapter) {
        if (Engine::GameObject* root = Engine::GameObject::Find(chapter))
            if (auto* sprite = root->GetComponentInChildren<Engine::SpriteRenderer>())
                if (sprite->GetSprite()) return sprite->GetSprite()->Page;
        return {};
    }
};

} // namespace

// An hour of play goes through many chapters; each picture is megabytes. The chapter left goes
// with its pool, and its picture is let go once the next background replaces it again.
TEST_F(FieldBackgroundTest, AChapterLeftLetsGoOfItsPicture) {
    struct Step {
        Define::DungeonType place;
        const char* pool;
    };
    // The shipped dungeons' first stages stand in chapters 19 and 7.
    const Step steps[] = {{Define::DungeonType::SkillGrowthStone, "Chapter19"},
                          {Define::DungeonType::AwakeningStone, "Chapter7"},
                          {Define::DungeonType::Field, "Chapter1"}};
    ASSERT_NE(Manager::Pool().Find("Chapter1"), nullptr) << "the first stage's background";
    std::weak_ptr<Engine::Texture> first = Shown("Chapter1");
    ASSERT_FALSE(first.expired());
    std::weak_ptr<Engine::Texture> before = first;
    std::string left = "Chapter1";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.pool);
        FieldPort::Current().CurStage = 1;
        FieldPort::Current().CurDungeon.SetValue(s.place);
        Manager::Field().SetMap();
        Frames(1);
        EXPECT_NE(Manager::Pool().Find(s.pool), nullptr);
        EXPECT_EQ(Manager::Pool().Find(left), nullptr) << "the chapter left keeps no pool";
        std::weak_ptr<Engine::Texture> now = Shown(s.pool);
        ASSERT_FALSE(now.expired());
        EXPECT_NE(now.lock(), before.lock()) << "another chapter, another picture";
        before = now;
        left = s.pool;
    }
    EXPECT_TRUE(first.expired()) << "the first chapter's picture should be gone";
}
