#include "game/persistence/service/SaveWatch.h"

#include "engine/app/Random.h"
#include "game/core/patterns/Singleton.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/sync/ZoSyncManager.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A file holds this many differing keys at most in what a look names; more are one change for the purpose.
constexpr size_t kKeysPerFile = 16;

struct WatchState {
    std::optional<float> nextLook;
    // Each difference found with no save asked for it, by file and key, from the time a look first found it.
    std::map<std::pair<std::string, std::string>, float> since;
    std::vector<SaveWatch::Change> named;
};

WatchState& Watch() {
    return WorldInstance<WatchState>();
}

std::optional<bool> s_setOn;
std::optional<bool> s_setStops;
bool (*s_walks)(const std::string&) = nullptr;

using Switch = SaveWatch::Mode;

// TUMLINS_CHECK_SAVES, or the build's own choice where it is unset. A value that the watch does not know stops the
// program with its reason at the first look, before anything is played.
Switch Switched() {
#ifdef NDEBUG
    constexpr Switch kByDefault = Switch::Off;
#else
    constexpr Switch kByDefault = Switch::Stops;
#endif
    static const Switch chosen = [kByDefault] {
        const char* set = std::getenv("TUMLINS_CHECK_SAVES");
        try {
            return SaveWatch::ParseMode(set ? set : "").value_or(kByDefault);
        } catch (const std::exception& refused) {
            std::fprintf(stderr, "%s\n", refused.what());
            std::fflush(stderr);
            std::abort();
        }
    }();
    return chosen;
}

// The text of a record as the store keeps it; none for a file that the save clears.
std::optional<std::string> TextOf(const Shared<IBinarySerialization>& record) {
    if (!record || record.As<ClearedFile>())
        return std::nullopt;
    const Shared<ISyncObject> sync = record.As<ISyncObject>();
    return sync ? std::optional<std::string>(sync->ExportJson()) : std::nullopt;
}

std::string StoredText(const std::string& fileId) {
    const Ref<ZoSyncManager> store = ZoSyncManager::Instance();
    return store ? store->GameStateFile(fileId).Json() : "{}";
}

// A key in which the two texts of a file differ, with its value in each.
struct Difference {
    std::string key;
    std::string now;
    std::string stored;
};

void Differ(const Json& now, const Json& stored, const std::string& path, std::vector<Difference>& found) {
    if (found.size() >= kKeysPerFile)
        return;
    if (now.IsObject() && stored.IsObject()) {
        for (const Json::Member& member : now.Members())
            Differ(member.second, stored.Get(member.first), path + "/" + member.first, found);
        for (const Json::Member& member : stored.Members()) {
            if (!now.Has(member.first))
                Differ(Json(), member.second, path + "/" + member.first, found);
        }
        return;
    }
    if (now.IsArray() && stored.IsArray() && now.Size() == stored.Size()) {
        for (int index = 0; index < now.Size(); ++index)
            Differ(now[index], stored[index], Concat(path, "/", index), found);
        return;
    }
    if (std::string nowText = now.Dump(), storedText = stored.Dump(); nowText != storedText)
        found.push_back({path.empty() ? "/" : path, std::move(nowText), std::move(storedText)});
}

// Whether the key is the field, or lies below it.
bool IsAt(const std::string& key, std::string_view field) {
    return key == field || (key.starts_with(field) && key.size() > field.size() && key[field.size()] == '/');
}

// Of an object's record, at `field` and below (its parts from its field on), what runs with the clock of play: the
// timers of an object (a tap's recharge, a death's count-down) and its height as it hops in place; and, of one that
// walks by itself (a creature, an enemy), where it stands.
bool IsExemptOfObject(const std::vector<std::string>& parts, size_t field, const std::string& key, bool walks) {
    if (parts.size() <= field)
        return false;
    const std::string& name = parts[field];
    if (name == "6" || name == "9" || (name == "2" && parts.size() > field + 1 && parts[field + 1] == "z"))
        return true;
    const bool isPlace = key.ends_with("/x") || key.ends_with("/y") || key.ends_with("/z");
    return isPlace && walks;
}

// Values that move on by themselves and are made again from the clock or the view at a start, which a save takes as
// they stand whenever it comes: they are no held change (docs/saving.md lists them with their reasons). `tree` is the
// file as the look found it.
bool IsExempt(const std::string& fileId, const Shared<IBinarySerialization>& record, const std::string& key,
              const Json& tree) {
    if (fileId == ZoSaveLoad::PLAYER) {
        // The number that the next object made takes: objects that are never saved (pictures in flight, icons) count
        // it up, and a start raises it past every saved object's. The times of the next point of energy and of life,
        // which a start works out again from the clock.
        return IsAt(key, "/3") || IsAt(key, "/12") || IsAt(key, "/38");
    }
    // The camp's best creatures, which a save ranks afresh from the creatures: equal ones trade places.
    if (fileId == ZoSaveLoad::HOME_STATS)
        return IsAt(key, "/5") || IsAt(key, "/6") || IsAt(key, "/7");
    const std::vector<std::string> parts = Text::Split(key, '/');
    // The registry of the creatures, each an object's record, which a save brings up from the creatures as they walk.
    if (fileId == ZoSaveLoad::MONSTERS)
        return parts.size() >= 4 && parts[1] == "0" && IsExemptOfObject(parts, 3, key, true);
    if (!record.As<SaveData_Level>())
        return false;
    // An area's time in play, where its camera looks, and a timed level's time left, which runs with the clock; the
    // timers of its enemies' spawns and waves, which run with the clock between the spawns that ask for a save.
    if (IsAt(key, "/5") || IsAt(key, "/3") || IsAt(key, "/10") || IsAt(key, "/6/10") || IsAt(key, "/6/11") ||
        IsAt(key, "/6/12"))
        return true;
    if (parts.size() < 4 || parts[1] != "2")
        return false;
    const bool walks = tree.Get("2").Get(parts[2]).Has("15") || (parts[3] == "2" && s_walks && s_walks(parts[2]));
    return IsExemptOfObject(parts, 3, key, walks);
}

// Where a difference is an object of an area, the object's name, for the reader.
std::string Described(const Difference& difference, const Json& tree, bool isArea) {
    std::string text = difference.key;
    const std::vector<std::string> parts = Text::Split(difference.key, '/');
    if (isArea && parts.size() > 2 && parts[1] == "2")
        text += Concat(" (", tree.Get("2").Get(parts[2]).Get("1").AsString(), ")");
    // Long values are shown from a little before where they part.
    constexpr size_t kShown = 80;
    constexpr size_t kBefore = 20;
    const auto parted = std::ranges::mismatch(difference.now, difference.stored).in1 - difference.now.begin();
    const size_t from = size_t(parted) > kBefore ? size_t(parted) - kBefore : 0;
    const auto shown = [&](const std::string& value) { return from < value.size() ? value.substr(from, kShown) : ""; };
    return Concat(text, ": ", from > 0 ? "..." : "", shown(difference.now), ", saved ", from > 0 ? "..." : "",
                  shown(difference.stored));
}

void Name(const SaveWatch::Change& change, const std::string& described, float unsavedFor) {
    Watch().named.push_back(change);
    const std::string text = Concat("A held change has no save asked for it: ", change.file, " ", described, " (",
                                    int(unsavedFor), " s unsaved)");
    if (SaveWatch::Stops()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        std::abort();
    }
    Log::Warning(text);
}

// Each held change that a look finds now, with its text for the reader.
std::vector<std::pair<SaveWatch::Change, std::string>> Found() {
    std::vector<std::pair<SaveWatch::Change, std::string>> changes;
    // Legacy files are written whole at every save and are only read to be migrated.
    if (!ZoSyncManager::IsEnabled)
        return changes;
    for (const auto& [fileId, record] : SaveSet::WouldWrite()) {
        const std::optional<std::string> text = TextOf(record);
        const std::string stored = StoredText(fileId);
        if (!text) {
            if (stored != "{}")
                changes.push_back({{fileId, "/"}, "/: cleared, saved with content"});
            continue;
        }
        if (*text == stored)
            continue;
        const Json tree = Json::TryParse(*text).value_or(Json());
        std::vector<Difference> found;
        Differ(tree, Json::TryParse(stored).value_or(Json()), "", found);
        const bool isArea = record.As<SaveData_Level>() != nullptr;
        for (const Difference& difference : found) {
            if (!IsExempt(fileId, record, difference.key, tree))
                changes.push_back({{fileId, difference.key}, Described(difference, tree, isArea)});
        }
    }
    return changes;
}

// A save is coming that takes every change made so far, or the set cannot be looked at now.
bool SaveIsComing() {
    return !SaveSet::IsLive() || SaveSet::IsRequested() || SaveSet::IsGranting() || SaveSet::IsSettling();
}

void Look() {
    WatchState& watch = Watch();
    if (SaveIsComing()) {
        watch.since.clear();
        return;
    }
    const float now = Time::UnscaledNow();
    // Building a record may draw from the shared sequence, as a save does; a look leaves every outcome of play alone.
    const Random::KeptSequence kept;
    std::map<std::pair<std::string, std::string>, float> since;
    for (const auto& [change, described] : Found()) {
        const auto key = std::make_pair(change.file, change.key);
        const auto found = watch.since.find(key);
        const float first = found == watch.since.end() ? now : found->second;
        since.emplace(key, first);
        if (now - first >= SaveWatch::kGrace && !Lists::Contains(watch.named, change))
            Name(change, described, now - first);
    }
    watch.since = std::move(since);
}

} // namespace

std::optional<SaveWatch::Mode> SaveWatch::ParseMode(std::string_view text) {
    const std::string mode = Text::Trim(text);
    if (mode.empty())
        return std::nullopt;
    if (mode == "1")
        return Mode::Stops;
    if (mode == "log")
        return Mode::Logs;
    if (mode == "0")
        return Mode::Off;
    throw Error(
        Concat("TUMLINS_CHECK_SAVES is \"", mode,
               "\", which the save watch does not know: 1 looks and stops, log looks and logs, 0 does not look"));
}

bool SaveWatch::IsOn() {
    return s_setOn.value_or(Switched() != Switch::Off);
}

bool SaveWatch::Stops() {
    return s_setStops.value_or(Switched() == Switch::Stops);
}

void SaveWatch::SetOn(std::optional<bool> on, std::optional<bool> stops) {
    s_setOn = on;
    s_setStops = stops;
}

void SaveWatch::Update() {
    if (!IsOn())
        return;
    WatchState& watch = Watch();
    const float now = Time::UnscaledNow();
    if (watch.nextLook && now < *watch.nextLook)
        return;
    watch.nextLook = now + kEvery;
    Look();
}

void SaveWatch::SetWalks(bool (*walks)(const std::string& objectId)) {
    s_walks = walks;
}

void SaveWatch::NoteSaved() {
    if (IsOn())
        Watch().since.clear();
}

std::vector<SaveWatch::Change> SaveWatch::Named() {
    return Watch().named;
}

std::vector<SaveWatch::Change> SaveWatch::Differences() {
    return Lists::Select(Found(), [](const auto& found) { return found.first; });
}
