#include "ServerHarness.h"

#include "server/StaticSite.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

using namespace ServerTest;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A site as web/build-site writes one, with a few traps beside it: a secret outside the site, a
// link inside pointing at it, a link to a file inside, a folder without an index.
struct SiteFixture {
    TempDir dir;
    std::filesystem::path site = dir.path / "site";

    SiteFixture() {
        Write(site / "index.html", "<html>page</html>");
        Write(site / "index.html.br", "BR-PAGE");
        Write(site / "index.html.gz", "GZ-PAGE");
        Write(site / "sw.js", "// worker");
        Write(site / "idle-rpg.0123456789ab.wasm", "WASM");
        Write(site / "idle-rpg.0123456789ab.wasm.gz", "GZ-WASM");
        Write(site / "idle-rpg.fedcba987654.data", "DATA");
        Write(site / "manifest.webmanifest", "{}");
        Write(site / "icon-192.png", "PNG");
        Write(site / "scripts" / "smoke.txt", "wait 1");
        Write(site / "empty" / ".keep", "");
        Write(dir.path / "secret.txt", "SECRET");
        std::filesystem::create_symlink(dir.path / "secret.txt", site / "out.txt");
        std::filesystem::create_symlink(dir.path, site / "up");
        std::filesystem::create_symlink(site / "sw.js", site / "worker.js");
    }
};

std::string Header(const Server::StaticSite::Answer& a, const std::string& name) {
    for (const auto& [n, v] : a.Headers)
        if (n == name) return v;
    return "";
}

} // namespace

TEST(StaticSite, AnswersEachPathAsTheSiteHasIt) {
    SiteFixture f;
    Server::StaticSite site(f.site);
    struct Case {
        const char* path;
        const char* accept;
        int status;
        const char* body;
        const char* type;
        const char* encoding;
        const char* cache;
    };
    const Case cases[] = {
        // The page: revalidated, its brotli copy first, then gzip, then as it is.
        {"/", "gzip, deflate, br", 200, "BR-PAGE", "text/html; charset=utf-8", "br", "no-cache"},
        {"/index.html", "gzip", 200, "GZ-PAGE", "text/html; charset=utf-8", "gzip", "no-cache"},
        {"/index.html", "br;q=0, gzip", 200, "GZ-PAGE", "text/html; charset=utf-8", "gzip", "no-cache"},
        {"/index.html", "", 200, "<html>page</html>", "text/html; charset=utf-8", "", "no-cache"},
        {"/sw.js", "br", 200, "// worker", "text/javascript; charset=utf-8", "", "no-cache"},
        // Hashed names never change.
        {"/idle-rpg.0123456789ab.wasm", "br, gzip", 200, "GZ-WASM", "application/wasm", "gzip",
         "public, max-age=31536000, immutable"},
        {"/idle-rpg.0123456789ab.wasm", "", 200, "WASM", "application/wasm", "", "public, max-age=31536000, immutable"},
        {"/idle-rpg.fedcba987654.data", "", 200, "DATA", "application/octet-stream", "",
         "public, max-age=31536000, immutable"},
        {"/manifest.webmanifest", "", 200, "{}", "application/manifest+json", "", "no-cache"},
        {"/icon-192.png", "", 200, "PNG", "image/png", "", "no-cache"},
        {"/scripts/smoke.txt", "", 200, "wait 1", "text/plain; charset=utf-8", "", "no-cache"},
        {"//scripts/./smoke.txt", "", 200, "wait 1", "text/plain; charset=utf-8", "", "no-cache"},
        // A link that stays inside is the file it names.
        {"/worker.js", "", 200, "// worker", "text/javascript; charset=utf-8", "", "no-cache"},
        // Nothing outside the folder, however it is asked for.
        {"/../secret.txt", "", 404, "", "", "", ""},
        {"/scripts/../../secret.txt", "", 404, "", "", "", ""},
        {"/out.txt", "", 404, "", "", "", ""},
        {"/up/secret.txt", "", 404, "", "", "", ""},
        {"/scripts\\..\\..\\secret.txt", "", 404, "", "", "", ""},
        {"/missing.js", "", 404, "", "", "", ""},
        {"/empty/", "", 404, "", "", "", ""},
        {"/scripts", "", 404, "", "", "", ""},
        {"relative.txt", "", 404, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " accepting '" + c.accept + "'");
        auto a = site.Serve("GET", c.path, c.accept, "");
        EXPECT_EQ(a.Status, c.status);
        EXPECT_EQ(a.Body, c.body);
        if (c.status != 200) continue;
        EXPECT_EQ(Header(a, "Content-Type"), c.type);
        EXPECT_EQ(Header(a, "Content-Encoding"), c.encoding);
        EXPECT_EQ(Header(a, "Cache-Control"), c.cache);
        EXPECT_EQ(Header(a, "Vary"), "Accept-Encoding");
    }
}

TEST(StaticSite, RevalidatesWithItsTagAndAnswersHeadWithoutBody) {
    SiteFixture f;
    Server::StaticSite site(f.site);
    auto first = site.Serve("GET", "/index.html", "", "");
    const std::string tag = Header(first, "ETag");
    ASSERT_FALSE(tag.empty());
    auto again = site.Serve("GET", "/index.html", "", tag);
    EXPECT_EQ(again.Status, 304);
    EXPECT_EQ(again.Body, "");
    // The compressed copy is another representation: another tag.
    EXPECT_NE(Header(site.Serve("GET", "/index.html", "br", ""), "ETag"), tag);
    // A changed file no longer matches.
    Write(f.site / "index.html", "<html>new page, longer</html>");
    EXPECT_EQ(site.Serve("GET", "/index.html", "", tag).Status, 200);

    auto head = site.Serve("HEAD", "/sw.js", "", "");
    EXPECT_EQ(head.Status, 200);
    EXPECT_EQ(head.Body, "");
    EXPECT_EQ(site.Serve("POST", "/sw.js", "", "").Status, 404);
}

TEST(StaticSite, RefusesARootThatIsNoFolder) {
    TempDir dir;
    Write(dir.path / "file", "x");
    EXPECT_THROW(Server::StaticSite(dir.path / "file"), std::runtime_error);
    EXPECT_THROW(Server::StaticSite(dir.path / "missing"), std::runtime_error);
}

// Through a real server: the site at / beside the API, which keeps its own answers.
TEST(StaticSite, ServerServesTheSiteBesideTheApi) {
    SiteFixture f;
    ServerProcess server(f.dir.path, (f.dir.path / "saves.db").string(), {"--web", f.site.string()});
    server.Start();
    auto client = server.Client();

    // Raw bytes: a client library would try to unpack the fixture's stand-in "brotli".
    RawConnection raw(server.Port());
    ASSERT_TRUE(raw.Send("GET / HTTP/1.1\r\nHost: x\r\nAccept-Encoding: br\r\n\r\n"));
    auto page = raw.Read(std::chrono::seconds(5));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "BR-PAGE");
    auto plain = client->Get("/index.html", {{"Accept-Encoding", "identity"}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->get_header_value("Content-Encoding"), "");
    EXPECT_EQ(plain->body, "<html>page</html>");

    auto wasm = client->Get("/idle-rpg.0123456789ab.wasm");
    ASSERT_TRUE(wasm);
    EXPECT_EQ(wasm->get_header_value("Content-Type"), "application/wasm");
    EXPECT_EQ(wasm->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");

    for (const char* path : {"/out.txt", "/up/secret.txt", "/%2e%2e/secret.txt", "/scripts/%2E%2E/%2E%2E/secret.txt"}) {
        SCOPED_TRACE(path);
        auto refused = client->Get(path);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 404);
        EXPECT_EQ(refused->body.find("SECRET"), std::string::npos);
    }

    // The API is untouched: its routes and its JSON 404 for an unknown operation.
    auto time = client->Get("/v1/time");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
    auto unknown = client->Get("/v1/nothing-here");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    EXPECT_NE(unknown->body.find("\"error\""), std::string::npos);
}

TEST(StaticSite, ServerWithoutASiteFolderDoesNotStart) {
    TempDir dir;
    const std::string db = (dir.path / "saves.db").string();
    const std::string command = std::string(IDLE_RPG_SERVER_PATH) + " --db " + db + " --key-file " +
                                (dir.path / "k.key").string() + " --port 0 --web " + (dir.path / "missing").string() +
                                " 2>" + (dir.path / "err").string();
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream err(dir.path / "err");
    std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("is not a folder"), std::string::npos) << text;
}
