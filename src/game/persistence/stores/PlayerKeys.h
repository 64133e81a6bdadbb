#pragma once

// Remembers which keys of the key/value store hold the player's state, because the store cannot list them and the
// cloud backup has to carry them. Keys that describe the device or the account are left out.
class PlayerKeys {
public:
    enum class Kind { Int = 1, Long, Bool, String };

    static void Note(const std::string& key, Kind kind);
    // A JSON object from key to a pair of kind and value.
    static Json Export();
    // Makes those the player's only keys.
    static void Replace(const Json& exported);
};
