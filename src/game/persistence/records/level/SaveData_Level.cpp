/*
 * Stores and restores a level: its points, board, drawn objects, goals, camera, timers and enemy
 * director. The binary form is the full one and is read in three steps, head, body and tail, each
 * testing the format that the head has read. The stream form is shorter and travels inside a JSON
 * message, which carries the map version next to it. Whatever a source does not hold is filled
 * with defaults, such as a fixed camera and a play time of 1.
 */
#include "game/persistence/records/level/SaveData_Level.h"

#include "game/backend/ServerUtils.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/logging/LogUtils.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/stores/MMUtils.h"

namespace {

constexpr int kLevelFormat = 8;
// Shared by VisitBinaryHead and SaveData_LevelVersion, which must agree on where the map version
// begins to exist.
constexpr int kFirstFormatWithMapVersion = 5;

// Used by Parse and for binary data without a readable play time, so that m_playTimeData is not
// left null there.
Shared<SaveData_Timer> DefaultPlayTime() {
    auto timer = MakeShared<SaveData_Timer>();
    timer->m_timeLeft = timer->m_originalTime = 1;
    return timer;
}

} // namespace

void SaveData_Goal::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_Goal::LocalID, m_localID, m_timesDoneSoFar, m_completed, m_everViewed);
}

void SaveData_Goal::VisitBytes(ByteArchive& bytes) {
    if (bytes.Version(2) < 1)
        return;
    bytes.Value(m_localID);
    // The stream keeps this count in 16 unsigned bits, so it can carry 0 to 65535; the binary form
    // keeps the whole int.
    if (bytes.IsStream())
        bytes.Narrow<uint16_t>(m_timesDoneSoFar);
    else
        bytes.Value(m_timesDoneSoFar);
    bytes.Value(m_completed);
    // Goals of version 1 end before this value, and the field then keeps what it had.
    bytes.ValuesSince(2, m_everViewed);
}

Json SaveData_Goal::GetMessage() const {
    Json message = Json::Object({{"id", m_localID}});
    ServerUtils::SendBool(message, "is_complete", m_completed);
    ServerUtils::SendInt(message, "done_times", m_timesDoneSoFar);
    ServerUtils::SendBool(message, "viewed", m_everViewed);
    return message;
}

Shared<SaveData_Goal> SaveData_Goal::Parse(const std::string& json) {
    return ParseRecord<SaveData_Goal>(json, [](SaveData_Goal& goal, const Json& message) {
        goal.m_localID = message["id"].ToString();
        goal.m_completed = DataExtensions::GetBool(message, "is_complete");
        goal.m_timesDoneSoFar = message["done_times"].AsInt();
        goal.m_everViewed = DataExtensions::GetBool(message, "viewed");
    });
}

void SaveData_Level::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_Level;
    sync.Value(Key::CurrentPoints, m_currentPoints);
    // The board, a camp's open land cell by cell, is the larger half of its text: it is written beside the rest.
    sync.ValueBeside(Key::BoardData, m_boardData, [&] {
        if (!sync.Has(Key::DrawnObjects))
            Log::Warning("Drawn objects not found in level data import!!");
        // Null objects and those without a prefab name are left out of what is written. This is a
        // separate list, so the member itself keeps them.
        auto named = Lists::Where(m_drawnObjectsData,
                                  [](const auto& object) { return object && !object->m_prefabName.empty(); });
        // A read must be given the member, since objects read into the filtered copy would be lost
        // at the end of this block.
        sync.KeyedList(Key::DrawnObjects, sync.IsReading() ? m_drawnObjectsData : named,
                       &SaveData_DrawnObject::ShortGuid);
        sync.Value(Key::Camera, m_cameraData);
        sync.KeyedList(Key::Goals, m_goals, &SaveData_Goal::m_localID);
        sync.Value(Key::PlayTime, m_playTimeData);
        sync.Optional(Key::EnemyDirector, m_enemyDirector_exists, m_enemyDirector);
        sync.Run(Key::RewardsSavedToFile, m_rewardsSavedToFile, m_mapVersion, m_levelComplete, m_timeRemaining,
                 m_numTimePurchases, m_assetMapVersion);
    });
}

// Gives the key texts of those parts that hold something to write. The conditions repeat the ones
// in VisitSync, such as the test for a prefab name, so a change there has to be made here too.
std::vector<std::string> SaveData_Level::FilledTrees() const {
    using Key = SyncKeys_Level;
    // Each of these records writes at least one key.
    const std::array<std::pair<Key, bool>, 6> trees{{
        {Key::BoardData, static_cast<bool>(m_boardData)},
        {Key::DrawnObjects,
         Lists::Any(m_drawnObjectsData, [](const auto& object) { return object && !object->m_prefabName.empty(); })},
        {Key::Camera, static_cast<bool>(m_cameraData)},
        {Key::Goals, Lists::Any(m_goals, [](const auto& goal) { return static_cast<bool>(goal); })},
        {Key::PlayTime, static_cast<bool>(m_playTimeData)},
        {Key::EnemyDirector, m_enemyDirector_exists && m_enemyDirector},
    }};
    std::vector<std::string> filled;
    for (const auto& [key, isFilled] : trees) {
        if (isFilled)
            filled.push_back(SyncKey(key).text);
    }
    return filled;
}

// The three steps must run in this order, which is the order of the data. They share one guard, so
// an exception in one skips the steps after it.
void SaveData_Level::VisitBinary(ByteArchive& bytes) {
    bytes.Guard(bytes.IsReading() ? "[SaveData_Level] Read error!" : "[SaveData_Level] Write error!", [&] {
        VisitBinaryHead(bytes);
        VisitBinaryBody(bytes);
        VisitBinaryTail(bytes);
    });
}

// Reads just the head, so the map version can be had without loading the level. This works only
// while it comes straight after the format number. Below format 5 the data has no map version, and
// the result is the value that the field already held.
int SaveData_Level::ReadOnlyToMapVersion(ZoBinaryReader& reader) {
    ByteArchive bytes(reader, ByteArchive::Form::Binary);
    bytes.Guard("[SaveData_Level] Read error!", [&] { VisitBinaryHead(bytes); });
    return m_mapVersion;
}

void SaveData_Level::VisitBinaryHead(ByteArchive& bytes) {
    // Must come first: the Since tests in the body and tail depend on the format found here.
    bytes.Version(kLevelFormat);
    bytes.ValuesSince(kFirstFormatWithMapVersion, m_mapVersion);
}

void SaveData_Level::VisitBinaryBody(ByteArchive& bytes) {
    bytes.ValuesSince(1, m_currentPoints, m_boardData, m_drawnObjectsData);
    // A missing camera is stored as the format number 0 alone.
    if (bytes.IsWriting() && !m_cameraData)
        bytes.Unused<int>();
    else
        bytes.ValuesSince(2, m_cameraData);
    // Goals are counted with an int here but with 16 bits in the stream form.
    if (bytes.Since(3))
        VisitGoals<int>(bytes);
}

void SaveData_Level::VisitBinaryTail(ByteArchive& bytes) {
    // Grouped so that one failure among the three sends them all down the same fallback path.
    const auto visitFormat4 = [&] {
        bytes.Value(m_playTimeData);
        bytes.Optional(m_enemyDirector_exists, m_enemyDirector);
        bytes.Value(m_rewardsSavedToFile);
    };
    // The fallback serves two cases: data below format 4, which has none of these values, and data
    // whose values cannot be read.
    if (!bytes.Since(4) ||
        !bytes.Attempt("Failed to load Format 4 data for current level. Using default values.", visitFormat4)) {
        m_playTimeData = DefaultPlayTime();
        m_enemyDirector_exists = false;
    }
    // Has an attempt of its own, so that a failure here does not undo the format 4 values, and the
    // later ones are still visited.
    bytes.Attempt("Failed to load Format 6 data for current level. Using default values.",
                  [&] { bytes.ValuesSince(6, m_levelComplete); });
    // Data below format 7 has no remaining time, and -1 takes its place.
    if (bytes.Since(7))
        bytes.Values(m_timeRemaining, m_numTimePurchases);
    else
        m_timeRemaining = -1;
    // The last value in the layout. A further field belongs after it, under a higher format
    // number, so that existing data still reads in step.
    bytes.ValuesSince(8, m_assetMapVersion);
}

template <class Count>
void SaveData_Level::VisitGoals(ByteArchive& bytes) {
    // Writing can go through List, but reading is done by hand below so that a damaged goal does
    // not cost the ones before it. Both directions must use the same Count type.
    if (bytes.IsWriting())
        return bytes.List<Count>(m_goals);
    m_goals.clear();
    const int expected = bytes.Unused<Count>();
    for (int found = 0; found < expected; ++found) {
        // Made before the attempt, when found still equals the number of goals loaded. If 5 are
        // expected and the third fails, the message says 2, and those 2 stay in the list.
        const std::string failure =
            Concat("Error loading goals for this level. Expected ", expected, " goals, but only found ", found,
                   ".\nWill let the rest of the goals reset to default data.");
        Shared<SaveData_Goal> goal;
        if (!bytes.Attempt(failure, [&] { bytes.Value(goal); }))
            return;
        m_goals.push_back(goal);
    }
}

// The short form has no map version, camera, timers or enemy director. Its order must match on
// both sides, and none of its fields is tested against the format here.
void SaveData_Level::VisitStream(ByteArchive& bytes) {
    bytes.Guard(bytes.IsReading() ? "[SaveData_Level] Read error!" : "[SaveData_Level] Backup error!", [&] {
        bytes.Version(kLevelFormat);
        bytes.Values(m_currentPoints, m_boardData, m_drawnObjectsData);
        VisitGoals<int16_t>(bytes);
        // The stream holds no camera, so a read sets the fixed one.
        if (bytes.IsReading())
            ReloadGameDataInitCamera();
    });
}

// Replaces any camera the record has. Both the stream read and the older message end up with this
// view.
void SaveData_Level::ReloadGameDataInitCamera() {
    m_cameraData = MakeShared<SaveData_Camera>();
    m_cameraData->m_position = {-1.3920093f, 22.62644f, -10};
    m_cameraData->m_orthographicSize = 8.104266f;
}

Json SaveData_Level::GetMessage() {
    // The version goes beside the stream because VisitStream does not include it.
    return Json::Object(
        {{"points", m_currentPoints}, {"version", m_mapVersion}, {"stream", MMUtils::GetSaveStream(*this)}});
}

Shared<SaveData_Level> SaveData_Level::Parse(const Json& message) {
    // An empty message gives null without a log entry, while a failed one below gives null and
    // logs the error.
    if (message.Size() == 0)
        return nullptr;
    try {
        const auto level = MakeShared<SaveData_Level>();
        level->m_currentPoints = message["points"].AsInt();
        // Set before the stream is read, and kept, since neither the stream nor the older message
        // brings a play time. The same order holds for the map version.
        level->m_playTimeData = DefaultPlayTime();
        level->m_mapVersion = message["version"].AsInt();
        if (!message.Has("stream"))
            level->ReadOlderMessage(message);
        else if (!MMUtils::InitFromStream(level, message["stream"].ToString()))
            throw Error("The level's stream is damaged");
        return level;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("SaveData_Level Parse error!", e);
        return nullptr;
    }
}

// The older message has each part under its own key instead of one stream. It holds no camera
// either.
void SaveData_Level::ReadOlderMessage(const Json& message) {
    m_boardData = SaveData_Board::Parse(message["board"].ToString());
    m_drawnObjectsData = ParseRecords<SaveData_DrawnObject>(ServerUtils::NestedList(message["objs"]));
    ReloadGameDataInitCamera();
    m_goals = ParseRecords<SaveData_Goal>(ServerUtils::NestedList(message["goals"]));
}

void SaveData_LevelVersion::VisitSync(SyncArchive& sync) {
    sync.Value(SyncKeys_LevelVersion::Version, version);
}

// Reads the same first two values as VisitBinaryHead, so the two must change together. On a write
// the first test fails and nothing is put out, not even a format number.
void SaveData_LevelVersion::VisitBinary(ByteArchive& bytes) {
    if (bytes.IsReading() && bytes.Version(kLevelFormat) >= kFirstFormatWithMapVersion)
        bytes.Value(version);
}
