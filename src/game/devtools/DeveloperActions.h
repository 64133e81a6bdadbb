#pragma once

#include "game/devtools/ConsoleMethod.h"

// Console commands that put the developer tools themselves to work: the self-tests, the debug panels, the frame-rate
// label and the aids. They exist only in developer mode, beside the cheat commands.
class DeveloperActions {
public:
    static const std::vector<ConsoleMethod>& Methods();

    // Runs the self-tests of the save layer on an object of their own, which replaces the one of an earlier run.
    static void RunSelfTests();

    // The scene that shows off the console, over the game, and the way back.
    static void OpenDemoScene();
    static void LeaveDemoScene();

    // Slows the game to a frame rate, with a lag spike every so many seconds (0 for none); a rate of 0 stops it.
    static void SimulateSlowDevice(float targetFps, float lagSpikeEveryNSeconds);
    // Takes the set of store pictures into the data folder's "screenshots".
    static void TakeScreenshotSet();
    // Times the loads of the scenes named, separated by ",", one after another on N.
    static void TimeSceneLoads(std::string scenes);
    // Puts an editor aid on the named object: "Note", "CenterOnGrid", "PlaceZ" or "AutoTapper".
    static void AttachAid(std::string aid, std::string objectName);
    // Writes the merge garden's edited map into the data folder and names the file; nothing for a map whose level
    // name cannot name one.
    static std::string SaveGardenMap();
    // Shows the SDK's carousel of the publisher's other apps at once; or starts its check, which shows it only when
    // its quiet times have passed, and answers whether they have.
    static void ShowResumePromotion();
    static bool CheckResumePromotion();
    // Plays the weekend leaderboard sample on the backend: "join", "update", "group" or "claim" sends that request;
    // every call answers the sample's state, its group and its first ranks.
    static std::string SampleLeaderboard(std::string step);
    // Opens one of the card album module's own panels by its class name, such as "UIPanel_CollectCard", with its
    // group, card, joker or pack; from then on the module's panels open one another. Answers what it opened.
    static std::string OpenCardModulePanel(std::string panel, std::string argument);
    // Opens the data-policy dialogs: a dialog by its name (the privacy settings when none is named), "sequence" for
    // the notice, consent and privacy settings one after another, "loading"/"ready", "close" or "events". Answers the
    // dialog shown and the events the dialogs have raised.
    static std::string ShowDataPolicy(std::string step);
    // Taps a contact-us button, which no panel holds: the SDK's support form opens, or the game's page when the SDK
    // cannot reach it.
    static void ContactUs();
    // Reads the developers' test mail into the user mails as if the cloud had sent it (it replaces that list).
    static void Debug_TestSendMail();
    // Leaves the visited camp by the camp's own way home. False when no camp is being visited.
    static bool QuitCamp();
};
