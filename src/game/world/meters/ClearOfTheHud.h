#pragma once

// Keeps what an object draws over the world clear of the HUD: the currency bars, the top of the screen and the buttons
// at the sides. The object's place as its owner set it is its resting place; each frame it stands there, or as near
// as keeps it clear.
class ClearOfTheHud : public Component {
public:
    enum class Way {
        // Slides out from under them until it shows whole, as the fogs' signs do: a popup over a ship.
        Slide,
        // An arrow that points at what stands below it: it comes down from under the bars by no more than its own
        // height, so that it still points there, and keeps out of sight while it would stand among the HUD's buttons,
        // or just over one, or further under the bars, so that it is not taken for one of the HUD's own help arrows;
        // nor does it show on a fog's sign.
        PointOrHide,
    };

    // An arrow that stands still rests out of the late walk (see LateUpdate).
    static constexpr bool kRests = true;

    static Ref<ClearOfTheHud> AddTo(Ref<SceneObject> object, Way way);

    void LateUpdate() override;
    void OnDisable() override;
    // Whether an arrow keeps out of sight now.
    bool Hidden() const { return m_hidden; }

private:
    // What the object draws around its own place, in world units, as far as it has been seen to reach; a picture that
    // a watched bob moves is taken in at both of the bob's heights.
    std::optional<Rect> Reach();
    void SetHidden(bool hidden);
    template <class Visit>
    void ForEachGraphic(const Visit& visit);
    // What an arrow that stands at `atRest` on the screen and comes `down` from under the bars points at: itself and as
    // much again just below it.
    static Rect Pointing(const Rect& atRest, float down);
    // Whether an arrow that stands at `atRest` on the screen before it comes `down` from under the bars, and then at
    // `inTheWorld`, keeps out of sight.
    static bool ArrowHides(const Rect& atRest, float down, const Rect& inTheWorld);

    Way m_way = Way::Slide;
    Vec3 m_restingPlace;
    // Where it was put last.
    Vec3 m_placed;
    Vec2 m_slide;
    std::optional<Rect> m_reach;
    bool m_hidden = false;
    // The camera and the screen that an arrow is placed by: while they stay, so does what it meets of the HUD.
    struct View {
        Ref<Camera> camera;
        Vec3 cameraAt;
        float size = 0;
        Vec2 screen;

        static View Of(const Ref<Camera>& camera);
        bool operator==(const View&) const = default;
    };
    // What an arrow was last placed by, beside the HUD that it keeps clear of.
    struct Settled {
        View view;
        // The count of the HUD's changes (see HudChangesThisFrame).
        uint64_t hud = 0;
        uint32_t pose = 0;
        Rect reach;
        // What it points at, on the screen, as the side buttons are asked; where it stands in the world, as the fogs'
        // signs are.
        Rect pointing;
        Rect inTheWorld;
    };
    std::optional<Settled> m_settled;
    // A resting arrow, as the first arrow of each frame to find the HUD's changes looks at it in its place: each
    // stays listed until its own turn comes again, or until it is turned off, and takes what was found for it then.
    // Only what that look reads is kept here, since it reads every entry in every frame: the view and the HUD's count
    // that a listed arrow was placed by are those of the last look (see Look), and the rest stays with the arrow.
    struct Resting {
        ClearOfTheHud* arrow = nullptr;
        // As in Settled.
        Rect pointing;
        Rect inTheWorld;
        // For a shown arrow, the parts that its pictures' bobs move and the watches of them.
        std::array<const SceneObject*, 2> parts{};
        std::array<int16_t, 2> watches{};
        uint8_t watched = 0;
        // The view or the HUD changed where it stands: it looks again in full.
        bool met = false;
        // For a shown arrow, the looks and the scene's shape as it rested: a change of either wakes it to read its
        // pictures again.
        uint64_t looks = 0;
        uint64_t shape = 0;
    };
    // The view and the HUD's count at the last look at the resting arrows. Each arrow listed is placed by them: one
    // rests only in a frame whose look found the view that it was placed by, the look wakes all as the view changes,
    // and it tells each that it does not wake the count that it found.
    struct Look {
        View view;
        uint64_t hud = 0;
    };
    static Look s_look;
    static std::vector<Resting>& RestingArrows();
    // The arrow that found the HUD's changes last, before any resting one's turn.
    static ClearOfTheHud* s_finder;
    // Wakes each resting arrow that the view or the HUD's changes of this frame meet, and tells each other one that
    // it has been found clear of them.
    static void WakeThoseMet(const Ref<Camera>& camera);
    // Whether a shown resting arrow's turn would find its pictures as they were read: each moved by its bob alone, the
    // same graphics below it, each covering what it did.
    static bool ResumesAsItWas(Resting& resting);
    // Takes what was found for it while it rested, and leaves the list.
    void LeaveRest();
    // Leaves the list, and if it found the HUD's changes last, wakes all resting arrows: no other arrow would find
    // them before the resting ones' turns.
    void StopResting();
    // Its place in the list of resting arrows, or -1.
    int m_resting = -1;
    // The graphics below it, as last found, while the scene keeps its shape: an arrow has one or two, and walking down
    // to them reads the lists of children and of graphics on the way, each in memory of its own.
    struct Below {
        uint64_t shape = std::numeric_limits<uint64_t>::max();
        std::array<const Graphic*, 2> graphics{};
        // More than the array holds: they are walked to each time.
        size_t count = 0;
    };
    Below m_below;
    // A shown arrow's pictures are each moved by a bob alone, between two heights at which its reach takes them in
    // from the turn after their watches are made (see PartMotion::WatchBob): so a shown arrow that stands still rests
    // as well, woken by a watch as the picture's pose changes otherwise, by any change of a renderer's look or of the
    // scene's shape, or as a hidden one is. Made for the graphics below as found at `Below::shape`; the watches go on
    // while the same graphics lie below it.
    struct Watched {
        std::array<const Graphic*, 2> graphics{};
        std::array<int, 2> watches{};
        size_t count = 0;
        // Some graphic below it is not a sprite moved by a bob alone: it does not rest while shown.
        bool unwatchable = true;
        uint64_t shape = std::numeric_limits<uint64_t>::max();
        // What each covered in its object's space as its watch last took it in, which the first arrow's look compares
        // as a look changes.
        std::array<Rect, 2> rects{};
    };
    Watched m_watched;
    // Whether it may rest while shown, its pictures read in this turn: each watch takes in its picture's pose now.
    bool WatchPictures();
    // Each watch takes in its picture's pose now, as the pictures have just been read at both of their bobs' heights;
    // false where a bob has stopped, which ends the watches.
    bool TakeInPictures();
    void Unwatch();
};
