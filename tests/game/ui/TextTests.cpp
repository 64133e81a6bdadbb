#include "engine/internal/Fonts.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/goals/level/Goal.h"
#include "game/social/friends/panels/UIPanel_Friends.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/Localization_TextObjectToggler.h"
#include "game/ui/text/Modal_LanguageSelector.h"
#include "game/ui/text/ProfanityCheck.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"

#include "game/world/components/Component_ObjectLabel.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

TEST(Terms, EveryLanguageCanBeChosenAndItsGapsAreFilledFromEnglish) {
    LanguageManager::Initialize();
    ASSERT_EQ(LanguageManager::LocalizedLanguageNameToCode().Count(), 14);
    for (const auto& [name, code] : LanguageManager::LocalizedLanguageNameToCode()) {
        LanguageManager::SetCurrentLangaugeCode(code);
        EXPECT_EQ(LanguageManager::GetCurrentLanguageName(), name);
        EXPECT_EQ(ScriptLocalization::Get("UI/Shop/Double"), "x2") << code;
    }
    EXPECT_EQ(TermTables::FindLanguage("pt_PT")->code, "pt-BR");
}

// The English text is what object names and the creature book compare by, whatever the player reads.
TEST(Terms, TheEnglishOfATermAndTheNamesOfTheLanguagesDoNotDependOnTheCurrentLanguage) {
    LanguageManager::Initialize();
    LanguageManager::SetCurrentLangaugeCode("de");
    EXPECT_EQ(ScriptLocalization::Get("Script/Button_Okay"), "OK");
    EXPECT_EQ(LanguageManager::GetEnglish("Script/Button_Okay"), "Okay");
    EXPECT_TRUE(LanguageManager::EnglishIndexSet);
    EXPECT_EQ(LanguageManager::EnglishIndex, 0);
    EXPECT_EQ(LanguageManager::GetEnglish(""), "");
    EXPECT_EQ(LanguageManager::GetEnglish("Script/Nothing Like It"), "Script/Nothing Like It");
    LanguageManager::SetCurrentLangaugeCode("en");

    const struct {
        std::string language;
        int index;
    } indexes[] = {{"English", 0}, {"German", 2}, {"de", 2}, {"pt_PT", 6}, {"Japanese", 12}, {"Klingon", -1}, {"", -1}};
    for (const auto& [language, index] : indexes)
        EXPECT_EQ(LanguageManager::GetLanguageIndex(language), index) << language;

    const struct {
        std::string code;
        bool found;
        std::string name;
    } names[] = {
        {"zh-TW", true, "繁體中文"}, {"nl", true, "Dutch"}, {" ", false, ""}, {"", false, ""}, {"zh", false, ""}};
    for (const auto& [code, found, name] : names) {
        std::string language = "left over";
        EXPECT_EQ(LanguageManager::TryGetLanguageFullName_ByCode(code, language), found) << code;
        EXPECT_EQ(language, name) << code;
    }
}

// Terms that stand side by side: a fog sign shows the power it waits for and then the call to tap it, and the creature
// book's head line the camp's power beside the kinds found. Half of such a line in English reads as a fault.
TEST(Terms, EveryLanguageSpeaksTheWholeFogSignAndBookHeadLine) {
    LanguageManager::Initialize();
    TermTables& terms = TermTables::Instance();
    for (const TermTables::Language& language : TermTables::Languages()) {
        if (language.code == "en")
            continue;
        for (const char* term : {"Goals/Fog_Power", "Script/Fog_TapToUnlock", "Script/PremiumFog_UnlockNow",
                                 "Script/DragonPower", "Script/DragonBook_Discoveries"})
            EXPECT_NE(terms.Translate(term, language.code), terms.Translate(term, "en"))
                << language.code << " " << term;
    }
}

// A letter that none of the game's typefaces draws prints as nothing, the word closing up around the gap: every letter
// of every language's texts is drawn by one of them.
TEST(Terms, EveryLanguagesLettersAreDrawnByTheGamesTypefaces) {
    for (const TermTables::Language& language : TermTables::Languages()) {
        std::map<char32_t, std::string> missing;
        size_t letters = 0;
        for (const std::string& file : Assets::List("text/" + language.code, ".csv"))
            for (const Csv::Record& row : Csv::ParseRecords(Assets::Read(file)))
                for (const char32_t code : Text::ToCodePoints(row.At("text"))) {
                    ++letters;
                    if (code >= ' ' && !Fonts::Draws(code))
                        missing.try_emplace(code, file + " " + row.At("key"));
                }
        EXPECT_GT(letters, 10000u) << language.code;
        for (const auto& [code, where] : missing)
            ADD_FAILURE() << language.code << ": U+" << ToText(static_cast<uint32_t>(code), "X4") << " in " << where;
    }
}

// The buttons that go on, each with a term of its own, say it in the same word in each language: two ways of writing
// it, as つづける beside 続ける in Japanese, read as two different actions.
namespace {

// The terms whose English text is `english`, at least `atLeast` of them, read alike in every language.
void ExpectOneWayInEachLanguage(const std::string& english, size_t atLeast) {
    LanguageManager::Initialize();
    TermTables& terms = TermTables::Instance();
    std::vector<std::string> keys;
    for (const std::string& file : Assets::List("text/en", ".csv"))
        for (const Csv::Record& row : Csv::ParseRecords(Assets::Read(file)))
            if (row.At("text") == english)
                keys.push_back(row.At("key"));
    ASSERT_GE(keys.size(), atLeast) << english;
    for (const TermTables::Language& language : TermTables::Languages()) {
        const std::string first = terms.Translate(keys.front(), language.code).value_or("");
        for (const std::string& key : keys)
            EXPECT_EQ(terms.Translate(key, language.code).value_or(""), first)
                << language.code << ": " << key << " and " << keys.front();
    }
}

} // namespace

TEST(Terms, EveryContinueButtonSaysItInOneWayInEachLanguage) {
    ExpectOneWayInEachLanguage("Continue", 4);
}

// The card module's pack, the album's pack-opening title and the season's pack are one thing, named alike: Dutch
// called it "Kaartenpak" on one panel and "Kaartpakket" on the other.
TEST(Terms, ACardPackHasOneNameInEachLanguage) {
    ExpectOneWayInEachLanguage("Card Pack", 3);
}

// A language keeps one word for each thing of the game: these words once stood beside the language's own word for
// the same thing, and none may come back.
TEST(Terms, ALanguageNamesEachThingWithOneWord) {
    struct Case {
        const char* language;
        const char* stray;
        const char* word;
    };
    const Case cases[] = {
        {"nl", "event", "evenement"},
        {"nl", "kaartenpak", "kaartpakket"},
        {"nl", "kaartenpakken", "kaartpakketten"},
        {"id", "gold pass", "pass emas"},
        {"id", "acara", "event"},
        {"zh-CN", "Tumlin", "团灵"},
        {"zh-CN", "图姆林", "团灵"},
        {"zh-CN", "小丑卡", "百搭卡"},
        {"zh-CN", "塔姆林", "团灵"},
        {"zh-TW", "Tumlin", "團靈"},
        {"zh-TW", "圖姆林", "團靈"},
        {"zh-TW", "塔姆林", "團靈"},
        // A pack for sale is a "pack"; a wrapped parcel on the board is a "paquete envuelto".
        {"es", "lote", "pack"},
        {"es", "lotes", "packs"},
        {"es", "paquete(?! envuelto)", "pack"},
        {"es", "paquetes(?! envueltos)", "packs"},
        {"ko", "패키지", "팩"},
        {"de", "zusammenf(ü|ue)g\\w*", "verschmelz"},
    };
    for (const Case& c : cases) {
        // A word of Latin letters stands between word boundaries; Chinese has none.
        const std::string edge = std::isalpha(static_cast<unsigned char>(c.stray[0])) ? "\\b" : "";
        const Regex stray(Format("{0}{1}{0}", edge, std::string(c.stray)), Regex::IgnoreCase);
        int uses = 0;
        for (const std::string& file : Assets::List(Format("text/{0}", std::string(c.language)), ".csv"))
            for (const Csv::Record& row : Csv::ParseRecords(Assets::Read(file))) {
                EXPECT_FALSE(stray.IsMatch(row.At("text")))
                    << c.language << " " << row.At("key") << " says \"" << c.stray << "\" for \"" << c.word
                    << "\": " << row.At("text");
                uses += Text::Contains(Text::ToLower(row.At("text")), c.word);
            }
        EXPECT_GT(uses, 0) << c.language << " no longer says " << c.word;
    }
}

// The HUD and the event's panels put an event's name into the language's "{0} Event": a name that says "event"
// itself reads it twice, as "월출 환영 이벤트 이벤트" did in Korean.
TEST(Terms, AnEventsTitleSaysEventOnceInEveryLanguage) {
    LanguageManager::Initialize();
    TermTables& terms = TermTables::Instance();
    std::vector<std::string> names;
    for (const std::string& file : Assets::List("text/en", ".csv"))
        for (const Csv::Record& row : Csv::ParseRecords(Assets::Read(file)))
            if (row.At("key").starts_with("Script/Event_") && row.At("key").ends_with("_Name"))
                names.push_back(row.At("key"));
    ASSERT_GE(names.size(), 7u);
    for (const TermTables::Language& language : TermTables::Languages()) {
        const std::string title = terms.Translate("Script/Event_Title", language.code).value_or("");
        std::string word = Text::Trim(Text::Replace(title, "{0}", ""));
        for (const char* mark : {":", "«", "»"})
            word = Text::Trim(Text::Replace(word, mark, ""));
        ASSERT_FALSE(word.empty()) << language.code;
        for (const std::string& name : names) {
            const std::string named =
                Text::ToLower(Text::Replace(title, "{0}", terms.Translate(name, language.code).value_or("")));
            size_t count = 0;
            for (size_t at = named.find(Text::ToLower(word)); at != std::string::npos;
                 at = named.find(Text::ToLower(word), at + 1))
                ++count;
            EXPECT_EQ(count, 1u) << language.code << " " << name << ": " << named;
        }
    }
}

// The account and cloud panels and the gift code panel are the game's own, and so speak the player's language as the
// settings that open them do. Only the stand-in platform's own sheets and notices stay in English.
TEST(Terms, EveryLanguageSpeaksTheCloudAndGiftCodePanels) {
    LanguageManager::Initialize();
    TermTables& terms = TermTables::Instance();
    std::vector<std::string> keys;
    for (const Csv::Record& row : Csv::ParseRecords(Assets::Read("text/en/cloud.csv")))
        if (row.At("key") != "UI/Btn/OK")
            keys.push_back(row.At("key"));
    for (const Csv::Record& row : Csv::ParseRecords(Assets::Read("text/en/economy.csv")))
        if (row.At("key").starts_with("Dialogs/Redemption_Code"))
            keys.push_back(row.At("key"));
    ASSERT_GT(keys.size(), 60u);
    for (const TermTables::Language& language : TermTables::Languages()) {
        if (language.code == "en")
            continue;
        for (const std::string& key : keys)
            EXPECT_NE(terms.Translate(key, language.code), terms.Translate(key, "en")) << language.code << " " << key;
    }
}

// What a time left and a date read as in every language. Countdowns in words take the language's own unit for each
// part; the short countdowns of the events' and offers' pills and of the friends' next gifts keep the letters d, h, m
// and s in every language, and the event's long form and the card album their own terms. Dates are written in the
// game's one text culture, English, whatever the language shown: a club's founding day by itself, a mail's day with
// its time.
TEST(Terms, EveryLanguageWritesItsTimesLeftAndItsDatesThus) {
    LanguageManager::Initialize();
    const TimeSpan days =
        TimeSpan::FromDays(4) + TimeSpan::FromHours(13) + TimeSpan::FromMinutes(35) + TimeSpan::FromSeconds(52);
    const TimeSpan minutes = TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(52);
    struct Row {
        const char* language;
        const char* words;       // 4 days 13 h 35 min 52 s in three units of the language's words
        const char* wordMinutes; // 1 min 52 s in two
        const char* nothingLeft; // under a second
        const char* event;       // the live event's time left in its own terms
        const char* album;       // the card album's time left in its own terms
    };
    const Row rows[] = {
        {"de", "4T 13h 35m", "1m 52s", "0s", "4 Tg., 13 Std.", "4 Tg. 13 Std."},
        {"en", "4d 13h 35m", "1m 52s", "0s", "4 d, 13 h", "4d 13h"},
        {"es", "4d 13h 35m", "1m 52s", "0s", "4 d, 13 h", "4 d 13 h"},
        {"fr", "4j 13h 35m", "1m 52s", "0s", "4 j, 13 h", "4 j 13 h"},
        {"id", "4d 13h 35m", "1m 52s", "0s", "4 hari, 13 jam", "4 d 13 h"},
        {"it", "4g 13h 35m", "1m 52s", "0s", "4 g, 13 h", "4 g 13 h"},
        {"ja", "4日13時間35分", "1分52秒", "0秒", "4日, 13時間", "4日 13時間"},
        {"ko", "4일 13시간 35분", "1분 52초", "0초", "4일, 13시간", "4일 13시간"},
        {"nl", "4d 13u 35m", "1m 52s", "0s", "4 d, 13 u", "4 d 13 u"},
        {"pt-BR", "4d 13h 35m", "1m 52s", "0s", "4 d, 13 h", "4 d 13 h"},
        {"ru", "4д 13ч 35м", "1м 52с", "0с", "4 дн., 13 ч", "4 д 13 ч"},
        {"tr", "4g 13sa 35dk", "1dk 52sn", "0sn", "4 gün, 13 saat", "4 g 13 sa"},
        {"zh-CN", "4天13时35分", "1分52秒", "0秒", "4天, 13小时", "4天 13小时"},
        {"zh-TW", "4天13時35分", "1分52秒", "0秒", "4天, 13小時", "4天 13小時"},
    };
    ASSERT_EQ(std::size(rows), TermTables::Languages().size());
    Activity::CollectCard::CollectCardSystem album;
    album.GetNameByKey = [](const std::string& key) { return ScriptLocalization::Get(key); };
    for (const Row& row : rows) {
        std::string name;
        ASSERT_TRUE(LanguageManager::TryGetLanguageFullName_ByCode(row.language, name)) << row.language;
        LanguageManager::PlayerSelectedNewLanguage(name);
        ASSERT_EQ(LanguageManager::CurrentLangaugeCode(), row.language);
        EXPECT_EQ(UIGlobal::GetFormatTime(days, 3), row.words) << row.language;
        EXPECT_EQ(UIGlobal::GetFormatTime(minutes, 2), row.wordMinutes) << row.language;
        EXPECT_EQ(UIGlobal::GetFormatTime(0), row.nothingLeft) << row.language;
        EXPECT_EQ(UIGlobal::GetFormatTime(-TimeSpan::FromMinutes(3)), row.nothingLeft) << row.language;
        EXPECT_EQ(UIPanel_Friends::GiftsRenewIn(TimeSpan::FromMilliseconds(400)), "0s") << row.language;
        EXPECT_EQ(UIPanel_Friends::GiftsRenewIn(minutes), "1m 52s") << row.language;
        EXPECT_EQ(ZoEventDefinition::FormatTimeSpan(days), row.event) << row.language;
        EXPECT_EQ(album.GetFormatTime(static_cast<int64_t>(days.TotalSeconds())), row.album) << row.language;
        EXPECT_EQ(UIGlobal::GetFormatTime_BySecond_ThreeUnit(days), "4d 13h 35m") << row.language;
        EXPECT_EQ(UIGlobal::GetFormatTime_BySecond_TwoUnit(minutes), "1m 52s") << row.language;
        EXPECT_EQ(UIGlobal::GetFormatTime_BySecond_TwoUnit(TimeSpan()), "0s") << row.language;
        EXPECT_EQ(DateTime(2026, 2, 1).ToString("d"), "2/1/2026") << row.language;
        EXPECT_EQ(DateTime(2026, 12, 28, 10, 0, 1).ToString("M/d/yyyy h:mm:ss tt"), "12/28/2026 10:00:01 AM")
            << row.language;
    }
    LanguageManager::PlayerSelectedNewLanguage("English");
}

// The short countdowns of the pills write d, h, m and s in every language, beside countdowns in the language's own
// units: no unit of a language may be written with a letter that the pills give to another, as Indonesian wrote days
// with "h" (hari) and seconds with "d" (detik), so that "20h 13j" and "4d 13h" stood side by side.
TEST(Terms, NoLanguageWritesAUnitOfTimeWithTheLetterOfAnother) {
    LanguageManager::Initialize();
    TermTables& terms = TermTables::Instance();
    const std::array<std::string, 4> pills = {"d", "h", "m", "s"};
    // Each language's own units, from days to seconds; an empty key for a unit that the set does not write.
    const std::array<std::array<std::string, 4>, 3> sets = {{
        {"UI/Time/Day", "UI/Time/Hour", "UI/Time/Minute", "UI/Time/Second"},
        {"Obj/CollectCards/Time1", "Obj/CollectCards/Time2", "Obj/CollectCards/Time3", "Obj/CollectCards/Time4"},
        {"", "Script/Time_Abbreviation_Hours", "Script/Time_Abbreviation_Minutes", "Script/Time_Abbreviation_Seconds"},
    }};
    for (const TermTables::Language& language : TermTables::Languages())
        for (const auto& set : sets)
            for (size_t unit = 0; unit < set.size(); ++unit) {
                if (set[unit].empty())
                    continue;
                const std::string word =
                    Text::Trim(Text::Replace(terms.Translate(set[unit], language.code).value_or(""), "{0}", ""));
                ASSERT_FALSE(word.empty()) << language.code << " " << set[unit];
                for (size_t other = 0; other < pills.size(); ++other)
                    EXPECT_TRUE(other == unit || word != pills[other])
                        << language.code << " " << set[unit] << " is \"" << word << "\", the pills' letter for "
                        << pills[other] << " units";
            }
}

// A term that the tables lack shows its own key, so it must at least be reported; keys match exactly, blanks and
// case included.
// How long ago a club member was online or a chat message was sent: one of a unit reads as the language's own words
// for one ("a day ago"), more as the count with the unit's plural.
TEST(Terms, HowLongAgoSaysOneOfAUnitInItsOwnWords) {
    LanguageManager::Initialize();
    TermTables& terms = TermTables::Instance();
    const DateTimeOffset now = DateTimeOffset::UtcNow();
    struct Case {
        TimeSpan ago;
        const char* term;
        int count;
    };
    const Case cases[] = {
        {TimeSpan::FromDays(1) + TimeSpan::FromMinutes(5), "Script/CloudSave_LastSave_Days_Singular", 0},
        {TimeSpan::FromDays(2) + TimeSpan::FromMinutes(5), "Script/CloudSave_LastSave_Days_Plural", 2},
        {TimeSpan::FromHours(1) + TimeSpan::FromMinutes(5), "Script/CloudSave_LastSave_Hours_Singular", 0},
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(5), "Script/CloudSave_LastSave_Hours_Plural", 5},
        {TimeSpan::FromSeconds(70), "Script/CloudSave_LastSave_Minutes_Singular", 0},
        {TimeSpan::FromMinutes(12) + TimeSpan::FromSeconds(10), "Script/CloudSave_LastSave_Minutes_Plural", 12},
    };
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        for (const Case& c : cases) {
            const std::string text = terms.Translate(c.term, language.code).value_or("");
            ASSERT_FALSE(text.empty()) << language.code << " " << c.term;
            EXPECT_EQ(UIGlobal::GetDateTimeOffsetStringAgo(now - c.ago), c.count ? Format(text, c.count) : text)
                << language.code << " " << c.term;
            EXPECT_EQ(text.find("{0}") != std::string::npos, c.count != 0) << language.code << " " << c.term;
        }
    }
    LanguageManager::SetCurrentLangaugeCode("en");
    EXPECT_EQ(UIGlobal::GetDateTimeOffsetStringAgo(now - cases[0].ago), "a day ago");
    EXPECT_EQ(UIGlobal::GetDateTimeOffsetStringAgo(now - cases[1].ago), "2 days ago");
}

// A language chosen is remembered by the saves, and the next start of the game on them takes it up; a start on other
// saves speaks the device's language, whatever the world before it spoke.
TEST(Terms, ANewWorldSpeaksTheLanguageThatItsOwnSavesRemember) {
    const Files::Path chosenIn = Application::DataFolder();
    Application::SetSystemLocale("en_US");
    const struct {
        const char* what;
        Files::Path folder;
        const char* okay;
    } cases[] = {
        {"a restart on the same saves", chosenIn, "OK"},
        {"a start on other saves", chosenIn / "other", "Okay"},
    };
    for (const auto& [what, folder, okay] : cases) {
        LanguageManager::SetCurrentLangaugeCode("de");
        Engine::EndWorld();
        std::filesystem::create_directories(folder);
        Application::SetDataFolder(folder);
        EXPECT_EQ(ScriptLocalization::Get("Script/Button_Okay"), okay) << what;
        Application::SetDataFolder(chosenIn);
    }
}

TEST(Terms, AMissingTermGivesItsKeyAndIsReportedOnceAndAnEmptyKeyGivesNothing) {
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Error)
            errors.push_back(message);
    });
    const struct {
        std::string key, text;
        bool reported;
    } cases[] = {
        {"", "", false},
        {"Script/Button_Okay", "Okay", false},
        {"Script/Time Limit", "Time limit:", false},
        {"script/button_okay", "script/button_okay", true},
        {"Script/Button_Okay ", "Script/Button_Okay ", true},
        {"Script/Nothing Like It", "Script/Nothing Like It", true},
    };
    for (const auto& [key, text, reported] : cases) {
        errors.clear();
        EXPECT_EQ(ScriptLocalization::Get(key), text) << key;
        EXPECT_EQ(ScriptLocalization::Get(key), text) << key;
        EXPECT_EQ(errors.size(), reported ? 1u : 0u) << key;
        if (reported && !errors.empty())
            EXPECT_THAT(errors.front(), testing::EndsWith(key));
    }
    // The next start of the game in the process tells its own listeners again.
    Engine::EndWorld();
    errors.clear();
    ScriptLocalization::Get("Script/Nothing Like It");
    EXPECT_EQ(errors.size(), 1u);
    Log::RemoveSink(sink);

    EXPECT_EQ(ScriptLocalization::Script::Time_Limit(), "Time limit:");
    EXPECT_EQ(ScriptLocalization::Script::Function_Locked_Title(),
              ScriptLocalization::Get("Dialogs/Function_Locked_Title"));
    LanguageManager::SetCurrentLangaugeCode("de");
    EXPECT_EQ(ScriptLocalization::Script::Button_Okay(), "OK");
    LanguageManager::SetCurrentLangaugeCode("en");
    EXPECT_EQ(ScriptLocalization::Script::Button_Okay(), "Okay");
}

TEST(Names, DisguisedWordsAreRefusedAndListedNamesPass) {
    EXPECT_TRUE(ProfanityCheck::IsProfane("My_A55"));
    EXPECT_TRUE(ProfanityCheck::IsProfane("Cassandra B"));
    EXPECT_FALSE(ProfanityCheck::IsProfane("Cassandra"));
    EXPECT_FALSE(ProfanityCheck::IsLimitChat("green grass"));
}

// A world text keeps its copies and the screen text that it stands in for hidden, and a change of colour goes back to
// the texts' own.
TEST(Terms, AWorldTextDrawsOnlyItsMainTextAndGetsItsOwnColoursBack) {
    const Ref<SceneObject> root = SceneObject::Create("Sign");
    const Ref<WorldText> main = root->AddComponent<WorldText>();
    main->SetColor(Color::Bytes(10, 20, 30));
    main->style.outline = Color::Bytes(40, 50, 60);
    const Ref<WorldText> copy = SceneObject::Create("Copy", root)->AddComponent<WorldText>();
    copy->SetColor(Color::Bytes(70, 80, 90));
    const Ref<Label> screen = SceneObject::Create("Screen", root)->AddComponent<Label>();
    const Ref<Localization_TextObjectToggler> toggler = root->AddComponent<Localization_TextObjectToggler>();
    Engine::Step();
    EXPECT_EQ(toggler->m_altRendererText, screen);
    EXPECT_FALSE(screen->Object()->IsActiveSelf());
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_FALSE(copy->IsEnabled());

    toggler->SetColor(InfoTextColorID::White);
    EXPECT_EQ(main->GetColor(), Color::Bytes(10, 20, 30));
    toggler->SetColor(InfoTextColorID::Red);
    EXPECT_EQ(main->GetColor(), Color::Bytes(171, 0, 8));
    EXPECT_EQ(main->style.outline, Color::White());
    EXPECT_EQ(copy->GetColor(), Color::White());
    toggler->SetColor(InfoTextColorID::Blue);
    EXPECT_EQ(main->GetColor(), Color::Bytes(171, 231, 255));
    EXPECT_EQ(copy->GetColor(), Color::Bytes(0, 4, 75));
    toggler->SetColor(InfoTextColorID::White);
    EXPECT_EQ(main->GetColor(), Color::Bytes(10, 20, 30));
    EXPECT_EQ(main->style.outline, Color::Bytes(40, 50, 60));
    EXPECT_EQ(copy->GetColor(), Color::Bytes(70, 80, 90));
    Destroy(root);
}

class LanguageInPlay : public GameTest {
protected:
    static std::vector<std::string> TextsOf(const std::string& panel) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label :
             UIManager::Instance()->GetUIByPrefabName(panel)->Object()->GetComponentsInChildren<Label>())
            // An empty label, such as the mail pip's that shows only until the mails were seen, says nothing.
            if (!label->GetText().empty())
                texts.push_back(label->GetText());
        return texts;
    }
};

// The language is chosen over the open settings, which must then read as they would if opened anew.
TEST_F(LanguageInPlay, TheSettingsLeftOpenFollowANewLanguage) {
    Play("skip-tutorial\n press Settings\n settle");
    LanguageManager::SetCurrentLangaugeCode("de");
    Play("wait 0.1");
    const std::vector<std::string> followed = TextsOf("Kivo/UIPanel_Setting");
    Play("back\n settle\n press Settings\n settle");
    EXPECT_EQ(followed, TextsOf("Kivo/UIPanel_Setting"));
    LanguageManager::SetCurrentLangaugeCode("en");
}

// A tap on a row only moves the highlight; the save button makes it the language, and closing leaves the old one.
TEST_F(LanguageInPlay, TheLanguagePickerHighlightsATappedRowAndChangesTheLanguageOnlyOnSave) {
    const auto highlighted = [] {
        std::vector<std::string> names;
        const auto picker = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_ChooseLanguage");
        for (const Ref<LanguageSelectorItem>& row : picker->Object()->GetComponentsInChildren<LanguageSelectorItem>())
            if (row->m_selectionHighlight->IsActiveSelf())
                names.push_back(row->label_languageName->GetText());
        return names;
    };
    Play("skip-tutorial\n press Settings\n settle\n press Language\n settle");
    EXPECT_THAT(highlighted(), testing::ElementsAre("English"));
    Play("press Deutsch\n settle");
    EXPECT_THAT(highlighted(), testing::ElementsAre("Deutsch"));
    Play("back\n settle");
    EXPECT_EQ(LanguageManager::CurrentLangaugeCode(), "en");

    Play("press Language\n settle");
    EXPECT_THAT(highlighted(), testing::ElementsAre("English"));
    Play("press Deutsch\n press 日本語\n press Save\n settle");
    EXPECT_EQ(LanguageManager::CurrentLangaugeCode(), "ja");
    EXPECT_THAT(TextsOf("Kivo/UIPanel_Setting"), testing::Contains("日本語"));
    Play("press Language\n settle");
    EXPECT_THAT(highlighted(), testing::ElementsAre("日本語"));
    Play("press English\n press Save\n settle");
    EXPECT_EQ(LanguageManager::CurrentLangaugeCode(), "en");
}

// Dutch alone is listed by its English name; its row says, in the language the player reads, which language it is.
TEST_F(LanguageInPlay, TheDutchRowSaysWhichLanguageItIsInEveryLanguage) {
    Play("skip-tutorial\n press Settings\n settle\n press Language\n settle");
    const auto picker = UIManager::Instance()->GetUIByPrefabName("Kivo/UIPanel_ChooseLanguage");
    std::set<std::string> notes;
    for (const auto& [name, code] : LanguageManager::LocalizedLanguageNameToCode()) {
        SCOPED_TRACE(code);
        LanguageManager::SetCurrentLangaugeCode(code);
        Play("wait 0.1");
        int shown = 0;
        for (const Ref<LanguageSelectorItem>& row : picker->Object()->GetComponentsInChildren<LanguageSelectorItem>()) {
            const bool dutch = row->label_languageName->GetText() == "Dutch";
            ASSERT_TRUE(row->label_note);
            EXPECT_EQ(row->label_note->IsVisible(), dutch) << row->label_languageName->GetText();
            if (!dutch)
                continue;
            ++shown;
            const std::string note = row->label_note->GetText();
            EXPECT_EQ(note, ScriptLocalization::Get("Dialogs/ChooseLanguage_Dutch"));
            EXPECT_FALSE(note.empty());
            notes.insert(note);
        }
        EXPECT_EQ(shown, 1);
    }
    // Each language names Dutch in its own words; only English and Dutch itself call it "Nederlands".
    EXPECT_EQ(notes.size(), 13u);
    LanguageManager::SetCurrentLangaugeCode("en");
}

// The signs over the rewards' orbs stand until the orbs are tapped, and speak a language chosen meanwhile; a sign of
// a plain text stays as it is.
TEST_F(LanguageInPlay, TheSignsOverThingsFollowANewLanguage) {
    Play("skip-tutorial\n clear\n fill PlainGrass 3");
    const std::vector<std::string> labels{"Script/NoviceSignin_Title", "Script/Level_OrbRewardsLable", "Bimlet's"};
    std::vector<Ref<DrawnObject>> signed_;
    for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects())
        if (object && object->GetPrefabName() == "PlainGrass" && signed_.size() < labels.size())
            signed_.push_back(object);
    ASSERT_EQ(signed_.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i)
        signed_[i]->SetLabel(labels[i]);
    for (const char* language : {"de", "ja"}) {
        SCOPED_TRACE(language);
        LanguageManager::SetCurrentLangaugeCode(language);
        Play("wait 0.5");
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(signed_[i]->ObjectLabel->Text(), ScriptLocalization::GetOrKey(labels[i])) << labels[i];
        EXPECT_NE(signed_[0]->ObjectLabel->Text(), "Welcome Week");
        EXPECT_EQ(signed_[2]->ObjectLabel->Text(), "Bimlet's");
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

// The orbs that bring the camp the rewards of the pass, the mail, an event or a gift keep their sign's term, as their
// save does, and so speak a language chosen after they came down.
TEST_F(LanguageInPlay, TheSignsOfTheRewardsOrbsKeepTheirTerms) {
    Play("skip-tutorial\n clear\n settle");
    const std::pair<const char*, const char*> sources[] = {{"battlepass", "OtherSystem/GoldPass/OrbRewards"},
                                                           {"mail", "Script/Email_OrbRewardsLable"},
                                                           {"event", "Script/Event_OrbRewardsLable"},
                                                           {"", "Script/Gift_OrbRewardsLable"}};
    for (const auto& [source, term] : sources) {
        SCOPED_TRACE(term);
        Play("clear");
        RewardItem::panelDelayBringHomeList = {MakeShared<RewardItem>("Loot_Orb_1_Root", 1, source)};
        RewardItem::TakeHomeRewardItemDrop();
        Play("wait 0.5");
        Ref<DrawnObject> orb;
        for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects())
            if (object && object->ObjectLabel && object->GetPrefabName() == "Loot_Orb_1_Root")
                orb = object;
        ASSERT_TRUE(orb) << "no signed orb came down";
        EXPECT_EQ(orb->ObjectLabel->localeKey(), term);
        LanguageManager::SetCurrentLangaugeCode("de");
        Play("wait 0.5");
        EXPECT_EQ(orb->ObjectLabel->Text(), ScriptLocalization::Get(term));
        LanguageManager::SetCurrentLangaugeCode("en");
    }
}

// The signs stand in the camp for the whole run, so they cannot wait for the next opening to speak the new language.
TEST_F(LanguageInPlay, TheFogSignsOfTheCampFollowANewLanguage) {
    Play("skip-tutorial");
    std::vector<Ref<Component_FogArea>> signs;
    for (const Ref<Component_FogArea>& area : Scenes::FindComponents<Component_FogArea>())
        if (area->m_fogGoal && area->GoalText->Object()->IsActiveInHierarchy())
            signs.push_back(area);
    ASSERT_THAT(signs, testing::Not(testing::IsEmpty()));
    const std::string english = signs.front()->GoalText->GetText();

    LanguageManager::SetCurrentLangaugeCode("de");
    Play("wait 0.5");
    for (const Ref<Component_FogArea>& area : signs)
        EXPECT_THAT(area->GoalText->GetText(),
                    testing::StartsWith(ScriptLocalization::Get(area->m_fogGoal->m_locKey_text) + " "));
    EXPECT_NE(signs.front()->GoalText->GetText(), english);
    LanguageManager::SetCurrentLangaugeCode("en");
}
