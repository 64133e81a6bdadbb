#include "game/services/promotion/DrennicUI_ResumePromotion.h"

#include "game/core/patterns/SystemMonoEvent.h"

namespace Oxa::CrossPromotion {

namespace {

constexpr float kSlideWidth = 1560;
constexpr float kSlideHeight = 800;
constexpr float kBottomHeight = 560;
constexpr const char* kBlockPrefix = "DrennicUI_ResumePromotion_BottomItem_";
// The product words of the publisher's apps whose carousel blocks this build carries.
constexpr const char* kBlockWords[] = {"Tumlins",    "PuddleHop",  "LanternLane", "PebblePost", "MossMaze",
                                       "KettleKeep", "TideTinker", "BurrowBake",  "StarFold",   "CloudQuilt"};

const bool kBlocksRegistered = [] {
    for (const char* word : kBlockWords) {
        const std::string picture = std::string("ResumePromotion_") + word;
        Templates::Register(CrossPromotionSystem::GetUIPath() + kBlockPrefix + word, [picture](Ref<SceneObject> root) {
            MakePanelRoot(root);
            PanelBuilder<DrennicUI_ResumePromotion_BottomItem> ui(
                root->AddComponent<DrennicUI_ResumePromotion_BottomItem>());
            DrennicUI_ResumePromotion_BottomItem::Build(ui, picture);
        });
    }
    return true;
}();

Ref<CrossPromotionSystem> System() {
    return CrossPromotionSystem::Instance();
}

} // namespace

REGISTER_PANEL("DrennicPrefabs/DrennicUI_ResumePromotion", DrennicUI_ResumePromotion);
REGISTER_PANEL(DrennicUI_ResumePromotion_BottomItemRoot::kTemplateKey, DrennicUI_ResumePromotion_BottomItemRoot);
REGISTER_PANEL("DrennicPrefabs/DrennicUI_ResumePromotion_MiddleItem", DrennicUI_ResumePromotion_MiddleItem);

// --- ButtonBreath ---

void ButtonBreath::OnEnable() {
    Tweens::ScaleTo(Object(), 1.05f, 1).SetEase(Ease::InOutQuad).SetLoops(LoopType::PingPong);
}

void ButtonBreath::OnDisable() {
    Tweens::Stop(Object());
}

// --- Blocks and items ---

void DrennicUI_ResumePromotion_BottomItem::Build(PanelBuilder<DrennicUI_ResumePromotion_BottomItem>& ui,
                                                 const std::string& picture) {
    ui.Size(DrennicUI_ResumePromotion_BottomItemRoot::kCellSize, kBottomHeight);
    ui->rectTran = ui.Get<Widget>();
    ui.Image("Picture", Picture(picture)).Size(DrennicUI_ResumePromotion_BottomItemRoot::kCellSize, kBottomHeight);
    ui->txt_desc = ui.Number("Desc").FontSize(40).Anchor(Side::BottomLeft, 48, 44);
    const UiNode play = ui.Button("PlayNow", "", {}, ButtonStyle::Green).MinSize(360, 120).FontSize(52);
    play.Anchor(Side::BottomRight, -56, 40);
    play.Add<ButtonBreath>();
    ui->btn = play;
    ui->txt_playNow = play;
}

void DrennicUI_ResumePromotion_MiddleItem::Build(PanelBuilder<DrennicUI_ResumePromotion_MiddleItem>& ui) {
    const UiNode row = ui.FitContent().AsRow().Gap(24);
    ui->txt_Name = row.Label("Name").FontSize(44);
    const UiNode play = row.Button("PlayNow", "", {}, ButtonStyle::Green);
    ui->btn = play;
}

void DrennicUI_ResumePromotion_MiddleItem::SetItem() {
    appInfo = {};
    txt_Name->SetText("");
    btn->onClick.Clear();
}

void DrennicUI_ResumePromotion_MiddleItem::SetItem(const AppInfo& info) {
    appInfo = info;
    const Ref<CrossPromotionSystem> system = System();
    txt_Name->SetText(system ? system->GetLocalizedText(info.nameKey) : info.nameKey);
    btn->SetOnClick([info] {
        if (const Ref<CrossPromotionSystem> promotion = System())
            promotion->OpenPromotionUrl(info);
    });
}

// --- Cells ---

void DrennicUI_ResumePromotion_BottomItemRoot::Build(PanelBuilder<DrennicUI_ResumePromotion_BottomItemRoot>& ui) {
    ui.Size(kCellSize, kBottomHeight);
    ui->rectTran = ui.Get<Widget>();
}

void DrennicUI_ResumePromotion_BottomItemRoot::SetData(const AppInfo& appInfo) {
    _appInfo = appInfo;
    const std::string& bottom = _appInfo.resume_promotion.bottom;
    if (!gO || bottom != bottomInfo) {
        if (gO)
            DestroyImmediate(gO);
        gO = nullptr;
        bottomItem = nullptr;
        bottomInfo = bottom;
        const std::string key = CrossPromotionSystem::GetUIPath() + bottom;
        if (Templates::Exists(key)) {
            gO = Templates::Instantiate(key, Object());
            bottomItem = gO->GetComponent<DrennicUI_ResumePromotion_BottomItem>();
            if (bottomItem && bottomItem->rectTran)
                bottomItem->rectTran->SetWidth(rectTran->Width());
        }
    }
    if (!bottomItem)
        return;
    const Ref<CrossPromotionSystem> system = System();
    const AppInfo info = _appInfo;
    bottomItem->btn->SetOnClick([info] {
        if (const Ref<CrossPromotionSystem> promotion = System())
            promotion->OpenPromotionUrl(info);
    });
    const std::string& descKey = _appInfo.resume_promotion.bottom_desc_key;
    bottomItem->txt_playNow->SetText(system ? system->GetLocalizedText("play_now") : "play_now");
    bottomItem->txt_desc->SetText(descKey.empty() || !system ? "" : system->GetLocalizedText(descKey));
}

// --- The list of cells ---

Ref<SceneObject> CellScroller::GetCellView(const std::string& templateKey) {
    for (auto cell = m_free.begin(); cell != m_free.end(); ++cell) {
        if (cell->second && Text::EqualsIgnoreCase(cell->first, templateKey)) {
            const Ref<SceneObject> found = cell->second;
            m_free.erase(cell);
            found->SetActive(true);
            m_keys[found.Get()] = templateKey;
            return found;
        }
    }
    const Ref<SceneObject> made = Templates::Instantiate(templateKey, content->Object());
    m_keys[made.Get()] = templateKey;
    return made;
}

void CellScroller::ReloadData(float scrollPositionFactor) {
    for (const Ref<SceneObject>& cell : m_cells) {
        if (!cell)
            continue;
        cell->SetActive(false);
        m_free.emplace_back(m_keys[cell.Get()], cell);
    }
    m_cells.clear();
    const int count = Delegate ? Delegate->GetNumberOfCells() : 0;
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject> cell = Delegate->GetCellView(index);
        if (!cell)
            continue;
        cell->SetSiblingIndex(index);
        m_cells.push_back(cell);
    }
    view->SetFraction(scrollPositionFactor);
}

Ref<SceneObject> CellScroller::CellAt(int dataIndex) const {
    return Lists::HasIndex(m_cells, dataIndex) ? m_cells[dataIndex] : nullptr;
}

int CellScroller::StartDataIndex() const {
    if (m_cells.empty() || !Delegate)
        return 0;
    const float size = Delegate->GetCellViewSize(0);
    const int index = static_cast<int>(std::floor(view->Offset() / size + 0.5f));
    return Math::Clamp(index, 0, NumberOfCells() - 1);
}

void CellScroller::JumpToDataIndex(int dataIndex, float tweenSeconds, Ease ease) {
    if (!Delegate || m_cells.empty())
        return;
    m_tween.Kill();
    const float to = Math::Clamp(dataIndex, 0, NumberOfCells() - 1) * Delegate->GetCellViewSize(0);
    const Ref<CellScroller> self = this;
    m_tween = Tweens::Value(Object(), view->Offset(), to, tweenSeconds,
                            [self](float offset) {
                                if (self)
                                    self->view->SetOffset(offset);
                            })
                  .SetEase(ease)
                  .OnComplete([self] {
                      if (self) {
                          self->m_wasMoving = false;
                          self->scrollerTweeningStopped.Raise();
                      }
                  });
}

void CellScroller::LateUpdate() {
    const bool moving = view && view->IsMoving() && !IsTweening();
    if (std::exchange(m_wasMoving, moving) && !moving && !IsTweening())
        scrollerScrollingStopped.Raise();
}

// --- Flick paging ---

void BottomFlickSnap::OnStart() {
    if (scroller && scroller->view) {
        scroller->view->onDragStarted.Add(this, [this] { OnBeginDrag(); });
        scroller->view->onDragFinished.Add(this, [this] { OnEndDrag(); });
    }
}

void BottomFlickSnap::OnBeginDrag() {
    OnBeginDrag(Input::MousePosition());
}

void BottomFlickSnap::OnEndDrag() {
    OnEndDrag(Input::MousePosition());
}

void BottomFlickSnap::OnBeginDrag(Vec2 position) {
    if (!scroller || scroller->IsTweening())
        return;
    _isDragging = true;
    _dragStartPosition = position;
    _currentIndex = scroller->StartDataIndex();
}

void BottomFlickSnap::OnEndDrag(Vec2 position) {
    if (!std::exchange(_isDragging, false))
        return;
    const float movement = position.x - _dragStartPosition.x;
    int target = movement > 0 ? _currentIndex - 1 : movement < 0 ? _currentIndex + 1 : -1;
    if (target >= MaxDataElements)
        target = 0;
    if (target < 0) {
        if (MaxDataElements <= 0)
            return;
        target = MaxDataElements - 1;
    }
    scroller->JumpToDataIndex(std::min(target, MaxDataElements - 1), snapTweenTime, snapTweenType);
}

// --- The carousel ---

void BottomScroll::OnStart() {
    _scroller->Delegate = this;
    _scroller->startCellViewBias = 3;
    _scroller->scrollerScrollingStopped.Add(this, &BottomScroll::OnScrollingStopped);
    _scroller->scrollerTweeningStopped.Add(this, &BottomScroll::OnTweeningStopped);
    _started = true;
    // Rows handed over before the list knew its source show now.
    if (!_data.empty())
        _scroller->ReloadData(0);
}

void BottomScroll::OnDestroy() {
    _autoNext.Stop();
}

void BottomScroll::SetData(std::vector<BottomScrollItem> data) {
    _data = std::move(data);
    if (flickSnap)
        flickSnap->MaxDataElements = static_cast<int>(_data.size());
    if (_started)
        _scroller->ReloadData(0);
    _autoNext.Stop();
    _autoNext = SystemMonoEvent::Instance()->StartRoutine(AutoNext(this));
}

Ref<SceneObject> BottomScroll::GetCellView(int dataIndex) {
    const Ref<SceneObject> cell = _scroller->GetCellView(cellViewPrefab);
    cell->SetName(ToText(dataIndex));
    if (const auto root = cell->GetComponent<DrennicUI_ResumePromotion_BottomItemRoot>())
        root->SetData(_data[dataIndex].appInfo);
    return cell;
}

void BottomScroll::ShowTitle() {
    if (!txt_Title || _data.empty())
        return;
    try {
        const int index = _scroller->StartDataIndex();
        if (index < static_cast<int>(_data.size())) {
            const Ref<CrossPromotionSystem> system = System();
            const std::string& key = _data[index].appInfo.nameKey;
            txt_Title->SetText(system ? system->GetLocalizedText(key) : key);
        }
    } catch (const std::exception&) {
        txt_Title->SetText("");
    }
}

void BottomScroll::OnScrollingStopped() {
    _scrollTime = DateTimeOffset::Now();
}

void BottomScroll::OnTweeningStopped() {
    _scrollTime = DateTimeOffset::Now();
    ShowTitle();
}

Routine BottomScroll::AutoNext(Ref<BottomScroll> self) {
    co_await NextFrame();
    co_await NextFrame();
    if (!self)
        co_return;
    self->ShowTitle();
    co_await Seconds(3);
    while (self && self->_scroller) {
        if (self->_scrollTime + TimeSpan::FromSeconds(4) > DateTimeOffset::Now()) {
            co_await Seconds(1);
            continue;
        }
        const int count = static_cast<int>(self->_data.size());
        if (count > 0)
            self->_scroller->JumpToDataIndex((self->_scroller->StartDataIndex() + 1) % count, 0.3f, Ease::OutQuad);
        co_await Seconds(4);
    }
}

// --- The panel ---

void DrennicUI_ResumePromotion::Build(PanelBuilder<DrennicUI_ResumePromotion>& ui) {
    ui->_canvasGroup = ui.Get<Widget>();
    ui.Mask(&DrennicUI_ResumePromotion::Close);
    ui->btn_Bg = ui.Find("BgMaskContainer/BgMask").Get<Button>();

    const UiNode slide = ui.Box("Slide", kSlideWidth, kSlideHeight).Anchor(Side::Bottom, 0, 0).BlockPointer();
    ui->_tweenRectTran = slide.Get<Widget>();
    slide.Layer("Frame").Background(Picture("Theme_Sheet"));
    ui->btn_close = slide.CloseButton(&DrennicUI_ResumePromotion::Close).Anchor(Side::TopRight, -24, -24);

    const UiNode carousel =
        slide.Box("BottomScroll", DrennicUI_ResumePromotion_BottomItemRoot::kCellSize, 680).Anchor(Side::Bottom, 0, 44);
    const Ref<BottomScroll> scroll = carousel.Add<BottomScroll>();
    ui->bottomScroller = scroll;
    scroll->txt_Title = carousel.Heading("", "Title").OneLine().Anchor(Side::Top, 0, 0);
    scroll->_canvasRectTran = ui.Get<Widget>();
    const UiNode content = carousel.Box("View", DrennicUI_ResumePromotion_BottomItemRoot::kCellSize, kBottomHeight)
                               .Anchor(Side::Bottom, 0, 0)
                               .ScrollRow("Scroller", kBottomHeight)
                               .Gap(0);
    const Ref<CellScroller> scroller = content.Up().Add<CellScroller>();
    scroller->view = content.Up().Get<ScrollView>();
    scroller->content = content.Get<Widget>();
    scroll->_scroller = scroller;
    const Ref<BottomFlickSnap> snap = carousel.Add<BottomFlickSnap>();
    snap->scroller = scroller;
    snap->snapTweenType = Ease::OutQuad;
    snap->snapTweenTime = 0.3f;
    scroll->flickSnap = snap;
}

float DrennicUI_ResumePromotion::AnchoredY() const {
    return _tweenRectTran->anchor ? _tweenRectTran->anchor->offset.y + kSlideHeight / 2 : 0;
}

void DrennicUI_ResumePromotion::SetAnchoredY(float y) {
    if (_tweenRectTran && _tweenRectTran->anchor)
        _tweenRectTran->anchor->offset.y = y - kSlideHeight / 2;
}

void DrennicUI_ResumePromotion::LateUpdate() {
    // The carousel keeps its cell size; on a narrow screen the whole slide is drawn smaller.
    const Vec2 room = UiRoot::ScreenSize() - Vec2(40, 40);
    const float scale = std::min({1.f, room.x / kSlideWidth, room.y / kSlideHeight});
    if (_tweenRectTran && std::exchange(m_fitScale, scale) != scale)
        _tweenRectTran->Object()->SetLocalScale(scale);
}

void DrennicUI_ResumePromotion::OnEnable() {
    try {
        if (_canvasGroup) {
            _canvasGroup->ignoresPointer = false;
            _canvasGroup->SetAlpha(0);
            Tweens::FadeTo(_canvasGroup, 1, 0.25f).SetEase(Ease::OutQuad);
        }
        m_showing = static_cast<bool>(_tweenRectTran);
        m_hiding = false;
        m_shade.Opened();
        if (_tweenRectTran) {
            Tweens::Stop(_tweenRectTran->Object());
            SetAnchoredY(-TARGET_ANCHORPOS_Y);
            Slide(-TARGET_ANCHORPOS_Y, TARGET_ANCHORPOS_Y, 0.3f, &DrennicUI_ResumePromotion::EndShowing);
        }
        btn_Bg->SetOnClick([self = Ref<DrennicUI_ResumePromotion>(this)] {
            if (self && self->TakesShadeTap())
                self->Close();
        });
        btn_close->SetOnClick([self = Ref<DrennicUI_ResumePromotion>(this)] {
            if (self)
                self->Close();
        });
        const Ref<CrossPromotionSystem> system = System();
        if (!system)
            return;
        if (const std::optional<std::vector<AppInfo>> apps = system->GetShowResumePromotionAppInfo()) {
            std::vector<BottomScrollItem> rows;
            for (const AppInfo& app : *apps)
                rows.push_back({app});
            bottomScroller->SetData(std::move(rows));
        }
    } catch (const std::exception& failure) {
        Log::Warning("[CrossPromotion] The resume panel failed to open: " + std::string(failure.what()));
        CloseNow();
    }
}

void DrennicUI_ResumePromotion::Slide(float fromY, float toY, float seconds,
                                      void (DrennicUI_ResumePromotion::*done)()) {
    const Ref<DrennicUI_ResumePromotion> self = this;
    Tweens::Value(_tweenRectTran->Object(), fromY, toY, seconds,
                  [self](float y) {
                      if (self)
                          self->SetAnchoredY(y);
                  })
        .SetEase(Ease::OutQuad)
        .OnComplete([self, done] {
            if (self)
                ((*self).*done)();
        });
}

void DrennicUI_ResumePromotion::Close() {
    if (std::exchange(m_hiding, true))
        return;
    try {
        if (_canvasGroup) {
            _canvasGroup->ignoresPointer = true;
            Tweens::FadeTo(_canvasGroup, 0, 0.2f).SetEase(Ease::InQuad).SetDelay(0.05f);
        }
        if (!_tweenRectTran)
            return CloseNow();
        Tweens::Stop(_tweenRectTran->Object());
        Slide(AnchoredY(), -TARGET_ANCHORPOS_Y, 0.25f, &DrennicUI_ResumePromotion::CloseNow);
    } catch (const std::exception& failure) {
        Log::Warning("[CrossPromotion] The resume panel failed to close: " + std::string(failure.what()));
        CloseNow();
    }
}

void DrennicUI_ResumePromotion::CloseNow() {
    if (const Ref<CrossPromotionSystem> system = System())
        system->IsShowingResumePromotion = false;
    Object()->SetActive(false);
    Destroy(Object());
}

} // namespace Oxa::CrossPromotion
