#include "server/MailCommand.h"
#include "server/ServerApp.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "mail")
        return Server::MailCommand::Run(std::vector<std::string>(argv + 2, argv + argc), stdout, stderr);
    const char* key = std::getenv("IDLE_RPG_SERVER_KEY");
    Server::ServerOptions options;
    try {
        options = Server::ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), key ? key : "");
    } catch (const Server::ServerOptionsError& e) {
        std::fprintf(stderr, "idle-rpg-server: %s\n", e.what());
        return 2;
    }
    if (options.Help) {
        std::fputs(Server::ServerOptions::Usage().c_str(), stdout);
        return 0;
    }
    return Server::RunServer(options);
}
