/*
 * Drives the game's dialogs through a running session and checks what is open, what it shows and
 * what remains after it closes. Most tests show a record through UIManager, let time pass with
 * Play so that the panel can open or close, and then read UIManager's stack, whose last entry is
 * the panel opened last. The record tests need no session, since they only look at what the
 * presets fill in. Several tests change static state, such as the purchase switch or the creature
 * power, and put it back before they end.
 */
#include "engine/theme/PriceButton.h"
#include "game/app/Game.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/GiftReward.h"
#include "game/core/data/ObjectFacts.h"
#include "game/core/services/ZoServices.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/economy/buffs/panels/ModalDialog_BuffInfo.h"
#include "game/economy/catalog/BundleService.h"
#include "game/economy/gifts/ZoDailyChestView.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

// One record for each dialog of the interface and the shops, with this text wherever the caller chooses one.
std::vector<Shared<ModalDialogDefinition>> EveryDialog(const std::string& title, const std::string& body) {
    using One = ModalGeneric1ButtonDefinition::Presets;
    using Any = ModalDialogDefinition::Presets;
    // Some presets take an object to show beside the text, and this one serves for all of them.
    const auto egg = MatchObjectDefinition::GetDefinition("Egg_Chest_1");
    // The length of the body also sets the number of rewards, so the long pass fills the reward
    // lists as well. The short text has 13 characters and gives 2 rewards; the long one is 43
    // characters nine times over, 387 in all, and gives 14.
    const std::vector<GiftReward> rewards(body.size() > 50 ? 14 : 2, {"Dragon_Grass_1_Root", 3});
    const Action<> nothing = [] {};
    std::vector<Shared<ModalDialogDefinition>> records{
        One::Simple1Button(title, body),
        One::Simple1Button(title, body, title, true, egg, true),
        One::Scrollable1Button(title, body + body + body),
        ModalGeneric2ButtonDefinition::Presets::Simple2Button(title, body, title, true, nothing),
        Any::PurchaseConfirmation(title, body, CurrencyID::Premium, 20, true, egg, true, nothing, {}, true,
                                  ADRewardType::Energy),
        Any::StarterPackPurchaseConfirmation(title, body, "$2.99", true, egg, true, nothing),
        MakeShared<UIPanelData_CommonPopupDoubleBtn>(title, body, UIBtnType::Blue, title, UIBtnType::Green, title,
                                                     nothing, nothing),
        MakeShared<UIPanelData_CommonPopupSmall>(title, body, UIBtnType::Green, title),
        MakeShared<UIPanelData_CommonPopupSmallWithScrollView>(title, body, UIBtnType::Green, title, nothing, nothing,
                                                               UIShowLayer::Popup, rewards),
        MakeShared<UIPanelData_CommonRewardChanged>("Key_1", "Key_2"),
        MakeShared<UIPanelData_DrawnObjectInfo>(title, "Wonder_Tree", body, UIBtnType::Green, title),
        MakeShared<UIPanelData_RewardsPanel>(50, rewards),
        MakeShared<ModalDefinition_BuffInfo>(title, body, "Alarm_Bonus_1", 10, 25),
        MakeShared<UIPanelData_PremiumLand>("premium_land_2", true),
        MakeShared<UIPanelData_TimedBundle>(ZoServices::GetBundleService()->GetBundle("starter_pack_bundle")),
        MakeShared<UIPanelData_TimedBonus>(ZoAlarmClockManager::GetAlarmClockWithId("alarm_bonus_1"), 1800)};
    // These dialogs are made from their prefab name alone and take no text from the caller, so
    // both passes open them alike.
    for (const char* name : {"ChooseLanguage", "MysticCloudLock", "EnergyInfo", "CoinInfo", "StoneInfo", "RewardCode",
                             "PremiumShop", "CollectedGems", "UberShop"})
        records.push_back(ModalDialogDefinition::Create(Concat("Kivo/UIPanel_", name)));
    return records;
}

using Dialogs = GameTest;

} // namespace

// With TUMLINS_PICTURES set to a folder, this also draws each dialog there.
TEST_F(Dialogs, EachOpensWithShortAndLongTextsClosesOnTheBackKeyAndLeavesNothingBehind) {
    Play("skip-tutorial");
    const Ref<UIManager> ui = UIManager::Instance();
    // Counts the components below the common UI root, so a part left on a surviving object is
    // noticed as well as a whole object left behind.
    const auto countObjects = [&] {
        return ui->commonUIRoot->Object()->GetComponentsInChildren<Component>(true).size();
    };
    const char* folder = std::getenv("TUMLINS_PICTURES");
    // Runs on through both passes and names the pictures as well as the failures. With 25 records
    // a pass, the short texts are 0 to 24, and the long version of dialog 3 is number 28.
    int shots = 0;
    // An ASSERT that fails in here leaves only this lambda: the rest of that pass is skipped, but
    // the test body goes on to its next step.
    const auto showAll = [&](const std::string& title, const std::string& body) {
        for (const auto& record : EveryDialog(title, body)) {
            UIManager::Show(record);
            Play("wait 1.5");
            // Nothing was open before, so whatever is showing now is this record's dialog.
            ASSERT_TRUE(ui->HasUIShow()) << shots;
            if (folder)
                Play(Format("shot {0}/dialog-{1:00}.png", std::string(folder), shots));
            // Each dialog has to be gone before the next one is shown, otherwise the check for an
            // open dialog would pass on the leftover of the one before.
            Play("back\n wait 1");
            ASSERT_FALSE(ui->HasUIShow()) << shots;
            ++shots;
        }
    };
    showAll("Okay", "A short text.");
    // The count is taken after a full pass, not before it, so that whatever the first opening of a
    // dialog creates and keeps for later does not look like a leak. The second pass opens the same
    // dialogs and has to come back to this same number.
    const size_t objects = countObjects();
    showAll("A title that goes on and on", Text::Repeat("A long text has to wrap and shrink to fit. ", 9));
    EXPECT_EQ(countObjects(), objects);
}

// A dialog over another puts away the close button of the one below, which stood on or beside its own, and gives it
// back when it closes.
TEST_F(Dialogs, OneOverAnotherLeavesOnlyItsOwnCloseButtonShowing) {
    Play("skip-tutorial");
    const Ref<UIManager> ui = UIManager::Instance();
    // Counts the close buttons that can be seen in a panel, found by their picture. A count,
    // unlike a yes or no, also tells when a panel shows two.
    const auto closes = [](const Ref<Oxa::UI::UIBase>& panel) {
        return Lists::CountIf(panel->Object()->GetComponentsInChildren<Image>(), [](const Ref<Image>& image) {
            return image->picture.Name() == Oxa::UI::UIBase::kCloseButtonPicture && image->IsVisible();
        });
    };
    const auto egg = MatchObjectDefinition::GetDefinition("Egg_Chest_1");
    // The first pair puts one plain panel over another; the second puts a purchase question over
    // the shop, as when something is bought there.
    const std::pair<Shared<ModalDialogDefinition>, Shared<ModalDialogDefinition>> pairs[] = {
        {ModalDialogDefinition::Create("Kivo/UIPanel_Setting"),
         ModalDialogDefinition::Create("Kivo/UIPanel_ChooseLanguage")},
        {ModalDialogDefinition::Create("Kivo/UIPanel_PremiumShop"),
         ModalDialogDefinition::Presets::PurchaseConfirmation(
             "Buy?", "Buy it?", CurrencyID::Premium, 20, true, egg, true, [] {}, {}, true, ADRewardType::Energy)},
    };
    for (const auto& [below, above] : pairs) {
        SCOPED_TRACE(below->UIPrefabName);
        UIManager::Show(below);
        Play("wait 1.5");
        ASSERT_EQ(ui->Stack().size(), 1u);
        // Taken while the panel is the only one in the stack. The reference is kept because the
        // same panel is looked at again with the other above it and after that one has closed.
        const Ref<Oxa::UI::UIBase> lower = ui->Stack().back();
        EXPECT_EQ(closes(lower), 1);
        UIManager::Show(above);
        Play("wait 1.5");
        ASSERT_EQ(ui->Stack().size(), 2u);
        const Ref<Oxa::UI::UIBase> upper = ui->Stack().back();
        // The lower panel is still open and still in the stack; only its button is hidden.
        EXPECT_EQ(closes(lower), 0);
        EXPECT_EQ(closes(upper), 1);
        Play("back\n wait 1");
        ASSERT_EQ(ui->Stack().size(), 1u);
        // The button has to come back by itself once the upper panel is gone, without the lower
        // one being opened again.
        EXPECT_EQ(closes(lower), 1);
        // The stack is emptied so that the next pair starts from a single panel.
        Play("back\n wait 1");
        ASSERT_FALSE(ui->HasUIShow());
    }
}

// What is drawn on top decides, not what opened last: a panel of the lower layer opened under an open popup, as the
// gold pass's track opens under the day's tip, puts its close button away and leaves the popup's.
TEST_F(Dialogs, APanelOpenedBeneathAPopupLeavesThePopupItsCloseButton) {
    Play("skip-tutorial");
    const Ref<UIManager> ui = UIManager::Instance();
    const auto closes = [](const Ref<Oxa::UI::UIBase>& panel) {
        return Lists::CountIf(panel->Object()->GetComponentsInChildren<Image>(), [](const Ref<Image>& image) {
            return image->picture.Name() == Oxa::UI::UIBase::kCloseButtonPicture && image->IsVisible();
        });
    };
    UIManager::Show(ModalDialogDefinition::Create("Kivo/UIPanel_Setting"));
    Play("wait 1.5");
    ASSERT_EQ(ui->Stack().size(), 1u);
    const Ref<Oxa::UI::UIBase> popup = ui->Stack().back();
    // The settings dialog stands on the Popup layer, where records go by default, so this panel on
    // the Normal layer opens later and yet is drawn below it.
    ui->OpenUIPanel("Kivo/UIPanel_PremiumShop", UIShowLayer::Normal, ShowUIType::AddFirst);
    Play("wait 1.5");
    ASSERT_EQ(ui->Stack().size(), 2u);
    // The stack follows the order of opening and not the layers, so its last entry is here the
    // panel that lies beneath.
    const Ref<Oxa::UI::UIBase> beneath = ui->Stack().back();
    EXPECT_EQ(closes(popup), 1);
    EXPECT_EQ(closes(beneath), 0);
    // Closes the popup by its own object, since it is not the last entry of the stack.
    ui->CloseUIPanel(popup->Object());
    Play("wait 1");
    ASSERT_EQ(ui->Stack().size(), 1u);
    EXPECT_EQ(closes(beneath), 1);
}

// A new request for an arrow replaces the target of the one that is there and adds no second panel
// to the stack.
TEST_F(Dialogs, ThereIsOneFollowArrowAndItGoesWithItsTarget) {
    Play("skip-tutorial");
    const Ref<UIManager> ui = UIManager::Instance();
    const auto first = SceneObject::Create("First"), second = SceneObject::Create("Second");
    // With "wait 0" the second request comes right behind the first; with "wait 0.5" the first
    // arrow has had time to open. The second round also starts with the arrow of the first still
    // up, and one entry is the right number in either.
    for (const char* pause : {"wait 0", "wait 0.5"}) {
        UIGlobal::AddFollowArrow(first);
        Play(pause);
        UIGlobal::AddFollowArrow(second);
        Play("wait 0.5");
        EXPECT_EQ(ui->Stack().size(), 1u) << pause;
    }
    // The arrow was last given to the second object, so losing the first must not take it away.
    Destroy(first);
    Play("wait 0.5");
    EXPECT_TRUE(ui->HasUIShow());
    // Nothing closes the arrow here: it has to notice by itself that its target is gone.
    Destroy(second);
    Play("wait 0.5");
    EXPECT_FALSE(ui->HasUIShow());
}

// The arrow to the first daily chest points the way, and the back key passes over it: it closes the panel opened
// after the arrow, then asks whether to leave, and the arrow stays.
TEST_F(GameTest, TheBackKeyPassesOverTheFollowArrow) {
    Play("skip-tutorial");
    // Clears the stored flag for the arrow, so that the arrow can come up in this session whatever
    // the saves held.
    SaveUtils::SetBool(ZoDailyChestView::kShownArrowKey, false);
    // Lists the open panels by prefab name in the order of the stack. Entries that are null or
    // have no record are passed over, so the size of this list can be smaller than that of the
    // stack.
    const auto panels = [] {
        std::vector<std::string> names;
        for (const Ref<Oxa::UI::UIBase>& panel : UIManager::Instance()->Stack())
            if (panel && panel->UIPanelData)
                names.push_back(panel->UIPanelData->UIPrefabName);
        return names;
    };
    Play("fill Dragon_Grass_3_Root 1\n wait 3\n settle");
    // An ASSERT, because every later step counts on the arrow being there as the first panel.
    ASSERT_THAT(panels(), testing::ElementsAre("Kivo/FollowArrow"));
    Play("press UberShopButton\n wait 1");
    ASSERT_EQ(panels().size(), 2u);
    // Closes the shop, which leaves the arrow alone in the stack.
    Play("back\n wait 1");
    EXPECT_THAT(panels(), testing::ElementsAre("Kivo/FollowArrow"));
    // With only the arrow left, the key acts as if no panel were open: the question comes up above
    // the arrow, which keeps its place.
    Play("back\n wait 1");
    EXPECT_THAT(panels(), testing::ElementsAre("Kivo/FollowArrow", "Kivo/UIPanel_CommonPopupSmall"));
}

// What the presets put into a record decides which dialog opens and what its buttons say and do.
TEST(DialogRecords, ThePresetsChooseTheDialogItsButtonsAndItsCallbacks) {
    using One = ModalGeneric1ButtonDefinition::Presets;
    using Two = ModalGeneric2ButtonDefinition::Presets;
    using Any = ModalDialogDefinition::Presets;
    using Script = ScriptLocalization::Script;
    // Does nothing when called, but is not empty, so a record that received it can be told from
    // one that did not by turning its callback into a bool.
    const Action<> act = [] {};
    // A null object. The one-button message that takes an object still opens the "WithObject"
    // dialog for it, while the question with an object stays with the plain two-button one.
    const Shared<MatchObjectDefinition> none;
    // Each case holds a function that makes the record, not the record itself, so the loop can
    // build a fresh one whenever it needs it.
    const struct Case {
        const char* what;
        std::function<Shared<ModalDialogDefinition>()> make;
        std::string key;
        std::string confirmLabel;
        bool confirms, reportsClose, obscures;
    } cases[] = {
        {"a plain record", [] { return ModalDialogDefinition::Create("Kivo/UIPanel_X"); }, "Kivo/UIPanel_X", "", false,
         false, false},
        {"a message", [] { return One::Simple1Button("H", "B"); }, "Kivo/UIPanel_GenericPopup1", Script::Button_Okay(),
         false, false, false},
        {"a message with an object", [&] { return One::Simple1Button("H", "B", "Go", true, none, false, act); },
         "Kivo/UIPanel_GenericPopup1WithObject", "Go", false, true, true},
        {"a long message", [] { return One::Scrollable1Button("H", "B"); }, "Kivo/UIPanel_GenericScrollableText",
         Script::Button_Okay(), false, false, false},
        {"a question", [&] { return Two::Simple2Button("H", "B", "Go", true, act); }, "Kivo/UIPanel_GenericPopup2",
         "Go", true, false, true},
        {"a question with an object",
         [&] { return Two::Simple2Button("H", "B", "Go", "No", act, act, act, true, false, none, false); },
         "Kivo/UIPanel_GenericPopup2", "Go", true, true, false},
        {"a price in coins",
         [&] { return Any::PurchaseConfirmation("H", "B", CurrencyID::Emblems, 5, true, none, false, act, act); },
         "Kivo/UIPanel_ConfirmPurchase", "", true, true, false},
    };
    for (const Case& c : cases) {
        // The cast gives null for a record of another type, such as the plain one, and the
        // button's label is then left unchecked. The fields that all records share are read from
        // the second record, made without the cast.
        const auto record = c.make().As<ModalGeneric1ButtonDefinition>();
        const auto plain = c.make();
        EXPECT_EQ(plain->UIPrefabName, c.key) << c.what;
        EXPECT_EQ(plain->ShowLayer, "Popup") << c.what;
        // The id is the prefab name with a fixed ending, as in "Kivo/UIPanel_X_default".
        EXPECT_EQ(plain->UIUniqueID(), c.key + "_default") << c.what;
        EXPECT_TRUE(plain->CloseWithExternalTap) << c.what;
        EXPECT_EQ(static_cast<bool>(plain->ConfirmCallback), c.confirms) << c.what;
        EXPECT_EQ(static_cast<bool>(plain->CloseCallback), c.reportsClose) << c.what;
        EXPECT_EQ(plain->ObscureScreen, c.obscures) << c.what;
        if (record)
            EXPECT_EQ(record->ConfirmButtonLabel, c.confirmLabel) << c.what;
    }
    // This shorter form takes no text for the second button, so the label has to come from the
    // localized Cancel.
    const auto question = Two::Simple2Button("H", "B", "Go", true, act);
    EXPECT_EQ(question->DeclineButtonLabel, Script::Button_Cancel());

    // A gem price cannot be paid while purchases are switched off, so the buyer hears why instead.
    Game::NoPurchaseModeOn = true;
    // The switch is read while the record is being made, so the records are built with it on and
    // can be examined after it is off.
    const auto refused = Any::PurchaseConfirmation("H", "B", CurrencyID::Premium, 5, false, none, false, act)
                             .As<ModalGeneric1ButtonDefinition>();
    // Only real purchases and gem prices are refused: a price in Emblems still gets its purchase
    // dialog under the same switch.
    const auto coins = Any::PurchaseConfirmation("H", "B", CurrencyID::Emblems, 5, false, none, false, act);
    const auto pack = Any::StarterPackPurchaseConfirmation("H", "B", "$1", false, none, false, act)
                          .As<ModalGeneric1ButtonDefinition>();
    // The switch is static and outlives the test, so it goes off before the first ASSERT, which
    // could otherwise end the test with purchases still disabled for those that follow.
    Game::NoPurchaseModeOn = false;
    ASSERT_TRUE(refused && pack);
    for (const auto& notice : {refused, pack}) {
        EXPECT_EQ(notice->UIPrefabName, "Kivo/UIPanel_GenericPopup1");
        EXPECT_EQ(notice->HeaderText, Script::Dialog_PurchaseFail_NoPurchaseMode_Title());
        // Both presets were handed a callback to confirm with. The notice must not carry it on, or
        // its Okay button would run the purchase that was just refused.
        EXPECT_FALSE(notice->ConfirmCallback);
    }
    EXPECT_EQ(coins->UIPrefabName, "Kivo/UIPanel_ConfirmPurchase");
}

// A chest's price first shows with its digits grouped; the price that each watched ad lowers reads as a plain number.
TEST_F(Dialogs, AChestsPriceLoweredByAnAdReadsAsAPlainNumber) {
    const auto chest = MatchObjectDefinition::GetDefinition("Egg_Chest_3");
    // The ad type ReduceOpenChestCost is what makes a watched ad lower the price in this dialog,
    // not pay out a reward.
    UIManager::Instance()->OpenUIPanel(ModalDialogDefinition::Presets::PurchaseConfirmation(
                                           "H", "B", CurrencyID::Premium, 1200, true, chest, true, [] {}, {}, true,
                                           ADRewardType::ReduceOpenChestCost, "chest-on-the-board"),
                                       UIShowLayer::Normal);
    // Sets the outcome of the ads before one is asked for: each ad played in this test runs to its
    // end.
    Play("sdk ad finish\n settle");
    // Finds the panel and its button anew at each call, so the text is what stands there after the
    // last ad. A panel without a price button gives an empty string, which fails the comparison
    // and does not crash.
    const auto price = [] {
        const auto panel = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_ConfirmPurchase");
        const auto buttons = panel->Object()->GetComponentsInChildren<PriceButton>();
        return buttons.empty() ? std::string() : buttons.front()->amount->GetText();
    };
    EXPECT_EQ(price(), "1,200");
    // Each round watches one ad, confirms the message that follows and takes one off the price:
    // 1200, then 1199, then 1198. The comma of the first text must not return.
    for (const char* lowered : {"1199", "1198"}) {
        Play("press ADBtn\n wait 1\n press OKBtn\n wait 3");
        EXPECT_EQ(price(), lowered);
    }
}

// A tip shown just before a level loads would stand over the loading screen for the rest of its time.
// By name the window opens only for an object that has creature power or a short description; with the object's own
// facts it opens for any, and in the camp the helpers read the board's live creature power.
TEST_F(Dialogs, TheObjectInfoWindowOpensForTheObjectsThatHaveSomethingToTell) {
    Play("skip-tutorial");
    const Ref<UIManager> ui = UIManager::Instance();
    // The facts of a real object, of which the last case below copies just the name and the prefab
    // name. The other fields keep their defaults, so those facts have neither power nor
    // description, and the window must open all the same.
    const auto plain = MatchObjectDefinition::GetDefinition("Dragon_Grass_1_Root")->Facts();
    const struct {
        std::function<void()> open;
        bool opens;
        const char* what;
    } cases[] = {
        {[] { UIGlobal::ShowDrawnObjectInfoWindow(std::string("Dragon_Grass_1_Root")); }, true, "a creature's name"},
        {[] { UIGlobal::ShowDrawnObjectInfoWindow(std::string("No_Such_Object")); }, false, "a name of no object"},
        {[] { UIGlobal::ShowDrawnObjectInfoWindow(std::string("SceneWorldUITitle_001")); }, false,
         "a name of an object with nothing to tell"},
        {[&] { UIGlobal::ShowDrawnObjectInfoWindow(ObjectFacts{plain.name, plain.prefabName}); }, true,
         "facts without power or description"},
    };
    for (const auto& [open, opens, what] : cases) {
        open();
        Play("wait 1");
        // Asks whether the window is on top, which also covers the cases where no window may
        // appear.
        EXPECT_EQ(ui->IsFirstUI("Kivo/UIPanel_DrawnObjectInfo"), opens) << what;
        // An open window is closed before the next case, or it would still be on top and make a
        // case that should open nothing fail.
        if (opens)
            Play("back\n wait 1");
    }
    // The total is static and shared with the rest of the game, so the old value is kept and put
    // back after the one check.
    const int power = std::exchange(DrawnObject::TotalDragonPower, 37);
    EXPECT_EQ(UIGlobal::GetHomeTumlinsPower(), 37);
    DrawnObject::TotalDragonPower = power;
}

TEST_F(Dialogs, TheLoadingScreenTakesAwayAToastShownBeforeIt) {
    Toast::ShowTip("Not enough room!", InfoTextColorID::Red);
    Play("wait 0.3");
    // This one object is followed through the whole test. Its active state is what changes, so the
    // reference serves before, during and after the loading screen.
    const Ref<SceneObject> toast = UIManager::Instance()->mostTopRootTran->Find("Toast");
    ASSERT_TRUE(toast && toast->IsActiveInHierarchy());
    CommonUISystem::Instance()->uiPanel_loadPanel->ShowLoadTransition("Heading to camp");
    // Only a tenth of a second passes, so the toast has to go as the loading screen comes up and
    // cannot wait for a slow fade.
    Play("wait 0.1");
    EXPECT_FALSE(toast->IsActiveInHierarchy());
    // The loading screen goes first, so that the next tip appears under the usual conditions.
    CommonUISystem::Instance()->uiPanel_loadPanel->HideLoadTransition();
    Toast::ShowTip("Not enough room!", InfoTextColorID::Red);
    Play("wait 0.3");
    // The same object has to come back for the new tip: being put away by the loading screen must
    // not keep later toasts from showing.
    EXPECT_TRUE(toast->IsActiveInHierarchy());
}
