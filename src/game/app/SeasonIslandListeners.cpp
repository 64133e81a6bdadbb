/*
 * Passes the board's building events on to the season's island: fog data first reaches it map by
 * map, and its signs follow on later events.
 */
#include "game/app/SeasonIslandListeners.h"

#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/world/board/Board.h"
#include "game/world/fog/FogMap.h"

namespace {

void FogMapLaid(Shared<MapData> map, Shared<FogMap> fog) {
    SeasonIslandSystem::Instance()->AddSeasonIslandFogData(map, *fog);
}

void FogMapFinished() {
    SeasonIslandSystem::Instance()->CreateHomeSeasonIslandFogUI();
}

void BoardLaid() {
    SeasonIslandSystem::Instance()->RefreshPowerEnoughUIOpen();
}

} // namespace

void SeasonIslandListeners::Install() {
    static bool s_installed = false;
    // A repeated call leaves here, so each event has its listener once.
    if (std::exchange(s_installed, true))
        return;
    Board::OnFogMapLaid.Add(&FogMapLaid);
    Board::OnFogMapFinished.Add(&FogMapFinished);
    Board::OnBoardLaid.Add(&BoardLaid);
}
