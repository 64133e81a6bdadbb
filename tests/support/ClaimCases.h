#pragma once

#include <array>

// A claim of a place's rewards as the saves and the server's answer meet it after a kill: whether the saves hold the
// claim as asked, whether the answer says the server had settled it before, and what the claim then pays.
struct ClaimCase {
    const char* name;
    bool asked;
    int settled;
    int paid;
};

// The claims that a place worth `reward` meets: each is paid once, and only to saves that asked for it.
inline std::array<ClaimCase, 3> ClaimCases(int reward) {
    return {{
        {"an answered claim", true, 0, reward},
        {"a claim whose answer a kill lost", true, 1, reward},
        {"a claim of another copy of the game or an older save", false, 1, 0},
    }};
}
