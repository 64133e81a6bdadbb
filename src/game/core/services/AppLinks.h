#pragma once

// Opens the game's web pages. A page for which the build has no address gets a short notice instead.
class AppLinks {
public:
    static void Open(const std::string& url);
    static bool Require(const std::string& url); // shows the notice when the address is empty

    // A web page ("http://" or "https://" address) in the system browser, or through the SDK's own page viewer.
    // Any other address gets the notice of a missing one, so that a build setting can never open a file or an app.
    static void OpenWebPage(const std::string& url);
    static void OpenWebPageThroughSdk(const std::string& url);
    static bool IsWebAddress(const std::string& url);
};
