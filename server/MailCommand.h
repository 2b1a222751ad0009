#pragma once

#include "platform/Backend/MailTypes.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace Server {

// `idle-rpg-server mail send`: the operator's mail, written straight into the database the server
// uses (the same --db). A server holds its SQLite file while it runs, so that engine takes mail
// with the server stopped; PostgreSQL takes it any time.
//
//   mail send (--to PLAYER | --all) --title T [--text T] [--gold N] [--dia N]
//             [--item KIND:ID:COUNT]... [--starts WHEN] --expires WHEN [--db DB]
//
// WHEN is a duration from now ("7d", "12h", "1d12h", "90m") or a moment ("2027-01-10T09:00:00Z").
//
//   mail token [--key-file FILE] [--lifetime SECONDS]
//
// prints an operator token for POST /v1/operator/mail of a running server with the same signing
// key (IDLE_RPG_SERVER_KEY, else the key file).
class MailCommand {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Options {
        std::string Db = "idle-rpg-server.db";
        Platform::MailDraft Draft;
        bool ToAll = false;
        std::string Starts, Expires; // as written, read against the clock when sending
    };
    // Throws Error naming the option and what is wrong with it.
    static Options Parse(const std::vector<std::string>& args);
    // `args` after "mail": prints the mail's id, or why nothing was sent (exit 2).
    static int Run(const std::vector<std::string>& args, FILE* out, FILE* err);
    // `environmentKey`: IDLE_RPG_SERVER_KEY or empty. Throws Error when there is no key.
    static std::string Token(const std::vector<std::string>& args, const std::string& environmentKey);
    static std::string Usage();
};

} // namespace Server
