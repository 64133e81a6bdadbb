#pragma once

namespace Platform {

// A text of the SDK's own screens, in the language shown: as a phone's system sheets speak its language. Without a
// text table that has the key, the English given.
std::string Said(const std::string& key, const std::string& english);

// The SDK's own screens, drawn above all of the game: one modal sheet at a time, and a passing notice.
class Screens : public Tracked {
public:
    struct Choice {
        // The button's object name, by which a script presses it.
        std::string name;
        std::string caption;
        Action<> action;
    };

    // Any choice closes the sheet. The last is the way out, and is also taken by the back key, or when another sheet
    // takes its place.
    void ShowSheet(const std::string& title, const std::string& body, std::vector<Choice> choices);

    // A notice takes no input, so a forgotten one cannot lock the game.
    void ShowNotice(const std::string& text, float seconds = 2.5f);
    void HideNotice();

private:
    void Choose(const Action<>& action);
    UiNode NewLayer(const std::string& name);
    Routine WatchBackKey();
    Routine HideNoticeAfter(float seconds);

    Ref<UiRoot> m_root;
    Ref<SceneObject> m_sheet;
    Action<> m_wayOut;
    RoutineHandle m_backKeyWatch;
    Ref<SceneObject> m_notice;
    RoutineHandle m_noticeTimer;
};

} // namespace Platform
