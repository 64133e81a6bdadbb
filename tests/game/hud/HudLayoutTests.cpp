#include "HudInPlay.h"
#include "engine/internal/DrawList.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/events/live/panels/Component_Kivo_EventBar.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/panel/HudClearance.h"
#include "game/level/Level.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/TermTables.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/components/Component_ObjectLabel.h"

namespace {

// Shows all the entries of the live events' row and of the right grid, or none of the row's, and lays the grid out.
void ShowEntries(const Ref<UIPanel_MainPanel>& panel, const std::vector<Ref<SceneObject>>& row,
                 const std::vector<Ref<SceneObject>>& grid, bool full) {
    for (const Ref<SceneObject>& entry : row)
        entry->SetActive(full);
    if (full)
        for (const Ref<SceneObject>& entry : grid)
            entry->SetActive(true);
    panel->RefreshRightPipGrid();
}

// What the frame draws of the pictures and texts of the HUD's side buttons, each with the path of its object, in screen
// pixels from the bottom left: only what stands on the screen.
std::vector<std::pair<std::string, Rect>> SideButtonsDrawn() {
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    std::vector<std::pair<std::string, Rect>> drawn;
    DrawList list;
    list.CollectScene();
    const Rect screen{{}, Screen::Size()};
    for (const DrawList::Item& item : list.Items()) {
        if (!dynamic_cast<const Image*>(item.graphic) && !dynamic_cast<const Label*>(item.graphic))
            continue;
        bool onASide = false;
        for (const SceneObject* up = item.object; up && !onASide; up = up->Parent().Get())
            onASide = up == panel->leftPin->Object().Get() || up == panel->rightPin->Object().Get();
        if (!onASide)
            continue;
        const DrawList::Context& context = list.ContextOf(item);
        const Rect world = item.graphic->WorldBounds().ToRect();
        const Camera& camera = *list.Views()[context.view].camera;
        const Rect rect(camera.WorldToScreenPoint(world.min * context.zoom + context.shift).XY(),
                        camera.WorldToScreenPoint(world.max * context.zoom + context.shift).XY());
        if (rect.Overlaps(screen))
            drawn.emplace_back(item.object->Path(), rect);
    }
    return drawn;
}

// What the signs, bars and arrows in the world keep clear of at the sides of the HUD is what the frame draws there:
// every picture and text of the left-hand column and of the right-hand buttons that shows, and nothing that a holder
// faded out keeps from showing, such as a goal's note between its showings, at 16:9 and at 4:3, in the camp and in a
// level, while what fades in and out in the left-hand column shows, fades out and has gone.
TEST_F(HudInPlay, WhatTheWorldKeepsClearOfAtTheSidesIsWhatTheHudDraws) {
    int fadedHolders = 0;
    const auto agree = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // A frame that moves nothing, so that the list that the world read in it stands as the frame drew it.
        session.StepFrames(2);
        std::vector<std::pair<std::string, Rect>> drawn = SideButtonsDrawn();
        const Rect screen{{}, Screen::Size()};
        std::vector<Rect> counted;
        for (const Rect& rect : HudClearance::SideButtonsOnScreen())
            if (rect.Overlaps(screen))
                counted.push_back(rect);
        ASSERT_FALSE(drawn.empty());
        // What the side buttons hold that would be drawn but for a holder faded out above it.
        const Ref<UIPanel_MainPanel> panel = Panel();
        size_t held = 0;
        for (const Ref<Widget>& side : {panel->leftPin, panel->rightPin})
            for (const Ref<Graphic>& graphic : side->Object()->GetComponentsInChildren<Graphic>()) {
                const Rect world = graphic->WorldBounds().ToRect();
                const Ref<Camera> camera = Camera::Of(graphic->Object());
                held += (dynamic_cast<const Image*>(graphic.Get()) || dynamic_cast<const Label*>(graphic.Get())) &&
                        graphic->IsActiveAndEnabled() && graphic->Alpha() > 0 &&
                        Rect(camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY())
                            .Overlaps(screen);
            }
        fadedHolders += held > drawn.size();
        const auto same = [](const Rect& a, const Rect& b) {
            return Vec2::Distance(a.min, b.min) < 0.5f && Vec2::Distance(a.max, b.max) < 0.5f;
        };
        for (const auto& [path, rect] : drawn) {
            const auto match = std::ranges::find_if(counted, [&](const Rect& other) { return same(rect, other); });
            if (match == counted.end())
                ADD_FAILURE() << path << " is drawn at " << rect.min.x << " " << rect.min.y << " to " << rect.max.x
                              << " " << rect.max.y << " but is not kept clear of";
            else
                counted.erase(match);
        }
        // What is left is kept clear of but not drawn: named by the graphics that stand there.
        for (const Rect& rect : counted) {
            std::string there;
            for (const Ref<Widget>& side : {panel->leftPin, panel->rightPin})
                for (const Ref<Graphic>& graphic : side->Object()->GetComponentsInChildren<Graphic>()) {
                    const Rect world = graphic->WorldBounds().ToRect();
                    const Ref<Camera> camera = Camera::Of(graphic->Object());
                    if (same(rect, Rect(camera->WorldToScreenPoint(world.min).XY(),
                                        camera->WorldToScreenPoint(world.max).XY())))
                        there += " " + graphic->Object()->Path();
                }
            ADD_FAILURE() << "kept clear of at " << rect.min.x << " " << rect.min.y << " to " << rect.max.x << " "
                          << rect.max.y << " but not drawn:" << there;
        }
    };
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    for (const std::string area : {"camp", "Level_2_1"}) {
        if (area != "camp")
            Play("enter " + area + "\n settle");
        CloseSelfOpeningOffers();
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(960, 720)}) {
            Screen::SetSize(width, height);
            Play("wait 0.5");
            const std::string where = Format("{0} at {1}x{2}", area, width, height);
            agree(where);
            // Each of the left-hand column's fading parts that can show here, as it shows, fades out and has gone.
            const Ref<UIPanel_MainPanel> panel = Panel();
            for (const Ref<Component_Kivo_UITransition>& fading :
                 panel->leftPin->Object()->GetComponentsInChildren<Component_Kivo_UITransition>(true)) {
                if (!fading->Object()->Parent()->IsActiveInHierarchy())
                    continue;
                const std::string name = fading->Object()->Path();
                fading->Show();
                Play("wait 0.5");
                agree(where + ", " + name + " shown");
                fading->HideImmediate();
                Play("wait 0.1");
                agree(where + ", " + name + " fading out");
                Play("wait 1");
                agree(where + ", " + name + " gone");
            }
            for (const Ref<Component_Kivo_GoalProgressPopup>& note : panel->GoalContainer->GoalProgressPopups) {
                note->Hide();
                Play("wait 0.2");
                agree(where + ", " + note->Object()->Path() + " faded out");
            }
        }
        Screen::SetSize(1280, 720);
    }
    // The goals' notes stand faded out in the camp, where they hold a text that is not drawn.
    EXPECT_GT(fadedHolders, 0);
}

// The banners that point at the shop rise over the row of seasonal entries, which is drawn before them.
TEST_F(HudInPlay, TheShopsSpendBannersAreDrawnInFrontOfTheSeasonalRow) {
    const auto hud = CommonUISystem::MainPanel();
    std::vector<Ref<SceneObject>> drawn;
    const std::function<void(Ref<SceneObject>)> walk = [&](Ref<SceneObject> object) {
        drawn.push_back(object);
        for (int child = 0; child < object->ChildCount(); ++child)
            walk(object->Child(child));
    };
    walk(hud->Object());
    int seasonalEnd = -1;
    for (int index = 0; index < static_cast<int>(drawn.size()); ++index)
        for (Ref<SceneObject> up = drawn[index]; up; up = up->Parent())
            if (up == hud->rightActiveContainerGrid->Object())
                seasonalEnd = index;
    ASSERT_GE(seasonalEnd, 0);
    for (const auto& banner : {hud->Obj_EggButtonSpendBannerTransitioner, hud->Obj_BuildButtonSpendBannerTransitioner})
        EXPECT_GT(Lists::IndexOf(drawn, banner->Object()), seasonalEnd) << banner->Object()->Name();
}

// The calendar glyphs of the emoji font carry a printed date of their own, which no entry of the HUD may show: the
// player would read a day that is not today.
TEST_F(HudInPlay, NoHudEntryShowsACalendarWithAPrintedDate) {
    for (const Ref<Image>& image : Panel()->Object()->GetComponentsInChildren<Image>(true)) {
        const std::string name = image->picture ? image->picture.Name() : "";
        EXPECT_NE(name, "emoji:📅") << image->Object()->Path();
        EXPECT_NE(name, "emoji:📆") << image->Object()->Path();
    }
}

// The window keeps to landscape shapes from 4:3 to 21:9, and at each of them, as small as it may be, no HUD button lies
// over another, in the camp and in a level.
TEST_F(HudInPlay, NoHudButtonLiesOverAnotherAtAnyShapeOfTheWindow) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n fill Dreamflower_2 4\n settle");
    for (const std::string area : {"", "enter Level_2_1"}) {
        Play(area + "\n settle");
        CloseSelfOpeningOffers();
        for (const auto& [width, height] :
             {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
            Screen::SetSize(width, height);
            Play("wait 0.5");
            std::vector<Ref<Widget>> buttons;
            for (const UiPointer::Target& target : Player::Pressable())
                if (target.widget->Object()->Path().find("UIPanel_MainPanel/") != std::string::npos)
                    buttons.push_back(target.widget);
            ASSERT_GT(buttons.size(), 5u);
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    const Ref<SceneObject> one = buttons[i]->Object();
                    const Ref<SceneObject> other = buttons[j]->Object();
                    if (one->IsChildOf(other) || other->IsChildOf(one))
                        continue;
                    EXPECT_FALSE(buttons[i]->ScreenRect().Overlaps(buttons[j]->ScreenRect()))
                        << width << "x" << height << " " << area << ": " << one->Path() << " and " << other->Path();
                }
        }
        Screen::SetSize(1280, 720);
    }
}

// What each entry of the HUD draws, its pictures and texts with their pips, timers and labels, keeps clear of what
// every other entry draws, at 4:3, 16:9, 21:9 and the smallest window, in the camp, a level and a challenge against the
// clock. With TUMLINS_PICTURES set to a folder, each view is drawn there.
TEST_F(HudInPlay, WhatEachHudEntryDrawsKeepsClearOfTheOthersAtEveryShape) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n fill Dreamflower_2 4\n settle\n wait 5");
    const char* folder = std::getenv("TUMLINS_PICTURES");
    const auto drawn = DrawnParts;
    for (const std::string area : {"camp", "Level_2_1", "Level_1_4_Challenge"}) {
        Play(area == "camp" ? "settle" : "enter " + area + "\n settle");
        if (area.ends_with("Challenge"))
            Play("press Start\n wait 5");
        CloseSelfOpeningOffers();
        for (const auto& [width, height] :
             {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
            Screen::SetSize(width, height);
            Play("wait 0.5");
            std::vector<std::pair<Ref<SceneObject>, std::vector<std::pair<Ref<Graphic>, Rect>>>> entries;
            for (const UiPointer::Target& target : Player::Pressable())
                if (target.widget->Object()->Path().find("UIPanel_MainPanel/") != std::string::npos)
                    entries.emplace_back(target.widget->Object(), drawn(target.widget->Object()));
            ASSERT_GT(entries.size(), 5u);
            const Rect screen{{}, Vec2(width, height)};
            const std::string where = Format("{0}x{1} {2}: ", width, height, area);
            for (size_t i = 0; i < entries.size(); ++i) {
                const auto& [one, parts] = entries[i];
                // A glow that turns behind an entry may be cut by the edge.
                for (const auto& [part, rect] : parts)
                    if (const auto* image = dynamic_cast<const Image*>(part.Get());
                        !image || image->picture.Name() != "Rays")
                        EXPECT_EQ(rect.Intersection(screen), rect)
                            << where << part->Object()->Path() << " leaves the screen";
                for (size_t j = i + 1; j < entries.size(); ++j) {
                    const auto& [other, otherParts] = entries[j];
                    if (one->IsChildOf(other) || other->IsChildOf(one))
                        continue;
                    for (const auto& [part, rect] : parts)
                        for (const auto& [otherPart, otherRect] : otherParts)
                            EXPECT_FALSE(rect.Overlaps(otherRect))
                                << where << part->Object()->Path() << " and " << otherPart->Object()->Path();
                }
            }
            if (folder)
                Play(Format("shot {0}/hud-{1}-{2}x{3}.png", std::string(folder), area, width, height));
        }
        Screen::SetSize(1280, 720);
    }
}

// The banner that asks to spend full coins at the shop keeps clear of what every entry of the HUD draws, the live
// events' row with its timers among them, and stays on the screen, at every shape of the window, with the row and the
// right grid empty or full; the glow that turns behind an entry may lie under it. Where the row leaves room over the
// shop it stands there.
TEST_F(HudInPlay, TheSpendBannerKeepsClearOfTheEntriesAtEveryShape) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 5000\n give stone 500\n fill Dreamflower_2 4\n settle\n wait 5");
    CloseSelfOpeningOffers();
    const Ref<UIPanel_MainPanel> panel = Panel();
    const Ref<SceneObject> banner = panel->Obj_EggButtonSpendBannerTransitioner->Object();
    const Ref<SceneObject> shop = panel->UberShopButton->Object();
    const std::vector<Ref<SceneObject>> row = panel->rightActiveContainerGrid->Object()->Children();
    const std::vector<Ref<SceneObject>> grid = panel->rightTopContainerGrid->Object()->Children();
    ASSERT_GE(row.size(), 4u);
    for (const bool full : {false, true}) {
        for (const auto& [width, height] : {std::pair(960, 720), std::pair(1024, 768), std::pair(1280, 720),
                                            std::pair(1680, 720), std::pair(640, 400)}) {
            Screen::SetSize(width, height);
            Play("wait 0.5");
            // Set after the HUD's one-second refresh, which keeps only the entries of what runs.
            ShowEntries(panel, row, grid, full);
            panel->Obj_EggButtonSpendBannerTransitioner->Show();
            session.StepFrames(3);
            const std::string where = Format("{0}x{1}, {2}: ", width, height, full ? "all entries" : "no live entries");
            const auto parts = DrawnParts(banner);
            ASSERT_FALSE(parts.empty()) << where;
            const Rect screen{{}, Vec2(width, height)};
            for (const auto& [part, rect] : parts)
                EXPECT_EQ(rect.Intersection(screen), rect) << where << "the banner leaves the screen";
            for (const UiPointer::Target& target : Player::Pressable()) {
                const Ref<SceneObject> entry = target.widget->Object();
                if (entry->Path().find("UIPanel_MainPanel/") == std::string::npos || banner->IsChildOf(entry))
                    continue;
                for (const auto& [part, rect] : parts)
                    for (const auto& [otherPart, otherRect] : DrawnParts(entry))
                        if (const auto* image = dynamic_cast<const Image*>(otherPart.Get());
                            !image || image->picture.Name() != "Rays")
                            EXPECT_FALSE(rect.Overlaps(otherRect))
                                << where << "the banner and " << otherPart->Object()->Path();
            }
            // The shop's own button, under it, is not covered either.
            for (const auto& [part, rect] : parts)
                EXPECT_FALSE(rect.Overlaps(shop->GetComponent<Widget>()->ScreenRect())) << where << "the shop";
            if (!full)
                EXPECT_EQ(banner->LocalPosition().XY(), Vec2(-100, 130)) << where;
            panel->Obj_EggButtonSpendBannerTransitioner->HideImmediate();
            Play("wait 0.5");
        }
        Screen::SetSize(1280, 720);
    }
}

// The ribbon that names the camp come home to, short or as long as a camp's name may be, keeps clear of what every
// entry of the HUD draws, the live events' row and the banner that asks to spend full coins among them, and stays whole
// on the screen, at 4:3, 16:9 and 21:9, with the row and the right grid empty or full. Where nothing lies under it, it
// stands in its own place.
TEST_F(HudInPlay, TheAreaRibbonKeepsClearOfTheEntriesAndTheSpendBannerAtEveryShape) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 5000\n give stone 500\n fill Dreamflower_2 4\n settle\n wait 5");
    CloseSelfOpeningOffers();
    const Ref<UIPanel_MainPanel> panel = Panel();
    const Ref<SceneObject> ribbon = panel->HeadlineGeneric_Transitioner->Object();
    const Vec2 home = ribbon->LocalPosition().XY();
    const Ref<SceneObject> banner = panel->Obj_EggButtonSpendBannerTransitioner->Object();
    const std::vector<Ref<SceneObject>> row = panel->rightActiveContainerGrid->Object()->Children();
    const std::vector<Ref<SceneObject>> grid = panel->rightTopContainerGrid->Object()->Children();
    ASSERT_GE(row.size(), 4u);
    const auto notAGlow = [](const Ref<Graphic>& part) {
        const auto* image = dynamic_cast<const Image*>(part.Get());
        return !image || image->picture.Name() != "Rays";
    };
    for (const std::string& name : {LevelDataManager::Find("Level_Home")->LevelBanner(), std::string(16, 'W')})
        for (const bool full : {false, true})
            for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
                Screen::SetSize(width, height);
                Play("wait 0.5");
                ShowEntries(panel, row, grid, full);
                panel->Obj_EggButtonSpendBannerTransitioner->Show();
                InLevel_UIEventHandler::Instance()->ShowBanner(name);
                Play("wait 0.3");
                const std::string where =
                    Format("{0}x{1}, {2}, {3}: ", width, height, name, full ? "all entries" : "no live entries");
                const auto parts = DrawnParts(ribbon);
                ASSERT_FALSE(parts.empty()) << where;
                const Rect screen{{}, Vec2(width, height)};
                for (const auto& [part, rect] : parts)
                    EXPECT_EQ(rect.Intersection(screen), rect) << where << "the ribbon leaves the screen";
                std::vector<Ref<SceneObject>> others = {banner};
                for (const UiPointer::Target& target : Player::Pressable())
                    if (target.widget->Object()->Path().find("UIPanel_MainPanel/") != std::string::npos)
                        others.push_back(target.widget->Object());
                for (const Ref<SceneObject>& other : others)
                    for (const auto& [part, rect] : parts)
                        for (const auto& [otherPart, otherRect] : DrawnParts(other))
                            if (notAGlow(otherPart))
                                EXPECT_FALSE(rect.Overlaps(otherRect))
                                    << where << "the ribbon and " << otherPart->Object()->Path();
                if (!full && width > 960)
                    EXPECT_EQ(ribbon->LocalPosition().XY(), home) << where;
                panel->Obj_EggButtonSpendBannerTransitioner->HideImmediate();
                panel->HeadlineGeneric_Transitioner->HideImmediate();
                Play("wait 0.5");
            }
    Screen::SetSize(1280, 720);
}

// A camp in a busy week fills the right grid; its columns end above the row the bottom-right corner keeps for the
// discovery and the free egg, whichever shows, and in a level above the free egg's spot over the corner's last button.
TEST_F(HudInPlay, TheRightGridEndsAboveTheCornersRow) {
    struct Area {
        const char* enter;
        std::vector<const char*> corner;
    };
    const Ref<UIPanel_MainPanel> panel = Panel();
    const Ref<SceneObject> corner = panel->DiscoveryHudButton->Object()->Parent();
    const std::vector<Ref<SceneObject>> entries = panel->rightTopContainerGrid->Object()->Children();
    ASSERT_GE(entries.size(), 16u);
    for (const Area& area : {Area{"settle", {"Discovery", "AdButton"}}, Area{"enter Level_2_1", {"AdButton"}}}) {
        Play(area.enter);
        for (const int count : {4, 8, 16}) {
            for (size_t i = 0; i < entries.size(); ++i)
                entries[i]->SetActive(static_cast<int>(i) < count);
            for (const char* name : area.corner)
                corner->Find(name)->SetActive(true);
            panel->RefreshRightPipGrid();
            session.StepFrames(2);
            for (const char* name : area.corner) {
                const Rect below = corner->Find(name)->GetComponent<Widget>()->ScreenRect();
                for (int i = 0; i < count; ++i)
                    EXPECT_FALSE(entries[i]->GetComponent<Widget>()->ScreenRect().Overlaps(below))
                        << area.enter << ", " << count << " entries: " << entries[i]->Path() << " and " << name;
            }
        }
    }
}

// The right grid, asked for in every second, puts back an entry that something else moved, though nothing that it
// places from has changed.
TEST_F(HudInPlay, TheRightGridPutsBackAnEntryMovedAway) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    const std::vector<Ref<SceneObject>> entries = panel->rightTopContainerGrid->Object()->Children();
    ASSERT_GE(entries.size(), 8u);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i]->SetActive(i < 8);
    panel->RefreshRightPipGrid();
    panel->LateUpdate();
    const Vec3 placed = entries[3]->LocalPosition();
    const Vec3 scale = entries[3]->LocalScale();
    for (int second = 0; second < 2; ++second) {
        entries[3]->SetLocalPosition(placed + Vec3(300, -200, 0));
        entries[3]->SetLocalScale(2);
        panel->RefreshRightPipGrid();
        panel->LateUpdate();
        EXPECT_EQ(entries[3]->LocalPosition(), placed) << "second " << second;
        EXPECT_EQ(entries[3]->LocalScale(), scale) << "second " << second;
    }
}

// The bar that describes a selection stands after the lower-left buttons, however many of them show. Slid out, it
// leaves only its arrow: nothing of it is drawn cut by the screen's left edge, and it comes back whole.
TEST_F(HudInPlay, TheObjectInfoBarSlidOutLeavesOnlyItsArrow) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    for (const Ref<SceneObject>& entry : panel->grid_LeftBottomContainer->Object()->Children())
        entry->SetActive(true);
    Play("clear\n put Bush_2 7 25\n tap 7 25\n wait 0.5");
    const Ref<SceneObject> bar = panel->ObjectInfoBar->Object();
    ASSERT_TRUE(bar->IsActiveInHierarchy());
    const Ref<SceneObject> arrow = bar->Find("Frame/Slide/Arrow");
    const auto drawn = [&] {
        std::vector<Ref<Widget>> parts;
        for (const Ref<Widget>& part : bar->GetComponentsInChildren<Widget>())
            if (part->IsVisible() && (part.As<Image>() || part.As<Label>()) && part->Object() != arrow &&
                !part->Object()->IsChildOf(arrow))
                parts.push_back(part);
        return parts;
    };
    ASSERT_FALSE(drawn().empty());
    Play("press ObjectInfoBar/Frame/Slide/Arrow\n wait 1");
    for (const Ref<Widget>& part : drawn())
        EXPECT_LE(part->ScreenRect().max.x, 0) << part->Object()->Path();
    EXPECT_GT(arrow->GetComponent<Widget>()->ScreenRect().min.x, 0);
    Play("press ObjectInfoBar/Frame/Slide/Arrow\n wait 1");
    ASSERT_FALSE(drawn().empty());
    for (const Ref<Widget>& part : drawn())
        EXPECT_GE(part->ScreenRect().min.x, 0) << part->Object()->Path();
}

// The bar that describes a selection keeps clear of the row of the live events' entries above the buttons at the
// right, however many of either row show: under them its name and text were cut by the entries' buttons.
TEST_F(HudInPlay, TheObjectInfoBarKeepsClearOfTheLiveEventsRow) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    const std::vector<Ref<SceneObject>> left = panel->grid_LeftBottomContainer->Object()->Children();
    const std::vector<Ref<SceneObject>> row = panel->rightActiveContainerGrid->Object()->Children();
    ASSERT_GE(row.size(), 4u);
    Play("clear\n put Bush_2 7 25\n tap 7 25\n wait 0.5");
    const Ref<SceneObject> bar = panel->ObjectInfoBar->Object();
    ASSERT_TRUE(bar->IsActiveInHierarchy());
    for (const size_t lefts : {size_t{1}, left.size()})
        for (const size_t shown : {size_t{0}, size_t{2}, size_t{4}, row.size()}) {
            for (size_t i = 0; i < left.size(); ++i)
                left[i]->SetActive(i < lefts);
            for (size_t i = 0; i < row.size(); ++i)
                row[i]->SetActive(i < shown);
            session.StepFrames(2);
            panel->LeftBottomGridReposition();
            session.StepFrames(2);
            const Rect drawn = bar->GetComponent<Widget>()->ScreenRect();
            for (size_t i = 0; i < shown; ++i)
                EXPECT_FALSE(drawn.Overlaps(row[i]->GetComponent<Widget>()->ScreenRect()))
                    << lefts << " entries at the left, " << shown << " in the row: " << row[i]->Path();
            // Standing clear, it stays on the screen and clear of the lower left row and of the goals above it.
            EXPECT_GE(drawn.min.y, 0) << lefts << " at the left, " << shown << " in the row";
            EXPECT_FALSE(drawn.Overlaps(panel->GoalContainer->GetComponent<Widget>()->ScreenRect()))
                << lefts << " at the left, " << shown << " in the row: the goals";
            for (size_t i = 0; i < lefts; ++i)
                EXPECT_FALSE(drawn.Overlaps(left[i]->GetComponent<Widget>()->ScreenRect()))
                    << lefts << " at the left, " << shown << " in the row: " << left[i]->Path();
        }
}

// The strip of timed offers at the foot of a grown camp keeps clear of the bottom row at the left, with every entry of
// that row shown, and of the buttons at the right, at every shape of the window; where the room is short it stands
// smaller.
TEST_F(HudInPlay, TheTimedOffersStripKeepsClearOfTheBottomRowsAtEveryShape) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n unfog\n clear");
    while (DrawnObject::TotalDragonPower < 60)
        Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
    Play("skip-tutorial\n wait 2\n settle");
    CloseSelfOpeningOffers();
    const Ref<UIPanel_MainPanel> panel = Panel();
    const Ref<Widget> strip = panel->icon_TimedShop->GetComponent<Widget>();
    ASSERT_TRUE(strip->Object()->IsActiveInHierarchy());
    for (const Ref<SceneObject>& entry : panel->grid_LeftBottomContainer->Object()->Children())
        entry->SetActive(true);
    panel->eventProgressBtn->SetActive(true);
    const std::vector<Ref<Widget>> corner = {panel->btn_Home_ChooseLevel->GetComponent<Widget>(),
                                             panel->UberShopButton->GetComponent<Widget>()};
    for (const auto& [width, height] :
         {std::pair(960, 720), std::pair(1024, 768), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
        Screen::SetSize(width, height);
        Play("wait 0.5");
        const Rect drawn = strip->ScreenRect();
        ASSERT_GT(drawn.Size().x, width / 8.f) << width << "x" << height;
        std::vector<Ref<Widget>> neighbours = corner;
        for (const Ref<SceneObject>& entry : panel->grid_LeftBottomContainer->Object()->Children())
            neighbours.push_back(entry->GetComponent<Widget>());
        neighbours.push_back(panel->eventProgressBtn->GetComponent<Widget>());
        for (const Ref<Widget>& neighbour : neighbours)
            EXPECT_TRUE(!neighbour || !drawn.Overlaps(neighbour->ScreenRect()))
                << width << "x" << height << ": " << neighbour->Object()->Path();
    }
    Screen::SetSize(1280, 720);
}

// An event's area shows the entry of the event's track at the lower left, before anything names its next reward: it
// shows a face of its own then, never an empty plate, and gives way to the reward's picture once one is named.
TEST_F(HudInPlay, TheEventTracksEntryNeverStandsEmpty) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    const auto faces = [&] {
        std::vector<std::string> shown;
        for (const Ref<Image>& image : panel->eventProgressBtn->GetComponentsInChildren<Image>())
            if (image->IsVisible() && image->picture && image->picture.Name() != "Hud_Round")
                shown.push_back(image->picture.Name());
        return shown;
    };
    panel->SetEventProgress(true);
    Play("wait 0.5");
    ASSERT_TRUE(panel->eventProgressBtn->IsActiveInHierarchy());
    const std::vector<std::string> face = faces();
    ASSERT_FALSE(face.empty()) << "the entry shows only its plate";
    panel->SetEventProgress(true, "", "", "Dreamflower_1");
    Play("wait 0.5");
    for (const std::string& picture : face)
        EXPECT_FALSE(Lists::Contains(faces(), picture)) << picture << " stands over the next reward";
    panel->SetEventProgress(false);
}

// The lower left row of an event's area stands as it will from the area's first frame: no entry of the camp's, such
// as the week's tasks, shows under the event track's entry until the HUD's first second has passed.
TEST_F(HudInPlay, AnEventAreasLowerLeftRowIsRightFromItsFirstFrame) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& entry : panel->grid_LeftBottomContainer->Object()->Children())
            if (entry->IsActiveInHierarchy())
                names.push_back(entry->Name());
        return names;
    };
    LevelDataManager::Find(SevenDayTaskManager::kGateLevel)->TimesWon = 1;
    Play("wait 2");
    ASSERT_TRUE(panel->activity_SevenDayTask->IsActiveInHierarchy()) << "the camp shows no week's tasks to hide";
    Game::Instance()->LoadLevel("Level_Event_Moon");
    int frames = 0;
    for (; frames < 1200 && !(Game::InAnEventArea() && Game::GameState == GameStateID::InLevel); ++frames)
        session.StepFrames(1);
    ASSERT_LT(frames, 1200) << "the event's area never came";
    const std::vector<std::string> first = shown();
    Play("wait 2");
    EXPECT_EQ(first, shown());
    EXPECT_FALSE(panel->activity_SevenDayTask->IsActiveInHierarchy());
}

// The event bar at the top of an event's area keeps clear of every picture and text that the HUD's buttons at the sides
// draw, and stays whole on the screen, at every shape of the window with the right-hand grid of entries full, as a
// camp with many events and offers running has it: at 4:3 that grid reaches under the bar's own place.
TEST_F(HudInPlay, AnEventAreasBarKeepsClearOfTheSideButtonsAtEveryShape) {
    Play("enter Level_Event_Moon\n settle");
    CloseSelfOpeningOffers();
    ASSERT_TRUE(Game::InAnEventArea());
    // The bar that the event running in the area puts at the top of its HUD.
    const Ref<Component_Kivo_EventBar> bar = Component_Kivo_EventBar::ShowInHud(Panel()->Object());
    ASSERT_TRUE(bar);
    const Ref<UIPanel_MainPanel> panel = Panel();
    for (const auto& [width, height] :
         {std::pair(960, 720), std::pair(1024, 768), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
        Screen::SetSize(width, height);
        Play("wait 0.5");
        // Set after the HUD's one-second refresh, which keeps only the entries of what runs.
        for (const Ref<SceneObject>& entry : panel->rightTopContainerGrid->Object()->Children())
            entry->SetActive(true);
        panel->RefreshRightPipGrid();
        session.StepFrames(3);
        const std::string where = Format("{0}x{1}: ", width, height);
        const auto parts = DrawnParts(bar->Object());
        ASSERT_FALSE(parts.empty()) << where;
        const Rect screen{{}, Vec2(width, height)};
        const std::vector<std::pair<std::string, Rect>> sides = SideButtonsDrawn();
        for (const auto& [part, rect] : parts) {
            EXPECT_EQ(rect.Intersection(screen), rect) << where << part->Object()->Path() << " leaves the screen";
            for (const auto& [path, side] : sides)
                EXPECT_FALSE(rect.Overlaps(side)) << where << part->Object()->Path() << " and " << path;
        }
    }
    Screen::SetSize(1280, 720);
}

TEST_F(HudInPlay, EveryLevelOpensWithItsBoardClearOfTheGoalColumnAt16By9) {
    ExpectBoardsClearOfTheGoalColumn(1280, 720);
}

TEST_F(HudInPlay, EveryLevelOpensWithItsBoardClearOfTheGoalColumnAt4By3) {
    ExpectBoardsClearOfTheGoalColumn(1024, 768);
}

} // namespace

// The name under each entry of the HUD, shrunk to its fixed width, still reads in every language at every shape, also
// where the entries of a crowded grid stand smaller: its letters print at least as tall as the gallery asks of any
// text.
TEST_F(HudInPlay, TheNameUnderEachEntryReadsInEveryLanguageAtEveryShape) {
    std::vector<Ref<Label>> names;
    for (const Ref<Label>& label : Panel()->Object()->GetComponentsInChildren<Label>(true))
        if (label->Object()->Name() == "Label" && label->Object()->Parent()->Find("Pip"))
            names.push_back(label);
    ASSERT_GT(names.size(), 30u);
    // Every entry of the grid at once, as in a camp of many offers, where they stand smaller, five to a column.
    for (const Ref<SceneObject>& entry : Panel()->rightTopContainerGrid->Object()->Children())
        entry->SetActive(true);
    Panel()->RefreshRightPipGrid();
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        for (const int width : {960, 1280, 1680}) {
            Screen::SetSize(width, 720);
            Play("wait 0.2");
            for (const Ref<Label>& label : names) {
                const std::string text = label->GetText();
                if (text.empty())
                    continue;
                TextLayout layout;
                layout.Arrange(text, label->style, label->Size());
                const float letters =
                    label->style.size * layout.Shrink() * label->ScreenRect().Width() / label->Width();
                EXPECT_GE(letters, 8) << language.code << " at " << width << "x720: " << label->Object()->Path()
                                      << " reads " << text << ", letters of " << letters << " pixels";
            }
        }
    }
    LanguageManager::SetCurrentLangaugeCode("en");
    Screen::SetSize(1280, 720);
}

// The sign over what was sent to the camp, such as the gift row's, which stands over the rewards wherever they
// landed, slides out from under the HUD's entries when the view puts it under one, as at 4:3 where the right-hand
// entries reach far over the world.
TEST_F(HudInPlay, ASignOverAnObjectSlidesOutFromUnderTheHudsEntries) {
    Screen::SetSize(960, 720);
    LanguageManager::SetCurrentLangaugeCode("de");
    Play("unfog\n heal\n clear\n put Dreamflower_2 9 24\n wait 1");
    const Ref<DrawnObject> flower = Board::Instance()->GetCell(9, 24)->Occupant();
    ASSERT_TRUE(flower);
    flower->SetLabel("Obj/Name/Cyclegift/TitleName2");
    const Ref<SceneObject> sign = flower->ObjectLabel->TextObject();
    const auto drawn = [&] { return DrawnOnScreen(sign); };
    Play("wait 0.5");
    // The view moved so that the sign stands under the middle of the right-hand column's first entry.
    const std::vector<std::pair<std::string, Rect>> sides = SideButtonsDrawn();
    const auto entry = std::ranges::find_if(sides, [](const auto& side) {
        return side.first.find("RightPin") != std::string::npos && side.second.Width() > 40;
    });
    ASSERT_NE(entry, sides.end());
    const std::optional<Rect> before = drawn();
    ASSERT_TRUE(before);
    const Ref<Camera> camera = Camera::Main();
    const Vec3 from = camera->ScreenToWorldPoint(Vec3(before->Center(), 0));
    const Vec3 to = camera->ScreenToWorldPoint(Vec3(entry->second.Center(), 0));
    camera->Object()->SetPosition(camera->Object()->Position() + Vec3((from - to).XY(), 0));
    Play("wait 0.5");
    const std::optional<Rect> shown = drawn();
    ASSERT_TRUE(shown);
    for (const auto& [path, rect] : SideButtonsDrawn())
        EXPECT_FALSE(shown->Overlaps(rect)) << "the sign (" << flower->ObjectLabel->Text() << ") lies under " << path;
    LanguageManager::SetCurrentLangaugeCode("en");
    Screen::SetSize(1280, 720);
}

namespace {

// The cells whose ground lies partly under what a button draws, worked out from the cells' corners on screen.
int CellsUnder(const Ref<SceneObject>& button) {
    Rect drawn{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Ref<Image>& part : button->GetComponentsInChildren<Image>())
        if (part->IsVisible())
            drawn = drawn.Union(part->ScreenRect());
    const Ref<Camera> camera = CameraManager::Camera();
    return static_cast<int>(std::ranges::count_if(Board::Instance()->AllCells, [&](const Ref<Cell>& cell) {
        const Vec3 middle = cell->Object()->Position();
        return std::ranges::any_of(
            std::initializer_list<Vec3>{{-0.6f, 0, 0}, {0.6f, 0, 0}, {0, 0.3f, 0}, {0, -0.3f, 0}},
            [&](Vec3 corner) { return drawn.Contains(camera->WorldToScreenPoint(middle + corner).XY()); });
    }));
}

// A window turned from 16:9 to 4:3 and back, with the camp or a level on it, widens the view as the area is framed at
// 4:3, and then narrows it again: the buttons at the lower right keep off the board's edge, as at a start at 4:3.
TEST_F(HudInPlay, AWindowTurnedTo4By3KeepsTheBoardClearOfTheLowerRightButtons) {
    for (const std::string area : {"Level_Home", "Level_2_2"}) {
        SCOPED_TRACE(area);
        Play("enter " + area + "\n wait 1");
        const float wide = CameraManager::Zoom();
        Screen::SetSize(1024, 768);
        Play("wait 1");
        EXPECT_GT(CameraManager::Zoom(), wide * 1.1f);
        if (const char* folder = std::getenv("TUMLINS_PICTURES"))
            Play(Format("shot {0}/turned-4x3-{1}.png", std::string(folder), area));
        for (const Ref<SceneObject>& button : {Panel()->Obj_DragonBookButton, Panel()->UberShopButton->Object(),
                                               Panel()->btn_Home_ChooseLevel, Panel()->btn_Level_Exit})
            if (button->IsActiveInHierarchy())
                EXPECT_EQ(CellsUnder(button), 0) << button->Name();
        Screen::SetSize(1280, 720);
        Play("wait 1");
        EXPECT_FLOAT_EQ(CameraManager::Zoom(), wide);
    }
}

} // namespace
