#pragma once

#include "game/core/data/FogGroupID.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/ui/framework/UIEnums.h"

class UIPanelDataBase;
struct TumlinsTowerCloudConfig;
struct TumlinsTowerShowLevel;

// The questions and small actions that the HUD's rules are written in.
namespace Hud {

bool IsPending(TutorStep step);
bool IsTutoring();
// A lesson or a tip on screen, or a patch of fog opening, with the camera on its way to show what opens: what the
// player watches, which a panel that opens by itself must not cover.
bool IsShowingSomething();
bool HasWon(const std::string& levelID);
bool HasWon(int levelIndex);
bool HasWonFirstLevel();
// Whether the current level's goal for that fog is done.
bool IsFogGoalComplete(FogGroupID group);
bool InOrdinaryLevel();
// The server has not confirmed the time.
bool IsOffline();
// None outside a level of the tower event.
Shared<TumlinsTowerShowLevel> TowerLevel();
Shared<TumlinsTowerCloudConfig> TowerConfig(const Shared<TumlinsTowerShowLevel>& level);

std::string TwoUnits(TimeSpan span);
std::string ThreeUnits(TimeSpan span);

Shared<UIPanelDataBase> Panel(const std::string& key, UIShowLayer layer);
void Show(const std::string& key, UIShowLayer layer);
// Shows the panel once no other is open.
void Queue(const std::string& key, UIShowLayer layer);
// Shows the panel now, or queues it behind those that are open.
void ShowOrQueue(const std::string& key, UIShowLayer layer);
// A message with one green button, in front of the open popups.
void ShowNotice(const std::string& titleKey, const std::string& bodyKey);
// A one-button dialog under the live event's name.
void ShowEventNotice(const std::string& bodyKey, UIShowLayer layer = UIShowLayer::Popup, Action<> closed = {});

} // namespace Hud
