#pragma once

#include <string>

namespace MiniGame::VorivTwo {

// The mini-game's stored values: its board, bag and bubbles, reward boxes, tasks, energy, pass, pack, shop and book.
// They are keys of the camp (`CampKeys`), so that the save set writes them with the camp and the player in one save;
// a key that the key/value store held before is read from there once. A change asks for a save within the time that a
// merge of the camp is given.
class VorivKeys {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static bool GetBool(const std::string& key, bool fallback = false);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
};

} // namespace MiniGame::VorivTwo
