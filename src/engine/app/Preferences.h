#pragma once

#include <string>

// Small values by key, kept in the data folder. A write survives a kill at once, and never waits for the disk.
// A key that holds another type reads as the fallback.
namespace Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

// What a watched change does: a key written, a key deleted, or every key deleted (with an empty key), which is told
// once more when it is done, also where it failed.
enum class Change { Write, Delete, DeleteAll, DeletedAll };
// Called with each change before it is made; the game checks there what may be kept or deleted here. Gives back the
// watch that it replaces, which a new watch calls in turn to keep it.
using WriteWatch = void (*)(const std::string& key, Change change);
WriteWatch WatchWrites(WriteWatch watch);

// Folds the journal of writes into the database.
void Save();
// The next use opens the store of the data folder anew.
void Close();
// Whether the data folder held the store's file, sound or damaged, when it was opened.
bool FoundAtOpen();

} // namespace Preferences
