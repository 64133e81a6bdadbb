#pragma once

#include <gtest/gtest-spi.h>

#include "base/Csv.h"
#include "engine/assets/Assets.h"
#include "engine/internal/Fonts.h"
#include "engine/internal/PictureData.h"
#include "engine/widgets/UiRoot.h"
#include "game/app/Game.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/config/Consts.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/GiftReward.h"
#include "game/core/play/GameStateID.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimeSystem.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/book/panels/Modal_SetDragonName.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/devtools/mapedit/VorivMapEditPanels.h"
#include "game/economy/buffs/panels/ModalDialog_BuffInfo.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/panels/DailyPassPopups.h"
#include "game/economy/gifts/panels/ModalDefinition_DailyPassConfirm_v2.h"
#include "game/economy/gifts/panels/UIPanel_MysteryBox.h"
#include "game/economy/gifts/panels/UIPanel_VictoryChestRoom.h"
#include "game/economy/inappmessage/InAppMessagePackData.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/inappmessage/panels/UIPanel_PushPack.h"
#include "game/economy/offers/GiftPackManager.h"
#include "game/economy/offers/NewbieStepPackManager.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/offers/panels/GeneralPackPanel.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/OpenCollectPackage.h"
#include "game/events/collections/panels/UIPanel_CollectCard.h"
#include "game/events/collections/panels/module/CardModulePack.h"
#include "game/events/collections/panels/module/CardModuleTips.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoGachaManager.h"
#include "game/events/live/ZoTimedEventOfferManager.h"
#include "game/events/live/panels/Component_Kivo_ModalEventTimedOffer.h"
#include "game/events/live/panels/UI_Activity_MoonRank.h"
#include "game/events/live_event/panels/UIPanel_BuyFindTreasureGoldPass.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassData.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/passes/panels/UIPanel_PremiumBattlePass.h"
#include "game/events/passes/panels/UIPanel_SevenDayTask.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/events/seasonal/panels/UIPanel_ComeBack.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"
#include "game/events/versus/panels/UIPanel_FindTreasureNew.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelManager.h"
#include "game/level/challenge/panels/Component_Kivo_ModalChallengeCountdown.h"
#include "game/level/challenge/panels/Component_Kivo_ModalChallengeIntro.h"
#include "game/level/challenge/panels/Modal_ChallengeExit.h"
#include "game/level/map/panels/UIPanel_ChooseLevel.h"
#include "game/level/panels/Component_Kivo_LevelInfoPanel.h"
#include "game/level/panels/Component_Kivo_LevelLootWorldButton.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/panels/UIPanel_NewYearPass.h"
#include "game/minigame/host/panels/UIPanel_NewYearPassWarming.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo_Energy.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo_Pack.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo_ShowTip.h"
#include "game/minigame/host/panels/VguiItemPanels.h"
#include "game/persistence/panels/CloudSavePanels.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveWatch.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/sdk/policy/DataPolicyProbe.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanelData_BoatAD.h"
#include "game/services/ads/UIPanelData_FlyAD.h"
#include "game/services/ads/UIPanelData_TopNoticeBar.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/services/promotion/Activity_CrossPromotion.h"
#include "game/services/promotion/DrennicUI_ResumePromotion.h"
#include "game/services/promotion/UIPanelData_CrossPromotion.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/ui/clipping/RendererClipping.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/CommonPopups.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/OxaUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/FollowArrow.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/SmallWidgets.h"
#include "game/ui/widgets/TextTipSystem.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/panels/Component_Kivo_ModalUpgradeConfirm.h"
#include "game/world/discovery/panels/Menu_ItemsDiscovered.h"
#include "game/world/dupes/panels/Modal_ProgressionDupeOffer.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/fog/panels/UIPanel_OpenMysteriousCloud.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/info/panels/GoalFog_InfoPanel.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

using Record = Shared<Oxa::UI::UIDataBase>;

// Opens panels one by one and checks what can be checked without eyes. With TUMLINS_PICTURES set to a folder, it also
// draws each there, at three window shapes: tools/contact_sheets.sh puts those pictures together.
class Gallery : public GameTest {
protected:
    // The gallery sets the game's state by hand to picture each panel in it, which is no play: the watch over unsaved
    // changes does not look.
    Gallery() { SaveWatch::SetOn(false, false); }
    ~Gallery() override { SaveWatch::SetOn({}, {}); }

    // Each page is what to play to reach another state of the panel.
    void Show(const Record& record, const std::vector<std::string>& pages = {}) {
        const std::string key = record->UIPrefabName;
        SCOPED_TRACE(key);
        std::vector<std::string> warnings;
        const int sink = Log::AddSink([&warnings](Log::Severity severity, const std::string& message) {
            if (severity == Log::Severity::Warning)
                warnings.push_back(message);
        });
        ui->ShowUI(record);
        Play("wait 1.2");
        Log::RemoveSink(sink);
        // A panel that sets its own show times must also show itself.
        EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("override ShowUITween"))));
        ASSERT_TRUE(ui->ContainesUI(key));
        const Ref<SceneObject> panel = ui->Stack().front()->Object();
        Inspect(panel, panel->Name());
        for (const std::string& page : pages) {
            Play(page + "\n wait 1.5");
            Inspect(panel, panel->Name());
        }
        m_shown.insert(Text::ToLower(key));
        ui->CloseAllUI(false, false);
        Play("wait 0.5");
        if (Game::InAHomeArea())
            ExpectNothingLeftBehind(record);
    }

    void ExpectNothingLeftBehind(const Record& record) {
        const auto countParts = [&] {
            // Pooled views wait under the pool root for their next use.
            size_t count = ui->canvasUIRoot->GetComponentsInChildren<Component>(true).size() -
                           ui->vgui_pool_Tran->GetComponentsInChildren<Component>(true).size();
            for (const auto& layer : {ui->popupRootTran, ui->popupNearRootTran, ui->popupFrontRootTran})
                count += layer->GetComponentsInChildren<Component>(true).size();
            // The HUD's own icons follow its offers and goals, which change with the time of play.
            const Ref<SceneObject> hud = CommonUISystem::MainPanel()->Object();
            return std::pair(count, Lists::CountIf(Scenes::FindComponents<Component_Kivo_DrawnObjectIcon>(),
                                                   [&](const auto& icon) { return !icon->Object()->IsChildOf(hud); }));
        };
        const auto before = countParts();
        for (int round = 0; round < 3; ++round) {
            ui->ShowUI(record);
            Play("wait 0.4");
            ui->HideAllUI();
            Play("wait 1");
        }
        EXPECT_EQ(countParts(), before);
    }

    // A panel that asks the camp to grow to a gate, shown as a camp below that gate sees it: two thirds of the way.
    // The camp's power is its own only while the camp is played.
    void ShowBelowItsGate(const std::string& name, int gate) {
        ASSERT_TRUE(Game::InAHomeArea()) << name;
        const int power = std::exchange(DrawnObject::TotalDragonPower, gate * 2 / 3);
        ASSERT_LT(UIGlobal::GetHomeTumlinsPower(), gate);
        Show(name);
        DrawnObject::TotalDragonPower = power;
    }

    // The merge garden is a scene of its own, without the camp's HUD: its panels are pictured without it too.
    static void HideTheCampHud(bool hidden) { CommonUISystem::MainPanel()->Object()->SetActive(!hidden); }

    // The banners of the kinds found while the camp was set up and its rewards were pictured wait while a panel is up,
    // and rise between panels, as do those of what the camp's Tumlins and plants find meanwhile, which a player who has
    // the SDK's screens up does not see behind them. Those screens, which stand over no panel of the game and are drawn
    // over the banner, are pictured with it put away.
    bool m_bannersAway = false;

    void Show(const std::string& name, const std::vector<std::string>& pages = {}) {
        Show(ModalDialogDefinition::Create("Kivo/UIPanel_" + name), pages);
    }

    // A panel's buttons stand on its sheet and differ from their neighbours; the HUD's need neither.
    void Inspect(Ref<SceneObject> panel, const std::string& name, bool asAPanel = true) {
        const char* folder = std::getenv("TUMLINS_PICTURES");
        const int number = ++m_inspected;
        for (const int width : {960, 1680, 1280}) {
            Screen::SetSize(width, 720);
            Play("wait 0.2");
            // Put away in the frame that is checked and drawn.
            if (m_bannersAway)
                Toast::Hide();
            const std::vector<Ref<Label>> labels = panel->GetComponentsInChildren<Label>();
            for (const Ref<Label>& label : labels) {
                ExpectReadable(label);
                ExpectOnItsPlate(label);
            }
            ExpectApart(labels);
            ExpectNoLineSaidTwice(labels);
            if (!kPicturesOverTextsToMend.contains(name))
                ExpectUncovered(labels, panel->GetComponentsInChildren<Image>());
            ExpectButtonsShowWhatTheyDo(panel);
            if (asAPanel) {
                ExpectButtonsOnTheirSheet(panel);
                ExpectSideBySideButtonsToDiffer(panel);
            }
            ExpectNoTipOver(labels);
            if (folder)
                Play(Format("shot {0}/{1}-{2:00}-{3}.png", std::string(folder), width, number, name));
        }
    }

    // Panels in which pictures still lie over texts, to be mended and then to leave this list.
    static inline const std::set<std::string> kPicturesOverTextsToMend = {};

    // Where the language's text tables write a text, as "file:row" (a header is row 1), for the fault's message.
    static std::string WhereWritten(const std::string& text) {
        const std::string language = LanguageManager::CurrentLangaugeCode();
        std::string places;
        for (const std::string& file : Assets::List("text/" + language, ".csv")) {
            const std::vector<std::vector<std::string>> rows = Csv::Parse(Assets::Read(file));
            for (size_t row = 1; row < rows.size(); ++row) {
                if (rows[row].size() > 1 && rows[row][1] == text)
                    places += Format(" {0}:{1}", file, row + 1);
            }
        }
        return Format("in {0},{1}", language, places.empty() ? std::string(" no text table") : places);
    }

    static void ExpectReadable(Ref<Label> label) {
        static const Regex kUnfilled(R"(\{[\w:#.%]*\}|^[A-Za-z]+/\w+[_/]\w+$)");
        if (!label->IsVisible() || label->GetText().empty())
            return;
        SCOPED_TRACE(Format("{0} at {1} pixels: {2}", label->Object()->Path(), Screen::Width(), label->GetText()));
        EXPECT_FALSE(kUnfilled.IsMatch(label->GetText()));
        EXPECT_EQ(LettersNoTypefaceDraws(label), "") << "prints as nothing " << WhereWritten(label->GetText());
        EXPECT_FALSE(label->IsCramped()) << "too long for its place " << WhereWritten(label->GetText()) << ", "
                                         << Sizes(label);
        EXPECT_GE(PrintedLetterHeight(label), SmallestReadableLetters(label->GetText()))
            << (FitShrink(label) < 1 ? "shrunk" : "drawn") << " too small to read " << WhereWritten(label->GetText())
            << ", " << Sizes(label);
        if (IsSheetTitle(label))
            EXPECT_GE(FitShrink(label), SmallestShrink(kSmallestTitleShrink))
                << "shrunk to fit its ribbon " << WhereWritten(label->GetText());
        if (IsButtonCaption(label))
            EXPECT_GE(FitShrink(label), SmallestShrink(kSmallestCaptionShrink))
                << "shrunk to fit its button " << WhereWritten(label->GetText());
        if (!label->GetComponentInParent<ScrollView>()) {
            EXPECT_TRUE(Rect({}, Screen::Size()).Contains(label->ScreenRect().Center()));
            EXPECT_TRUE(Rect({}, Screen::Size()).Contains(label->ScreenRect().min) &&
                        Rect({}, Screen::Size()).Contains(label->ScreenRect().max))
                << "runs off the window " << WhereWritten(label->GetText());
        }
    }

    // What a fault's message says of a label's size: the text as laid out and its box, in units, and its letters on
    // the screen.
    static std::string Sizes(const Ref<Label>& label) {
        TextLayout natural;
        natural.Arrange(label->GetText(), label->style, {});
        return Format("laid out {0:0}x{1:0} of {2:0}x{3:0} wanted in a box of {4:0}x{5:0}, letters of {6:0.#} pixels",
                      label->DrawnSize().x, label->DrawnSize().y, natural.Size().x, natural.Size().y, label->Width(),
                      label->Height(), PrintedLetterHeight(label));
    }

    // Where a picture is drawn on the screen: over its whole rectangle when stretched, else at its own shape, fitted
    // into the rectangle's middle.
    static Rect DrawnScreenRect(const Ref<Image>& image) {
        const Rect rect = image->ScreenRect();
        const PictureData& data = *image->picture.Data();
        if (image->stretch || image->picture == Picture::Solid() || data.HasBorder())
            return rect;
        return Rect::Around(rect.Center(),
                            data.size * std::min(rect.Width() / data.size.x, rect.Height() / data.size.y));
    }

    // The plate that a text is printed on: the nearest picture that holds the text, or that is drawn behind it where
    // it stands, as a button's face, a card, a pill, a badge, a dialog's sheet or a banner. A text in a view that
    // scrolls has none, for the view cuts off whatever stands out of it.
    static Ref<Image> PlateUnder(const Ref<Label>& label, Vec2 where) {
        const auto shows = [](const Ref<Image>& image) {
            return image && image->picture && image->IsVisible() && ShownAlpha(image) >= 0.5f;
        };
        for (Ref<SceneObject> branch = label->Object(); branch->Parent(); branch = branch->Parent()) {
            const Ref<SceneObject> up = branch->Parent();
            if (up->GetComponent<ScrollView>())
                return nullptr;
            if (const Ref<Image> image = up->GetComponent<Image>(); shows(image))
                return image;
            for (SceneObject* before : up->ChildList()) {
                if (before == branch.Get())
                    break;
                const Ref<Image> image = before->GetComponent<Image>();
                if (shows(image) && !InMotion(image) && DrawnScreenRect(image).Contains(where))
                    return image;
            }
        }
        return nullptr;
    }

    // A text's letters stay on the plate that it is printed on, as a button's word on its face: a text whose box
    // grows past the plate, or that its row pushes off it, runs over the plate's edge. The letters' own box is a
    // line high, a little more than the letters, so this much of it may pass the edge.
    static constexpr float kLetterBoxOverEdge = 0.15f;

    // Where each row of a picture is painted solid, from the top: the first and the last of its pixels that show
    // whole, as parts of its width from the left, where they run unbroken between; none for a row that has no such
    // pixel, or a gap between them, as a glow or rays do.
    using PaintedRows = std::vector<std::optional<std::pair<float, float>>>;

    // The rows of a bitmap from the top, each from the first of its pixels that show whole to the last, as parts of
    // its width from the left; none for a row without such a pixel, or, where the row must run unbroken, with a gap.
    static PaintedRows SolidRows(const Bitmap& bitmap, bool unbrokenOnly) {
        PaintedRows rows;
        for (int y = 0; y < bitmap.height; ++y) {
            const auto solid = [&](int x) {
                return bitmap.rgba[(static_cast<size_t>(y) * bitmap.width + x) * 4 + 3] >= 230;
            };
            int first = 0, last = bitmap.width - 1;
            while (first < bitmap.width && !solid(first))
                ++first;
            while (last > first && !solid(last))
                --last;
            bool shows = first < bitmap.width;
            for (int x = first; unbrokenOnly && shows && x <= last; ++x)
                shows = solid(x);
            rows.push_back(shows ? std::optional(std::pair(static_cast<float>(first) / bitmap.width,
                                                           static_cast<float>(last + 1) / bitmap.width))
                                 : std::nullopt);
        }
        return rows;
    }

    static const PaintedRows& RowsPainted(const PictureData& data) {
        static std::map<const PictureData*, PaintedRows> painted;
        const auto [found, isNew] = painted.try_emplace(&data);
        if (isNew && data.paint)
            found->second = SolidRows(data.paint(), true);
        return found->second;
    }

    // What a plate paints across the rows of a text's letters, as a star's body narrower than its points, or a
    // rounded tile's corner beside a caption near its foot: the narrowest of the rows that the middle half of the
    // letters' box crosses. A picture cut into nine slices, a plain colour, and one that paints some of those rows
    // not solid or not unbroken fill their rectangle.
    static Rect PaintedAcross(const Ref<Image>& plate, const Rect& drawn, const Rect& letters) {
        const PictureData& data = *plate->picture.Data();
        if (data.HasBorder() || plate->picture == Picture::Solid() || drawn.Height() <= 0)
            return drawn;
        const PaintedRows& rows = RowsPainted(data);
        if (rows.empty())
            return drawn;
        const auto rowAt = [&](float y) {
            const float fromTop = (drawn.max.y - y) / drawn.Height();
            return std::clamp(static_cast<int>(fromTop * rows.size()), 0, static_cast<int>(rows.size()) - 1);
        };
        const float middle = letters.Center().y, quarter = letters.Height() / 4;
        float left = 0, right = 1;
        for (int row = rowAt(middle + quarter); row <= rowAt(middle - quarter); ++row) {
            if (!rows[row])
                return drawn;
            left = std::max(left, rows[row]->first);
            right = std::min(right, rows[row]->second);
        }
        return Rect({drawn.min.x + left * drawn.Width(), drawn.min.y},
                    {drawn.min.x + right * drawn.Width(), drawn.max.y});
    }

    static void ExpectOnItsPlate(const Ref<Label>& label) {
        const std::optional<Rect> printed = PrintedScreenRect(label);
        const Ref<Image> plate = printed ? PlateUnder(label, printed->Center()) : nullptr;
        if (!plate || InMotion(plate))
            return;
        // A mark set on a corner, as a count on a reward's slot, stands partly over the plate's edge by design, and
        // may hang past it by up to half its own size: past the plate's rectangle, whatever its shape.
        const bool onACorner =
            label->anchor &&
            std::set{Side::TopLeft, Side::TopRight, Side::BottomLeft, Side::BottomRight}.contains(label->anchor->side);
        const Rect drawn = DrawnScreenRect(plate);
        const Rect face = ClippedByViews(plate, onACorner ? drawn : PaintedAcross(plate, drawn, *printed))
                              .Intersection(Rect({}, Screen::Size()));
        const float slack = std::max(2.f, PrintedLetterHeight(label) * kLetterBoxOverEdge);
        const Vec2 hanging = onACorner ? printed->Size() / 2 : Vec2();
        const float left = face.min.x - printed->min.x;
        const float right = printed->max.x - face.max.x;
        const float below = face.min.y - printed->min.y;
        const float above = printed->max.y - face.max.y;
        if (std::max({left, right}) > std::max(slack, hanging.x) ||
            std::max({below, above}) > std::max(slack, hanging.y))
            ADD_FAILURE() << label->Object()->Path() << " (" << label->GetText() << ") runs off its plate at "
                          << Screen::Width() << " pixels " << WhereWritten(label->GetText()) << ", "
                          << Format(
                                 "letters of {0:0}x{1:0} pixels out by {2:0} left, {3:0} right, {4:0} below and {5:0} "
                                 "above the {6:0}x{7:0} of ",
                                 printed->Width(), printed->Height(), std::max(left, 0.f), std::max(right, 0.f),
                                 std::max(below, 0.f), std::max(above, 0.f), face.Width(), face.Height())
                          << plate->Object()->Path() << ", " << Sizes(label);
    }

    // The letters of a label that none of the game's typefaces draws, as " U+2605" each: they print as nothing.
    static std::string LettersNoTypefaceDraws(const Ref<Label>& label) {
        TextLayout layout;
        layout.Arrange(label->GetText(), label->style, {});
        std::string missing;
        for (const std::u32string& line : layout.Lines())
            for (const char32_t code : line)
                if (code >= ' ' && !Fonts::Draws(code, label->style.font))
                    missing += " U+" + ToText(static_cast<uint32_t>(code), "X4");
        return missing;
    }

    // A dialog's title names it at a glance: to fit its ribbon, it shrinks to no less than this part of its size.
    static constexpr float kSmallestTitleShrink = 0.5f;

    // A button's word, or a tab's, says at a glance what it does: to fit its plate, it shrinks to no less than this
    // part of its size, as a tab that reads far smaller than the tab beside it would not.
    static constexpr float kSmallestCaptionShrink = 0.5f;

    // The languages whose titles and button words have been written to keep this much of their size at least, so that
    // none reads near half the size of its neighbours: a text that shrinks further has grown too long again.
    static inline const std::map<std::string, float> kSmallestShrinkOfLanguage = {
        {"de", 0.6f}, {"es", 0.6f}, {"fr", 0.6f},    {"id", 0.6f}, {"it", 0.6f},
        {"ko", 0.6f}, {"nl", 0.6f}, {"pt-BR", 0.6f}, {"ru", 0.6f}, {"zh-CN", 0.6f},
    };

    static float SmallestShrink(float usual) {
        const auto found = kSmallestShrinkOfLanguage.find(LanguageManager::CurrentLangaugeCode());
        return found == kSmallestShrinkOfLanguage.end() ? usual : std::max(usual, found->second);
    }

    static bool IsButtonCaption(const Ref<Label>& label) {
        return label->Object()->Name() == "Label" && label->Object()->Parent() &&
               label->Object()->Parent()->GetComponent<Button>();
    }

    static bool IsSheetTitle(const Ref<Label>& label) {
        return label->Object()->Name() == "Title" && label->Object()->Parent() &&
               label->Object()->Parent()->Name() == "Ribbon";
    }

    // The part of its size that a label's text keeps once shrunk to fit its place.
    static float FitShrink(const Ref<Label>& label) {
        TextLayout layout;
        layout.Arrange(label->GetText(), label->style, label->Size());
        return layout.Shrink();
    }

    // A text, drawn small or shrunk to fit its place, reads no smaller than this, in pixels of the window, at any
    // window shape: an em of 9 pixels leaves the small letters of an alphabet some 4.5 pixels, the least in which
    // the game's rounded typeface still draws them apart. Chinese, Japanese and Korean letters, whose strokes lie
    // closer together, need an em of 10.
    static constexpr float kSmallestReadableLetters = 9;
    static constexpr float kSmallestReadableEastAsianLetters = 10;

    static float SmallestReadableLetters(const std::string& text) {
        const std::u32string letters = Text::ToCodePoints(text);
        const bool eastAsian = std::ranges::any_of(letters, [](char32_t code) {
            return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3040 && code <= 0x30FF) ||
                   (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
                   (code >= 0xF900 && code <= 0xFAFF);
        });
        return eastAsian ? kSmallestReadableEastAsianLetters : kSmallestReadableLetters;
    }

    // The size of a label's letters on the screen, after any shrinking to fit.
    static float PrintedLetterHeight(const Ref<Label>& label) {
        // A label scaled away, as one that is still growing in, prints nothing to read.
        if (label->Width() <= 0 || label->Height() <= 0 || label->ScreenRect().Width() < 1)
            return INFINITY;
        TextLayout layout;
        layout.Arrange(label->GetText(), label->style, label->Size());
        return label->style.size * layout.Shrink() * label->ScreenRect().Width() / label->Width();
    }

    // How strongly a widget shows: its alpha and that of everything above it.
    static float ShownAlpha(const Ref<Widget>& widget) {
        float alpha = 1;
        for (Ref<SceneObject> up = widget->Object(); up; up = up->Parent())
            if (const Ref<Widget> above = up->GetComponent<Widget>())
                alpha *= above->Alpha();
        return alpha;
    }

    // Texts that move, or whose panel is still moving in, are judged once they have come to rest.
    static bool InMotion(const Ref<Widget>& widget) {
        for (Ref<SceneObject> up = widget->Object(); up; up = up->Parent())
            if (Tweens::Count(up) > 0)
                return true;
        return false;
    }

    // What the views above a widget let show of a place on the screen.
    static Rect ClippedByViews(const Ref<Widget>& widget, Rect shown) {
        for (Ref<SceneObject> above = widget->Object()->Parent(); above; above = above->Parent()) {
            const Ref<WidgetPanel> panel = above->GetComponent<WidgetPanel>();
            if (panel && panel->clips)
                shown = shown.Intersection(panel->ScreenRect());
        }
        return shown;
    }

    // Where a label's letters stand on the screen, cut by the views that clip it; empty when none of it shows.
    static std::optional<Rect> PrintedScreenRect(const Ref<Label>& label) {
        if (!label->IsVisible() || label->GetText().empty() || ShownAlpha(label) < 0.5f || InMotion(label))
            return std::nullopt;
        const Rect widget = label->ScreenRect();
        if (label->Width() <= 0 || widget.Width() <= 0)
            return std::nullopt;
        const float scale = widget.Width() / label->Width();
        const Vec2 printed = label->DrawnSize() * scale;
        const float alignment = static_cast<int>(label->style.align) / 2.f;
        const float left = widget.min.x + (widget.Width() - printed.x) * alignment;
        Rect shown = ClippedByViews(label, Rect::Around({left + printed.x / 2, widget.Center().y}, printed));
        shown = shown.Intersection(Rect({}, Screen::Size()));
        if (shown.Width() <= 1 || shown.Height() <= 1)
            return std::nullopt;
        return shown;
    }

    // The place of an object in the order of drawing: by depth among its siblings, then by the order of the tree.
    static std::vector<std::pair<int, int>> DrawingPlace(const Ref<SceneObject>& object) {
        std::vector<std::pair<int, int>> place;
        for (Ref<SceneObject> up = object; up; up = up->Parent()) {
            const Ref<Widget> widget = up->GetComponent<Widget>();
            place.emplace_back(widget ? widget->Depth() : 0, up->SiblingIndex());
        }
        std::ranges::reverse(place);
        return place;
    }

    // Whether a picture that is drawn over `below` but under `above`'s text, such as the sheet of a tip that stands
    // over a panel, covers the place where both would show.
    static bool Covered(const Ref<Label>& below, const Ref<Label>& above, const Rect& where) {
        const auto covers = [&](const Ref<SceneObject>& object) {
            const Ref<Image> picture = object->GetComponent<Image>();
            if (!picture || !picture->picture || !picture->IsVisible() || ShownAlpha(picture) < 0.9f)
                return false;
            const Rect sheet = picture->ScreenRect();
            return sheet.Contains(where.min) && sheet.Contains(where.max);
        };
        const auto abovePlace = DrawingPlace(above->Object());
        for (Ref<SceneObject> up = above->Object()->Parent(); up; up = up->Parent()) {
            if (below->Object()->IsChildOf(up))
                return false;
            if (covers(up))
                return true;
            // A background drawn as the first child, behind the text's own branch.
            for (SceneObject* child : up->ChildList())
                if (!above->Object()->IsChildOf(child) && DrawingPlace(child) < abovePlace && covers(child))
                    return true;
        }
        return false;
    }

    // No two texts that show may print over each other. A text that stands inside another's object, such as a count
    // on its button, counts as one with it.
    static void ExpectApart(const std::vector<Ref<Label>>& labels) {
        std::vector<std::pair<Ref<Label>, Rect>> shown;
        for (const Ref<Label>& label : labels) {
            if (const std::optional<Rect> rect = PrintedScreenRect(label))
                shown.emplace_back(label, *rect);
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                auto [a, first] = shown[i];
                auto [b, second] = shown[j];
                if (a->Object()->IsChildOf(b->Object()) || b->Object()->IsChildOf(a->Object()))
                    continue;
                const Rect both = first.Intersection(second);
                const float smaller = std::min(first.Width() * first.Height(), second.Width() * second.Height());
                if (both.Width() <= 4 || both.Height() <= 4 || both.Width() * both.Height() < 0.2f * smaller)
                    continue;
                if (DrawingPlace(b->Object()) < DrawingPlace(a->Object()))
                    std::swap(a, b);
                if (Covered(a, b, both))
                    continue;
                ADD_FAILURE() << "texts overlap at " << Screen::Width() << " pixels: " << a->Object()->Path() << " ("
                              << a->GetText() << ") and " << b->Object()->Path() << " (" << b->GetText() << ") "
                              << WhereWritten(a->GetText());
            }
        }
    }

    // Two texts that stand side by side or one under the other, in one row or column, say different things: a
    // heading repeated as its own subtitle says nothing more.
    static void ExpectNoLineSaidTwice(const std::vector<Ref<Label>>& labels) {
        std::map<std::pair<SceneObject*, std::string>, std::string> seen;
        for (const Ref<Label>& label : labels) {
            const std::string text = Text::Trim(label->GetText());
            if (text.empty() || !PrintedScreenRect(label))
                continue;
            const auto [first, isNew] =
                seen.emplace(std::pair(label->Object()->Parent().Get(), text), label->Object()->Path());
            if (!isNew)
                ADD_FAILURE() << "one text twice at " << Screen::Width() << " pixels (" << text
                              << "): " << first->second << " and " << label->Object()->Path() << " "
                              << WhereWritten(text);
        }
    }

    // No picture that is drawn after a text may lie over part of it, as a badge on the line above its button or a lock
    // on a button's word would. Only the parts that stand near the text in the tree are judged (those under its
    // parent or the parent's parent: a button beside it, the badge on that button), for views and tips laid over a
    // panel hide what they cover. A sheet that covers a text whole and is far larger than it hides it on purpose.
    static void ExpectUncovered(const std::vector<Ref<Label>>& labels, const std::vector<Ref<Image>>& pictures) {
        for (const Ref<Label>& label : labels) {
            const std::optional<Rect> text = PrintedScreenRect(label);
            if (!text)
                continue;
            const auto textPlace = DrawingPlace(label->Object());
            const float textArea = text->Width() * text->Height();
            for (const Ref<Image>& picture : pictures) {
                if (!picture->picture || !picture->IsVisible() || ShownAlpha(picture) < 0.5f || InMotion(picture))
                    continue;
                const Ref<SceneObject> object = picture->Object();
                // The text's own parts, what it stands on, and what lies far from it in the tree.
                const Ref<SceneObject> near = label->Object()->Parent() ? label->Object()->Parent()->Parent() : nullptr;
                if (object == label->Object() || label->Object()->IsChildOf(object) ||
                    object->IsChildOf(label->Object()) || !near || !object->IsChildOf(near) ||
                    DrawingPlace(object) < textPlace)
                    continue;
                // A picture scrolled partly out of its view covers only what the view shows of it.
                const Rect sheet = ClippedByViews(picture, picture->ScreenRect());
                if (sheet.Width() <= 1 || sheet.Height() <= 1)
                    continue;
                const Rect both = sheet.Intersection(*text);
                const float smaller = std::min(textArea, sheet.Width() * sheet.Height());
                if (both.Width() <= 4 || both.Height() <= 4 || both.Width() * both.Height() < 0.2f * smaller)
                    continue;
                if (sheet.Contains(text->min) && sheet.Contains(text->max) &&
                    sheet.Width() * sheet.Height() >= 4 * textArea)
                    continue;
                ADD_FAILURE() << "a picture covers a text at " << Screen::Width() << " pixels: " << object->Path()
                              << " (" << picture->picture.Name() << ") over " << label->Object()->Path() << " ("
                              << label->GetText() << ") " << WhereWritten(label->GetText());
            }
        }
    }

    // The depth of the camera that draws a widget's tree: a tree of a greater depth is drawn over one of a smaller.
    static float CameraDepth(const Ref<Widget>& widget) {
        const Ref<UiRoot> root = widget->GetComponentInParent<UiRoot>();
        return root && root->camera ? static_cast<float>(root->camera->depth) : 0.0f;
    }

    // The floating tip, such as the banner of a discovery that the camp made meanwhile, stands over the game's panels:
    // it must not lie over the texts of what is pictured, as over a notice's title. The SDK's screens are drawn over
    // the game's, and a tip that one of their texts lies over shows behind it, as behind a dialog's ribbon.
    void ExpectNoTipOver(const std::vector<Ref<Label>>& labels) const {
        const Ref<SceneObject> tip = ui->mostTopRootTran ? ui->mostTopRootTran->Find("Toast") : nullptr;
        const Ref<Widget> pill = tip ? tip->GetComponent<Widget>() : nullptr;
        if (!pill || !pill->IsVisible() || ShownAlpha(pill) < 0.5f || Toast::ShownText().empty())
            return;
        const Rect sheet = pill->ScreenRect();
        for (const Ref<Label>& label : labels) {
            if (label->Object()->IsChildOf(tip))
                continue;
            const std::optional<Rect> text = PrintedScreenRect(label);
            const Rect both = text ? sheet.Intersection(*text) : Rect();
            if (text && both.Width() > 4 && both.Height() > 4)
                ADD_FAILURE() << "the floating tip (" << Toast::ShownText() << ") lies "
                              << (CameraDepth(label) > CameraDepth(pill) ? "under" : "over") << " a text at "
                              << Screen::Width() << " pixels: " << label->Object()->Path() << " (" << label->GetText()
                              << ")";
        }
    }

    // A button stands on the dialog's sheet that holds it, not half off its edge. The close button sits on the
    // sheet's corner on purpose.
    static void ExpectButtonsOnTheirSheet(const Ref<SceneObject>& panel) {
        for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>()) {
            const Ref<Widget> face = button->GetComponent<Widget>();
            if (!face || !face->IsVisible() || ShownAlpha(face) < 0.5f || InMotion(face) ||
                button->Object()->Name() == "Close")
                continue;
            Ref<Widget> sheet;
            for (Ref<SceneObject> up = button->Object()->Parent(); up && !sheet; up = up->Parent())
                if (up->Name() == "Sheet" && up->GetComponent<Image>())
                    sheet = up->GetComponent<Widget>();
            const Rect shown = ClippedByViews(face, face->ScreenRect());
            if (!sheet || shown.Width() <= 1 || shown.Height() <= 1)
                continue;
            const Rect on = sheet->ScreenRect();
            const Rect outside = shown.Union(on);
            if (outside.Width() > on.Width() + 2 || outside.Height() > on.Height() + 2)
                ADD_FAILURE() << "a button stands off its sheet at " << Screen::Width()
                              << " pixels: " << button->Object()->Path();
        }
    }

    // A button made with a word on it shows a word or a picture on its face, never an empty plate.
    static void ExpectButtonsShowWhatTheyDo(const Ref<SceneObject>& panel) {
        for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>()) {
            const Ref<Widget> face = button->GetComponent<Widget>();
            const Ref<SceneObject> caption = button->Object()->Find("Label");
            if (!face || !face->IsVisible() || ShownAlpha(face) < 0.5f || InMotion(face) || !caption ||
                caption->Parent() != button->Object() || !caption->GetComponent<Label>())
                continue;
            // A word may also stand on the plate from beside it, as a state over a row's action.
            const Rect plate = face->ScreenRect();
            const Ref<SceneObject> around = button->Object()->Parent() ? button->Object()->Parent() : button->Object();
            const bool says = Lists::Any(around->GetComponentsInChildren<Label>(), [&](const Ref<Label>& l) {
                return l->IsVisible() && !Text::Trim(l->GetText()).empty() &&
                       (l->Object()->IsChildOf(button->Object()) || plate.Contains(l->ScreenRect().Center()));
            });
            const bool shows = Lists::Any(button->Object()->GetComponentsInChildren<Image>(), [&](const Ref<Image>& i) {
                return i->Object() != button->Object() && i->picture && i->IsVisible();
            });
            if (!says && !shows)
                ADD_FAILURE() << "a button shows nothing at " << Screen::Width()
                              << " pixels: " << button->Object()->Path();
        }
    }

    // Buttons that stand side by side, as the tabs of a panel, each say something of their own. The rows of a list
    // may repeat their action.
    static void ExpectSideBySideButtonsToDiffer(const Ref<SceneObject>& panel) {
        std::map<std::pair<SceneObject*, std::string>, std::string> seen;
        for (const Ref<Button>& button : panel->GetComponentsInChildren<Button>()) {
            const Ref<Widget> face = button->GetComponent<Widget>();
            const Ref<SceneObject> caption = button->Object()->Find("Label");
            if (!face || !face->IsVisible() || ShownAlpha(face) < 0.5f || !caption || !caption->GetComponent<Label>() ||
                !caption->IsActiveInHierarchy() || button->GetComponentInParent<ScrollView>())
                continue;
            const std::string text = Text::Trim(caption->GetComponent<Label>()->GetText());
            if (text.empty())
                continue;
            const auto [first, isNew] =
                seen.emplace(std::pair(button->Object()->Parent().Get(), text), button->Object()->Path());
            if (!isNew)
                ADD_FAILURE() << "two buttons side by side say the same (" << text << ") at " << Screen::Width()
                              << " pixels: " << first->second << " and " << button->Object()->Path();
        }
    }

    // Where each row of a picture shows, from the top: from the first of its pixels that show whole to the last, as
    // parts of its width from the left; none for a row without such a pixel.
    static const PaintedRows& RowsShown(const PictureData& data) {
        static std::map<const PictureData*, PaintedRows> shown;
        const auto [found, isNew] = shown.try_emplace(&data);
        if (isNew && data.paint)
            found->second = SolidRows(data.paint(), false);
        return found->second;
    }

    // A part of the HUD as it shows on the screen: a picture at its own shape, row by row, or a text's letters' box.
    struct ShownPart {
        Ref<Widget> widget;
        Rect rect;

        // From where to where the part shows in the row of pixels at that height, if at all.
        std::optional<std::pair<float, float>> InRow(float y) const {
            if (y < rect.min.y || y > rect.max.y)
                return std::nullopt;
            const Ref<Image> image = widget.As<Image>();
            const PictureData* data = image ? image->picture.Data() : nullptr;
            if (!data || data->HasBorder() || image->picture == Picture::Solid() || image->stretch)
                return std::pair(rect.min.x, rect.max.x);
            const PaintedRows& rows = RowsShown(*data);
            if (rows.empty())
                return std::pair(rect.min.x, rect.max.x);
            const int row = std::clamp(static_cast<int>((rect.max.y - y) / rect.Height() * rows.size()), 0,
                                       static_cast<int>(rows.size()) - 1);
            if (!rows[row])
                return std::nullopt;
            return std::pair(rect.min.x + rows[row]->first * rect.Width(),
                             rect.min.x + rows[row]->second * rect.Width());
        }

        // How many rows of pixels two parts share by more than a pixel, where both show.
        int RowsSharedWith(const ShownPart& other) const {
            const Rect both = rect.Intersection(other.rect);
            int shared = 0;
            for (float y = both.min.y + 0.5f; y < both.max.y; ++y) {
                const auto mine = InRow(y), theirs = other.InRow(y);
                if (mine && theirs && std::min(mine->second, theirs->second) - std::max(mine->first, theirs->first) > 1)
                    ++shared;
            }
            return shared;
        }
    };

    // What a piece of the HUD draws where it shows whole: its plate, picture, texts, pip and timer, and not the glow
    // that turns behind it.
    static std::vector<ShownPart> DrawnWhole(const Ref<SceneObject>& piece) {
        std::vector<ShownPart> parts;
        for (const Ref<Image>& image : piece->GetComponentsInChildren<Image>())
            if (image->picture && image->IsVisible() && ShownAlpha(image) >= 0.5f && !InMotion(image) &&
                image->picture.Name() != "Rays")
                parts.push_back({image, ClippedByViews(image, DrawnScreenRect(image))});
        for (const Ref<Label>& label : piece->GetComponentsInChildren<Label>())
            if (const std::optional<Rect> printed = PrintedScreenRect(label))
                parts.push_back({label, *printed});
        return parts;
    }

    // The HUD's pieces that a player presses, as a tile, an entry, a bar or the goal's card, and the tip's headline
    // over the board, each keep clear of what every other draws, as a tile that lies partly under its neighbour or a
    // headline over the card's count would not; round plates that stand corner to corner may share their rectangles.
    // The texts' own check judges a text against the pictures beside it in its branch, and so not one of these
    // against another.
    static void ExpectHudPiecesApart(const std::string& where) {
        const Ref<UIPanel_MainPanel> hud = CommonUISystem::MainPanel();
        std::vector<Ref<SceneObject>> pieces;
        for (const UiPointer::Target& target : Player::Pressable())
            if (target.widget->Object()->IsChildOf(hud->Object()))
                pieces.push_back(target.widget->Object());
        if (hud->Headline_threeCombineTF && hud->Headline_threeCombineTF->IsActiveInHierarchy())
            pieces.push_back(hud->Headline_threeCombineTF);
        ASSERT_GT(pieces.size(), 5u) << where;
        std::vector<std::vector<ShownPart>> drawn;
        for (const Ref<SceneObject>& piece : pieces)
            drawn.push_back(DrawnWhole(piece));
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                if (pieces[i]->IsChildOf(pieces[j]) || pieces[j]->IsChildOf(pieces[i]))
                    continue;
                for (const ShownPart& part : drawn[i])
                    for (const ShownPart& other : drawn[j])
                        if (const int rows = part.RowsSharedWith(other); rows > 1)
                            ADD_FAILURE() << "two pieces of the HUD overlap at " << where << ", in " << rows
                                          << " rows of pixels: " << part.widget->Object()->Path() << " and "
                                          << other.widget->Object()->Path();
            }
    }

    void MakeAnEstablishedCamp();
    void ShowCommonDialogs();
    void ShowShopsAndOffers();
    void ShowSpendingRewards();
    void ShowCampPanels();
    void ShowCardPanels();
    void ShowCardModulePanels();
    void ShowTaskPassPanels();
    void ShowSevenDayPanels();
    void ShowShipPassPanel();
    void ShowSettingsAndAccount();
    void ShowOverlays();
    void ShowSeasonalEvents();
    void ShowCrawlTower();
    void ShowTimedMerge();
    void ShowMergeGarden();
    void ShowLooseParts();
    void ShowPromotionCarousel();
    void ShowDataPolicyDialogs();
    void ShowLevelPanels();
    void ShowEventLevelPanels();
    void ShowDeveloperPanels();
    void ShowLeaguePanels();
    void ShowVersusPanels();
    void ShowGiftPanels();
    void ShowCycleGifts();
    void ShowScorePanels();
    void ShowTheHud();
    void ExpectHudPiecesApartAtEverySize(const std::string& area);

    Ref<UIManager> ui = UIManager::Instance();
    const Action<> nothing = [] {};
    std::set<std::string> m_shown;
    int m_inspected = 0;
};

inline Shared<MatchObjectDefinition> Def(const std::string& name) {
    return MatchObjectDefinition::GetDefinition(name);
}

inline std::string Term(const std::string& key) {
    return ScriptLocalization::Get(key);
}
