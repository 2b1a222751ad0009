/*
 * Checks SHA-256 and HMAC digests against fixed hex values, then the sign-in codes and the key
 * file that signs them. A code is issued from a key, an account, an expiry and a nonce; verifying
 * it yields a variant that holds either the claims or a one-word reason for refusal. The key test
 * works in a directory named after the process ID and clears it before and after, so a leftover
 * key cannot affect the run.
 */
#include "platform/GameServices/ServerAuthCode.h"
#include "platform/Crypto/Sha256.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using Platform::ServerAuthCode;
using Platform::Sha256;

TEST(Sha256, KnownDigestsAndHmac) {
    EXPECT_EQ(Sha256::Hex(Sha256::Of("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex(Sha256::Of("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks' worth of padding.
    EXPECT_EQ(Sha256::Hex(Sha256::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Sha256::Hex(Sha256::Hmac("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than a block is hashed first.
    EXPECT_EQ(
        Sha256::Hex(Sha256::Hmac(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(ServerAuthCode, VerifiesOnlyItsOwnUnexpiredCodes) {
    const std::string key(64, 'a');
    auto now = std::chrono::system_clock::now();
    std::string code = ServerAuthCode::Issue(key, "abc123", now + std::chrono::minutes(5), "0011");
    auto ok = ServerAuthCode::Verify(key, code, now);
    ASSERT_TRUE(std::holds_alternative<ServerAuthCode::Claims>(ok));
    EXPECT_EQ(std::get<ServerAuthCode::Claims>(ok).AccountId, "abc123");
    EXPECT_EQ(std::get<ServerAuthCode::Claims>(ok).Nonce, "0011");

    struct Case {
        std::string code;
        std::string key;
        std::chrono::system_clock::time_point at;
        std::string reason;
    };
    std::string tampered = code;
    // Swaps the last digit for '0' or '1', whichever it is not, so the code certainly changes but
    // keeps its shape. The refusal must then come from the signature ("forged") and not from
    // parsing ("malformed").
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    // The first row pins the boundary: a code that expires at now + 5 min is already refused at
    // exactly that instant.
    const Case cases[] = {
        {code, key, now + std::chrono::minutes(5), "expired"},
        {code, std::string(64, 'b'), now, "forged"},
        {tampered, key, now, "forged"},
        {"v1.abc123.12.0011.not-hex", key, now, "malformed"},
        {"", key, now, "malformed"},
        {"v2.abc.1.00.00", key, now, "malformed"},
        {code + ".extra", key, now, "malformed"},
    };
    for (const auto& c : cases) {
        auto r = ServerAuthCode::Verify(c.key, c.code, c.at);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.code;
        EXPECT_EQ(std::get<std::string>(r), c.reason) << c.code;
    }
}

TEST(ServerAuthCode, TheSigningKeyIsMadeOnceAndABadKeyFileIsReportedNotReplaced) {
    auto dir = std::filesystem::temp_directory_path() / ("idle-rpg-key-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto path = (dir / "signin.key").string();
    std::string key = Platform::LoadOrCreateSigningKey(path);
    EXPECT_EQ(key.size(), 64u);
    EXPECT_EQ(Platform::LoadOrCreateSigningKey(path), key);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
    // Five characters cannot be a 64-character key, so loading must throw.
    std::ofstream(path) << "short\n";
    EXPECT_THROW(Platform::LoadOrCreateSigningKey(path), std::runtime_error);
    // Reads the file back because a silently made replacement key would turn codes signed with the
    // old one into forgeries.
    std::ifstream in(path);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "short");
    std::filesystem::remove_all(dir);
}
