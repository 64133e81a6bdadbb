#pragma once

// When a tap on the shade of a panel may close it. Until the panel is at rest, the second click of a double click on
// what opened it lands on the new shade, and would close it at once. The game takes one press or release a frame, so
// that at a low frame rate the four of a double click outlast the panel's show: the shade also waits that many frames
// from the opening.
class ShadeGuard {
public:
    // Two presses and two releases, with a frame or two between the clicks.
    static constexpr int kFramesOfADoubleClick = 8;

    // The panel begins to show.
    void Opened() { m_openedAtFrame = Time::FrameCount(); }
    // Whether a tap on the shade of the panel, `atRest` or not, closes it now.
    bool TakesTap(bool atRest) const { return atRest && Time::FrameCount() - m_openedAtFrame > kFramesOfADoubleClick; }

private:
    int m_openedAtFrame = 0;
};
