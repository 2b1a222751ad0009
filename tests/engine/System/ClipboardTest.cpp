#include "engine/EngineFixture.h"

#include "engine/System/Clipboard.h"

using Engine::Clipboard;

// Headless runs keep the clipboard in the process, so the game's copy buttons can be checked.
TEST_F(EngineTest, ClipboardHoldsTheLastCopiedText) {
    EXPECT_TRUE(Clipboard::SetText("player-0042"));
    EXPECT_EQ(Clipboard::GetText(), "player-0042");
    EXPECT_TRUE(Clipboard::SetText("한국어"));
    EXPECT_EQ(Clipboard::GetText(), "한국어");
}
