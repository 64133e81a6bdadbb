#pragma once

// Opens the game's web pages. A page for which the build has no address gets a short notice instead.
class AppLinks {
public:
    static void Open(const std::string& url);
    static bool Require(const std::string& url); // shows the notice when the address is empty
};
