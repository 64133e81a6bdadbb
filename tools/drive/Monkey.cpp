/*
 * Plays at random until a set number of frames has passed. The loop in Play alternates one choice
 * by Act with a random wait, and now and then redraws how the payment and ad sheets answer. Act
 * weighs blind input against pressing a widget, the mini-game and the board. Every choice draws
 * from m_random, so adding or reordering a draw changes what a given seed plays.
 */
#include "Monkey.h"

#include "GameState.h"
#include "game/app/Game.h"
#include "game/core/data/IntVector2.h"
#include "game/core/play/GameStateID.h"
#include "game/goals/guide/GuideBoard.h"
#include "game/level/input/CameraManager.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItem.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"

namespace {

IntVector2 PositionOf(Ref<Cell> cell) {
    return {cell->XIndex(), cell->YIndex()};
}

// The board pointer is tested before its cells are read. An empty LivingCells counts as unplayable
// because AnyOf takes a remainder by the list's size.
bool BoardIsPlayable() {
    return Game::GameState == GameStateID::InLevel && !Game::IsChangingScenes && !Game::isInLoadingScene() &&
           Board::Instance() && !Board::Instance()->LivingCells.empty() && CameraManager::Instance();
}

} // namespace

void Monkey::Play(float seconds) {
    // The end is checked only between gestures, so the last one may run past it.
    const int lastFrame = Time::FrameCount() + Math::RoundToInt(seconds / Engine::kFrameSeconds);
    AnswerSheetsAtRandom();
    while (Time::FrameCount() < lastFrame) {
        if (m_random.Value() < 0.02f)
            AnswerSheetsAtRandom();
        // The area may change in the middle of a gesture, which then has nothing to finish on.
        try {
            Act();
        } catch (const NullError&) {
        }
        // Moves the clock on even when Act found nothing to do, which lets the loop end.
        m_session.StepFrames(m_random.Range(1, 40));
    }
}

void Monkey::Act() {
    // One draw is held against rising limits, so each share is the gap between two: 0.10 lies
    // between 0.08 and 0.11 and swipes.
    const float choice = m_random.Value();
    const bool covered = UiPointer::WidgetAt(Screen::Size() / 2) || !BoardIsPlayable();
    if (choice < 0.03f)
        m_player.Back();
    else if (choice < 0.08f)
        m_player.Click(AnyPixel());
    else if (choice < 0.11f)
        m_player.Swipe(AnyPixel(), AnyPixel());
    else if (choice < 0.13f)
        m_player.Roll(AnyPixel(), m_random.Range(-3, 4));
    else if (choice < 0.22f || (covered && !ActOnMiniGame()))
        PressSomething();
    else if (!ActOnMiniGame())
        ActOnBoard();
}

void Monkey::AnswerSheetsAtRandom() {
    // A repeated entry is a weight: "unheard" comes up in two of six draws, "finish" in two of
    // four.
    static constexpr const char* kPayments[] = {"ask", "buy", "unheard", "unheard", "cancel", "fail"};
    static constexpr const char* kAds[] = {"ask", "finish", "finish", "close"};
    m_session.Sdk().Steer({"payment", kPayments[m_random.Next() % std::size(kPayments)]});
    m_session.Sdk().Steer({"ad", kAds[m_random.Next() % std::size(kAds)]});
}

// Also false by a coin toss when a widget lies over the middle of the screen, which leaves a turn
// for other input.
bool Monkey::ActOnMiniGame() {
    namespace mg = MiniGame::VorivTwo;
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    if (!controller || !controller->MapData || controller->MapData->ItemDataDic.empty() ||
        (UiPointer::WidgetAt(Screen::Size() / 2) && m_random.Value() < 0.5f))
        return false;
    const mg::VorivMapData& map = *controller->MapData;
    const std::vector<mg::VorivGridPos> items = map.ItemDataDic.Keys();
    const mg::VorivGridPos from = AnyOf(items);
    const std::string name = map.ItemDataDic.At(from)->PrefabName;
    std::vector<mg::VorivGridPos> alike;
    for (const auto& [cell, item] : map.ItemDataDic)
        if (cell != from && item->PrefabName == name)
            alike.push_back(cell);
    const float choice = m_random.Value();
    const auto pixel = [](mg::VorivGridPos cell) { return MiniGameCellPixel(cell.x, cell.y); };
    // With no second item of that name, draws below 0.5 fall through to the swipe onto any grid
    // cell.
    if (choice < 0.5f && !alike.empty())
        m_player.Swipe(pixel(from), pixel(AnyOf(alike)));
    else if (choice < 0.6f)
        m_player.Swipe(pixel(from), pixel(AnyOf(std::vector<mg::VorivGridPos>(map.GridDataDic.Keys()))));
    else
        m_player.Click(pixel(from));
    return true;
}

void Monkey::PressSomething() {
    if (const std::vector<UiPointer::Target> targets = Player::Pressable(); !targets.empty()) {
        const UiPointer::Target& target = AnyOf(targets);
        // Noted before the click, whose frames may take the widget away.
        m_pressed.insert(WidgetPath(target.widget->Object()));
        m_player.Click(target.screenPoint);
    }
}

void Monkey::ActOnBoard() {
    const Board::Cells living = Board::Instance()->LivingCells;
    Board::Cells occupied = living;
    std::erase_if(occupied, [](Ref<Cell> cell) { return !cell->Occupied(); });
    // With nothing occupied, any living cell serves, since AnyOf needs a non-empty list.
    const Ref<Cell> cell = AnyOf(occupied.empty() ? living : occupied);
    const float choice = m_random.Value();
    // A failed merge keeps its draw: 0.4 then goes on to tap the cell.
    if (choice < 0.55f && TryMerge(cell))
        return;
    if (choice < 0.85f)
        m_player.Tap(PositionOf(cell), m_random.Range(1, 3));
    else if (choice < 0.88f)
        m_player.Hold(PositionOf(cell), 2);
    else
        m_player.Drag(PositionOf(cell), PositionOf(AnyOf(living)));
}

// Drops the object on an empty cell beside its match, not on the match itself. An empty cell next
// to two matches is listed twice and so is twice as likely.
bool Monkey::TryMerge(Ref<Cell> from) {
    Board::Cells targets;
    for (const Ref<Cell> cell : Board::Instance()->AllCells) {
        // Both cells must be occupied before their occupants' definitions are compared.
        if (cell == from || !from->Occupied() || !cell->Occupied() ||
            cell->Occupant()->Definition != from->Occupant()->Definition)
            continue;
        for (const Ref<Cell> neighbor : cell->Neighbors())
            if (neighbor && neighbor->EmptyAndAlive())
                targets.push_back(neighbor);
    }
    if (!targets.empty())
        m_player.Drag(PositionOf(from), PositionOf(AnyOf(targets)));
    return !targets.empty();
}

Vec2 Monkey::AnyPixel() {
    return Screen::Size().Scaled({m_random.Value(), m_random.Value()});
}
