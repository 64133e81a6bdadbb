/*
 * Supplies the debug setting with two functions to call through hooks: one reads the event
 * schedule's switch, the other replaces the local game by the one in a cloud reply. Install hands
 * both over in a single SetHooks call as plain function pointers, so nothing here holds state.
 */
#include "game/devtools/DebugSettingHooks.h"

#include "game/app/Game.h"
#include "game/backend/ServerManager.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// Nested objects may arrive as their JSON text.
Json AsJsonObject(const Json& value) {
    return value.IsString() ? Json::TryParse(value.AsString()).value_or(Json()) : value;
}

void ReplaceLocalGame(const std::string& replyText) {
    const Json reply = AsJsonObject(replyText);
    // Exactly one member is expected, and its value is the game whatever its key.
    if (reply.Members().size() != 1)
        return;
    Game::ShowScreenTransition(ScriptLocalization::Script::Load_EnteringCamp());
    Game::SetScreenTransitionProgress(0.2f);
    // The copy starts without this device's preferences and timers; what it brings back is written after.
    const auto forgetThisDevice = [] {
        // The named object lives until the lambda returns, so it covers both calls below; an
        // unnamed temporary would end at once.
        const StoreGate::BySet bySet("a restore of the cloud's game, which starts without this device's preferences");
        Preferences::DeleteAll();
        TimeSystem::ClearAllTimer();
    };
    if (!ServerManager::RestoreFrom(AsJsonObject(reply.Members().front().second), forgetThisDevice))
        Log::Error("The player's cloud data is no whole game; nothing was replaced");
}

bool EventScheduleOpen() {
    return Event_Active::OPEN_EVENT_ACTIVE;
}

} // namespace

void DebugSettingHooks::Install() {
    DebugSetting::SetHooks({&EventScheduleOpen, &ReplaceLocalGame});
}
