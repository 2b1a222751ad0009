#include "game/GameFixture.h"

#include "Controller/Ports/FieldPort.h"
#include "Controller/Ports/SkillUsePort.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Game/SkillManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"

#include <functional>

// The ports through which the rules reach the root's field and skill executor must always be the
// root's own, as Manager::Field() and Manager::Skill() are: built with the root on first use, and
// the new root's after a root has gone.
namespace {

struct Port {
    const char* name;
    std::function<const void*()> current;
    std::function<const void*()> root;
};

const Port Ports[] = {
    {"FieldPort", [] { return static_cast<const void*>(&FieldPort::Current()); },
     [] { return static_cast<const void*>(static_cast<FieldPort*>(&Manager::Field())); }},
    {"SkillUsePort", [] { return static_cast<const void*>(&SkillUsePort::Current()); },
     [] { return static_cast<const void*>(static_cast<SkillUsePort*>(&Manager::Skill())); }},
};

class RootPortsTest : public GameTest {};

TEST_F(RootPortsTest, EachPortIsTheRootsOwnFromItsFirstUseAndAfterANewRoot) {
    for (const Port& port : Ports) {
        SCOPED_TRACE(port.name);
        Engine::ResetForTests();
        ASSERT_FALSE(Manager::Exists());
        const void* first = port.current();
        EXPECT_TRUE(Manager::Exists()) << "asking the port builds the root";
        EXPECT_EQ(first, port.root());

        Engine::GameObject::Destroy(Engine::GameObject::Find("@Managers"));
        Frames(1);
        ASSERT_FALSE(Manager::Exists());
        const void* second = port.current();
        EXPECT_TRUE(Manager::Exists());
        EXPECT_EQ(second, port.root()) << "the new root's, never the one that went";
    }
}

} // namespace
