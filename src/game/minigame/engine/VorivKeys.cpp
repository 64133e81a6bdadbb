#include "game/minigame/engine/VorivKeys.h"

#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"

namespace MiniGame::VorivTwo {

namespace {

constexpr CampKeys::From kOldStore = CampKeys::From::KeyValueStore;

// The text that the set keeps for the value; a save is asked for only when it changes, since the board writes all of
// its keys at once.
void Put(const std::string& key, const std::string& text) {
    if (CampKeys::HasKey(key) && CampKeys::GetString(key) == text)
        return;
    CampKeys::SetString(key, text);
    SaveSet::Request();
}

} // namespace

bool VorivKeys::HasKey(const std::string& key) {
    return CampKeys::HasKey(key, kOldStore);
}

int VorivKeys::GetInt(const std::string& key, int fallback) {
    return CampKeys::GetInt(key, fallback, kOldStore);
}

bool VorivKeys::GetBool(const std::string& key, bool fallback) {
    return CampKeys::GetBool(key, fallback, kOldStore);
}

std::string VorivKeys::GetString(const std::string& key, const std::string& fallback) {
    return CampKeys::GetString(key, fallback, kOldStore);
}

void VorivKeys::SetInt(const std::string& key, int value) {
    Put(key, ToText(value));
}

void VorivKeys::SetBool(const std::string& key, bool value) {
    Put(key, value ? "1" : "0");
}

void VorivKeys::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

void VorivKeys::DeleteKey(const std::string& key) {
    if (!CampKeys::HasKey(key, kOldStore))
        return;
    CampKeys::DeleteKey(key);
    SaveSet::Request();
}

} // namespace MiniGame::VorivTwo
