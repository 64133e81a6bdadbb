#pragma once

// Listens to the document "messages", through which the server speaks to the player's game. Each entry goes to the
// handler of its key and is then deleted; an entry without a handler waits for a version that has one.
class Snap_Message {
public:
    // The handler gets the entry's text. One that throws leaves the entry in the document.
    static void Route(const std::string& key, Action<const std::string&> handler);
    // A handler that answers whether it took the entry; one that did not leaves it for later, without an error.
    static void RouteWhen(const std::string& key, std::function<bool(const std::string&)> handler);
    // A listener beside the key's handler, heard after it; a key may have several. An entry that a listener heard
    // is deleted like a handled one.
    static void AddListener(const std::string& key, Action<const std::string&> listener);
    // Follows the account that is signed in.
    static void Listen();
    static void TryGameSnapData(const Json& messages);
};
