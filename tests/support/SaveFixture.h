#pragma once

#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/service/ZoLocalSaveManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sqlite/ZoSyncManagerSQLite.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "platform/DesktopSdk.h"
#include "support/SdkFixture.h"

#include <bit>
#include <gmock/gmock.h>

// Stored bytes from words, made without the game's writer: 7 is an Int32, 7b one byte, 7h two, 7L eight, 7.0 a
// float, T and F are booleans, and 'text is a short string.
inline SaveBytes Layout(const std::string& words) {
    SaveBytes bytes;
    const auto append = [&](uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
    };
    for (const std::string& word : Text::SplitAny(words, " \n", Text::RemoveEmpty)) {
        if (word[0] == '\'') {
            append(word.size() - 1, 1);
            bytes.insert(bytes.end(), word.begin() + 1, word.end());
        } else if (word == "T" || word == "F") {
            append(word == "T", 1);
        } else if (Text::Contains(word, '.')) {
            append(std::bit_cast<uint32_t>(std::stof(word)), 4);
        } else {
            append(std::stoll(word), word.back() == 'b' ? 1 : word.back() == 'h' ? 2 : word.back() == 'L' ? 8 : 4);
        }
    }
    return bytes;
}

// A test with the stand-in SDK and a record of the errors that were logged.
class SaveTest : public testing::Test {
protected:
    SaveTest()
        : m_sink(Log::AddSink([this](Log::Severity severity, const std::string& message) {
              if (severity == Log::Severity::Error)
                  errors += message + '\n';
          })) {}
    ~SaveTest() override { Log::RemoveSink(m_sink); }

    // Opens the store as start-up does. A second call is a restart.
    static bool OpenStore() {
        ZoSyncManager::SetEnabled(true);
        ZoSyncManager::CreateInstance(MakeShared<ZoSyncManagerSQLite>());
        ZoSaveLoad::localManager = MakeShared<ZoLocalSaveManager>();
        bool loaded = false;
        ZoSyncManager::Instance()->LoadGameState([&](bool result) { loaded = result; });
        return loaded;
    }

    std::shared_ptr<Platform::DesktopSdk> sdk = StartSdk();
    std::string errors;

private:
    int m_sink;
};
