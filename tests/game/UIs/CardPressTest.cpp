#include "game/GameFixture.h"

#include "UIs/Utils/CardPress.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/PointerEventData.h"

#include <string>
#include <vector>

// The long press the inventory's and the skill grid's cards share: what each run of pointer
// events makes of Held and Released, and what the card's click is told afterwards.
namespace {

enum class Step { Down, Hold, Up, Hide };

struct Case {
    const char* name;
    std::vector<Step> steps;
    int held;
    int released;
    bool holding;
    // TakeLongPress() right after the steps.
    bool tapStandsAside;
};

const Case Cases[] = {
    {"a tap", {Step::Down, Step::Up}, 0, 0, false, false},
    {"a hold and its release", {Step::Down, Step::Hold, Step::Up}, 1, 1, false, true},
    {"a hold not yet released", {Step::Down, Step::Hold}, 1, 0, true, true},
    // The release of the first press was never seen (the finger left over another element): the
    // second press holds nothing, and its release releases nothing.
    {"a second press starts its hold from zero", {Step::Down, Step::Hold, Step::Down}, 1, 0, false, false},
    {"a second press released early", {Step::Down, Step::Hold, Step::Down, Step::Up}, 1, 0, false, false},
    {"a second press held again", {Step::Down, Step::Hold, Step::Down, Step::Hold, Step::Up}, 2, 1, false, true},
    {"a card put away mid-hold", {Step::Down, Step::Hold, Step::Hide}, 1, 1, false, false},
    {"a card put away after a tap", {Step::Down, Step::Up, Step::Hide}, 0, 0, false, false},
};

class CardPressTest : public GameTest {};

TEST_F(CardPressTest, EachRunOfPointerEventsHoldsAndReleasesOnce) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* card = Engine::GameObject::Create("Card");
        auto* press = card->AddComponent<CardPress>();
        int held = 0, released = 0;
        press->Held = [&held] { ++held; };
        press->Released = [&released] { ++released; };
        Engine::PointerEventData e{};
        for (Step step : c.steps) {
            switch (step) {
            case Step::Down: press->OnPointerDown(e); break;
            case Step::Hold: press->OnLongPress(e); break;
            case Step::Up: press->OnPointerUp(e); break;
            case Step::Hide: card->SetActive(false); break;
            }
        }
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(released, c.released);
        EXPECT_EQ(press->Holding(), c.holding);
        EXPECT_EQ(press->TakeLongPress(), c.tapStandsAside);
        EXPECT_FALSE(press->TakeLongPress()) << "the click stands aside once only";
        Engine::GameObject::Destroy(card);
    }
}

} // namespace
