#pragma once

// Listens to the document "messages", through which the server speaks to the player's game. Each entry goes to the
// handler of its key and is then deleted; an entry without a handler waits for a version that has one.
class Snap_Message {
public:
    // The handler gets the entry's text. One that throws leaves the entry in the document.
    static void Route(const std::string& key, Action<const std::string&> handler);
    // Follows the account that is signed in.
    static void Listen();
    static void TryGameSnapData(const Json& messages);
};
