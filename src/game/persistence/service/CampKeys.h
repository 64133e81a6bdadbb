#pragma once

#include "game/persistence/service/ZoSaveLoad.h"

// Small values of features that describe the camp or pay out: flags, counters, times and the text of streams. They
// are the file "_campKeys" of the save set (see SaveSet.h), so they are written with the camp and the player and never
// apart from them. Changing one writes nothing: it asks for a save of the set (`SaveSet::Request()`), which writes it.
class CampKeys {
public:
    static constexpr const char* FILE = "_campKeys";
    // The number of the last save of the set, which changes with every save and so has a file of its own: "_campKeys"
    // is written only in a save that changes it.
    static constexpr const char* STAMP_FILE = "_saveStamp";
    // The key of the number in its file, and in "_campKeys" of an older version, which kept it there.
    static constexpr const char* STAMP_KEY = "saveSetStamp";

    // Where a key lived before it moved into the set. A key that the set has never held, nor deleted, is read from
    // there once and kept in the set from then on.
    enum class From { Nowhere, KeyValueStore, Preferences };

    static bool HasKey(const std::string& key, From from = From::Nowhere);
    static int GetInt(const std::string& key, int fallback = 0, From from = From::Nowhere);
    static int64_t GetLong(const std::string& key, int64_t fallback = 0, From from = From::Nowhere);
    static bool GetBool(const std::string& key, bool fallback = false, From from = From::Nowhere);
    static std::string GetString(const std::string& key, const std::string& fallback = "", From from = From::Nowhere);
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, int64_t value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);

    // The record of the live values, for a save of the set. From then on they count as saved, until one changes.
    static Shared<IBinarySerialization> GetSaveDataObject();
    // The same record, taken without counting the values as saved.
    static Shared<IBinarySerialization> LiveRecord();
    // Whether a value changed since the last record was taken, or since the values were read or replaced: the store's
    // row is then not what the set holds, and the next save of the set writes the file.
    static bool HasChanges();
    // The record that a save took did not reach the store: the next save writes the file again.
    static void NoteUnsaved();

    // The number of the last save of the set; 0 before any.
    static int64_t Stamp();
    // Counts a save of the set and gives the record of its number.
    static Shared<IBinarySerialization> NextStamp();
    // Takes the values from the saves, when the player record is loaded. Of the values set before, while the game
    // started, those of keys that the saves do not hold are kept.
    static void Reload();
    // The saves are being replaced: until the next reload, values come from their old stores and what is set.
    static void Forget();
    // Raised after each reload, for those who keep a value in memory.
    static inline Event<> OnReload;
};
