#pragma once

// What the HUD covers of the screen, which what stands in the world under it keeps clear of: the fogs' signs, the bars
// of build sites and boats, the arrows that lead to an object, the cells where a dragged object may come down. The
// HUD gives it as the program starts; the world asks it and knows nothing else of the HUD. All sizes are in screen
// pixels from the bottom left.
class HudCover {
public:
    virtual ~HudCover() = default;

    // The one that the HUD gave. Asked before that, it throws.
    static const HudCover& Get();
    static void Give(const HudCover& cover);

    // The HUD's panel while there is one, shown or not; none without it.
    virtual Ref<SceneObject> Panel() const = 0;
    // Whether the HUD of a loaded area stands, under which the board's meters show.
    virtual bool AreaStands() const = 0;

    // What the HUD's buttons at the sides draw, and the currency bars along the top; found once a frame.
    virtual const std::vector<Rect>& SideButtons() const = 0;
    virtual const std::vector<Rect>& TopBars() const = 0;

    // Whether `drawn` comes within `margin` of the side buttons, or of any of `covering`.
    virtual bool MeetsSideButtons(const Rect& drawn, float margin) const = 0;
    virtual bool Meets(const Rect& drawn, const std::vector<Rect>& covering, float margin) const = 0;
    // `rects`, each grown by `margin` on every side.
    virtual std::vector<Rect> Grown(const std::vector<Rect>& rects, float margin) const = 0;
    // The shortest straight way that takes `drawn` past every one of `blockers` that it meets, going on past `bars`
    // where a way sideways comes under them; nothing when none covers it or no way clears them all.
    virtual std::optional<Vec2> ShortestWayPast(const Rect& drawn, const std::vector<Rect>& blockers, float margin,
                                                const std::vector<Rect>& bars) const = 0;
    // How far down something drawn at `drawn` goes to show whole under the bars and the top of the screen.
    virtual float SlideDownToClear(const Rect& drawn, float margin) const = 0;
    // How far it moves to come out from under the bars, then from under the side buttons.
    virtual Vec2 ClearOfTheHud(const Rect& drawn, float margin) const = 0;
};
