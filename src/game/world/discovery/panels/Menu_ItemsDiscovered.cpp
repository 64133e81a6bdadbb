#include "game/world/discovery/panels/Menu_ItemsDiscovered.h"

#include "engine/app/Time.h"
#include "game/core/play/PlayState.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudClearance.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelStates.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/components/Component_ObjectLabel.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/discovery/panels/ScrollItem_ItemDiscovered.h"
#include "game/world/fog/FogSigns.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kDiscoveryPanel = "Kivo/UIPanel_Discovery";
// Between one banner's end and the next one's rise, so that the two are not read as one.
constexpr float kBetweenBanners = 0.25f;

// Chains that the player knows come first, then those with a card waiting.
int FamiliarityRank(Ref<ScrollItem_ItemDiscovered> card) {
    const Shared<DiscoveryChain> chain = card->m_def->ChainObj;
    if (chain->HasTierInState(DiscoveryItemStateID::Discovered))
        return 0;
    return chain->HasTierInState(DiscoveryItemStateID::JustDiscoveredAndUnlockable) ? 1 : 2;
}

// In pixels.
std::optional<Rect> OnScreen(const Rect& world) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    return Rect{camera->WorldToScreenPoint(Vec3(world.min)).XY(), camera->WorldToScreenPoint(Vec3(world.max)).XY()};
}

// What is seen of it, in world units.
std::optional<Rect> Drawn(Ref<SceneObject> object) {
    std::optional<Rect> drawn;
    if (!object || !object->IsActiveInHierarchy())
        return drawn;
    for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0) {
            const Rect part = graphic->WorldBounds().ToRect();
            drawn = drawn ? drawn->Union(part) : part;
        }
    return drawn;
}

// Where the object is drawn on screen, in pixels, from its first frame, while it may still fade in.
std::optional<Rect> ScreenRectOf(Ref<DrawnObject> obj) {
    if (!obj || !obj->Object()->IsActiveInHierarchy())
        return {};
    std::optional<Rect> drawn;
    for (const Ref<SpriteRenderer>& sprite : obj->Object()->GetComponentsInChildren<SpriteRenderer>())
        if (sprite->IsActiveAndEnabled()) {
            const Rect part = sprite->WorldBounds().ToRect();
            drawn = drawn ? drawn->Union(part) : part;
        }
    return drawn ? OnScreen(*drawn) : std::nullopt;
}

// What the player reads over the board, on screen: the fogs' signs, the signs over things and the names over Tumlins,
// the bars over objects, such as a case's "Double Up!" countdown, the way of each rising text, such as a merge's
// points, up to where it comes to rest, and in a level the pieces of what it must make to be won, which the player
// works on against the clock in a timed round.
std::vector<Rect> ReadOverTheBoard() {
    std::vector<Rect> screen;
    if (const Shared<Level> level = DrawnObject::CurrentLevel();
        level && !PlayState::InAHomeArea() && level->Data && level->Data->HasWinCondition()) {
        const Shared<MatchObjectDefinition> goal =
            MatchObjectDefinition::GetDefinition(level->Data->LevelCompletion_PrefabName);
        for (const Ref<DrawnObject>& piece : DrawnObject::GetAllDrawnObjects())
            if (piece && goal && piece->Definition && piece->Definition->EnglishChainName == goal->EnglishChainName)
                if (const std::optional<Rect> drawn = ScreenRectOf(piece))
                    screen.push_back(*drawn);
    }
    std::vector<Rect> world = FogSignsDrawn();
    for (const Ref<Component_ObjectLabel>& sign : Scenes::FindComponents<Component_ObjectLabel>())
        if (const std::optional<Rect> drawn = Drawn(sign->TextObject()))
            world.push_back(*drawn);
    for (const Ref<Component_ProgressMeter>& meter : Scenes::FindComponents<Component_ProgressMeter>())
        if (const std::optional<Rect> bar = Drawn(meter->ProgressBar))
            world.push_back(*bar);
    Lists::AddRange(world, FloatingText::RisingOverTheBoard());
    for (const Rect& rect : world)
        if (const std::optional<Rect> shown = OnScreen(rect))
            screen.push_back(*shown);
    return screen;
}

// A lesson's world mask hides the whole interface.
bool InterfaceHiddenByALesson() {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    const Ref<Camera> interfaceCamera = UIManager::Instance()->CommonUI_Camera();
    return tutor && tutor->IsTutoring() && interfaceCamera && !interfaceCamera->IsEnabled();
}

// The level's win screen is none of the panel manager's, but it covers the board as a panel does, its stars and
// goals where the banner rises.
bool WinScreenShows() {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    const Ref<UIPanel_LevelComplete> screen = hud ? hud->uiPanel_LevelComplete : nullptr;
    return screen && screen->bg && screen->bg->IsActiveInHierarchy();
}

// Shows the banner of a discovery, clear of what was just made, of what a lesson lights, where they are then, of
// `litBefore`, of the HUD's buttons at the sides and its headlines, and of what the player reads over the board where
// there is room.
void RaiseDiscoveryBanner(Ref<DrawnObject> obj, const std::string& text, const std::vector<Rect>& litBefore) {
    std::vector<Rect> keepClearOf;
    if (const std::optional<Rect> made = ScreenRectOf(obj))
        keepClearOf.push_back(*made);
    if (const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance())
        Lists::AddRange(keepClearOf, tutor->LitOnScreen());
    Lists::AddRange(keepClearOf, litBefore);
    // The HUD's buttons at the sides, as the right-hand grid that reaches under the banner's usual place at 4:3, and
    // its headlines, such as a level's instruction, over which the banner would rise when it moves up off what the
    // level asks for.
    Lists::AddRange(keepClearOf, HudClearance::SideButtonsOnScreen());
    Lists::AddRange(keepClearOf, HudClearance::HeadlinesOnScreen());
    // What stands on the board is left clear where there is room: a camp seen from far shows many signs.
    Toast::ShowTip(text, InfoTextColorID::Green, TextTypeID::Text, keepClearOf, ReadOverTheBoard());
    if (const Ref<HUD_Button_Discovery> button = HUD_Button_Discovery::Instance())
        AudioManager::PlayAtGui(AudioManager::SFX_JustDiscoveredItem, button->Object());
}

// One tip shows at a time, and a new one replaces the old at once: discoveries held back together, as by a lesson,
// would all show in one frame and only the last be seen. Each banner has its turn instead: those that come while one
// is on screen wait, in the order found, and each is handed to the panel manager again when the one before has shown
// its whole time, so that it waits for a panel or a lesson as the first did. A tip of another kind is not cut short
// by the next banner.
struct HeldBanner {
    Ref<DrawnObject> obj;
    std::string text;
};
struct BannerTurns {
    // The panel manager that they were held for; a new one, as a new game, starts with none.
    LifeId heldFor;
    std::deque<HeldBanner> waiting;
    RoutineHandle showing;
};

BannerTurns& Turns() {
    static BannerTurns turns;
    const Ref<UIManager> manager = UIManager::Instance();
    if (manager && turns.heldFor != manager->Life())
        turns = {manager->Life(), {}, {}};
    return turns;
}

void ShowDiscoveryBanner(Ref<DrawnObject> obj, const std::string& text);

// A lesson's world mask hides the interface, and with it the banner, which would then rise unseen: it waits until the
// interface is back, and then also keeps clear of what that lesson lit, such as the coin that its note goes on to
// speak of. What was just made comes with its points, which rise once it is in place, after it has been found: the
// banner waits a frame, so that it keeps clear of where they come to rest.
Routine ShowDiscoveryBannerInTurn(Ref<DrawnObject> obj, std::string text) {
    co_await NextFrame();
    std::vector<Rect> litBefore;
    if (InterfaceHiddenByALesson()) {
        litBefore = UI_TutorManager::Instance()->LitOnScreen();
        co_await Until([] { return !InterfaceHiddenByALesson(); });
    }
    // It waits for the win screen to go, and for a tip of another kind that is still being read, such as that no video
    // is ready: one tip shows at a time, and a new one would replace it.
    co_await Until([] { return !WinScreenShows() && Toast::ShownText().empty(); });
    RaiseDiscoveryBanner(obj, text, litBefore);
    // Its whole time, and any other tip that came meanwhile its own, which the next does not cut short. A panel that
    // opens meanwhile, such as the rewards of a goal that the same move met, or the win screen of the level that the
    // move ended, would have the banner over its title or its stars: the banner goes at once and has its turn again,
    // first of those waiting, once the panels are closed and the win screen has gone.
    const float ends = Time::Now() + Toast::kSeconds;
    const auto aPanelShows = [] {
        return (UIManager::Instance() && UIManager::Instance()->HasUIShow()) || WinScreenShows();
    };
    co_await Until([&] { return Time::Now() >= ends || aPanelShows(); });
    const bool cutShort = aPanelShows() && Toast::ShownText() == text;
    if (cutShort)
        Toast::Hide();
    else {
        co_await Until([] { return Toast::ShownText().empty(); });
        co_await Seconds(kBetweenBanners);
    }
    BannerTurns& turns = Turns();
    turns.showing = {};
    if (cutShort)
        turns.waiting.push_front({obj, text});
    if (turns.waiting.empty())
        co_return;
    const HeldBanner next = std::move(turns.waiting.front());
    turns.waiting.pop_front();
    UIManager::Instance()->TryShowTipActionWithoutUI(true, [next] { ShowDiscoveryBanner(next.obj, next.text); });
}

void ShowDiscoveryBanner(Ref<DrawnObject> obj, const std::string& text) {
    BannerTurns& turns = Turns();
    if (turns.showing)
        return turns.waiting.push_back({obj, text});
    turns.showing = Routines::Start(UIManager::Instance().Get(), ShowDiscoveryBannerInTurn(obj, text));
}

} // namespace

AT_START_UP((ItemDiscoveries::OnBannerDue.Add(ShowDiscoveryBanner), true));
AT_START_UP((ItemDiscoveries::OnFound.Add([] { PremiumShopSystem::Instance()->RefreshShowMainPanelTip(); }), true));

REGISTER_PANEL(kDiscoveryPanel, Menu_ItemsDiscovered);

DiscoveryMenuDefinition::DiscoveryMenuDefinition(const Shared<MatchObjectDefinition>& definition,
                                                 DiscoveryMenuTypeID type)
    : ModalDialogDefinition(kDiscoveryPanel), Definition(definition), Type(type) {}

void Menu_ItemsDiscovered::Build(PanelBuilder<Menu_ItemsDiscovered>& ui) {
    const UiNode body = ui.TitledDialog(&Menu_ItemsDiscovered::ClickCloseBtnEvent, Theme::kWideDialogWidth);
    ui->m_labelChain = ui.Find("Title");
    const UiNode strip = body.ScrollRow("Cards", 620).Gap(cardEmpty).Padding(0);
    ui->itemScrollView = strip;
    ui->m_itemGrid = strip;
}

void Menu_ItemsDiscovered::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow);
}

void Menu_ItemsDiscovered::InitFromDefinition(const Shared<ModalDialogDefinition>& def) {
    disDef = def.As<DiscoveryMenuDefinition>();
    ClearAllItems();
    if (!disDef)
        return;
    m_labelChain->SetText(disDef->Definition->ChainName());
    AddAllItems_InSubPage(disDef->Definition);
}

void Menu_ItemsDiscovered::OnShowBegin() {
    if (!disDef)
        return;
    m_itemGrid->LayOutNow();
    const float place = UIGlobal::CalculateScrollX_ForSortByGrid(itemScrollView, disDef->Definition->ChainPosition - 1,
                                                                 Lists::Count(itemList), cardWidth, cardEmpty);
    UIGlobal::ScrollViewMoveToValueWithSpring(itemScrollView, place, -1);
}

void Menu_ItemsDiscovered::OnEnable() {
    ++PlayState::NumAndroidBackButtonHandlersShowing;
}

void Menu_ItemsDiscovered::OnDisable() {
    PlayState::NumAndroidBackButtonHandlersShowing = std::max(PlayState::NumAndroidBackButtonHandlersShowing - 1, 0);
}

void Menu_ItemsDiscovered::Update() {
    if (PlayState::AndroidBackButtonOrESCPressed() && !IsClosing())
        ClickCloseBtnEvent();
}

void Menu_ItemsDiscovered::ClearAllItems() {
    itemList.clear();
    m_itemGrid->Object()->DestroyChildren();
}

void Menu_ItemsDiscovered::AddAllItems_InSubPage(const Shared<MatchObjectDefinition>& discoveredItem) {
    AddAllItem_ByEnglishName(discoveredItem->EnglishChainName);
    RefreshItemSort();
}

void Menu_ItemsDiscovered::AddAllItem_ByEnglishName(const std::string& englishChainName) {
    const Shared<DiscoveryChain> chain = DiscoveryChain::DiscoveryChains.Get(englishChainName);
    for (int i = 0; chain && i < chain->ChainSize; ++i) {
        if (!chain->Chain[i])
            return GuiManager::ErrorMessage(
                Concat("Encountered a null instance in a DiscoveryChain where we expected to find an item. Chain: ",
                       englishChainName, " thinks it has ", chain->ChainSize,
                       " items, but a null item was found at chain.Chain[i] where i=", i));
        const Ref<SceneObject> card =
            Templates::Instantiate(ScrollItem_ItemDiscovered::k_template, m_itemGrid->Object());
        card->SetName(Concat("Card", i + 1));
        itemList.push_back(card->GetComponent<ScrollItem_ItemDiscovered>());
        itemList.back()->SetInfo(chain->Chain[i], i == chain->ChainSize - 1);
    }
}

void Menu_ItemsDiscovered::RefreshItemSort() {
    m_itemGrid->LayOutNow();
    itemScrollView->ResetPosition();
}

void Menu_ItemsDiscovered::ReorderItems() {
    std::ranges::stable_sort(itemList, {}, FamiliarityRank);
    for (const Ref<ScrollItem_ItemDiscovered> card : itemList)
        card->Object()->SetAsLastSibling();
}
