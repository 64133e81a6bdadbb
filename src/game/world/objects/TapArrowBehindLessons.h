#pragma once

// Keeps the arrow that an object shows until its kind is first tapped out of sight while a lesson points at something:
// the lesson's hand and arrows are of the same orange, and a board full of these would read as the lesson's own.
class TapArrowBehindLessons : public Component {
public:
    // Also called as the arrow is made, so that it never shows for a frame.
    void Update() override;

    // Whether a lesson runs, or one of the HUD's help arrows is lit; found once a frame for all arrows.
    static bool ALessonPoints();

private:
    std::vector<Ref<Graphic>> m_pictures;
    // Whether its pictures were last switched on or off.
    std::optional<bool> m_shown;
};
