/*
 * Feeds Engine::JsonText texts it must refuse and texts it must read. A refusal has to arrive as a
 * BadInputError carrying the caller's source name, a position and a short problem text. Accepted
 * text is compared with what nlohmann::json parses by itself.
 */
#include "engine/System/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/System/BadInputError.h"

namespace {

// Every failure of the library comes out as our error, naming the source, where and what.
TEST(JsonText, LibraryFailuresBecomeBadInputErrors) {
    struct Case {
        const char* name;
        std::string text;
        const char* position; // "" when the failure has none
        const char* problemPart;
    };
    // Positions count bytes from 1 and point at the byte where reading stopped: in {"a": } the
    // closing brace is byte 7, and [1e999] stops on its last digit, byte 6.
    const Case cases[] = {
        {"syntax", "{\"a\": }", " at byte 7", "syntax error"},
        {"empty", "", " at byte 1", "unexpected end of input"},
        {"number above double", "[1e999]", " at byte 6", "number overflow"},
        {"number below double", "[-1e999]", " at byte 7", "number overflow"},
        {"600 digits", "[" + std::string(600, '9') + "]", " at byte 601", "number overflow"},
        {"not UTF-8", "[\"\xFF\"]", " at byte 3", "ill-formed UTF-8"},
        {"trailing text", "{} x", " at byte 4", "syntax error"},
        {"too deep",
         std::string(Engine::JsonText::MaxDepth + 1, '[') + std::string(Engine::JsonText::MaxDepth + 1, ']'), "",
         "nested deeper than 200 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Engine::JsonText::Parse(c.text, "the file");
            ADD_FAILURE() << "accepted";
        } catch (const Engine::BadInputError& e) {
            EXPECT_EQ(e.Source(), "the file");
            EXPECT_EQ(e.Position(), c.position);
            EXPECT_NE(e.Problem().find(c.problemPart), std::string::npos) << e.Problem();
            // This bound holds for the 600-digit row too, so the problem text cannot repeat the
            // whole number.
            EXPECT_LE(e.Problem().size(), 200u);
        }
    }
}

TEST(JsonText, ReadsWhatTheLibraryReadsUpToTheDepthLimit) {
    EXPECT_EQ(Engine::JsonText::Parse(R"({"a": [1, 2.5, "x", true, null]})", "t"),
              nlohmann::json::parse(R"({"a": [1, 2.5, "x", true, null]})"));
    // Exactly MaxDepth arrays are accepted, while the row above with one more is refused.
    std::string deepest = std::string(Engine::JsonText::MaxDepth, '[') + std::string(Engine::JsonText::MaxDepth, ']');
    EXPECT_NO_THROW(Engine::JsonText::Parse(deepest, "t"));
    // As JSON the string takes 102 bytes with its quotes; Shown must return exactly 60.
    EXPECT_EQ(Engine::JsonText::Shown(nlohmann::json(std::string(100, 'x'))).size(), 60u);
}

} // namespace
