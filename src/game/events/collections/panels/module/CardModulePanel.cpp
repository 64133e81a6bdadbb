/*
 * Gives the card module's panels a common show and hide sequence, loads their pictures, and hosts
 * them by opening and closing them from events or by class name. A request ends in Show, which
 * refreshes a panel that is already open or hands the UIManager a record carrying the refresh, and
 * Present runs that refresh when the panel's OnShowUI starts. Closing goes from HideSelf through
 * "Event_HideUI" to Hide. The panels share one count of those covering the screen, and the host
 * answers events only after Attach.
 */
#include "game/events/collections/panels/module/CardModulePanel.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/UiRoot.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/patterns/EventManager.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/panels/UIPanel_CollectCard.h"
#include "game/events/collections/panels/module/CardModuleAlbum.h"
#include "game/events/collections/panels/module/CardModuleGuide.h"
#include "game/events/collections/panels/module/CardModuleJoker.h"
#include "game/events/collections/panels/module/CardModulePack.h"
#include "game/events/collections/panels/module/CardModuleTips.h"
#include "game/ui/framework/UIManager.h"

namespace Activity::CollectCard {

// --- The base ---

void CardModulePanel::Present() {
    // The flag outlives a hide, so a panel shown again keeps its set-up, while m_listening is
    // cleared by OnHideUI and makes AddEvent run again.
    if (!std::exchange(m_initDone, true))
        InitPanel();
    // Listening first, so that what the refresh raises (the group list's red points) is heard.
    if (!std::exchange(m_listening, true))
        AddEvent();
    // The cast gives null for a plain record, and a record may also carry an empty action; both
    // fall back to RefreshDefault.
    const auto record = UIPanelData.As<CardModulePanelData>();
    if (record && record->refreshPanel)
        record->refreshPanel(this);
    else
        RefreshDefault();
    Cover(true);
}

// Counts each panel at most once, however often it is called, and switches the common root only
// when the shared count leaves or reaches zero. With two panels open the count goes 1, 2, 1, 0:
// the first step hides the root, the last one shows it, and the two between leave it alone.
void CardModulePanel::Cover(bool covering) {
    if (std::exchange(m_covering, covering) == covering)
        return;
    // Counted before the root is looked up, so the number stays right even when there is no root
    // to switch.
    s_covering += covering ? 1 : -1;
    const Ref<UiRoot> root = UIManager::Instance()->CommonUIRoot();
    if (root && (covering ? s_covering == 1 : s_covering == 0))
        SetActive(root, !covering);
}

// Only raises the event. The name must equal the one the panel was opened under, since Hide looks
// it up by that name.
void CardModulePanel::HideSelf() const {
    EventManager::ExecuteEvent<std::string>("Event_HideUI", ClassName());
}

Routine CardModulePanel::OnShowUI() {
    Present();
    // The shade behind the panel comes in with it.
    SetMaskGroupAlpha(true, true);
    co_await VguiPanelBase::OnShowUI();
}

Routine CardModulePanel::OnHideUI() {
    // Events stop before the wait below, so a panel on its way out no longer reacts to changes.
    if (std::exchange(m_listening, false))
        RemoveEvent();
    co_await VguiPanelBase::OnHideUI();
    // The common root comes back only after the base's hide routine has finished.
    Cover(false);
}

// Also covers a panel destroyed without a finished hide. After a normal hide both flags are
// already false, so nothing is removed or counted twice.
void CardModulePanel::OnDestroy() {
    if (std::exchange(m_listening, false))
        RemoveEvent();
    Cover(false);
}

// --- Pictures ---

namespace CardModuleArt {

// Tries the catalogue, then the art, then the download. Only a picture taken from the catalogue
// returns its key, because only that one has to go through Release later.
std::string Load(Ref<Component> owner, Ref<Image> image, const std::string& key) {
    if (!image || key.empty())
        return "";
    if (!AssetLoaderService::KeyOf(key, false).empty()) {
        if (const std::optional<Picture> picture = AssetLoaderService::GetAssetFromKey<Picture>(key)) {
            image->picture = *picture;
            return key;
        }
        // A key that the catalogue lists but cannot deliver ends here: the image keeps its picture
        // and the other two sources are not tried.
        return "";
    }
    if (Picture::Exists(key)) {
        image->picture = Picture(key);
        return "";
    }
    // The season's cards and groups are downloaded pictures.
    Item_Card::LoadPicture(owner, image, key);
    return "";
}

// Empties the caller's key as it releases it, so a second call does nothing and OnDestroy can
// follow any refresh.
void Release(std::string& heldKey) {
    if (!heldKey.empty())
        AssetLoaderService::Release(std::exchange(heldKey, ""));
}

} // namespace CardModuleArt

// --- The host ---

namespace {

// Set by the first Attach and not cleared in this file.
bool g_attached = false;

// Turns a call on one panel class into an action on the base type, which is what the record
// stores. A panel of another class makes the cast null, and the call is skipped.
template <class Panel, class Call>
Action<Ref<CardModulePanel>> Refresh(Call call) {
    return [call](Ref<CardModulePanel> panel) {
        if (const Ref<Panel> typed = panel.As<Panel>())
            call(*typed);
    };
}

void OpenText(const std::string& className, const std::string& argument) {
    CardModuleHost::Open(className, argument);
}

void OnOpenCardGroupPanel() {
    OpenText("UIPanel_CardGroup", "");
}
void OnOpenCollectCardPanel(std::string group) {
    OpenText("UIPanel_CollectCard", group);
}
void OnOpenCardInfoPanel(std::string card) {
    OpenText("UIPanel_CardTip", card);
}
void OnOpenCompelteGroup(std::string group) {
    OpenText("UIPanel_CompleteCardGroup", group);
}
void OnOpenCompelteTotal() {
    OpenText("UIPanel_CompleteTotal", "");
}
void OnIsChooseNow(std::string joker) {
    OpenText("UIPanel_ChooseNow", joker);
}
void OnOpenJokerCardChoose(std::string joker) {
    OpenText("UIPanel_JokerCardChoose", joker);
}
void OnOpenGuidePanel() {
    OpenText("UIPanel_CollectCardGuide", "");
}
// Goes to Show directly because Open takes a single text and this event brings three values. They
// are captured by copy, since the refresh may run after this handler has returned.
void OnOpenConfirmChoose(bool isGoldJokey, std::string card, bool lackOnlyOne) {
    CardModuleHost::Show("UIPanel_FixChoose", Refresh<UIPanel_FixChoose>([=](UIPanel_FixChoose& panel) {
                             panel.RefreshPanel(isGoldJokey, card, lackOnlyOne);
                         }));
}
void OnHideUI(std::string className) {
    CardModuleHost::Hide(className);
}

} // namespace

namespace CardModuleHost {

// Each name here has its branch in Open, and both must be extended together. The spelling is part
// of the panel's key, so it has to match the registered one letter for letter.
const std::vector<std::string>& PanelNames() {
    static const std::vector<std::string> names = {
        "UIPanel_CardGroup",         "UIPanel_CollectCard",   "UIPanel_OpenCardPakage",  "UIPanel_CardTip",
        "UIPanel_CompleteCardGroup", "UIPanel_CompleteTotal", "UIPanel_GetjokerCard",    "UIPanel_ChooseNow",
        "UIPanel_JokerCardChoose",   "UIPanel_FixChoose",     "UIPanel_CollectCardGuide"};
    return names;
}

// The argument types given to each registration match its handler's parameters, and the event has
// to be raised with the same types, as HideSelf does with one string.
void Attach() {
    if (std::exchange(g_attached, true))
        return;
    EventManager::RegisterEvent<>("Event_OpenCardGroupPanel", &OnOpenCardGroupPanel);
    EventManager::RegisterEvent<std::string>("Event_OpenCollectCardPanel", &OnOpenCollectCardPanel);
    EventManager::RegisterEvent<std::string>("Event_OpenCardInfoPanel", &OnOpenCardInfoPanel);
    EventManager::RegisterEvent<std::string>("Event_OpenCompelteGroup", &OnOpenCompelteGroup);
    EventManager::RegisterEvent<>("Event_OpenCompelteTotal", &OnOpenCompelteTotal);
    EventManager::RegisterEvent<std::string>("Event_IsChooseNow", &OnIsChooseNow);
    EventManager::RegisterEvent<std::string>("Event_OpenJokerCardChoose", &OnOpenJokerCardChoose);
    EventManager::RegisterEvent<>("Event_OpenGuidePanel", &OnOpenGuidePanel);
    EventManager::RegisterEvent<bool, std::string, bool>("Event_OpenConfirmChoose", &OnOpenConfirmChoose);
    EventManager::RegisterEvent<std::string>("Event_HideUI", &OnHideUI);
}

bool IsAttached() {
    return g_attached;
}

// Skips a panel that is already hiding, so asking for it again during its hide opens it afresh
// instead of refreshing one that is about to vanish.
Ref<CardModulePanel> Find(const std::string& className) {
    const std::string key = CardModulePanelData::KeyOf(className);
    for (const Ref<Oxa::UI::UIBase>& panel : UIManager::Instance()->Stack())
        if (panel && panel->HasKey(key) && !panel->IsHiding)
            if (const Ref<CardModulePanel> typed = panel.As<CardModulePanel>())
                return typed;
    return {};
}

// An open panel is refreshed at once, without going through Present. For a closed one the refresh
// waits in the record until Present has run InitPanel and AddEvent.
void Show(const std::string& className, Action<Ref<CardModulePanel>> refresh) {
    if (const Ref<CardModulePanel> open = Find(className)) {
        refresh(open);
        return;
    }
    UIManager::Instance()->ShowUI(MakeShared<CardModulePanelData>(className, std::move(refresh)));
}

void Hide(const std::string& className) {
    if (const Ref<CardModulePanel> open = Find(className))
        UIManager::Instance()->HideUI(open);
}

// The refresh lambdas copy the argument, because they may run after the caller's string is gone.
// Panels that need no text ignore it.
bool Open(const std::string& className, const std::string& argument) {
    if (className == "UIPanel_CardGroup")
        Show(className, Refresh<UIPanel_CardGroup>([](UIPanel_CardGroup& panel) { panel.RefreshPanel(); }));
    else if (className == "UIPanel_CollectCard")
        Show(className,
             Refresh<UIPanel_CollectCard>([argument](UIPanel_CollectCard& panel) { panel.RefreshPanel(argument); }));
    else if (className == "UIPanel_OpenCardPakage")
        Show(className, Refresh<UIPanel_OpenCardPakage>([argument](UIPanel_OpenCardPakage& panel) {
                 // Without an argument a fixed pack is opened, since this panel has no group or
                 // card to fall back on here.
                 panel.RefreshPanel(argument.empty() ? "Season_Pack1" : argument, {});
             }));
    else if (className == "UIPanel_CardTip")
        Show(className, Refresh<UIPanel_CardTip>([argument](UIPanel_CardTip& panel) { panel.RefreshCard(argument); }));
    else if (className == "UIPanel_CompleteCardGroup")
        Show(className, Refresh<UIPanel_CompleteCardGroup>(
                            [argument](UIPanel_CompleteCardGroup& panel) { panel.RefreshPanel(argument); }));
    else if (className == "UIPanel_CompleteTotal")
        Show(className, Refresh<UIPanel_CompleteTotal>([](UIPanel_CompleteTotal& panel) { panel.RefreshPanel(); }));
    else if (className == "UIPanel_GetjokerCard")
        Show(className, Refresh<UIPanel_GetjokerCard>(
                            [argument](UIPanel_GetjokerCard& panel) { panel.RefreshPanel(argument, {}); }));
    else if (className == "UIPanel_ChooseNow")
        Show(className,
             Refresh<UIPanel_ChooseNow>([argument](UIPanel_ChooseNow& panel) { panel.RefreshPanel(argument); }));
    else if (className == "UIPanel_JokerCardChoose")
        Show(className, Refresh<UIPanel_JokerCardChoose>(
                            [argument](UIPanel_JokerCardChoose& panel) { panel.RefreshPanel(argument); }));
    else if (className == "UIPanel_FixChoose")
        Show(className, Refresh<UIPanel_FixChoose>([argument](UIPanel_FixChoose& panel) {
                 // A common joker cannot pick a gold card, so a gold card is asked for with the golden one.
                 const auto* card = CollectCardSystem::Instance().totalCardDic.Find(argument);
                 // A card that is not in the dictionary gives a null pointer and so counts as not
                 // gold.
                 panel.RefreshPanel(card && (*card)->isGold, argument, false);
             }));
    else if (className == "UIPanel_CollectCardGuide")
        Show(className,
             Refresh<UIPanel_CollectCardGuide>([](UIPanel_CollectCardGuide& panel) { panel.RefreshPanel(); }));
    else
        return false;
    return true;
}

} // namespace CardModuleHost

} // namespace Activity::CollectCard
