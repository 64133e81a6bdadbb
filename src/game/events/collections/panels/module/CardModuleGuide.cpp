/*
 * Builds and drives a rules panel of six pages, each with pictures, a title and lines of text.
 * Build lays the pages out from two tables indexed by page, so both tables need a row for each
 * page. InitPanel wires the dots and the page view to TweenPage, and InitPageView gives the pages
 * the width of the canvas. RefreshPanel goes back to the first page, starts the picture animation
 * and fills in the texts. LateUpdate repeats the sizing when the canvas width changes, then
 * returns to the page that was shown.
 */
#include "game/events/collections/panels/module/CardModuleGuide.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRoot.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/panels/module/PageView.h"

namespace Activity::CollectCard {

namespace {

constexpr float kPageHeight = 860;
constexpr float kArt = 250;

// Each page's illustration: pictures of the album that stand for its rules.
const std::vector<std::vector<const char*>>& GuideArt() {
    // The row index is the page index. Build reads one row for each of the kPages pages, so a
    // further page needs a row here as well as in TipKeys.
    static const std::vector<std::vector<const char*>> art = {
        {"Season_Pack1", "Season_Pack3"},        {"box_3", "CollectCard_Frame"},
        {"CollectCard_GroupFrame", "Icon_Gift"}, {"CollectCard_Frame", "Icon_Plus"},
        {"Joker_Card", "Joker_GoldenCard"},      {"Season1_Book", "CollectCard_FinalChest"}};
    return art;
}

} // namespace

REGISTER_PANEL("Vgui/CollectCard/UIPanel_CollectCardGuide", UIPanel_CollectCardGuide);

// Build takes the number of labels from the length of each row, and RefreshPanel pairs key and
// label by position, so the title must stay first. Build also binds the named labels by fixed
// index: with one line less on the third page, tipLabels[2][6] would be past the end.
const std::vector<std::vector<std::string>>& UIPanel_CollectCardGuide::TipKeys() {
    // Each page's title, then its lines; the third page shows its first three contents in the order 3, 1, 2.
    static const std::vector<std::vector<std::string>> keys = {
        {"Obj/CollectCards/Tips1/Title", "Obj/CollectCards/Tips1/Content1", "Obj/CollectCards/Tips1/Content2",
         "Obj/CollectCards/Tips1/Content3"},
        {"Obj/CollectCards/Tips2/Title", "Obj/CollectCards/Tips2/Content1", "Obj/CollectCards/Tips2/Content2",
         "Obj/CollectCards/Tips2/Content3"},
        {"Obj/CollectCards/Tips3/Title", "Obj/CollectCards/Tips3/Content3", "Obj/CollectCards/Tips3/Content1",
         "Obj/CollectCards/Tips3/Content2", "Obj/CollectCards/Tips3/Content4", "Obj/CollectCards/Tips3/Content5",
         "Obj/CollectCards/Tips3/Content6"},
        {"Obj/CollectCards/Tips4/Title", "Obj/CollectCards/Tips4/Content1", "Obj/CollectCards/Tips4/Content2",
         "Obj/CollectCards/Tips4/Content3"},
        {"Obj/CollectCards/Tips5/Title", "Obj/CollectCards/Tips5/Content1", "Obj/CollectCards/Tips5/Content2",
         "Obj/CollectCards/Tips5/Content3", "Obj/CollectCards/Tips5/Content4", "Obj/CollectCards/Tips5/Content5",
         "Obj/CollectCards/Tips5/Content6"},
        {"Obj/CollectCards/Tips6/Title", "Obj/CollectCards/Tips6/Content1", "Obj/CollectCards/Tips6/Content2",
         "Obj/CollectCards/Tips6/Content3"},
    };
    return keys;
}

void UIPanel_CollectCardGuide::Build(PanelBuilder<UIPanel_CollectCardGuide>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode main = ui.Layer("MainGroup").BlockPointer();
    main.Image("Backdrop", Picture::Solid()).Fill().Tint(Color::Hex(0x4E7A8F));
    const UiNode content = main.ScrollRow("Pages", kPageHeight).Anchor(Side::Center, 0, 40);
    const Ref<Widget> holder = content;
    // InitPageView places the pages by hand, so the content must not arrange its children itself.
    holder->flow.kind = Flow::Kind::Free;
    // The size is set in InitPageView to the width of all pages together, not taken from the
    // children.
    holder->widthSizing = holder->heightSizing = Sizing::Fixed;
    // With the pivot on the left edge, page positions count rightwards from the start of the
    // content.
    holder->pivot = {0, 0.5f};
    ui->scrollRect = content;
    ui->pageView = content.Up().Add<PageView>();
    for (int page = 0; page < kPages; ++page) {
        // The width of 1400 holds only until InitPageView sets each page to the canvas width.
        const UiNode box = content.Box(Concat("Page", page + 1), 1400, kPageHeight);
        ui->pages.push_back(box);
        const UiNode card = box.Card("Sheet").Width(1180).AsRow().Gap(30).Padding(40, 30);
        const UiNode art = card.Box("Art", kArt, kArt * 1.6f);
        const UiNode pictures = art.Column("Pictures").Gap(20);
        // The whole column is scaled, so the two pictures of a page pop in together.
        ui->animObjects.push_back(pictures);
        for (const char* picture : GuideArt()[page])
            pictures.Image(picture, picture, kArt * 0.7f);
        const UiNode lines = card.Column("Lines").Gap(14).Align(Side::Left).Width(820);
        std::vector<Ref<Label>> labels = {lines.Heading("", "Title")};
        // The title is not a line: the third page has 7 keys, which gives Desc1 to Desc6.
        const size_t count = TipKeys()[page].size() - 1;
        for (size_t line = 0; line < count; ++line)
            labels.push_back(lines.Text("", Concat("Desc", line + 1)).AlignText(TextAlign::Left));
        ui->tipLabels.push_back(std::move(labels));
    }
    // These names refer to the labels already held in tipLabels; index 0 is the title and index n
    // is line n.
    ui->t_Tip1_Title = ui->tipLabels[0][0];
    ui->t_Tip1_Desc1 = ui->tipLabels[0][1];
    ui->t_Tip1_Desc2 = ui->tipLabels[0][2];
    ui->t_Tip1_Desc3 = ui->tipLabels[0][3];
    ui->t_Tip2_Title = ui->tipLabels[1][0];
    ui->t_Tip2_Desc1 = ui->tipLabels[1][1];
    ui->t_Tip2_Desc2 = ui->tipLabels[1][2];
    ui->t_Tip2_Desc3 = ui->tipLabels[1][3];
    ui->t_Tip3_Title = ui->tipLabels[2][0];
    ui->t_Tip3_Desc1 = ui->tipLabels[2][1];
    ui->t_Tip3_Desc2 = ui->tipLabels[2][2];
    ui->t_Tip3_Desc3 = ui->tipLabels[2][3];
    ui->t_Tip3_Desc4 = ui->tipLabels[2][4];
    ui->t_Tip3_Desc5 = ui->tipLabels[2][5];
    ui->t_Tip3_Desc6 = ui->tipLabels[2][6];
    ui->t_Tip4_Title = ui->tipLabels[3][0];
    ui->t_Tip4_Desc1 = ui->tipLabels[3][1];
    ui->t_Tip4_Desc2 = ui->tipLabels[3][2];
    ui->t_Tip4_Desc3 = ui->tipLabels[3][3];
    ui->t_Tip5_Title = ui->tipLabels[4][0];
    ui->t_Tip5_Desc1 = ui->tipLabels[4][1];
    ui->t_Tip5_Desc2 = ui->tipLabels[4][2];
    ui->t_Tip5_Desc3 = ui->tipLabels[4][3];
    ui->t_Tip5_Desc4 = ui->tipLabels[4][4];
    ui->t_Tip5_Desc5 = ui->tipLabels[4][5];
    ui->t_Tip5_Desc6 = ui->tipLabels[4][6];
    ui->t_Tip6_Title = ui->tipLabels[5][0];
    ui->t_Tip6_Desc1 = ui->tipLabels[5][1];
    ui->t_Tip6_Desc2 = ui->tipLabels[5][2];
    ui->t_Tip6_Desc3 = ui->tipLabels[5][3];
    const UiNode dots = main.Row("Dots").Gap(18).Anchor(Side::Bottom, 0, 40);
    for (int page = 0; page < kPages; ++page) {
        const UiNode dot =
            dots.Box(Concat("Dot", page + 1), 56, 56).Background("CollectCard_Dot", Color(1, 1, 1, 0.45f));
        // The click does nothing yet; InitPanel sets the handler once the panel exists.
        ui->btn_ChangePages.push_back(dot.OnClick({}));
        ui->lightDots.push_back(dot.Image("Light", "CollectCard_Dot", 56).Hidden());
    }
    ui->btn_Close = main.CloseButton({}).Anchor(Side::TopRight, -30, -30);
}

void UIPanel_CollectCardGuide::InitPanel() {
    btn_Close->SetOnClick(Bind(this, [this] { HideSelf(); }));
    // The index is captured by value, so each dot keeps its own page number.
    for (int index = 0; index < int(btn_ChangePages.size()); ++index)
        btn_ChangePages[index]->SetOnClick(Bind(this, [this, index] { TweenPage(index); }));
    // A page change reported by the page view runs the same method as a dot, so the light follows
    // both.
    pageView->OnPageChanged.Add(this, &UIPanel_CollectCardGuide::TweenPage);
    InitPageView();
}

// Runs again on each change of canvas width, so it only sizes and moves what Build made and adds
// nothing.
void UIPanel_CollectCardGuide::InitPageView() {
    const Vec2 canvas = UiRoot::ScreenSize();
    m_width = canvas.x;
    for (int page = 0; page < int(pages.size()); ++page) {
        pages[page]->SetSize(Vec2{canvas.x, kPageHeight});
        // Only x changes. On a canvas 2000 wide the pages stand at 1000, 3000, 5000 and so on, and
        // the content is 12000 wide.
        const Vec3 at = pages[page]->Object()->LocalPosition();
        // Its origin, where its sheet stands, is its middle.
        pages[page]->Object()->SetLocalPosition(Vec3{m_width * (float(page) + 0.5f), at.y, at.z});
    }
    if (scrollRect->content)
        scrollRect->content->SetSize(Vec2{m_width * float(pages.size()), kPageHeight});
    pageView->SetCurrentIndexUnbuilt(0);
    pageView->StartRoutine(pageView->DelayOneFrame(m_width), "PageList");
}

void UIPanel_CollectCardGuide::RefreshPanel() {
    TweenPage(0);
    StartRoutine(GuideAnim(), "GuideAnim");
    const auto& keys = TipKeys();
    for (int page = 0; page < int(tipLabels.size()); ++page)
        for (int label = 0; label < int(tipLabels[page].size()); ++label)
            tipLabels[page][label]->SetText(CollectCardSystem::Instance().NameOrKey(keys[page][label]));
}

// Darkens every dot, then lights the one at the index and moves the page view there. An index
// outside the dots leaves them all dark and moves nothing.
void UIPanel_CollectCardGuide::TweenPage(int index) {
    for (int dot = 0; dot < int(lightDots.size()); ++dot) {
        if (lightDots[dot]->IsActiveSelf())
            lightDots[dot]->SetActive(false);
        if (dot == index) {
            lightDots[dot]->SetActive(true);
            pageView->pageTo(index);
        }
    }
}

// All pictures shrink to nothing first, then grow page by page, whichever page is shown. The first
// starts after about 0.1 s and the sixth after about 1.6 s.
Routine UIPanel_CollectCardGuide::GuideAnim() {
    for (const Ref<SceneObject>& object : animObjects)
        object->SetLocalScale(Vec3{0, 0, 0});
    co_await Seconds(0.1f);
    for (const Ref<SceneObject>& object : animObjects) {
        Tweens::ScaleTo(object, 1.f, 0.2f);
        // Longer than the 0.2 s of the growth, so one column is done before the next begins.
        co_await Seconds(0.3f);
    }
}

void UIPanel_CollectCardGuide::LateUpdate() {
    // A window of another shape is a canvas of another width: the pages follow it.
    if (IsInit && m_width > 0 && UiRoot::ScreenSize().x != m_width) {
        // Read before InitPageView, which sets the index back to 0. A negative index counts as the
        // first page.
        const int shown = std::max(pageView->GetPageIndex(), 0);
        InitPageView();
        StartRoutine(ReturnToPage(shown), "ReturnToPage");
    }
}

// InitPageView has just started a routine on the page view; two frames give it time to run before
// the page is picked again.
Routine UIPanel_CollectCardGuide::ReturnToPage(int index) {
    co_await NextFrame();
    co_await NextFrame();
    TweenPage(index);
}

} // namespace Activity::CollectCard
