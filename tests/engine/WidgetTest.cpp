/*
 * Drives the interface as a running program does: the tests build widgets below a root, push input
 * or change a field, step the engine, and read back pixels, quads, sizes, hits or names. Tests of
 * kept results compare them with work done afresh or with a written expectation after each of a
 * list of changes; these changes build on one another, so their order matters. The screen's size,
 * the term resolver, the log sinks and the check switches are shared by all tests, so whatever one
 * alters has to be put back. A widget made or changed needs a frame before its place on screen is
 * read.
 */
#include "engine/internal/DrawList.h"
#include "engine/internal/WidgetLayout.h"
#include "support/Painting.h"

#include <gmock/gmock.h>

namespace {

// Gives each test a root of its own. Members are made in the order they are declared, so the
// screen's size is read first, then the root is built, and the resolver is cleared last, in the
// constructor's body, still before the test makes any widget.
class Widgets : public testing::Test {
protected:
    // These layouts give their texts as they stand.
    Widgets() { Terms::SetResolver({}); }
    // What a test leaves on screen, such as a mask, would cover the next one's widgets; so would a changed screen.
    ~Widgets() override {
        // Destroyed at once, since no frame follows here in which a plain Destroy could take
        // effect.
        DestroyImmediate(screen.Object());
        Screen::SetSize(m_screenSize.x, m_screenSize.y);
    }

    // Steps one frame for each event, so a press and a release sent through here are seen in
    // separate frames. A test that wants several events in one frame has to push them itself.
    static void Pointer(InputEvent::Kind kind, Vec2 at) {
        Input::Push({kind, at});
        Engine::Step();
    }

    // Steps first, so that a widget just made or moved is laid out before its rectangle is read.
    // Callers therefore spend a frame on each call, and needn't step between building a widget and
    // clicking it.
    static Vec2 Middle(Ref<Widget> widget) {
        Engine::Step();
        return widget->ScreenRect().Center();
    }

    static void Click(Vec2 at) {
        Pointer(InputEvent::Kind::MouseDown, at);
        Pointer(InputEvent::Kind::MouseUp, at);
    }

    // The size before the test touched it, for the destructor to give back. A test may therefore
    // resize the window and return early on a failure without upsetting the next one.
    const Vec2 m_screenSize = Screen::Size();
    UiNode screen{UiRoot::Create("Root", 1)->Object()};
};

// Every part of the theme on one sheet, with world sprites in a scroll view.
Ref<ScrollView> BuildSampler(const UiNode& screen) {
    // The sheet is a dialog below the given root, so it goes when that root is destroyed. The tabs
    // mix Latin, Cyrillic, Japanese and Korean letters, and the paragraph carries markup, so that
    // text is drawn in its various forms too.
    const UiNode body = screen.Dialog("The Theme", [] {}, Theme::kWideDialogWidth);
    body.Tabs("Tabs", {"Plants", "Русский", "日本語 한국어"});
    body.Text("A paragraph wraps to the width of its sheet, in [D8402F]colour[-], [u]underlined[/u] or [s]struck[/s].");
    const UiNode shelf = body.ScrollRow("Shelf", 230);
    for (int i = 0; i < 9; ++i) {
        const UiNode card = shelf.Card();
        const Ref<SpriteRenderer> sprite = SpriteRenderer::Create("Sprite", card.Slot("Slot", 130), Picture::Solid());
        sprite->size = Vec2(90, 90);
        // The screenshot test counts pixels of this pure red to tell where the sprites are drawn.
        // Another part of the sheet in the same red, outside the shelf, would be counted as a
        // sprite that escaped its clipping.
        sprite->SetColor(Color::Red());
        card.Small("Item");
        if (i == 1)
            card.Badge().Term("3");
    }
    const UiNode controls = body.Row();
    controls.Toggle("Toggle").Get<Toggle>()->SetOn(true);
    controls.Checkbox("Check").Get<Toggle>()->SetOn(true);
    controls.Slider("Slider", {}, 220).Get<Slider>()->SetValue(0.6f);
    controls.Countdown("Time").Term("1h 20m");
    controls.TextInput("Name", "Your name", 300);
    const UiNode buttons = body.Row();
    buttons.Button("Okay", "Okay");
    buttons.PriceButton("Buy").Get<PriceButton>()->SetPrice("1,250", "emoji:💎");
    buttons.Button("Later", "Later", {}, ButtonStyle::Blue);
    buttons.Button("Sold", "Sold out").Get<Button>()->SetInteractable(false);
    buttons.IconButton("Cup", "emoji:🏆");
    // The node becomes a reference to its scroll view. The tests that want no more than the sheet
    // on screen ignore it.
    return shelf;
}

} // namespace

// A list that keeps the quads of widgets that did not change must paint, after each kind of change, what a new list
// paints; with nothing changed, every picture and text comes from what it kept.
TEST_F(Widgets, KeptQuadsFollowEachChangeOfAWidgetAsAFreshListPaintsIt) {
    BuildSampler(screen);
    // Four bytes a pixel, so 32 by 32 makes 4096 bytes; size_t comes first so that the product is
    // worked out in that type. Every byte is 180, the alpha too, so the picture is partly
    // see-through and what lies behind it counts in the comparison.
    const auto bitmap = [](int width, int height) {
        return Bitmap{width, height, std::vector<uint8_t>(size_t{4} * width * height, 180)};
    };
    // A picture is known by its name, and a later step replaces the wide one by making another
    // under the same name. The names have to stay unlike those of other tests, or one test would
    // change another's picture.
    const Picture square = Picture::FromBitmap("KeptWidget_Square", bitmap(32, 32));
    const Picture wide = Picture::FromBitmap("KeptWidget_Wide", bitmap(64, 16));
    const UiNode column = screen.Column("Kept").Anchor(Side::TopLeft, 60, -60).Gap(8);
    const Ref<Widget> holder = column;
    const Ref<Image> image = column.Image("Picture", square, 80);
    const Ref<Label> label = column.Label("Words", "Some words");
    const Ref<Label> term = column.Text("Kept_Term");
    const Ref<Image> background = column.Box("Backed", 200, 60).Background(Theme::ButtonPicture(ButtonStyle::Blue));
    const Vec2 screenSize = Screen::Size();

    // Each change starts from what those before it left. Filling from the bottom shows a
    // difference because the amount is still 0.4 from the step before; at 1 the kind of filling
    // would not show. A new step belongs where the state makes it visible, and its name must not
    // begin with "nothing" unless it changes nothing, since the loop goes by that prefix.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"moved", [&] { image->Object()->SetLocalPosition({30, 20}); }},
        {"its column moved", [&] { holder->Object()->SetLocalPosition({-200, 100}); }},
        {"turned", [&] { label->Object()->SetLocalRotation(15); }},
        {"another picture", [&] { image->picture = wide; }},
        {"stretched", [&] { image->stretch = true; }},
        {"filled in part", [&] { image->fillAmount = 0.4f; }},
        {"filled from the bottom", [&] { image->fillKind = Image::FillKind::Vertical; }},
        {"filled clockwise", [&] { image->fillKind = Image::FillKind::Radial; }},
        {"filled whole", [&] { image->fillAmount = 1; }},
        {"flipped", [&] { image->flipX = true; }},
        {"additive", [&] { image->additive = true; }},
        {"cut round", [&] { image->round = true; }},
        {"tinted", [&] { image->SetColor({1, 0.5f, 0.25f}); }},
        {"its column faded", [&] { holder->SetAlpha(0.5f); }},
        {"its column greyed", [&] { holder->SetGrey(true); }},
        {"flashed", [&] { label->SetShading(&Shading::flash, 0.6f); }},
        {"sized", [&] { image->SetSize({120, 50}); }},
        {"pivoted", [&] { image->pivot = {0, 1}; }},
        {"its column drawn larger", [&] { holder->drawnScale = 1.25f; }},
        {"its background's plate sized", [&] { background->SetSize({260, 90}); }},
        {"new words", [&] { label->SetText("Other, longer words"); }},
        {"larger letters", [&] { label->style.size = 50; }},
        {"outlined", [&] { label->style.outline = Color::Black(); }},
        {"set to the left", [&] { label->style.align = TextAlign::Left; }},
        {"given a box to shrink into", [&] { label->SetSize({90, 30}); }},
        {"the language changed",
         [&] {
             // A term "K" now reads "«K»", longer than before, so both the quads and the layout of
             // a text shown by term have to follow. Setting the resolver is followed by
             // Invalidate, which has the texts look their terms up again.
             Terms::SetResolver([](const std::string& key) { return "«" + key + "»"; });
             Terms::Invalidate();
         }},
        {"put before its siblings", [&] { image->SetDepth(-1); }},
        {"hidden", [&] { label->Object()->SetActive(false); }},
        {"shown", [&] { label->Object()->SetActive(true); }},
        {"disabled", [&] { image->SetEnabled(false); }},
        {"enabled", [&] { image->SetEnabled(true); }},
        {"the window resized", [&] { Screen::SetSize(Screen::Width() * 3 / 4, Screen::Height()); }},
        {"its picture replaced under its name", [&] { Picture::FromBitmap("KeptWidget_Wide", bitmap(40, 40)); }},
        {"one destroyed", [&] { DestroyImmediate(term->Object()); }},
        {"one made", [&] { column.Label("Made", "Made now"); }},
        {"nothing again", [] {}},
    };
    // One list and one canvas serve all the steps, since what the list keeps from one painting to
    // the next is what is being tested. A list made inside the loop would have nothing to keep.
    DrawList kept;
    kept.KeepQuadsBetweenFrames(true);
    Canvas keptCanvas;
    Engine::Step();
    // The first painting tells how much room the widgets' quads take.
    for (int i = 0; i < 2; ++i) {
        // Two rounds, because the quads can be kept once their room is known from the first. The
        // first case, "nothing", already expects all pictures and texts to be kept, so the list
        // must have settled before the loop begins.
        kept.CollectScene();
        kept.Paint(keptCanvas);
    }
    for (const auto& [name, change] : changes) {
        change();
        // The change has to pass through a frame, with its layout, before the list collects;
        // otherwise the kept and the fresh painting would both show widgets at their old places.
        Engine::Step();
        kept.CollectScene();
        const std::vector<DrawList::Pass> keptPasses = kept.Paint(keptCanvas);
        // Made after the kept painting with no step between, so both are of the same moment of the
        // scene and a difference can come from the keeping alone.
        const FreshPainting fresh;
        ExpectPaintedAsAnew(kept, keptPasses, fresh, name);
        // Holds for the first and the last case. The count takes in items that are an image or a
        // label and leaves out others, such as the world sprites on the shelf, which KeptWidgets
        // does not count.
        if (name.starts_with("nothing")) {
            const auto tellsItsLook = [](const DrawList::Item& item) {
                return dynamic_cast<const Image*>(item.graphic) || dynamic_cast<const Label*>(item.graphic);
            };
            EXPECT_EQ(kept.KeptWidgets(), static_cast<size_t>(std::ranges::count_if(kept.Items(), tellsItsLook)))
                << name;
        }
    }
    // The comparison above would also hold at 0 against 0. This makes sure that the scene had a
    // fair number of widgets and that they were really kept, at least 21 after the last step.
    EXPECT_GT(kept.KeptWidgets(), 20u);
    // The fixture clears the resolver for the next test but does not invalidate the terms, so both
    // are done here while the widgets still stand.
    Terms::SetResolver({});
    Terms::Invalidate();
    Screen::SetSize(screenSize.x, screenSize.y);
}

// The scene's list leaves out the widgets that draw nothing (containers, buttons, panels, scroll views); what it paints
// of every kind of widget of the theme must still be what a list of every widget paints, which the check of kept quads
// makes and compares in each frame.
TEST_F(Widgets, TheSceneListsEveryWidgetThatDrawsAndNoContainer) {
    std::vector<std::string> errors;
    // The sink writes into a local of this test, so it has to be removed by its number before the
    // test ends. It gathers errors and lets lesser messages pass.
    const int sink = Log::AddSink([&](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Error)
            errors.push_back(message);
    });
    // The switch is static and so holds for every draw list, not just the one made below. A
    // difference that the check finds is logged as an error, which the sink turns into a failure
    // at the end.
    DrawList::CheckKeptQuads(true);
    BuildSampler(screen);
    const UiNode column = screen.Column("Plain").Anchor(Side::TopLeft, 60, -60);
    const Ref<Widget> plain = column;
    const Ref<Image> image = column.Image("Picture", Picture::Solid(), 80);
    const Ref<Label> label = column.Label("Words", "Some words");
    DrawList kept;
    kept.KeepQuadsBetweenFrames(true);
    Canvas canvas;
    // More than one frame, because the first painting has nothing kept to be checked; the later
    // ones paint from what was kept.
    for (int frame = 0; frame < 3; ++frame) {
        Engine::Step();
        kept.CollectScene();
        kept.Paint(canvas);
    }
    // Puts the switch back to what the environment asks for the whole run: on when the variable
    // begins with '1', off when it is unset or begins otherwise. Leaving it on would change how
    // later tests run.
    const char* check = std::getenv("TUMLINS_CHECK_KEPT_QUADS");
    DrawList::CheckKeptQuads(check && *check == '1');
    Log::RemoveSink(sink);
    EXPECT_THAT(errors, testing::IsEmpty());

    // Looks among the items of the last CollectScene by the address of the graphic, so it answers
    // for the third frame and not for the present state of the scene.
    const auto listed = [&](const Graphic* graphic) {
        return std::ranges::find(kept.Items(), graphic, &DrawList::Item::graphic) != kept.Items().end();
    };
    EXPECT_TRUE(listed(image.Get()));
    EXPECT_TRUE(listed(label.Get()));
    EXPECT_FALSE(listed(plain.Get()));
    // The other way round from the lines above: whatever widget is listed has to be an image or a
    // label. Items that are no widgets, such as the sprites in the cards, are passed over.
    for (const DrawList::Item& item : kept.Items())
        if (item.graphic->IsWidget())
            EXPECT_TRUE(dynamic_cast<const Image*>(item.graphic) || dynamic_cast<const Label*>(item.graphic))
                << item.graphic->ObjectName();
}

// The layout keeps each tree in which nothing that it reads has changed; after each kind of change, every widget must
// have the size and place that a layout worked out afresh gives it.
TEST_F(Widgets, KeptLayoutsFollowEachChangeAsALayoutWorkedOutAfreshPlacesThem) {
    WidgetLayout::CheckKeptLayouts(false);
    const auto bitmap = [](int width, int height) {
        return Bitmap{width, height, std::vector<uint8_t>(size_t{4} * width * height, 180)};
    };
    const Picture square = Picture::FromBitmap("KeptLayout_Square", bitmap(32, 32));
    const Picture wide = Picture::FromBitmap("KeptLayout_Wide", bitmap(64, 16));
    const UiNode column = screen.Column("Kept").Width(400).Anchor(Side::TopLeft, 60, -60).Gap(8);
    const Ref<Widget> holder = column;
    const Ref<Image> image = column.Image("Picture", wide);
    // Sized by its picture, so that another picture, or another bitmap under the same name,
    // changes the layout: 64 by 16 at first, then 32 by 32, then 48 by 96. With a fixed size these
    // steps would move nothing and fail the check that something changed.
    image->widthSizing = image->heightSizing = Sizing::Fit;
    const Ref<Label> label = column.Label("Words", "Some words");
    const Ref<Label> term = column.Text("KeptLayout_Term");
    const UiNode row = column.Row().Gap(6);
    const Ref<Widget> rowWidget = row;
    const Ref<Widget> first = row.Box("First", 40, 40);
    const Ref<Widget> second = row.Box("Second", 60, 30);
    const Ref<Widget> corner = screen.Box("Corner", 90, 90).Anchor(Side::TopRight);
    const Ref<Widget> frame = screen.Box("Frame", 300, 200).Anchor(Side::BottomLeft, 20, 20);
    // A tree of its own below a plain object, in the room of the widget above.
    const Ref<Widget> nested = CreateWidget("Nested", SceneObject::Create("Plain", frame->Object()));
    // Fills the frame's room although the object between them has no widget. When the frame later
    // grows from 300 by 200 to 420 by 260, this tree has to be laid out again, though nothing in
    // it was touched.
    nested->widthSizing = nested->heightSizing = Sizing::Fill;
    const Ref<Widget> inNested = CreateWidget("InNested", nested->Object(), {50, 50});
    // Hangs on the right edge of its parent, so its place depends on how wide the parent was
    // filled.
    inNested->anchor = Widget::Anchor{Side::TopRight};
    // A card of fixed size, whose words are laid out again within it alone.
    const UiNode card = UiNode(frame->Object()).Box("Card", 200, 120).Anchor(Side::TopLeft, 10, -10);
    const Ref<Widget> cardWidget = card;
    const UiNode inCard = card.Column("InCard").Gap(4);
    const Ref<Label> cardWords = inCard.Label("CardWords", "Few");
    inCard.Box("UnderTheWords", 30, 10);
    const Ref<Label> fixedWords = card.Label("FixedWords", "Fixed");
    // With a size set by hand, other words cannot alter the layout, which is why that step is
    // excused below from having to move something.
    fixedWords->SetSize({80, 20});
    const Vec2 screenSize = Screen::Size();

    // The steps build on one another. The anchor's offset can be changed because an earlier step
    // has set an anchor, "the same words" repeats the text of the step before it, and each hiding
    // is followed by a showing. Reordering them may leave a step with nothing to change, and the
    // loop then fails for it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"words in a card of fixed size", [&] { cardWords->SetText("Many more words than before"); }},
        {"words of a fixed size", [&] { fixedWords->SetText("Other"); }},
        {"the card sized", [&] { cardWidget->SetSize({240, 150}); }},
        {"words in the card and the card sized",
         [&] {
             // Two changes in one frame, one inside the card and one to the card itself. Doing the
             // inner one alone must not hide that the outer one calls for work as well.
             cardWords->SetText("Few again");
             cardWidget->SetSize({200, 120});
         }},
        {"nothing", [] {}},
        {"sized", [&] { first->SetSize({120, 50}); }},
        {"new words", [&] { label->SetText("Other, much longer words"); }},
        {"the same words", [&] { label->SetText("Other, much longer words"); }},
        {"larger letters", [&] { label->style.size = 60; }},
        {"not wrapped", [&] { label->style.wrap = false; }},
        {"the language changed",
         [&] {
             // Keys ending in "Other" give a short text and the rest a long one. The label's
             // "KeptLayout_Term" thus grows when the language changes, and shrinks to "A few" in
             // the next step, which gives it "KeptLayout_Other".
             Terms::SetResolver([](const std::string& key) {
                 return key.ends_with("Other") ? "A few" : "Words upon words upon words upon words upon words";
             });
             Terms::Invalidate();
         }},
        {"another term", [&] { term->SetTerm("KeptLayout_Other"); }},
        {"words in place of the term", [&] { term->SetText("Plain words upon words upon words upon words"); }},
        {"another picture", [&] { image->picture = square; }},
        {"its picture replaced under its name", [&] { Picture::FromBitmap("KeptLayout_Square", bitmap(48, 96)); }},
        {"stretched", [&] { image->stretch = true; }},
        {"pivoted", [&] { first->pivot = {0, 1}; }},
        {"anchored elsewhere", [&] { corner->anchor = Widget::Anchor{Side::BottomRight}; }},
        {"its anchor moved", [&] { corner->anchor->offset = {-40, 30}; }},
        {"anchored at the middle", [&] { corner->anchor = Widget::Anchor{Side::Center}; }},
        {"floating out of its row", [&] { second->floating = true; }},
        {"back in its row", [&] { second->floating = false; }},
        {"a wider gap", [&] { holder->flow.gap = 30; }},
        {"padded", [&] { holder->flow.padding = {10, 20, 30, 40}; }},
        {"a row given room", [&] { rowWidget->SetWidth(380); }},
        {"aligned to the start", [&] { rowWidget->flow.along = Flow::Align::Start; }},
        {"aligned across to the end", [&] { holder->flow.across = Flow::Align::End; }},
        {"a row made a grid",
         [&] {
             // One column sets the children of the row below one another; the step after this
             // makes it two, so that the number of columns is also changed on its own.
             rowWidget->flow.kind = Flow::Kind::Grid;
             rowWidget->flow.columns = 1;
         }},
        {"more columns", [&] { rowWidget->flow.columns = 2; }},
        {"filling its width", [&] { second->widthSizing = Sizing::Fill; }},
        {"fitting its height", [&] { second->heightSizing = Sizing::Fit; }},
        {"at least so large", [&] { second->minSize = {0, 80}; }},
        {"its text at most so wide", [&] { label->maxSize = {150, 0}; }},
        {"hidden", [&] { first->Object()->SetActive(false); }},
        {"shown", [&] { first->Object()->SetActive(true); }},
        {"put before its siblings", [&] { second->Object()->SetAsFirstSibling(); }},
        {"moved to another parent", [&] { label->Object()->SetParent(row.Object(), false); }},
        {"moved by code", [&] { corner->Object()->SetLocalPosition({5, 5}); }},
        {"placed again", [&] { corner->ForgetPlace(); }},
        {"the room above a tree grown", [&] { frame->SetSize({420, 260}); }},
        {"the window resized", [&] { Screen::SetSize(Screen::Width() * 3 / 4, Screen::Height()); }},
        {"one destroyed", [&] { DestroyImmediate(term->Object()); }},
        {"one made", [&] { column.Label("Made", "Made now"); }},
        {"nothing again", [] {}},
    };
    // Writes down name, size and local place of each widget below the root. The walk goes on
    // through objects without a widget, or the tree below the plain object would be missed. It is
    // a std::function because a lambda has no name by which to call itself.
    const auto laidOut = [&] {
        std::vector<std::tuple<std::string, float, float, float, float>> widgets;
        const std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
            if (const Widget* widget = WidgetLayout::On(object)) {
                const Vec3 at = object.LocalPosition();
                widgets.emplace_back(object.Name(), widget->Width(), widget->Height(), at.x, at.y);
            }
            for (const SceneObject* child : object.ChildList())
                walk(*child);
        };
        walk(*screen.Object());
        return widgets;
    };
    // Lays the tree out once before the loop, so that the first "before" is a finished layout and
    // not widgets still waiting for their places.
    Engine::Step();
    for (const auto& [name, change] : changes) {
        const auto before = laidOut();
        change();
        Engine::Step();
        // Taken before the fresh layout, which writes its sizes and places into the same widgets.
        // The values are compared exactly, without a tolerance, so the kept layout must come to
        // the very same floats.
        const auto kept = laidOut();
        WidgetLayout::LayOutAllAfresh();
        EXPECT_EQ(kept, laidOut()) << name;
        // Each change but those that leave the layout as it was moves or sizes something.
        if (!name.starts_with("nothing") && name != "the same words" && name != "moved by code" &&
            name != "words of a fixed size")
            EXPECT_NE(before, kept) << name;
    }
    // Undoes the shared state that the steps changed; the last line switches the check of kept
    // layouts back on if the variable is set in the environment.
    Terms::SetResolver({});
    Terms::Invalidate();
    Screen::SetSize(screenSize.x, screenSize.y);
    WidgetLayout::CheckKeptLayouts(std::getenv("TUMLINS_CHECK_KEPT_QUADS") != nullptr);
}

TEST_F(Widgets, AColumnWrapsItsTextAndGivesInactiveChildrenNoRoom) {
    const UiNode column = screen.Column().Width(400).Gap(10);
    const Ref<Label> text = column.Text("one two three four five six seven eight nine ten");
    const UiNode box = column.Box("Box", 50, 70);
    Engine::Step();
    const Ref<Widget> widget = column;
    // Taller than two lines' worth of letter size, so the text has wrapped. The next check makes
    // sure that it did so within the column's width.
    EXPECT_GT(text->Height(), 2 * Theme::kBodyText);
    EXPECT_LE(text->PrintedSize().x, 400);
    // The 80 is the box's height of 70 and one gap of 10. Once the box is hidden both go, so a gap
    // left standing for a hidden child would show as 10 too many.
    EXPECT_FLOAT_EQ(widget->Height(), text->Height() + 80);
    box.Hidden();
    Engine::Step();
    EXPECT_FLOAT_EQ(widget->Height(), text->Height());
}

TEST_F(Widgets, TextShrinksIntoItsBoxAndMarkupTakesNoRoom) {
    // No frame is stepped in this test: the printed size and the cramped state are worked out when
    // asked for. The half unit in the checks leaves room for rounding.
    const Ref<Label> tight = screen.Label("Tight", "Donaudampfschifffahrtsgesellschaft und 日本語の文章").Size(200, 50);
    EXPECT_LE(tight->PrintedSize().x, 200.5f);
    EXPECT_LE(tight->PrintedSize().y, 50.5f);
    // Shrunk, a text still shows whole; one that only fits by cutting a word is too long for its place.
    const Ref<Label> shrunk = screen.Label("Shrunk", "one two three four five six seven eight").Size(200, 50);
    EXPECT_LT(shrunk->PrintedSize().y, 50.5f);
    EXPECT_FALSE(shrunk->IsCramped());
    EXPECT_FALSE(screen.Label("Roomy", "Two words").Size(400, 80).Get<Label>()->IsCramped());
    EXPECT_TRUE(
        screen.Label("Cut", "Donaudampfschifffahrtsgesellschaftskapitänsmütze").Size(60, 40).Get<Label>()->IsCramped());
    // Makes a new label for each text, without a size of its own, so nothing shrinks or wraps and
    // the widths can be compared exactly.
    const auto width = [&](const std::string& text) {
        return screen.Label("Text", text).Get<Label>()->PrintedSize().x;
    };
    EXPECT_EQ(width("[FF0000]a[-][u]b[/u]"), width("ab"));
    // A bracketed word that is no known tag is shown as it stands, so it adds width. The line
    // after it takes tags in angle brackets, and since the widths must be equal, bold letters may
    // not be wider than plain ones.
    EXPECT_GT(width("[no]ab"), width("ab"));
    EXPECT_EQ(width("<color=#1078FC><b><link=\"terms\">ab</link></b></color>"), width("ab"));
}

TEST_F(Widgets, TextsShownByTermFollowTheLanguageOnScreenInTheWorldAndInCopies) {
    std::string language = "en";
    // Reads the language through a reference, so changing the variable is enough to change the
    // answers. The texts on show learn of it through Invalidate.
    Terms::SetResolver([&](const std::string& key) { return language + ":" + key; });
    const Ref<Label> label = screen.Label("Label").Term("Hello");
    // Stands in the world under a root object of its own, outside the fixture's tree, so the test
    // has to destroy that object at the end. The copy is put under the same parent and goes with
    // it.
    const Ref<WorldText> sign = WorldText::Create("Sign", SceneObject::Create("Root"), "", 0.3f);
    sign->SetTerm("Hello");
    const Ref<WorldText> copy = sign->Object()->Clone(sign->Object()->Parent())->GetComponent<WorldText>();
    EXPECT_EQ(sign->GetText(), "en:Hello");
    language = "de";
    Terms::Invalidate();
    for (const std::string& text : {label->GetText(), sign->GetText(), copy->GetText()})
        EXPECT_EQ(text, "de:Hello");
    // Plain text takes the place of the term: after this, a change of language must leave the sign
    // alone.
    sign->SetText("Fixed");
    Terms::Invalidate();
    EXPECT_EQ(sign->GetText(), "Fixed");
    Destroy(sign->Object()->Parent());
}

TEST_F(Widgets, AnchorsFollowTheShapeOfTheWindow) {
    const Ref<Widget> corner = screen.Box("Corner", 100, 100).Anchor(Side::TopRight);
    // One window of 4:3 and one of 21:9, the interface being scaled to each. The rectangle is in
    // pixels with y upwards, so its max is the top right corner and has to meet the window's size.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(2520, 1080)}) {
        Screen::SetSize(size.x, size.y);
        Engine::Step();
        EXPECT_LT(Vec2::Distance(corner->ScreenRect().max, size), 0.1f);
    }
}

TEST_F(Widgets, OnlyTheTopmostWidgetGetsAClickAndACloneMayDieInItsOwn) {
    int clicks = 0;
    Ref<SceneObject> clone;
    // The clone runs this same callback, and by then the variable it reads names the clone. The
    // object is thus destroyed in the middle of handling its own click, which the pointer code
    // must bear.
    const UiNode button = screen.Button("Button", "Go", [&] {
        ++clicks;
        DestroyImmediate(clone);
    });
    // Made after the button and so lies over it: the first click lands on the mask and the count
    // stays 0.
    screen.Mask();
    Click(Middle(button));
    EXPECT_EQ(clicks, 0);

    // Added after the mask, so it lies above it, in the place of the button. A count of 2 would
    // mean that the button under the mask was clicked as well.
    clone = button.Object()->Clone(screen);
    Click(Middle(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(clone);
}

// A press still held and a hold on the pointer not let go of as their world ended are not the next world's: the first
// press there clicks.
TEST(PointerAcrossWorlds, APressOrHoldLeftAsTheWorldEndsLeavesTheNextWorldsFirstPressItsClick) {
    // Ends with the button down and never sends the release, which leaves a press hanging when the
    // world ends.
    for (const auto kind : {InputEvent::Kind::MouseMove, InputEvent::Kind::MouseDown}) {
        Input::Push({kind, {5, 5}});
        Engine::Step();
    }
    UiPointer::HoldOff("a pause cut short");
    Engine::EndWorld();
    int clicks = 0;
    // The new root is made after EndWorld, since it has to belong to the next world. This is why
    // the test does without the fixture, whose root would be made before.
    const UiNode screen{UiRoot::Create("Root", 1)->Object()};
    const UiNode button = screen.Button("Button", "Go", [&] { ++clicks; });
    Engine::Step();
    const Vec2 at = button.Get<Widget>()->ScreenRect().Center();
    for (const auto kind : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseUp}) {
        Input::Push({kind, at});
        Engine::Step();
    }
    EXPECT_EQ(clicks, 1);
}

// The pointer's walk passes over what holds no widget that blocks the pointer, so each change that makes a widget
// block it, or brings one where the walk would not look, must be seen in the next frame, in the order of depth that a
// walk over every widget gives; and the check of TUMLINS_CHECK_KEPT_QUADS=1, which makes that walk too, logs nothing.
TEST_F(Widgets, ThePointerFindsEachWidgetThatComesToBlockItInTheNextFrame) {
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Error)
            errors.push_back(message);
    });
    // Gives each widget an explicit place and size instead of a flow, so that the points asked
    // about stay where they are while the steps change what lies over them.
    const auto made = [](const std::string& name, Ref<SceneObject> parent, Vec3 at, Vec2 size) {
        const Ref<Widget> widget = CreateWidget(name, parent, size);
        widget->Object()->SetLocalPosition(at);
        return widget;
    };
    const Ref<Widget> left = made("Left", screen.Object(), {-300, 0, 0}, {200, 200});
    const Ref<Widget> inner = made("Inner", left->Object(), {}, {100, 100});
    const Ref<Widget> right = made("Right", screen.Object(), {300, 0, 0}, {200, 200});
    const Ref<Widget> button = made("Button", right->Object(), {}, {100, 100});
    button->SetBlocksPointer(true);
    // Has no widget at first and sits at the middle of "Right", so the widget it gets later covers
    // the point that is asked about.
    const Ref<SceneObject> plain = SceneObject::Create("Plain", right->Object());
    Ref<Widget> added;
    Ref<Widget> low;
    Ref<Widget> high;
    // Uses the given widget just to name a point, its middle; what is found there may be another
    // widget altogether. The frame stepped first lets the change take effect.
    const auto at = [](Ref<Widget> place) {
        Engine::Step();
        const Ref<Widget> found = UiPointer::WidgetAt(place->ScreenRect().Center());
        return found ? found->ObjectName() : "nothing";
    };
    // The names expected at the middle of "Inner" and at the middle of "Right" once the change is
    // made, "nothing" standing for no blocking widget.
    struct Step {
        std::string change;
        std::function<void()> make;
        std::string atLeft;
        std::string atRight;
    };
    const std::vector<Step> steps{
        {"none", [] {}, "nothing", "Button"},
        {"the inner widget blocks", [&] { inner->SetBlocksPointer(true); }, "Inner", "Button"},
        {"and no longer", [&] { inner->SetBlocksPointer(false); }, "nothing", "Button"},
        {"the button moved over it",
         [&] {
             // Changes the parent first and then sets the place to zero, so the button lies over
             // the middle of the inner widget whatever place the move to a new parent gave it.
             button->Object()->SetParent(inner->Object());
             button->Object()->SetLocalPosition({});
         },
         "Button", "nothing"},
        {"its holder put to sleep", [&] { left->Object()->SetActive(false); }, "nothing", "nothing"},
        {"and woken", [&] { left->Object()->SetActive(true); }, "Button", "nothing"},
        {"a blocking widget given to a plain object",
         [&] {
             added = plain->AddComponent<Widget>();
             added->SetSize({100, 100});
             added->SetBlocksPointer(true);
         },
         "Button", "Plain"},
        {"the button cloned beside it", [&] { button->Object()->Clone(right->Object())->SetName("Clone"); }, "Button",
         "Clone"},
        {"the clone and the plain object gone",
         [&] {
             // Found by the name that the step before gave it; without that name it could not be
             // told from the widgets around it.
             DestroyImmediate(right->Object()->Find("Clone"));
             DestroyImmediate(plain);
         },
         "Button", "nothing"},
        {"a deeper sibling before a plain one and a shallower",
         [&] {
             // "High" is made first, so going by the order of siblings "Low" would win; its depth
             // of 1 has to put it on top. "Between" never blocks and must never be found. The next
             // step sinks "High" to -2 and "Low" takes over.
             high = made("High", right->Object(), {}, {100, 100});
             high->SetDepth(1);
             made("Between", right->Object(), {}, {100, 100})->SetDepth(-1);
             low = made("Low", right->Object(), {}, {100, 100});
             high->SetBlocksPointer(true);
             low->SetBlocksPointer(true);
         },
         "Button", "High"},
        {"the depths swapped", [&] { high->SetDepth(-2); }, "Button", "Low"},
    };
    for (const Step& step : steps) {
        step.make();
        EXPECT_EQ(at(inner), step.atLeft) << "after " << step.change;
        EXPECT_EQ(at(right), step.atRight) << "after " << step.change;
    }
    Log::RemoveSink(sink);
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Only the children that the draw list visits are read for their depth; they must come in the order that sorting all
// children by depth gives, sleeping ones between them or not. The list of them is kept between frames, and must follow
// each child woken or put to sleep and each depth changed.
TEST_F(Widgets, ChildrenAreDrawnInTheOrderOfTheirDepthsWhereverTheSleepingOnesStand) {
    const Ref<Widget> parent = CreateWidget("Parent", screen.Object(), {400, 400});
    std::map<std::string, Ref<Widget>> children;
    // The depths are out of order, and the sleeping children stand between the waking ones. B and
    // F share depth 0, so the order of equals is tested as well.
    for (const auto& [name, depth, awake] :
         {std::tuple("A", 2, true), std::tuple("B", 0, false), std::tuple("C", 1, true), std::tuple("D", -1, false),
          std::tuple("E", 3, false), std::tuple("F", 0, true)}) {
        const Ref<Widget> child = UiNode(parent->Object()).Image(name, Picture::Solid(), 50);
        child->SetDepth(depth);
        child->Object()->SetActive(awake);
        children[name] = child;
    }
    // Uses a new draw list for each call, so that nothing carried over in the list itself can
    // decide the order. Items of other parents are left out.
    const auto drawn = [&] {
        Engine::Step();
        DrawList list;
        list.CollectScene();
        std::string names;
        for (const DrawList::Item& item : list.Items())
            if (item.object->Parent() == parent->Object())
                names += item.object->Name();
        return names;
    };
    // F, C and A are awake, with depths 0, 1 and 2. When B wakes it comes before F, as equal
    // depths keep the order in which the children were made.
    EXPECT_EQ(drawn(), "FCA");
    children["B"]->Object()->SetActive(true);
    EXPECT_EQ(drawn(), "BFCA");
    children["E"]->Object()->SetActive(true);
    children["D"]->Object()->SetActive(true);
    EXPECT_EQ(drawn(), "DBFCAE");
    children["C"]->Object()->SetActive(false);
    EXPECT_EQ(drawn(), "DBFAE");
    EXPECT_EQ(drawn(), "DBFAE") << "with nothing changed";
    // Rising from 0 to 4 takes F past A at 2 and E at 3 to the end, with no child woken or put to
    // sleep to give the change away.
    children["F"]->SetDepth(4);
    EXPECT_EQ(drawn(), "DBAEF") << "a depth changed alone";
    children["B"]->SetDepth(5);
    children["C"]->Object()->SetActive(true);
    EXPECT_EQ(drawn(), "DCAEFB");
    children["A"]->SetDepth(2);
    EXPECT_EQ(drawn(), "DCAEFB") << "a depth set to what it was";
}

// Layers of the interface are drawn in the order of their layer depths, whatever order the walk meets them in; what a
// layer holds keeps its order. The layers' depths here rise, fall and rise again in the walk's order.
TEST_F(Widgets, LayersAreDrawnInTheOrderOfTheirLayerDepths) {
    const Ref<UiRoot> root = screen.Get<UiRoot>();
    for (const auto& [name, depth] : {std::pair("A", 1), std::pair("D", 4), std::pair("B", 2), std::pair("E", 5),
                                      std::pair("C", 3), std::pair("F", 6)}) {
        // The walk meets the depths as 1, 4, 2, 5, 3, 6, so merely keeping the walk's order would
        // give A, D, B, E, C, F. Both pictures of a layer lie on the same spot, where their order
        // would matter on screen.
        const UiNode layer(root->AddLayer(name, depth)->Object());
        for (const char* part : {"1", "2"})
            layer.Image(std::string(name) + part, Picture::Solid(), 50).Anchor(Side::TopLeft, 100, -100);
    }
    Engine::Step();
    DrawList list;
    list.CollectScene();
    std::string names;
    for (const DrawList::Item& item : list.Items())
        if (item.object->Parent() && item.object->Parent()->Parent() == root->Object())
            names += item.object->Name();
    EXPECT_EQ(names, "A1A2B1B2C1C2D1D2E1E2F1F2");
}

TEST_F(Widgets, DraggingAListScrollsItWithoutAClickAndItSpringsBack) {
    const UiNode list = screen.Column().Width(400).ScrollColumn("List", 300);
    // Any click on a row fails the test, so the drag below also proves that its release is not
    // taken for one.
    for (int i = 0; i < 10; ++i)
        list.Button(ToText(i), "Row", [] { FAIL(); });
    const Ref<ScrollView> view = list;
    // The fourth row lies beyond the 300 units that the view shows. A button that is clipped away
    // must not take the pointer, even when asked for at its own middle.
    EXPECT_FALSE(UiPointer::WidgetAt(Middle(list.Find("3"))));

    const Vec2 start = Middle(list.Find("1"));
    Pointer(InputEvent::Kind::MouseDown, start);
    // Y runs upwards, so this pulls the list down while it already stands at its start, and the
    // offset goes below 0. After the release it has two seconds to spring back, and must end at
    // exactly 0.
    Pointer(InputEvent::Kind::MouseMove, start - Vec2(0, 30));
    EXPECT_LT(view->Offset(), 0);
    Pointer(InputEvent::Kind::MouseUp, start - Vec2(0, 30));
    Engine::Run(2);
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(Widgets, AnInnerListHandsItsDragsToTheListAroundItOnlyWithAHandOff) {
    // The same drag is made twice, first on a plain inner list and then on one that hands off, so
    // the first round shows what the added component changes.
    for (const bool handOff : {false, true}) {
        SCOPED_TRACE(handOff ? "with a hand-off" : "without");
        const UiNode outer = screen.Column(Concat("Frame", handOff)).Width(600).ScrollColumn("Outer", 300);
        const UiNode inner = outer.ScrollRow("Inner", 140);
        for (int i = 0; i < 3; ++i)
            inner.Button(ToText(i), "Cell", [] { FAIL(); });
        for (int i = 0; i < 8; ++i)
            outer.Button(Concat("Row", i), "Row");
        // The node of a scroll list is its content, so Up leads to the object of the view, which
        // is where the component belongs.
        if (handOff)
            inner.Up().Add<DoubleScrollView>();
        // The content holds the inner view, so the outer one is asked for on its own object.
        const Ref<ScrollView> view = outer.Up().Object()->GetComponent<ScrollView>();
        const Vec2 start = Middle(inner.Find("1"));
        Pointer(InputEvent::Kind::MouseDown, start);
        // Drags upwards, across the direction in which the inner row scrolls, in two moves, so
        // that the hand-off can happen on the way and the outer list still has a move left to
        // follow.
        Pointer(InputEvent::Kind::MouseMove, start + Vec2(0, 40));
        Pointer(InputEvent::Kind::MouseMove, start + Vec2(0, 80));
        if (handOff)
            EXPECT_GT(view->Offset(), 0);
        else
            EXPECT_EQ(view->Offset(), 0);
        Pointer(InputEvent::Kind::MouseUp, start + Vec2(0, 80));
        Engine::Run(2);
        // Two levels up from the content, past the view, is the frame of this round. It has to go
        // at once, or the second round's lists would share the screen with it.
        DestroyImmediate(outer.Up().Up().Object());
    }
}

TEST_F(Widgets, APressAndReleaseWithinOneFrameStillClickAndTypingKeepsWholeCharacters) {
    const Ref<TextInput> input = screen.TextInput("Input");
    input->characterLimit = 3;
    const Vec2 at = Middle(input->GetComponent<Widget>());
    // Pushed directly, with no step between, so the press, the release and the text all arrive in
    // one frame. The text can reach the field only if the click has already given it the focus.
    Input::Push({InputEvent::Kind::MouseDown, at});
    Input::Push({InputEvent::Kind::MouseUp, at});
    Input::Push({.kind = InputEvent::Kind::Text, .text = "aé😀"});
    Engine::StepFrames(2);
    // The text has three characters, yet the last is left out, so the limit does not count code
    // points. In UTF-8 they take 1, 2 and 4 bytes, in UTF-16 units 1, 1 and 2: by either count the
    // emoji passes the limit of 3, and it has to be dropped whole, not cut.
    EXPECT_EQ(input->GetText(), "aé");
}

// Set TUMLINS_PICTURES to a folder to keep the pictures.
TEST_F(Widgets, TheThemeIsDrawnWithWorldSpritesClippedByTheirScrollView) {
    const Ref<ScrollView> view = BuildSampler(screen);
    // At a height of 720 these are windows of 4:3, 16:9 and 21:9. The offset is set again after
    // each change of size, so that the row is scrolled in every picture.
    for (const int width : {960, 1280, 1680}) {
        Screen::SetSize(width, 720);
        view->SetOffset(90);
        Engine::StepFrames(2);
        const Bitmap shot = TakeScreenshot();
        const Rect window = view->ScreenRect();
        int inside = 0;
        int outside = 0;
        // Strong red with almost no green marks a sprite. The bitmap's rows run from the top while
        // the rectangle's y runs upwards, hence the flip; the halves give the middle of the pixel.
        // At a width and height of 960 and 720, pixel 961 is the second of the second row, at 1.5
        // and 718.5.
        for (int i = 0; i < shot.width * shot.height; ++i)
            if (shot.rgba[4 * i] > 250 && shot.rgba[4 * i + 1] < 5)
                ++(window.Contains({i % width + 0.5, shot.height - i / width - 0.5}) ? inside : outside);
        EXPECT_GT(inside, 15'000);
        EXPECT_EQ(outside, 0);
        if (const char* folder = std::getenv("TUMLINS_PICTURES"))
            Files::WriteAtomic(Format("{0}/theme-{1}.png", std::string(folder), width), shot.EncodePng());
    }
}

// The roots are kept between frames, so each change that makes or unmakes a root must be seen.
TEST(WidgetRoots, FollowEachChangeToActivityParentsAndWidgets) {
    const Ref<SceneObject> a = CreateWidget("A", {})->Object();
    const Ref<SceneObject> b = CreateWidget("B", a)->Object();
    const Ref<SceneObject> c = SceneObject::Create("C");
    CreateWidget("c1", c);
    // Takes the names in the order that Roots gives them, so the expectations below test the order
    // too.
    const auto roots = [] {
        std::vector<std::string> names;
        for (const Widget* root : WidgetLayout::Roots())
            names.push_back(root->ObjectName());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(roots(), (Names{"A", "c1"}));

    // Each step starts from the tree that the one before left. B, once freed from A, is listed
    // before c1, though it became a root later, and giving C a widget makes C the root in place of
    // c1 until that widget is destroyed.
    const std::vector<std::pair<std::function<void()>, Names>> steps{
        {[&] { a->SetActive(false); }, {"c1"}},
        {[&] { a->SetActive(true); }, {"A", "c1"}},
        {[&] { b->SetParent(nullptr); }, {"A", "B", "c1"}},
        {[&] { b->SetParent(a); }, {"A", "c1"}},
        {[&] { c->AddComponent<Widget>(); }, {"A", "C"}},
        {[&] { DestroyImmediate(c->GetComponent<Widget>()); }, {"A", "c1"}},
        {[&] { DestroyImmediate(a); }, {"c1"}},
        {[&] { CreateWidget("D", {}); }, {"c1", "D"}},
        {[&] {
             // Destroy takes effect in a frame, hence the step; the cases with DestroyImmediate
             // must show in the roots with no frame at all.
             Destroy(c);
             Engine::Step();
         },
         {"D"}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(roots(), steps[i].second) << "after step " << i;
    }
}

// The camera of an object is told by the roots' own flag; it must be the one of the root that a search by type finds.
TEST(CameraOf, IsThatOfTheNearestRootAboveOrOfTheFirstCameraThatDrawsTheLayer) {
    const Ref<UiRoot> outer = UiRoot::Create("Outer", 3);
    const Ref<SceneObject> panel = CreateWidget("Panel", outer->Object())->Object();
    SpriteRenderer::Create("Sprite", panel, Picture::Solid());
    // A root below a widget of another root: what lies under it must get the inner camera, though
    // the outer root is above it too.
    const Ref<UiRoot> inner = UiRoot::Create("Inner", 4, panel);
    const Ref<SceneObject> deep = CreateWidget("Deep", inner->Object())->Object();
    // A root added to an object that already holds a widget and a renderer, and a second root after it.
    const Ref<SceneObject> crowded = CreateWidget("Crowded", deep)->Object();
    crowded->AddComponent<SpriteRenderer>();
    const Ref<UiRoot> added = crowded->AddComponent<UiRoot>();
    // The first of two roots on one object, with a camera of its own. The second gets the inner
    // root's camera, so the expected answer shows which of the two was taken.
    added->camera = SceneObject::Create("Camera", crowded)->AddComponent<Camera>();
    crowded->AddComponent<UiRoot>()->camera = inner->camera;
    const Ref<SceneObject> below = SceneObject::Create("Below", crowded);
    const Ref<SceneObject> world = SceneObject::Create("World");
    const Ref<Camera> worldCamera = SceneObject::Create("WorldCamera")->AddComponent<Camera>();
    const Ref<SceneObject> looseUi = SceneObject::Create("LooseUi");
    looseUi->SetLayer(Layers::kUi);
    // The expected answer for objects with no root above them: the first camera, in the order of
    // Camera::All, whose mask holds the layer, or an empty reference if there is none.
    const auto firstDrawing = [](int layer) {
        for (const Ref<Camera> camera : Camera::All())
            if (camera->layerMask & Layers::Mask(layer))
                return camera;
        return Ref<Camera>();
    };

    const std::vector<std::pair<Ref<SceneObject>, Ref<Camera>>> cases{
        {outer->Object(), outer->camera}, {panel, outer->camera},   {panel->Find("Sprite"), outer->camera},
        {inner->Object(), inner->camera}, {deep, inner->camera},    {crowded, added->camera},
        {below, added->camera},           {world, firstDrawing(0)}, {looseUi, firstDrawing(Layers::kUi)},
    };
    for (const auto& [object, camera] : cases) {
        EXPECT_EQ(Camera::Of(object).Get(), camera.Get()) << object->Name();
        // Compares with a second, independent way to the same root, a search by type up the
        // parents. The world object and the loose one have no root, so for them just the check
        // above counts.
        const Ref<UiRoot> found = object->GetComponentInParent<UiRoot>();
        if (found)
            EXPECT_EQ(Camera::Of(object).Get(), found->camera.Get()) << object->Name();
    }
    // These four hold everything made here, the nested roots going with the outer one. No fixture
    // clears up after this test, and a camera left behind could be the first found by a later one.
    for (const Ref<SceneObject> object : {outer->Object(), world, worldCamera->Object(), looseUi})
        DestroyImmediate(object);
}
