#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Preferences given on the command line (--pref KEY=VALUE), written to the store before the
// game starts, for tests and demos: "--pref Language=Thai".
class PrefOverrides {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // Every pair must name a preference the game keeps and carry a value it accepts; the first
    // that does not throws PrefOverrideError naming the option.
    static void Check(const Pairs& pairs);
    // Checks all, then brings the store to the current version and writes all (nothing is
    // written when one is wrong).
    static void Apply(const Pairs& pairs);
};

class PrefOverrideError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
