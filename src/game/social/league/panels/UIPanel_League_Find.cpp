/*
 * Runs the pages for finding a club, for creating or editing one and for choosing its flag. The
 * search page sends searchInfoData to the server and lists either the result or the recommended
 * clubs. The form works on one copy, editLeagueData, which EditData creates on demand and which
 * the form and the flag page share; the club's own data is not touched by these edits. Typed text
 * reaches the copy only through KeepTypedInput, so that has to run before the form is drawn again
 * or its data is sent. Creating and saving both pass through CheckInputIsValid before the server
 * is asked.
 */
#include "game/social/league/panels/UIPanel_League.h"

#include "game/core/debug/DebugSetting.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// Used for the input's limit and for the counter beside it, so the two always agree.
constexpr int kDescriptionLimit = 140;
// The longest club name, in UTF-16 units, that the league's server keeps.
constexpr int kNameLimit = 24;
constexpr float kDrawerWidth = 1400;
constexpr float kDrawerOpenHeight = 380;
// How quickly a redrawn list of clubs goes back to its start.
constexpr float kListSpring = 4;

} // namespace

// Flag names are the shared prefix with a number, and the flag page offers the numbers from 1 to
// leagueFlagCount.
std::string UIPanel_League::Flag(int index) {
    return Format("{0}{1}", LeagueData::LeagueFlag_Prefix, index);
}

// Builds three page layers: search, form and flag choice. Captions that depend on data are left
// empty here and filled by the Refresh methods.
void UIPanel_League::BuildFinderPages(PanelBuilder<UIPanel_League>& ui, const UiNode& pages) {
    // The list of clubs: the search's box with its options over the recommended clubs or a search's result.
    const UiNode search = pages.Layer("SearchPage").AsColumn().Gap(12).Align(Side::Top);
    // The box of the search grows as its options open, and the list below makes room.
    const UiNode drawer = search.Box("SearchDrawer", kDrawerWidth, UI_LeagueSearch_Tween::kClosedHeight);
    // One component moves the whole drawer: it is given the background, the arrow, the options row
    // and their tweeners here, and ShowOrHide drives them later.
    const Ref<UI_LeagueSearch_Tween> tween = drawer.Add<UI_LeagueSearch_Tween>();
    const UiNode background = drawer.Image("bgSprite", "Theme_Card")
                                  .Size(kDrawerWidth, UI_LeagueSearch_Tween::kClosedHeight)
                                  .Anchor(Side::Top);
    // The picture has to stretch, because the drawer grows from its closed height to
    // kDrawerOpenHeight.
    background.Get<Image>()->stretch = true;
    tween->bgSprite = background;
    tween->tweenHeight.to = kDrawerOpenHeight;
    const UiNode ask = drawer.Row("Ask").Gap(16).Anchor(Side::Top, 0, -50);
    // Narrow enough to leave the two buttons room for their longest words.
    ui->m_searchKey = ask.TextInput("SearchKey", "Dialogs/Clan_Search_CTA", 620);
    ask.Button("SearchButton", "Dialogs/Clan_Main_UI_Search_Button", &UIPanel_League::Search);
    const UiNode more = ask.Button("MoreOptions", "Dialogs/Clan_Main_UI_MoreOptions", &UIPanel_League::ToggleOptions,
                                   ButtonStyle::Orange);
    const UiNode arrow = more.Image("Arrow", "Arrow_Down", 40);
    tween->iconTran = arrow;
    tween->tweenRotation = arrow.Add<WidgetTweener>();
    tween->tweenRotation->property = WidgetTweener::Property::Rotation;
    // Half a turn makes the downward arrow point up while the options are open.
    tween->tweenRotation->to = {180, 0, 0};
    // The options wait above the clip, out of sight, and slide down into it.
    const Ref<SceneObject> clip = SceneObject::Create("OptionsClip", drawer.Object());
    clip->AddComponent<WidgetPanel>()->clips = true;
    // The clip covers the height that the drawer gains on opening plus 40, so it has to follow any
    // change of the two heights.
    const UiNode clipNode = UiNode(clip, ui.Panel())
                                .Size(kDrawerWidth, kDrawerOpenHeight - UI_LeagueSearch_Tween::kClosedHeight + 40)
                                .Anchor(Side::Top, 0, -UI_LeagueSearch_Tween::kClosedHeight + 30);
    const UiNode options = clipNode.Row("Options").Gap(16).At(0, UI_LeagueSearch_Tween::kClosedContainerY);
    tween->containerTran = options;
    tween->tweenPosition = options.Add<WidgetTweener>();
    tween->tweenPosition->property = WidgetTweener::Property::Position;
    // The same place where the row was put above, so the first opening starts from where the
    // options already are.
    tween->tweenPosition->from = {0, UI_LeagueSearch_Tween::kClosedContainerY, 0};
    tween->tweenPosition->to = {0, 0, 0};
    for (const Ref<WidgetTweener>& moving : {tween->tweenPosition, tween->tweenRotation}) {
        moving->duration = UI_LeagueSearch_Tween::kSeconds;
        moving->ease = Ease::OutQuad;
        // Switched off at first, so that building the page starts no movement.
        moving->SetEnabled(false);
    }
    // Builds one column with a caption over a button. The button's own text stays empty until
    // RefreshSearchOptions writes the current choice into it.
    const auto searchOption = [&](const char* name, const char* caption, void (UIPanel_League::*click)()) {
        const UiNode column = options.Column(Concat(name, "Column")).Gap(4);
        column.Small(caption, "Caption");
        const UiNode button = column.Button(name, "", click, ButtonStyle::Orange).Width(300);
        tween->colliders.push_back(button.Get<Button>());
        return button;
    };
    ui->m_optionType =
        searchOption("OptionType", "Dialogs/Clan_Main_UI_Create_Clan_Type", &UIPanel_League::NextOptionType);
    ui->m_optionLanguage = searchOption("OptionLanguage", "Dialogs/Clan_Main_UI_Create_Clan_Favorite_Language",
                                        &UIPanel_League::NextOptionLanguage);
    ui->m_optionOnly = searchOption("OptionOnly", "Dialogs/Clan_Main_UI_Only", &UIPanel_League::ToggleOnlyCanJoin);
    ui->search_moreOptionTween = tween;
    const UiNode recommend = search.Row("Recommend");
    recommend.Text("Dialogs/Clan_Main_UI_Recommend", "RecommendTitle");
    ui->recommendContainer = recommend;
    ui->m_noResult = search.Text("Dialogs/Clan_Search_No_Clan_Found", "NoResult").Hidden();
    ui->m_searchList = search.ScrollColumn("SearchList", kListHeight - 150).Gap(10).Align(Side::Top);
    // The scroll view is the parent of the list's content. It fills the height left over, which is
    // how it gives way to the growing drawer.
    UiNode(ui->m_searchList).Up().FillHeight();
    ui->searchContainer = search;

    // The same form serves for creating a club and for the leader's edit; RefreshEditInfoPanel
    // chooses which buttons show.
    const UiNode create = pages.Layer("CreatePage").AsColumn().Gap(14);
    const UiNode flagRow = create.Row("FlagRow").Gap(24);
    ui->m_createFlag = flagRow.Image("CreateFlag", Flag(1), 110);
    ui->editInfo_Btn_Edit = flagRow.Button("ChangeFlag", "Dialogs/Clan_Main_UI_EditEmblem",
                                           &UIPanel_League::OpenEditFlag, ButtonStyle::Orange);
    const auto field = [&](const char* name, const char* caption) {
        const UiNode row = create.Row(name).Gap(20);
        row.Small(caption, "Caption").Width(320).AlignText(TextAlign::Right);
        return row;
    };
    ui->m_createName = field("NameRow", "Dialogs/Clan_Main_UI_Create_Clan_Name")
                           .TextInput("CreateName", "Dialogs/Clan_Search_CTA", 820);
    ui->m_createName->characterLimit = kNameLimit;
    const UiNode descRow = field("DescRow", "Dialogs/Clan_Main_UI_Create_Clan_Desc");
    ui->m_createDesc = descRow.TextInput("CreateDesc", "Dialogs/Clan_Create_Desc_Placeholder", 700);
    ui->m_createDesc->characterLimit = kDescriptionLimit;
    // Keeps the character counter in step with every change of the description.
    ui->m_createDesc->onChange.Add(ui.Panel(), &UIPanel_League::OnDescriptionChanged);
    ui->m_createDescCount = descRow.Small("", "DescCount").Width(100);
    const UiNode formOptions = create.Row("OptionsRow").Gap(20).Align(Side::Top);
    // The column is named after the button with "Column" added, and the lookup of
    // CreateMinPowerColumn below depends on that.
    const auto option = [&](const char* name, const char* caption, void (UIPanel_League::*click)()) {
        const UiNode column = formOptions.Column(Concat(name, "Column")).Gap(6);
        column.Small(caption, "Caption");
        return column.Button(name, "", click, ButtonStyle::Orange).Width(300);
    };
    ui->m_createLanguage = option("CreateLanguage", "Dialogs/Clan_Main_UI_Create_Clan_Favorite_Language",
                                  &UIPanel_League::NextCreateLanguage);
    ui->m_createType = option("ChangeType", "Dialogs/Clan_Main_UI_Create_Clan_Type", &UIPanel_League::NextType);
    ui->m_createMinPower = option("CreateMinPower", "Dialogs/Clan_Info_MinPower", &UIPanel_League::NextMinPower);
    // The input for a custom minimum goes under the button in the same column, and is visible only
    // while the limit type is Other.
    ui->m_createMinPowerCount = formOptions.Find("CreateMinPowerColumn").TextInput("CreateMinPowerCount", "", 260);
    // Seven digits give at most 9999999, which fits an int with room to spare.
    ui->m_createMinPowerCount->characterLimit = 7;
    ui->m_createVisibility =
        option("CreateVisibility", "Dialogs/Clan_Main_UI_Visibility", &UIPanel_League::ToggleVisibility);
    const UiNode formButtons = create.Row("FormButtons").Gap(24);
    const UiNode createButton = formButtons.PriceButton("CreateButton", &UIPanel_League::OnBtnCreateLeagueClicked);
    ui->m_createPrice = createButton;
    ui->m_createButton = createButton;
    ui->m_saveEdit = formButtons.Button("SaveEdit", "Dialogs/Friend_Save", &UIPanel_League::SaveEdit);
    ui->m_cancelEdit =
        formButtons.Button("CancelEdit", "Script/Button_Cancel", &UIPanel_League::CancelEdit, ButtonStyle::Red);
    ui->editInfoContainer = create;

    const UiNode flagPage = pages.Layer("FlagPage").AsColumn().Gap(16);
    flagPage.Heading("Dialogs/Clan_Main_UI_Create_Emblem", "FlagTitle");
    const UiNode choice = flagPage.Row("Choice").Gap(40);
    ui->editFlag_Sprite_LeaugeFlag = choice.Image("LargeFlag", Flag(1), 220);
    ui->m_flagGrid = choice.Grid("Flags", 5).Gap(12);
    ui->editFlag_Btn_Save = flagPage.Button("SaveFlag", "Dialogs/Friend_Save", &UIPanel_League::SaveFlag);
    ui->editFlagContainer = flagPage;
}

// --- Finding a club ---

void UIPanel_League::FillLeagueList(const std::vector<Shared<LeagueData>>& leagues) {
    DrawRows(
        ui_LeagueSearch_ItemList, m_searchList, leagues,
        [](const Ref<UI_LeagueSearch_Item>& row, const Shared<LeagueData>& league, int) { row->SetItemInfo(league); });
}

// Sends the typed key and the options to the server. Until the reply comes, the list keeps what it
// showed, as isSearch is set only there.
void UIPanel_League::Search() {
    const std::string typed = m_searchKey->GetText();
    // A text equal to the prompt counts as nothing typed.
    if (typed == ScriptLocalization::Get("Dialogs/Clan_Search_CTA"))
        return;
    // Line breaks are removed and not turned into spaces: " Red\nFox " becomes "RedFox".
    searchInfoData.key = Text::Trim(Text::Replace(Text::Replace(typed, "\r", ""), "\n", ""));
    // An empty key is allowed only with the options open, since these alone can then narrow the
    // search.
    if (Text::IsBlank(searchInfoData.key) && !searchInfoData.useMoreOption)
        return;
    LeagueSystem::Instance()->CloudFunction_Search(
        searchInfoData.key, searchInfoData.useMoreOption, searchInfoData.type,
        LeagueData::ConvertLanguageTypeToCode(searchInfoData.languageType), searchInfoData.onlyCanJoin,
        Bind(this, [this] {
            // A reply for a tab that is no longer shown is dropped.
            if (!IsListTab(currentTabType) || !Object()->IsActiveInHierarchy())
                return;
            isSearch = true;
            RefreshSearchPanel();
        }));
}

// Draws the options, the drawer and the list from the current search state; it asks the server for
// nothing.
void UIPanel_League::RefreshSearchPanel() {
    const auto league = LeagueSystem::Instance();
    RefreshSearchOptions();
    search_moreOptionTween->ShowOrHide(searchInfoData.useMoreOption);
    // The list shows what the last search found until the window is drawn anew, the recommended clubs otherwise.
    std::vector<Shared<LeagueData>> shown;
    for (const Shared<LeagueData>& found :
         isSearch ? league->leagueDataList_Search : league->leagueDataList_Recommond) {
        // Empty entries are skipped, so the test for no result below counts only clubs that can be
        // drawn.
        if (found)
            shown.push_back(found);
    }
    recommendContainer->SetActive(!isSearch);
    // The notice belongs to searches only; an empty list of recommended clubs shows no message.
    m_noResult->SetActive(isSearch && shown.empty());
    FillLeagueList(shown);
    const Ref<ScrollView> view = UiNode(m_searchList).Up().Get<ScrollView>();
    // The new rows are laid out before the scroll, so that it moves over the new content and not
    // the old.
    view->LayOutNow();
    view->SpringTo(0, {}, kListSpring);
}

// Puts the search back to its defaults, with the game's language as the preferred one, and closes
// the drawer. It does not touch isSearch or the list.
void UIPanel_League::ResetSearchInfo() {
    searchInfoData = {};
    searchInfoData.languageType = LeagueData::ConvertCodeToLanguageType(LanguageManager::CurrentLangaugeCode());
    // A game language without a matching club language falls back to English, so a search does not
    // go out with None.
    if (searchInfoData.languageType == LeagueLanguageType::None)
        searchInfoData.languageType = LeagueLanguageType::en;
    search_moreOptionTween->ShowOrHide(false);
    RefreshSearchOptions();
}

void UIPanel_League::RefreshSearchOptions() {
    m_optionType->SetText(LeagueSystem::GetLeagueTypeDisplayText(searchInfoData.type));
    m_optionLanguage->SetText(LeagueData::ConvertLanguageTypeToDisplayText(searchInfoData.languageType));
    m_optionOnly->SetText(
        ScriptLocalization::Get(searchInfoData.onlyCanJoin ? "Dialogs/Clan_Main_UI_Yes" : "Dialogs/Clan_Main_UI_No"));
}

// The flag matters beyond the drawer: Search passes it on, and it decides whether an empty key is
// accepted.
void UIPanel_League::ToggleOptions() {
    searchInfoData.useMoreOption = !searchInfoData.useMoreOption;
    search_moreOptionTween->ShowOrHide(searchInfoData.useMoreOption);
}

void UIPanel_League::NextOptionType() {
    searchInfoData.type = GetNextLeagueType(searchInfoData.type);
    RefreshSearchOptions();
}

void UIPanel_League::NextOptionLanguage() {
    searchInfoData.languageType = GetNextLeaguageCode(searchInfoData.languageType);
    RefreshSearchOptions();
}

void UIPanel_League::ToggleOnlyCanJoin() {
    searchInfoData.onlyCanJoin = !searchInfoData.onlyCanJoin;
    RefreshSearchOptions();
}

// Steps through the languages by number: 1 gives 2 and 12 gives 13, while 13 and any value outside
// the range start again at en. A new language at the end needs the upper bound raised.
LeagueLanguageType UIPanel_League::GetNextLeaguageCode(LeagueLanguageType language) {
    const int value = static_cast<int>(language);
    return value >= 1 && value <= 12 ? static_cast<LeagueLanguageType>(value + 1) : LeagueLanguageType::en;
}

// --- The club form: creating a club, or the leader's edit ---

bool UIPanel_League::IsEditingMyLeague() {
    const auto league = LeagueSystem::Instance();
    // The data is part of the test because SaveEdit dereferences it after relying on this answer.
    return league->HasLeague() && league->IsLeader() && league->leagueData_Myself;
}

// Cycles Noraml, Hard, Easy and back to Noraml. A new club starts as Easy, so its first press
// gives Noraml.
LeagueType UIPanel_League::GetNextLeagueType(LeagueType type) {
    switch (type) {
    case LeagueType::Noraml: return LeagueType::Hard;
    case LeagueType::Hard: return LeagueType::Easy;
    default: return LeagueType::Noraml;
    }
}

LeagueMinPowerLimitType UIPanel_League::NextMinPowerLimit(LeagueMinPowerLimitType type) {
    using Limit = LeagueMinPowerLimitType;
    switch (type) {
    case Limit::NoLimit: return Limit::Min50;
    case Limit::Min50: return Limit::Min100;
    case Limit::Min100: return Limit::Min500;
    case Limit::Min500: return Limit::Min1000;
    case Limit::Min1000: return Limit::Other;
    case Limit::Other: return Limit::NoLimit;
    }
    // Reached only by a value outside the listed ones, which is handed back unchanged.
    return type;
}

// Spaces inside the number are dropped too, so " 1 500" reads as 1500. Text that is no number
// gives no value, which the callers turn into 0.
std::optional<int> UIPanel_League::ParseCustomMinPower(const std::string& text) {
    return Parse::Int(Text::Replace(Text::Replace(Text::Replace(Text::Trim(text), "\n", ""), "\r", ""), " ", ""));
}

// Returns the one working copy, creating it on the first call from the player's club or from
// defaults for a new one. Later calls give the same object until editLeagueData is reset, so a
// change made through one pointer is seen through all of them.
Shared<LeagueData> UIPanel_League::EditData() {
    if (editLeagueData)
        return editLeagueData;
    const auto league = LeagueSystem::Instance();
    const auto copy = MakeShared<LeagueData>();
    if (league->HasLeague() && league->leagueData_Myself) {
        const LeagueData& mine = *league->leagueData_Myself;
        copy->leagueFlag = mine.leagueFlag;
        copy->leagueName = mine.leagueName;
        copy->leagueDescription = mine.leagueDescription;
        copy->leagueType = mine.leagueType;
        copy->leagueLanguageType = mine.leagueLanguageType;
        copy->minPowerLimitType = mine.minPowerLimitType;
        copy->minPowerLimitCount = mine.minPowerLimitCount;
        copy->visibility = mine.visibility;
        // The form has no input for this message, but it is copied so that SaveEdit sends it back
        // unchanged and SameAsMyLeague sees no difference.
        copy->daily_message = mine.daily_message;
    } else {
        copy->leagueFlag = Flag(Random::Range(1, leagueFlagCount + 1));
        copy->leagueType = LeagueType::Easy;
        copy->leagueLanguageType = LeagueLanguageType::en;
        copy->minPowerLimitType = LeagueMinPowerLimitType::NoLimit;
        copy->minPowerLimitCount = 0;
        copy->visibility = true;
    }
    editLeagueData = copy;
    return copy;
}

// Overwrites the inputs with the working copy. Anything typed since the last KeepTypedInput is
// lost, so callers that want it must store it first.
void UIPanel_League::RefreshEditInfoPanel() {
    const Shared<LeagueData> data = EditData();
    m_createFlag->GetComponent<Image>()->picture = data->leagueFlag;
    m_createName->SetText(data->leagueName);
    // Once a name is stored, it also serves as the prompt, so clearing the input still shows which
    // name it had.
    m_createName->placeholder->SetText(data->leagueName.empty() ? ScriptLocalization::Get("Dialogs/Clan_Search_CTA")
                                                                : data->leagueName);
    m_createDesc->SetText(data->leagueDescription);
    // Counts what the input holds, so it follows the line that sets the description.
    RefreshDescriptionCount();
    m_createLanguage->SetText(data->LeagueLanguageDisplay());
    m_createType->SetText(LeagueSystem::GetLeagueTypeDisplayText(data->leagueType));
    RefreshMinPower();
    m_createVisibility->SetText(ScriptLocalization::Get(data->visibility ? "Dialogs/Clan_Main_UI_Create_Open_Kind1"
                                                                         : "Dialogs/Clan_Main_UI_Create_Open_Kind3"));
    const bool editing = IsEditingMyLeague();
    m_createButton->SetActive(!editing);
    m_saveEdit->SetActive(editing);
    m_cancelEdit->SetActive(editing);
}

void UIPanel_League::OnDescriptionChanged(const std::string&) {
    RefreshDescriptionCount();
}

void UIPanel_League::RefreshDescriptionCount() {
    // Counted in UTF-16 units because the string's own size would count bytes: an accented letter
    // such as é is two bytes in UTF-8 but adds one here.
    m_createDescCount->SetText(Format("{0}/{1}", Text::ToUtf16(m_createDesc->GetText()).size(), kDescriptionLimit));
}

// For the fixed limits the enumerator's own number is shown, and CheckInputIsValid stores the same
// number. Changing those values therefore changes both the caption and what is sent.
void UIPanel_League::RefreshMinPower() {
    using Limit = LeagueMinPowerLimitType;
    const Shared<LeagueData> data = EditData();
    const Limit type = data->minPowerLimitType;
    m_createMinPowerCount->Object()->SetActive(type == Limit::Other);
    if (type == Limit::NoLimit)
        m_createMinPower->SetText(ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Open_Kind1_Sub"));
    else if (type == Limit::Other) {
        m_createMinPower->SetText(ScriptLocalization::Get("Dialogs/ChalicesInfo_MoreIn"));
        m_createMinPowerCount->SetText(std::to_string(data->minPowerLimitCount));
    } else
        m_createMinPower->SetText(std::to_string(static_cast<int>(type)));
}

// Moves the typed text from the inputs into the working copy. The name loses its line breaks and
// outer spaces, while the description is taken as typed.
void UIPanel_League::KeepTypedInput() {
    const Shared<LeagueData> data = EditData();
    data->leagueName = Text::Replace(Text::Replace(Text::Trim(m_createName->GetText()), "\n", ""), "\r", "");
    data->leagueDescription = m_createDesc->GetText();
    // With any other type the input is hidden and may hold an old number, so it is read only for
    // Other. Unreadable text counts as 0.
    if (data->minPowerLimitType == LeagueMinPowerLimitType::Other)
        data->minPowerLimitCount = ParseCustomMinPower(m_createMinPowerCount->GetText()).value_or(0);
}

void UIPanel_League::OpenEditFlag() {
    // The flag page is reached only from one of the two form tabs, and SaveFlag returns to the
    // matching one.
    if (currentTabType != TabType::EditInfo && currentTabType != TabType::InLeague_EditInfo)
        return;
    // For a club being created, this carries the typed text across the flag page, as the form is
    // filled from the working copy when it is drawn again.
    KeepTypedInput();
    // A member's choice starts from the own club again: edits of the form not yet saved are dropped.
    if (currentTabType == TabType::InLeague_EditInfo) {
        editLeagueData = {};
        return SwitchTopTab(TabType::InLeague_EditFlag, false);
    }
    SwitchTopTab(TabType::EditFlag, false);
}

// Shows the copy's flag on the form and in large, then draws the grid with that flag marked as
// chosen.
void UIPanel_League::RefreshEditFlagPanel() {
    const Shared<LeagueData> data = EditData();
    m_createFlag->GetComponent<Image>()->picture = data->leagueFlag;
    editFlag_Sprite_LeaugeFlag->picture = data->leagueFlag;
    std::vector<std::string> flags;
    for (int index = 1; index <= leagueFlagCount; ++index)
        flags.push_back(Flag(index));
    DrawRows(ui_LeagueFlag_ItemList, m_flagGrid, flags,
             [this, chosen = data->leagueFlag](const Ref<UI_LeagueFlag_Item>& row, const std::string& flag, int) {
                 // A pick runs through ChooseFlag, which redraws this page and so moves the mark
                 // to the new flag.
                 row->SetItemInfo(chosen == flag, flag,
                                  Bind(this, [this](const std::string& picked) { ChooseFlag(picked); }));
             });
}

// Changes only the working copy; the server learns of the flag when the form is sent.
void UIPanel_League::ChooseFlag(const std::string& flag) {
    EditData()->leagueFlag = flag;
    RefreshEditFlagPanel();
}

// The choice is already in the working copy, so saving only returns to the form that belongs to
// the current tab.
void UIPanel_League::SaveFlag() {
    if (currentTabType == TabType::EditFlag)
        SwitchTopTab(TabType::EditInfo, false);
    else if (currentTabType == TabType::InLeague_EditFlag)
        SwitchTopTab(TabType::InLeague_EditInfo, false);
}

// The order matters: typed text is stored first, then the change is applied, then the form is
// redrawn from the copy. Without the first step, pressing an option button would wipe a name that
// had just been typed.
void UIPanel_League::ChangeEditData(const std::function<void(LeagueData&)>& change) {
    KeepTypedInput();
    change(*EditData());
    RefreshEditInfoPanel();
}

void UIPanel_League::NextType() {
    ChangeEditData([](LeagueData& data) { data.leagueType = GetNextLeagueType(data.leagueType); });
}

void UIPanel_League::NextCreateLanguage() {
    ChangeEditData([](LeagueData& data) { data.leagueLanguageType = GetNextLeaguageCode(data.leagueLanguageType); });
}

// A custom number survives the cycle. With Other and 750 typed, the press stores 750 and moves to
// NoLimit; the following presses leave the count alone, and on returning to Other the input shows
// 750 again.
void UIPanel_League::NextMinPower() {
    ChangeEditData([](LeagueData& data) { data.minPowerLimitType = NextMinPowerLimit(data.minPowerLimitType); });
}

void UIPanel_League::ToggleVisibility() {
    ChangeEditData([](LeagueData& data) { data.visibility = !data.visibility; });
}

// Stores the typed input, checks the name and then the description, and settles the minimum power.
// On failure it shows a tip and returns false, and the caller stops there.
bool UIPanel_League::CheckInputIsValid() {
    const Shared<LeagueData> data = EditData();
    // Writes into the same object that data points to, so the checks below see the latest input.
    KeepTypedInput();
    if (Text::IsBlank(data->leagueName) || !LeagueSystem::IsValidLeagueName(data->leagueName)) {
        ShowTopTip("Script/Button_Disable", "Dialogs/Report_Option6");
        return false;
    }
    if (!LeagueSystem::IsValidLeagueText(data->leagueDescription, true)) {
        // A refused description is cleared in the copy and in the input alike, so the next press
        // does not read it back. A refused name stays for the player to correct.
        data->leagueDescription.clear();
        m_createDesc->SetText("");
        ShowTopTip("Script/Button_Disable", "Dialogs/Report_Option1");
        return false;
    }
    // Replaces a count left from an earlier custom limit. After 750 under Other and a change to a
    // fixed limit, the count becomes that limit's number, which matters because the server is sent
    // the count and not the type.
    data->minPowerLimitCount = data->minPowerLimitType == LeagueMinPowerLimitType::Other
                                   ? ParseCustomMinPower(m_createMinPowerCount->GetText()).value_or(0)
                                   : static_cast<int>(data->minPowerLimitType);
    return true;
}

// Checks in order the player's role, the input and the cost, and asks the server only if all of
// them pass.
void UIPanel_League::OnBtnCreateLeagueClicked() {
    if (IsEditingMyLeague() || !CheckInputIsValid())
        return;
    if (!Currencies::CanAffordOrTip(CurrencyID::Emblems, LeagueSystem::CreateLeagueCost))
        return;
    // The callback below holds its own pointer, so the data for the welcome outlives a reset of
    // editLeagueData before the reply.
    const Shared<LeagueData> data = EditData();
    const auto created = Bind(this, [this, data] {
        // Still on the form when the club is made: its members show under the welcome.
        if (UIManager::Instance()->IsFirstUI(LeagueSystem::PanelKey) && currentTabType == TabType::EditInfo)
            SwitchTopTab(TabType::InLeague_Members, false);
        // Opened whichever tab or panel is in front by then; only the switch of tab above depends
        // on that.
        UIPanelData_LeagueJoined::Of(LeagueJoinedPanelType::Create, *data).Open(UIShowLayer::Popup);
        SevenDayTaskManager::Instance()->SatisfyAction_JoinSalon();
    });
    // A name already in use leaves the form and its contents as they are, so the player can change
    // the name and press again.
    const auto taken = Bind(this, [this] { ShowTopTip("Script/Button_Disable", "Dialogs/Clan_NameSame_Content"); });
    LeagueSystem::Instance()->CloudFunction_Create(data->leagueName, data->leagueFlag, data->leagueType,
                                                   data->leagueDescription, data->LeagueLanguageCode(),
                                                   data->minPowerLimitCount, data->visibility, created, taken);
}

// A blank name, flag or language code in the edit counts as unchanged. The limit type is not
// compared: the count stands for it, so CheckInputIsValid has to settle the count before this is
// called.
bool UIPanel_League::SameAsMyLeague(const LeagueData& edit, const LeagueData& mine) {
    const std::string code = edit.LeagueLanguageCode();
    return (Text::IsBlank(edit.leagueName) || edit.leagueName == mine.leagueName) &&
           (Text::IsBlank(edit.leagueFlag) || edit.leagueFlag == mine.leagueFlag) &&
           edit.leagueType == mine.leagueType && edit.leagueDescription == mine.leagueDescription &&
           edit.daily_message == mine.daily_message && (Text::IsBlank(code) || code == mine.LeagueLanguageCode()) &&
           edit.minPowerLimitCount == mine.minPowerLimitCount && edit.visibility == mine.visibility;
}

void UIPanel_League::SaveEdit() {
    // The first test also guarantees that the club's own data exists for the comparison below.
    if (!IsEditingMyLeague() || !CheckInputIsValid())
        return;
    const auto league = LeagueSystem::Instance();
    const Shared<LeagueData> data = EditData();
    // Nothing changed: back to the members without asking the server.
    if (SameAsMyLeague(*data, *league->leagueData_Myself))
        return BackToMembers("currentTabType error1");
    league->CloudFunction_ChangeLeagueInfo(data->leagueName, data->leagueFlag, data->leagueType,
                                           data->leagueDescription, data->daily_message, data->LeagueLanguageCode(),
                                           data->minPowerLimitCount, data->visibility, Bind(this, [this] {
                                               // The header is redrawn first, and this also happens
                                               // if the player has left the form by the time of the
                                               // reply.
                                               RefreshHeader();
                                               BackToMembers("currentTabType error1");
                                           }));
}

void UIPanel_League::CancelEdit() {
    // Dropped so that the next visit to the form starts from the club's own data again.
    editLeagueData = {};
    BackToMembers("currentTabType error2");
}

// Leaves the form only if its tab still shows. If the tab has changed, for example before a reply
// came, the player stays there and the given text is logged with the tab's name.
void UIPanel_League::BackToMembers(const std::string& error) {
    if (currentTabType == TabType::InLeague_EditInfo)
        return SwitchTopTab(TabType::InLeague_Members, false);
    DebugSetting::LogError(Concat(error, TabTypeName()));
}

std::string UIPanel_League::TabTypeName() const {
    // Indexed by the value of TabType, so the names must keep the order of the enum, and a new tab
    // needs its name in the same place.
    static const char* const kNames[] = {"Search",           "EditInfo",          "EditFlag",
                                         "InLeague_Search",  "InLeague_EditInfo", "InLeague_EditFlag",
                                         "InLeague_Members", "InLeague_Chat",     "InLeague_Event",
                                         "InLeague_Chest"};
    return kNames[static_cast<int>(currentTabType)];
}

void UIPanel_League::RefreshAfterLeagueInfo() {
    if (!IsEditingMyLeague())
        return;
    // Dropping the copy makes the form start from the club's latest data, at the price of edits
    // not yet saved.
    editLeagueData = {};
    SwitchTopTab(TabType::InLeague_EditInfo, true);
}
