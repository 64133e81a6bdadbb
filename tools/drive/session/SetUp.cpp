/*
 * Brings a running game to a chosen state by calling its own managers and board directly, so that
 * a script need not play its way there. The functions that take a Session change the game and then
 * run frames, a fixed few after a change on the board and until the game is at rest after a level
 * or panel opens, so the caller meets the result and not the change in progress. Put and Fill
 * share the helpers of the unnamed namespace, which look up a definition, find a free footprint
 * and create the object on it. An unknown name, a missing cell or a lack of room ends in a thrown
 * Error.
 */
#include "SetUp.h"

#include "base/Format.h"
#include "game/app/Game.h"
#include "game/core/assets/PrefabDB.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/gifts/ZoDailyChestView.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/goals/guide/GuideBoard.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {

// The name is tested before the lookup, so a mistyped one ends in an Error that quotes it.
Shared<MatchObjectDefinition> DefinitionOf(const std::string& name) {
    if (!PrefabDB::PrefabDefinitionExists(name))
        throw Error("there is no object named " + name);
    return MatchObjectDefinition::GetDefinition(name);
}

// Null when the object cannot stand there.
Shared<MetaCell> FreeFootprint(const MatchObjectDefinition& definition, Ref<Cell> anchor) {
    // A size below one tile counts as one: a definition of 0 by 2 asks for 1 by 2.
    const Shared<MetaCell> footprint =
        Board::Instance()->GetMetaCell(anchor->XIndex(), anchor->YIndex(), std::max(definition.WidthInTiles, 1),
                                       std::max(definition.HeightInTiles, 1));
    // No footprint and an occupied one give the same null, so callers need one test. Dead or
    // fogged land is not tested here; Fill does that itself.
    return footprint && !footprint->Occupied() ? footprint : nullptr;
}

// An object that needs no cell placement is only moved to the footprint's centre and does not
// occupy it through this call.
void CreateOn(const std::string& name, const Shared<MetaCell>& footprint) {
    const Ref<DrawnObject> object = DrawnObject::Create(name);
    object->SetRootPosition(footprint->Center);
    if (object->RequiresCellPlacement())
        object->OccupyMetaCell(footprint);
}

} // namespace

namespace SetUp {

void SkipTutorial(Session& session) {
    for (const TutorStep step : EnumValues<TutorStep>())
        UI_TutorManager::UpdateTutorState(step, false);
    if (UI_TutorManager::Instance()->IsTutoring())
        UI_TutorManager::Instance()->StopCurrentTutor();
    GuidePlayManager::Instance()->SetStep(GuidePlayManager::GUIDE_INTERRUPT);
    // A tip is marked in two places, its own flag and the list of ids; the test keeps an id
    // already listed from being added twice.
    for (const auto& [id, tip] : TomeTip::Tips) {
        tip->EverViewed = true;
        if (!Lists::Contains(TomeTip::TipsShownBefore, id))
            TomeTip::TipsShownBefore.push_back(id);
    }
    TomeTip::CLear();
    TomeTip::HideShowingTmomTip();
    // The first chest's arrow, today's automatic sign-in calendar, today's crawl tower and today's pushed packs count
    // as seen, as the tips do.
    SaveUtils::SetBool(ZoDailyChestView::kShownArrowKey, true);
    SaveUtils::SetString(WonderLandManager::SaveKey_UIPanelShow, TimeSystem::ServerDateTimeOffsetNow().ToString("o"));
    CampKeys::SetString(RemotePushPackManager::SaveKey_ShowRemotePushPackPanel,
                        TimeSystem::ServerDateTimeOffsetNow().ToString("o"));
    // The manager holds a time in memory besides the stored one, so both are set.
    RemotePushPackManager::Instance()->lastShowTime = TimeSystem::ServerUtcNow();
    UIGlobal::RemoveFollowArrow();
    UIManager::Instance()->CloseUIPanel("Kivo/FollowArrow");
    LoginRewardSystem::Instance()->SetAutoShowPanelNow();
    // Must follow the loop over the tips, as it saves the state that TomeTip holds at this moment.
    ZoSaveLoad::SaveTutorial(TomeTip::GetSaveDataObject());
    // The HUD decides what to show as an area is entered.
    Game::Instance()->SaveCurrentSceneAndPlayerData();
    Enter(session, Game::CurrentLevelID());
}

// The id is checked before anything loads, so an unknown one leaves the current level in place.
void Enter(Session& session, const std::string& levelId) {
    if (!LevelDataManager::Find(levelId))
        throw Error("there is no level " + levelId);
    Game::Instance()->LoadLevel(levelId);
    session.Settle();
    // The loading screen fades, and the HUD slides in.
    session.Wait(1.5f);
    // Frames run during the wait and may set something new in motion, so the first Settle does not
    // vouch for the game after it.
    session.Settle();
}

void Unfog(Session& session) {
    for (const Ref<Component_FogArea> area : Board::Instance()->m_fogMap->AllAreas())
        if (area)
            area->DEBUG_UnfogInstantly();
    session.StepFrames(3);
}

void Heal(Session& session) {
    for (const Ref<Cell> cell : Board::Cells(Board::Instance()->DeadCells))
        cell->TryInstantHeal();
    session.StepFrames(3);
}

// Monsters stay, and so does whatever IsOnBoard refuses, such as objects still under fog. The null
// test comes first because IsOnBoard dereferences its argument.
void Clear(Session& session) {
    for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects())
        if (object && IsOnBoard(object) && !object->IsAMonster())
            object->DestroyDrawnObject_Immediate(DeathReasonID::CheatUsed);
    // Objects removed by hand leave the camp as no step of play does: the save of the set is asked for here, as the
    // developer's console asks for it after each of its lines.
    SaveSet::Request();
    session.StepFrames(2);
}

void Put(Session& session, const std::string& name, IntVector2 cell) {
    // Throws for an unknown name or a missing cell; when both are wrong, C++ does not fix which is
    // reported, as the order of arguments is open.
    const Shared<MetaCell> footprint = FreeFootprint(*DefinitionOf(name), CellAt(cell));
    if (!footprint)
        throw Error("there is no room for " + name);
    CreateOn(name, footprint);
    session.StepFrames(2);
}

// Places as many as fit and keeps them even when it throws: a count of 5 with room for 3 leaves
// three objects and reports the last 2. A count of zero or less places nothing and does not throw.
void Fill(Session& session, const std::string& name, int count) {
    const Shared<MatchObjectDefinition> definition = DefinitionOf(name);
    for (const Ref<Cell> cell : Board::Cells(Board::Instance()->EmptyLivingCells)) {
        // Asked anew for each cell, since an object placed earlier in the loop may cover this one
        // too. Once the count is used up, the remaining cells are passed over.
        const Shared<MetaCell> footprint = count > 0 ? FreeFootprint(*definition, cell) : nullptr;
        if (!footprint || footprint->DeadOrFog())
            continue;
        CreateOn(name, footprint);
        --count;
    }
    session.StepFrames(2);
    if (count > 0)
        throw Error(Format("there is no room for the last {0}", count));
}

// Runs no frame, unlike its neighbours, so a script that needs the game to react must step the
// session itself. The count is passed on as given, with no check of its sign.
void Give(const std::string& currency, int count) {
    static const std::map<std::string, CurrencyID> currencies{{"emblems", CurrencyID::Emblems},
                                                              {"stone", CurrencyID::Stone},
                                                              {"gems", CurrencyID::Premium},
                                                              {"energy", CurrencyID::Energy}};
    if (!currencies.contains(currency))
        throw Error("there is no currency " + currency);
    CurrencyCheats::Add(currencies.at(currency), count, "Driver");
}

void Open(Session& session, const std::string& templateKey) {
    if (!Templates::Exists(templateKey))
        throw Error("there is no template " + templateKey);
    UIManager::Instance()->OpenUIPanel(templateKey);
    session.Settle();
}

Ref<Cell> CellAt(IntVector2 position) {
    const Ref<Cell> cell = Board::Instance()->GetCell(position.x, position.y);
    if (!cell)
        throw Error(Format("there is no cell at {0} {1}", position.x, position.y));
    return cell;
}

// The object must not be null. A name that starts with "Fog_" rules an object out unless it is a
// fog chest, which counts once it is out of the fog and passes the other tests.
bool IsOnBoard(Ref<DrawnObject> object) {
    using enum MatchStateID;
    return object->Definition && !object->IsIcon && !object->IsFogArea && !object->IsDying() && !object->InFog() &&
           !object->IsInState({Icon, Keyhole, DrawOnly, ForSaveData}) &&
           (object->IsFogChest() || !object->GetPrefabName().starts_with("Fog_"));
}

} // namespace SetUp
