/*
 * Keeps eggs off the board in numbered cells, and saves them with the count of bought cells. Info
 * reads the prices and the saved eggs once; from then on IsOpen decides whether eggs are taken in
 * and the house is offered. Eggs come in through SetEgg, singly or by AutoSetEgg, and go back to
 * the board through BackEgg. The usable cells are the free and bought ones plus a bonus for a paid
 * pass, so their number can fall when a pass ends, and surplus eggs are then moved or handed back.
 * Changes to the eggs are followed by SaveData.
 */
#include "game/creatures/camp/TumlinStoreHouseManager.h"

#include "game/core/assets/AssetLoaderService.h"
#include "game/core/data/GiftReward.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/DelayInvoke.h"
#include "game/economy/spend/Spend.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/goals/tips/TomeTip.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/handling/EggStorehouse.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

// The hooks by which EggStorehouse reaches this manager. Store answers true only if the egg was
// taken in.
AT_START_UP((
    EggStorehouse::Store =
        [](const std::string& prefabName) { return TumlinStoreHouseManager::Instance()->SetEgg(prefabName); },
    EggStorehouse::NeverKeeps = &TumlinStoreHouseManager::IsInBlackList, true));

void Component_OnTapBehavior::CustomCall_TumlinStoreHouseTapped(Component_OnTapBehavior& tap) {
    const Ref<TumlinStoreHouseManager> storeHouse = TumlinStoreHouseManager::Instance();
    if (!storeHouse->IsOpen())
        return;
    // Remembers the tapped house, from which BackEgg lets eggs fly out.
    if (!storeHouse->eggHouseTran)
        storeHouse->eggHouseTran = tap.Object();
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>("Kivo/UIPanel_TumlinStoreHouse", UIShowLayer::Popup));
}

AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_TumlinStoreHouseTapped",
                                                         &Component_OnTapBehavior::CustomCall_TumlinStoreHouseTapped));

namespace {

constexpr const char* k_houseName = "Tumlin_house";
constexpr float k_zoomOnHouse = 4.63f;
constexpr float k_glideSeconds = 0.8f;

// Cells lent by a paid pass. They are added whenever a count is asked for and never saved, so they
// vanish with the pass.
int PassBonusCells() {
    const auto pass = BattlePassActivity::Instance();
    return pass->m_isPayGoldPass ? 6 : pass->IsPayPremiumGoldPass ? 12 : 0;
}

void ShowNotice(const std::string& term) {
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), ScriptLocalization::Get(term), UIBtnType::Green,
        ScriptLocalization::Get("Dialogs/Redemption_Code/Claim"), Action<>(), Action<>(), UIShowLayer::Tip));
}

// Looks for a free spot near the middle of the screen that fits the object's width and height. An
// unknown name or a missing board counts as no room.
bool HasRoomFor(const std::string& prefabName) {
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(prefabName);
    const Ref<Board> board = Board::Instance();
    return definition && board &&
           board->GetNearestEmptyMetaCell(CameraManager::ScreenCenterWorldCoords(), definition->WidthInTiles,
                                          definition->HeightInTiles);
}

std::vector<Ref<DrawnObject>> StorableEggs() {
    std::vector<Ref<DrawnObject>> found = DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::Eggs);
    // Leaves out eggs that are gone, under fog, dying or in the middle of a match, since
    // AutoSetEgg destroys the ones it stores.
    std::erase_if(found, [](Ref<DrawnObject> egg) {
        return !egg || !egg->Definition->IsEgg || egg->Dead() || egg->InFog() || egg->IsDying() ||
               egg->State() == MatchStateID::Matching;
    });
    return found;
}

void LookAt(Ref<DrawnObject> house) {
    // Input stays locked for exactly as long as the glide lasts, and the follow target is dropped
    // so that it does not compete with the glide.
    CameraManager::SetLocked(true);
    CameraManager::Instance()->ClearFollowTarget();
    CameraManager::SetZoom(k_zoomOnHouse);
    Tweens::MoveToXY(CameraManager::Camera()->Object(), house->Position2D(), k_glideSeconds, Space::World)
        .SetEase(Ease::InOutCubic);
    DelayInvoke::DelayDo([] { CameraManager::SetLocked(false); }, k_glideSeconds);
}

} // namespace

void TumlinStoreHouseManager::Info() {
    // Marked as done before anything is read, so a failure is not tried again until ReInfo clears
    // the flag.
    if (std::exchange(isInfoed, true))
        return;
    try {
        ReadConfig();
        LoadData();
    } catch (const std::exception& e) {
        // The error keeps IsOpen false and makes SaveData return at once, so half-loaded data
        // cannot overwrite the saved eggs.
        IsHaveError = true;
        LogUtils::LogError(std::string("The egg storehouse stays closed: ") + e.what());
    }
}

void TumlinStoreHouseManager::ReInfo() {
    Clear();
    IsHaveError = isInfoed = isUpdated = false;
    Info();
}

void TumlinStoreHouseManager::Clear() {
    unlockCellNum = k_freeCells;
    eggs.clear();
    HaveTiped = false;
}

void TumlinStoreHouseManager::ReadConfig() {
    const std::string text = AssetLoaderService::GetTextAsset("egg_house_config").value_or("");
    if (text.empty())
        throw Error("RemoteConfig egg_house_config is null");
    const Json config = Json::Parse(text);
    LimitTumlinPower = Parse::Int(config["unlock_tumlin"].ToString()).value();
    UnlockGems.clear();
    // Entries are pairs of cell and price: "8:50,9:80" prices cell 8 at 50 and cell 9 at 80.
    // MaxCellNum ends up as the cell of the last entry, so the list must be in rising order. A
    // malformed number or a missing price throws, which Info turns into a closed house.
    for (const std::string& entry : Text::Split(config["unlock_gems"].ToString(), ',')) {
        const std::vector<std::string> cellAndPrice = Text::Split(entry, ':');
        MaxCellNum = Parse::Int(cellAndPrice.at(0)).value();
        if (UnlockGems.ContainsKey(MaxCellNum))
            throw Error("egg_house_config prices a cell twice");
        UnlockGems[MaxCellNum] = Parse::Int(cellAndPrice.at(1)).value();
    }
}

void TumlinStoreHouseManager::LoadData() {
    constexpr auto kOldStore = CampKeys::From::KeyValueStore;
    // A camp with nothing saved, or less than the free cells, still gets the free ones.
    unlockCellNum = std::max(k_freeCells, CampKeys::GetInt(SaveID_UnlockCellNum, 0, kOldStore));
    HaveTiped = CampKeys::GetBool(SaveID_HaveTiped, false, kOldStore);
    eggs.clear();
    const Json saved = Json::TryParse(CampKeys::GetString(SaveID_Eggs, "", kOldStore)).value_or(Json());
    // The saved object maps cell numbers to egg names. A key that is not a number throws, and Info
    // then keeps the house closed.
    for (const auto& [cell, name] : saved.Members())
        eggs.emplace_back(Parse::Int(cell).value(), name.ToString());
    HanleErrorCellKeyLock();
}

// Eggs in cells that the end of a pass took away move down, or go home as rewards.
void TumlinStoreHouseManager::HanleErrorCellKeyLock() {
    const auto isBeyond = [usable = GetNowUnlockCellNum()](const Egg& egg) { return egg.first > usable; };
    for (Egg& egg : eggs) {
        if (!isBeyond(egg))
            continue;
        // Cells are changed in place, so each search sees the eggs already moved. With 6 usable
        // cells and eggs in 1 and 9, the second egg moves to cell 2.
        if (const std::optional<int> cell = LowestFreeCell())
            egg.first = *cell;
        else
            SaveLoad::AddItemToSavedBringHomeRewards(egg.second);
    }
    // What is still beyond the last cell has just been added to the rewards. It must leave the
    // save too, or the next load would give it again.
    if (std::erase_if(eggs, isBeyond) > 0)
        SaveData();
}

void TumlinStoreHouseManager::SaveData() const {
    if (IsHaveError)
        return;
    Json stored = Json::Object();
    for (const auto& [cell, name] : eggs)
        stored.Set(ToText(cell), name);
    CampKeys::SetInt(SaveID_UnlockCellNum, unlockCellNum);
    CampKeys::SetString(SaveID_Eggs, stored.Dump());
    CampKeys::SetBool(SaveID_HaveTiped, HaveTiped);
    SaveSet::Request();
}

bool TumlinStoreHouseManager::IsOpen() const {
    // False before Info has run, after a failed load, outside a home area and below the power
    // limit.
    return isInfoed && !IsHaveError && PlayState::InAHomeArea() && UIGlobal::GetHomeTumlinsPower() >= LimitTumlinPower;
}

bool TumlinStoreHouseManager::IsInBlackList(const std::string& eggName) {
    return eggName == "Super_Egg_Active";
}

// An empty name means a free cell. SetEgg refuses empty names, so the two cannot be confused.
std::string TumlinStoreHouseManager::GetEgg(int pos) const {
    const auto egg = std::ranges::find(eggs, pos, &Egg::first);
    return egg == eggs.end() ? "" : egg->second;
}

int TumlinStoreHouseManager::GetNowUnlockCellNum(bool isWithOutBattlePass) const {
    return unlockCellNum + (isWithOutBattlePass ? 0 : PassBonusCells());
}

int TumlinStoreHouseManager::GetMaxNumWithBattlePass() const {
    return MaxCellNum + PassBonusCells();
}

// Bonus cells shift the numbering: with 6 of them, key 14 asks for the price of cell 8. A cell
// without a price gives 0.
int TumlinStoreHouseManager::GetNeedGems(int key) const {
    const int cell = key - PassBonusCells();
    return UnlockGems.ContainsKey(cell) ? UnlockGems.At(cell) : 0;
}

// Cells count from 1 to the last usable one, bonus cells included.
std::optional<int> TumlinStoreHouseManager::LowestFreeCell() const {
    for (int cell = 1; cell <= GetNowUnlockCellNum(); ++cell)
        if (GetEgg(cell).empty())
            return cell;
    return std::nullopt;
}

void TumlinStoreHouseManager::TryOpenTip() {
    if (HaveTiped || isUpdated || !IsOpen())
        return;
    // Holds off further calls while the offer is under way. HaveTiped, in contrast, is saved and
    // ends the offers for good.
    isUpdated = true;
    DelayInvoke::DelayDo([] { Instance()->OfferHouse(); }, 1);
}

// A second after the camp grew strong enough: the player may have left for a level since, and the camp's house with it.
void TumlinStoreHouseManager::OfferHouse() {
    // A house already on the board is adopted, with isUpdated left set so that no other offer
    // follows. If there is none and it cannot be offered now, isUpdated is cleared for a later
    // TryOpenTip.
    const std::vector<Ref<DrawnObject>> houses = DrawnObject::GetDefObject(k_houseName);
    if (const auto house = std::ranges::find_if(houses, [](const Ref<DrawnObject>& one) { return bool(one); });
        house != houses.end())
        eggHouseTran = (*house)->Object();
    else if (IsOpen() && HasRoomFor(k_houseName))
        TomeTip::AddWaitShowQueue("Tip_TumlinHouse_1", [] { Instance()->PlaceHouse(); });
    else
        isUpdated = false;
}

void TumlinStoreHouseManager::PlaceHouse() {
    // The tip waits in a queue, so whether the house is open is asked again here.
    const Ref<DrawnObject> house = IsOpen() ? DrawnObject::CreateInFreeCell(k_houseName) : nullptr;
    // Both flags follow the outcome: a failed placing leaves the way free for another offer, and a
    // successful one is saved below as done.
    isUpdated = HaveTiped = bool(house);
    if (!house)
        return;
    eggHouseTran = house->Object();
    ZoAnalyticsHelper::Track_TumlinHouse_Enter();
    LookAt(house);
    SaveData();
}

void TumlinStoreHouseManager::TryReturnEgg() {
    if (!IsOpen())
        return;
    std::vector<GiftReward> surplus;
    // Takes eggs from the end of the list until their number fits: 8 eggs with 6 usable cells give
    // back the last 2.
    for (; int(eggs.size()) > GetNowUnlockCellNum(); eggs.pop_back())
        surplus.push_back({eggs.back().second, 1});
    if (surplus.empty())
        return;
    UIGlobal::GiveReward_WithTip("", surplus, EnumEconEarnType::REWARDED);
    SaveData();
}

// On false nothing has changed and the egg stays with the caller, who may remove it from the board
// only on true.
bool TumlinStoreHouseManager::SetEgg(const std::string& prefabName) {
    const std::optional<int> cell = LowestFreeCell();
    if (!IsOpen() || prefabName.empty() || IsInBlackList(prefabName) || IsFull() || !cell)
        return false;
    eggs.emplace_back(*cell, prefabName);
    SaveData();
    return true;
}

void TumlinStoreHouseManager::AutoSetEgg(Action<> action) {
    if (!IsOpen())
        return;
    if (IsFull())
        return ShowNotice("Obj/TumlinHouse/tip12");
    const size_t before = eggs.size();
    // An egg is destroyed only after it was stored. If the house fills up halfway, the remaining
    // eggs stay on the board.
    for (const Ref<DrawnObject>& egg : StorableEggs())
        if (SetEgg(egg->GetPrefabName()))
            egg->DestroyDrawnObject_Immediate();
    if (eggs.size() == before)
        return ShowNotice("Obj/TumlinHouse/tip7");
    // The eggs are saved where they are now, and no longer on the board.
    SaveSet::Request(0);
    action();
}

void TumlinStoreHouseManager::BackEgg(int pos, Action<> action) {
    const std::string name = GetEgg(pos);
    if (name.empty())
        return;
    if (!HasRoomFor(name))
        return ShowNotice("Obj/TumlinHouse/tip8");
    const Vec2 start = eggHouseTran ? eggHouseTran->Position().XY() : CameraManager::ScreenCenterWorldCoords();
    // The egg is put on the board before it leaves the cell, so it is not lost if no object could
    // be made.
    if (!DrawnObject::CreateAtPointAndSwoopToFreeCell(name, start, {}, "ParticleRoot_ShopBuyImpact"))
        return;
    std::erase(eggs, Egg(pos, name));
    SaveData();
    SaveSet::Request(0);
    action();
}

void TumlinStoreHouseManager::UnlockArea(int gems) {
    // Counts bought cells only, so the limit is MaxCellNum without the pass bonus.
    if (unlockCellNum < MaxCellNum) {
        ++unlockCellNum;
        SaveData();
        SaveSet::Request(0);
    }
    ZoAnalyticsHelper::Track_TumlinHouse_Buy(gems, unlockCellNum);
}

void TumlinStoreHouseManager::SwitchEggPos(int pos1, int pos2) {
    const auto first = std::ranges::find(eggs, pos1, &Egg::first);
    const auto second = std::ranges::find(eggs, pos2, &Egg::first);
    // Equal when both cells are empty, as both searches give the end, or when the two positions
    // are the same. There is nothing to switch then.
    if (first == second)
        return;
    if (first != eggs.end() && second != eggs.end()) {
        // Only the names change places; each entry keeps its cell number.
        std::swap(first->second, second->second);
    } else {
        const auto moved = first != eggs.end() ? first : second;
        // With one cell empty, the egg takes the other number: an egg in cell 2 switched with an
        // empty 5 ends in 5, whichever is named first.
        moved->first = moved == first ? pos2 : pos1;
        // The moved egg goes to the end of the list, like one newly stored, and TryReturnEgg takes
        // from that end first.
        std::rotate(moved, moved + 1, eggs.end());
    }
    SaveData();
}

// The price is looked up once and used for both the cost and the tracking. The cell is opened
// inside the grant, so it is tied to the spending and not done by this method directly.
bool TumlinStoreHouseManager::BuyArea(int order) {
    const int gems = GetNeedGems(order);
    return Spend{.cost = gems,
                 .grant =
                     [this, gems] {
                         UnlockArea(gems);
                         return true;
                     }}
        .Make();
}
