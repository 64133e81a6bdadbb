#pragma once

// Keeps the arrow that an object shows until its kind is first tapped out of sight while a lesson points at something:
// the lesson's hand and arrows are of the same orange, and a board full of these would read as the lesson's own. The
// level's end screen, through whose shade the board shows, keeps them out of sight too.
//
// A camp shows hundreds of them, so none is walked in the frame's updates: each switches its pictures as it is turned
// on, and while they run, the lessons' state is looked at once a frame for all of them, after the components'
// updates, and their pictures switched as it changes.
class TapArrowBehindLessons : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // Switches its pictures to the lessons' state now. Also called as the arrow is made, so that it never shows for a
    // frame.
    void Refresh();

    // Whether a lesson runs, or one of the HUD's help arrows is lit; found once a frame for all arrows.
    static bool ALessonPoints();
    // Whether a lesson points or the level's end screen stands over the board.
    static bool HeldBack();
    // Whether the level's end screen shows its shade, as the HUD answers while it stands.
    static inline std::function<bool()> IsEndScreenShaded;
    // As the arrows' world ends: the frames of the next, which may hold no lessons, are not asked about them.
    static void StopListening();

private:
    // Refreshes every running arrow as the lessons' state changes.
    static void RefreshAll();

    std::vector<Ref<Graphic>> m_pictures;
    // Whether its pictures were last switched on or off.
    std::optional<bool> m_shown;
    // Its place among the running arrows while it runs.
    size_t m_row = kNoRow;
    static constexpr size_t kNoRow = ~size_t{0};
};
