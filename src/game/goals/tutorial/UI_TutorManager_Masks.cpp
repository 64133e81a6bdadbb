// The panels, masks and highlights that the manager lends to the steps.
#include "game/goals/tutorial/UI_TutorManager.h"

#include "game/core/data/IntVector2.h"
#include "game/goals/guide/Component_FingelGuide.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/TutorGameSteps.h"
#include "game/goals/tutorial/TutorPointer.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {
constexpr int kTutorLayerDepth = 700; // above every panel, below the loading cover
// Doubles as the mark of a renderer that has been lifted already: the code below compares against
// it to avoid recording or shading the same one twice.
constexpr char kRaisedSortingLayer[] = "Screen UI";

// A copy has only the sprites of an icon, as they stood: perhaps not yet fitted or shown. A live icon replaces them.
void CopyIcon(Ref<Component_Kivo_DrawnObjectIcon> source, Ref<SceneObject> holder) {
    constexpr float kRaiseDelay = 0.1f;
    const Ref<DrawnObject> original = source->DrawnObj()->GetComponent<DrawnObject>();
    // Works on its own copy of the options, so that pointing the container at the holder does not
    // redirect the source icon.
    IconOptions options = original->_iconOptions;
    // The container and its scale have to be in the options before the icon is created from them.
    // If no icon can be made, the holder keeps this container with nothing in it.
    options.container = holder->AddComponent<Component_Kivo_DrawnObjectIcon>();
    options.container->m_scale = source->m_scale;
    const Ref<DrawnObject> icon = DrawnObject::CreateIcon_ForKivo(original->Definition->PrefabName, options);
    if (!icon)
        return;
    options.container->IsAdjustScaleByChainSize = source->IsAdjustScaleByChainSize;
    icon->Definition = original->Definition;
    icon->OriginalDefinition = original->OriginalDefinition;
    icon->isMasked = original->isMasked;
    const Ref<SceneObject> root = icon->Root();
    Tweens::DelayedCall(kRaiseDelay, [root] { Globals::SetSortingLayerOnAll(root, kRaisedSortingLayer); }, root);
}

// A puff of fog that would hang over a cell of the running merge lesson thins out, so that the lesson's pieces and
// its target stand in clear view.
constexpr float kThinFog = 0.25f;
// Tells whether a puff centred at this world position lies within reach of one of the lesson's
// cells. It is false when no merge lesson runs or no board exists, and a place the board has no
// cell for is passed over.
bool HidesLessonCell(Vec2 puff) {
    constexpr float kPuffReach = 1.3f;
    const std::optional<MergeLesson> lesson = MergeLesson::Running();
    const Ref<Board> board = Board::Instance();
    if (!lesson || !board)
        return false;
    std::vector<IntVector2> places(lesson->cells.begin(), lesson->cells.end());
    // The target cell joins the piece cells, so that one test serves both.
    places.push_back(lesson->dropCell);
    return std::ranges::any_of(places, [&board, puff](IntVector2 place) {
        const Ref<Cell> cell = board->GetCell(place.x, place.y);
        return cell && Vec2::Distance(Vec2(cell->X(), cell->Y()), puff) < kPuffReach;
    });
}

// A puff of fog whose cloud, which fills its picture but for the rounded edge, reaches over the middle of a cell of
// the running merge lesson, or well into it, is hidden while the lesson shows: the pieces and the target stand on clear
// ground.
bool CoversLessonCell(const Rect& puff) {
    // Share of the way from each corner of the picture to its centre that is cut off. A puff
    // reaching from 0 to 2 has its centre at 1, so its cloud counts as 0.15 to 1.85.
    constexpr float kRoundedEdge = 0.15f;
    // How far from a cell's middle towards its corners the test points lie. A cloud that only
    // brushes the outer third of a cell along its diagonals does not count.
    constexpr float kWellInto = 2.f / 3;
    const std::optional<MergeLesson> lesson = MergeLesson::Running();
    if (!lesson)
        return false;
    const Rect cloud{Vec2::Lerp(puff.min, puff.Center(), kRoundedEdge),
                     Vec2::Lerp(puff.max, puff.Center(), kRoundedEdge)};
    std::vector<IntVector2> places(lesson->cells.begin(), lesson->cells.end());
    places.push_back(lesson->dropCell);
    return std::ranges::any_of(places, [&cloud](IntVector2 place) {
        // Grid coordinates name a cell's corner, so half a cell is added to get its middle: cell
        // 4, 7 has its middle at 4.5, 7.5.
        const Vec2 middle = Board::MapGridToWorld(place.x + 0.5f, place.y + 0.5f);
        if (cloud.Contains(middle))
            return true;
        // Looks at one point on the way to each of the cell's four corners, so a cloud that misses
        // the middle but comes in deep from one side is still found.
        for (const auto [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
            if (cloud.Contains(
                    Vec2::Lerp(middle, Board::MapGridToWorld(float(place.x + dx), float(place.y + dy)), kWellInto)))
                return true;
        return false;
    });
}

// Cloning leaves the game's own components out. The two trees have the same shape.
void CopyGameParts(Ref<SceneObject> source, Ref<SceneObject> copy) {
    // Raised for a pair before its children are visited, so listeners can carry their own
    // components from source to copy, parent first.
    UI_TutorManager::OnPartCopied.Raise(source, copy);
    const auto container = source->GetComponent<Component_Kivo_DrawnObjectIcon>();
    const Ref<PicturedObject> pictured = container ? container->DrawnObj() : nullptr;
    const Ref<DrawnObject> icon = pictured ? pictured->GetComponent<DrawnObject>() : nullptr;
    // An icon without a definition cannot be rebuilt, as its prefab name comes from there; its
    // cloned sprites are then kept like other parts.
    const bool hasIcon = icon && icon->Definition;
    const std::vector<Ref<SceneObject>> parts = source->Children();
    // Both lists are taken before anything is destroyed, so removing a child below does not shift
    // the pairing of those after it.
    const std::vector<Ref<SceneObject>> copies = copy->Children();
    for (size_t i = 0; i < std::min(parts.size(), copies.size()); ++i) {
        // The child that holds the icon is removed from the copy rather than walked through, for
        // CopyIcon puts a live one in its place. The true also finds an icon that is inactive.
        if (hasIcon && parts[i]->GetComponentInChildren<DrawnObject>(true) == icon)
            DestroyImmediate(copies[i]);
        else
            CopyGameParts(parts[i], copies[i]);
    }
    if (hasIcon)
        CopyIcon(container, copy);
}

// Frees a copied control from the layout that placed its source.
void PinCopy(Ref<SceneObject> copy, Ref<SceneObject> source) {
    // Copied panels give up the fixed depth they had in their old surroundings, and so no longer
    // carry it into the tutorial's panel.
    for (const auto& panel : copy->GetComponentsInChildren<WidgetPanel>(true))
        panel->layerDepth.reset();
    if (const auto widget = copy->GetComponent<Widget>()) {
        // With no anchor and no layout to size it, the copy takes the size its source has now,
        // which is why the source must have been laid out before.
        widget->anchor.reset();
        widget->floating = true;
        widget->SetSize(source->GetComponent<Widget>()->Size());
    }
    copy->SetPosition(source->Position());
    copy->SetLayerRecursively(Layers::kTutorUi);
}
} // namespace

// Builds the shade's layer first and the panel for copies and pointer second, then lets
// TheirPanels fill the latter. That table of functions must be set before this call; the start-up
// code beside TutorHint sets it. The instance is published before the panels are made, so they can
// already look the manager up.
Ref<UI_TutorManager> UI_TutorManager::CreateWithPanels(Ref<SceneObject> uiRoot) {
    const Ref<SceneObject> root =
        uiRoot->GetComponent<UiRoot>()->AddLayer("UI_TutorManager", kTutorLayerDepth)->Object();
    const auto manager = s_instance = root->AddComponent<UI_TutorManager>();
    const UiNode ui(root, manager);

    // The blocker belongs to the same node as the shade, so showing or hiding this panel switches
    // the catching of taps along with it.
    const UiNode mask = ui.Layer("TutorMaskPanel").BlockPointer().Hidden();
    manager->tutorMaskPanel = mask;
    manager->UI_TutorLayer_ = mask.Add<UI_TutorLayer>();
    // Starts fully transparent, so activating the panel alone blocks taps without darkening the
    // screen.
    manager->UI_TutorLayer_->MaskLayer_ = mask.Image("Shade", Picture::Solid()).Fill().Tint(Color(0, 0, 0, 0));
    manager->UI_TutorLayer_->MaskLayer_->stretch = true;

    const UiNode panel = ui.Layer("TutorUIPanel");
    manager->tutorUIPanel = panel;
    TheirPanels.make(manager, panel, root);
    return manager;
}

// Puts away all that a step may have shown: shade, tip, world mask and highlighted controls. Each
// part copes with having nothing to undo, so it may be called at any time.
void UI_TutorManager::ClearMasks() {
    SetMaskLayerState(false);
    if (UI_TutorLayer_) {
        // The fade is stopped before the alpha is set, or a running one would go on writing over
        // the zero.
        Tweens::Stop(UI_TutorLayer_->MaskLayer_->Object());
        UI_TutorLayer_->MaskLayer_->SetAlpha(0);
    }
    if (IsCurrentTutorShowingTip())
        HideTip();
    HideWorldMask();
    EndHightLightUI();
}

void UI_TutorManager::SetMaskLayerState(bool state) {
    SetActive(tutorMaskPanel, state);
}

// A plain switch without a count: ShowWorldMask turns the camera off and HideWorldMask turns it on
// again, however often the first was called.
void UI_TutorManager::SetKivoCameraState(bool state) {
    if (const Ref<Camera> camera = UIManager::Instance()->CommonUI_Camera())
        camera->SetEnabled(state);
}

// Shows a copy of a control in the tutorial's panel and puts the control itself away, until
// EndHightLightUI removes the copy. Without a control the tutorial moves on to its next step and
// the result is empty, so callers must check it.
Ref<SceneObject> UI_TutorManager::HighLightUIItem(Ref<SceneObject> originItem, float delayHighlightTime,
                                                  bool inactivateObjFirst, bool autoActive,
                                                  bool originRestoreInactive) {
    if (!originItem) {
        GoNextTutor();
        return {};
    }
    // A hidden control has no place until it has been laid out.
    originItem->SetActive(true);
    if (const auto widget = originItem->GetComponent<Widget>())
        widget->LayOutNow();
    // The order matters: game parts are matched while clone and source still have the same shape,
    // and the copy is pinned last, at the place and size just laid out.
    const Ref<SceneObject> copy = originItem->Clone(tutorUIPanel);
    CopyGameParts(originItem, copy);
    PinCopy(copy, originItem);
    originTargetList.push_back(originItem);
    hightLightUIList.push_back(copy);
    // One flag serves the whole list, so the latest call decides how all the sources are left at
    // the end.
    originTargetRestoreInactive = originRestoreInactive;

    // With a delay of 0.5 the original stays visible for half a second and is then swapped for the
    // copy, whatever the two flags say. With no delay the original goes at once, and the copy
    // appears unless inactivateObjFirst is set without autoActive; in that case the caller has to
    // show it.
    const bool delayed = delayHighlightTime > 0;
    originItem->SetActive(delayed);
    copy->SetActive(!delayed && (autoActive || !inactivateObjFirst));
    if (delayed) {
        const auto swap = [copy, originItem] {
            SetActive(originItem, false);
            copy->SetActive(true);
        };
        Tweens::DelayedCall(delayHighlightTime, swap, copy);
    }
    return copy;
}

void UI_TutorManager::EndHightLightUI() {
    // The list is emptied before the copies are destroyed, so a second call finds nothing left to
    // do.
    for (const Ref<SceneObject>& copy : std::exchange(hightLightUIList, {})) {
        if (!copy)
            continue;
        // Containers are cleared while the copy still exists, so the live icons made by CopyIcon
        // are let go before their holder is destroyed.
        for (const auto& container : copy->GetComponentsInChildren<Component_Kivo_DrawnObjectIcon>(true))
            if (container)
                container->Clear();
        DestroyImmediate(copy);
    }
    for (const Ref<SceneObject>& source : std::exchange(originTargetList, {}))
        SetActive(source, !originTargetRestoreInactive);
}

// Shades the world but for the holes around the targets, and returns the guide that does it. A
// tutorial must be running, since its name and index are handed to the guide. HideWorldMask is the
// counterpart that gives back every layer, order and colour changed here.
Ref<Component_FingelGuide> UI_TutorManager::ShowWorldMask(Vec3 pos, const std::vector<Vec2>& poly,
                                                          const std::vector<Ref<DrawnObject>>& targetObjList,
                                                          bool digHoleMask) {
    SetMaskLayerState(false);
    SetKivoCameraState(false);
    // Targets are raised before any fog is shaded: ShadeFog and ShadeOverFog leave out what is
    // already on the raised layer, and that keeps the targets bright.
    RaiseWorldObjects(targetObjList);
    // One guide is reused by later calls until HideWorldMask destroys it.
    if (!_fingelGuide)
        _fingelGuide =
            Templates::Instantiate(Component_FingelGuide::kTemplateKey)->GetComponent<Component_FingelGuide>();
    _fingelGuide->Object()->SetPosition(pos);
    _fingelGuide->Object()->SetActive(true);
    _fingelGuide->TutorDataName = CurrentRunningTutorData_->Name;
    _fingelGuide->TutorDataIndex = CurrentRunningDataIndex_;
    _fingelGuide->StartPlay(0, 0, poly, targetObjList, digHoleMask, CurrentRunningTutorData_->Name);
    // The fog lesson's hole is there to show its fog.
    const Ref<HoleMask> shade = _fingelGuide->Shade();
    if (shade && !shade->holes.empty() && !IsRunning(TutorStep::Tip_EvilFog)) {
        if (const auto lesson = MergeLesson::Running())
            RaiseWorldObjects(lesson->Pieces());
        ShadeFog(shade->GetColor(), shade->sortingOrder);
    }
    return _fingelGuide;
}

// Gives, in grid coordinates, the one rectangle that spans all holes of the shade. There is none
// when no world mask step runs, the guide is not showing, the step lights an area or wants a
// double tap, or the fog lesson is on.
std::optional<Rect> UI_TutorManager::GroundLitForATap() const {
    const auto step = GetCureentRunningIndexData().As<UI_TutorShowWorldMask>();
    const Ref<HoleMask> shade =
        _fingelGuide && _fingelGuide->Object()->IsActiveInHierarchy() ? _fingelGuide->Shade() : nullptr;
    if (!step || step->highlightArea || step->drawnObjectNeedDoubleTap || IsRunning(TutorStep::Tip_EvilFog) || !shade)
        return std::nullopt;
    std::optional<Rect> lit;
    for (const HoleMask::Hole& hole : shade->holes)
        for (const Vec2 corner : hole) {
            const Vec2 grid = Board::MapWorldToGrid(corner);
            // Grows from the first corner on: corners 2, 3 then 4, 3 then 4, 5 end as the
            // rectangle from 2, 3 to 4, 5. With no holes it stays empty.
            lit = lit ? lit->Union({grid, grid}) : Rect{grid, grid};
        }
    return lit;
}

// Unlike GroundLitForATap, this keeps the lit places apart, with a rectangle in screen pixels for
// each hole and each visible copy of a control. A copy still waiting for its delay is inactive and
// left out.
std::vector<Rect> UI_TutorManager::LitOnScreen() const {
    std::vector<Rect> lit;
    const Ref<Camera> camera = Camera::Main();
    const Ref<HoleMask> shade =
        _fingelGuide && _fingelGuide->Object()->IsActiveInHierarchy() ? _fingelGuide->Shade() : nullptr;
    if (camera && shade)
        for (const HoleMask::Hole& hole : shade->holes) {
            std::optional<Rect> rect;
            for (const Vec2 corner : hole) {
                const Vec2 pixel = camera->WorldToScreenPoint(corner).XY();
                rect = rect ? rect->Union({pixel, pixel}) : Rect{pixel, pixel};
            }
            // Relies on a hole having at least one corner, since only the loop above fills the
            // rectangle.
            lit.push_back(*rect);
        }
    for (const Ref<SceneObject>& copy : hightLightUIList)
        if (const Ref<Widget> widget = copy && copy->IsActiveInHierarchy() ? copy->GetComponent<Widget>() : nullptr)
            lit.push_back(widget->ScreenRect());
    return lit;
}

// A hole takes in the lesson's pieces or target, and with them a fogged cell or the puffs of one beside them. Fog is
// no part of the lesson: it is drawn over the shade instead of under it, tinted as the shade would darken it, and under
// the pieces and the target, which are raised above both.
void UI_TutorManager::ShadeFog(Color shade, int shadeOrder) {
    const Ref<Board> board = Board::Instance();
    if (!board || !board->m_fogMap)
        return;
    // Blends a channel as if the shade lay on top. Under a black shade of alpha 0.6, a channel of
    // 0.5 becomes 0.5 * 0.4 + 0 * 0.6 = 0.2.
    const auto darken = [&shade](float channel, float shadeChannel) {
        return channel * (1 - shade.a) + shadeChannel * shade.a;
    };
    for (const Ref<Component_FogArea>& area : board->m_fogMap->FogAreas.Values()) {
        for (const Ref<DrawnObject>& fog : area ? area->Fog : std::vector<Ref<DrawnObject>>()) {
            if (!fog)
                continue;
            for (const Ref<SpriteRenderer>& sprite : fog->GetComponentsInChildren<SpriteRenderer>()) {
                // A second call while the mask is up must not darken a sprite again, nor record
                // its shaded colour as the one to restore.
                if (sprite->SortingLayer() == kRaisedSortingLayer)
                    continue;
                const Color tint = sprite->GetColor();
                // What is needed to undo the change is split over two lists: the layer goes here,
                // the tint and order into shadedFogList. Both entries are taken before the sprite
                // is touched.
                highlightedSpriteList.emplace_back(sprite, sprite->SortingLayerIndex());
                shadedFogList.push_back({sprite, tint, sprite->sortingOrder});
                sprite->SetSortingLayer(kRaisedSortingLayer);
                sprite->sortingOrder = shadeOrder + 1;
                // Covering wins over being near: a puff over a lesson cell vanishes, one merely
                // close keeps a quarter of its alpha, such as 0.2 of 0.8, and the others keep
                // theirs.
                const float alpha = CoversLessonCell(sprite->WorldBounds().ToRect())     ? 0
                                    : HidesLessonCell(sprite->Object()->Position().XY()) ? tint.a * kThinFog
                                                                                         : tint.a;
                sprite->SetColor(
                    Color(darken(tint.r, shade.r), darken(tint.g, shade.g), darken(tint.b, shade.b), alpha));
            }
        }
    }
    ShadeOverFog(shade, shadeOrder);
}

// What is drawn over fog (its signs and their bars, the arrows over objects, what flies) is lifted over the lifted
// fog and shaded with it, whole: the edge of a hole never cuts through it, and no fog hides a part of it. The lesson's
// own pieces and target are already lifted, and stay bright.
void UI_TutorManager::ShadeOverFog(Color shade, int shadeOrder) {
    // Each sorting layer above the fog gets a band of 100 orders, and orders are clamped to 49
    // either way so that bands never meet. With a shade at 10, the first layer over the fog lands
    // between 61 and 159 and the next starts at 161, all above the fog at 11.
    constexpr int kOrdersPerLayer = 100;
    constexpr int kOrderReach = kOrdersPerLayer / 2 - 1;
    const int fogLayer = SortingLayers::IndexOf("Fog");
    const int raisedLayer = SortingLayers::IndexOf(kRaisedSortingLayer);
    // Strictly between the two layers, so neither the fog itself nor anything already raised is
    // taken.
    const auto overFog = [fogLayer, raisedLayer](int layer) { return layer > fogLayer && layer < raisedLayer; };
    const auto liftedOrder = [&](int layer, int order) {
        return shadeOrder + kOrdersPerLayer * (layer - fogLayer) + std::clamp(order, -kOrderReach, kOrderReach);
    };
    const auto darkened = [&shade](Color tint) {
        const auto darken = [&shade](float channel, float shadeChannel) {
            return channel * (1 - shade.a) + shadeChannel * shade.a;
        };
        return Color(darken(tint.r, shade.r), darken(tint.g, shade.g), darken(tint.b, shade.b), tint.a);
    };
    const Ref<SceneObject> worldWidgets = Board::InWorldUIRoot();
    for (const Ref<Renderer>& renderer : Scenes::FindComponents<Renderer>()) {
        const int layer = renderer->SortingLayerIndex();
        // Renderers that belong to widgets are left out here. Those under the world's own UI root
        // are lifted with their panels further down.
        if (!overFog(layer) || renderer->GetComponentInParent<Widget>() ||
            (worldWidgets && renderer->Object()->IsChildOf(worldWidgets)))
            continue;
        highlightedSpriteList.emplace_back(renderer, layer);
        shadedOverFogList.push_back({renderer, renderer->GetColor(), renderer->sortingOrder});
        renderer->SetSortingLayerIndex(raisedLayer);
        renderer->sortingOrder = liftedOrder(layer, renderer->sortingOrder);
        renderer->SetColor(darkened(renderer->GetColor()));
    }
    if (!worldWidgets)
        return;
    for (const Ref<WidgetPanel>& panel : worldWidgets->GetComponentsInChildren<WidgetPanel>()) {
        const int layer = SortingLayers::IndexOf(panel->sortingLayer);
        if (!overFog(layer))
            continue;
        // The layer and order are saved before they change; HideWorldMask puts them back from this
        // entry.
        shadedPanelList.push_back({panel, panel->sortingLayer, panel->sortingOrder});
        panel->sortingLayer = kRaisedSortingLayer;
        panel->sortingOrder = liftedOrder(layer, panel->sortingOrder);
        for (const Ref<Graphic>& part : panel->Object()->GetComponentsInChildren<Graphic>()) {
            shadedWidgetList.emplace_back(part, part->GetColor());
            part->SetColor(darkened(part->GetColor()));
        }
    }
}

void UI_TutorManager::RaiseWorldObjects(const std::vector<Ref<DrawnObject>>& objects) {
    for (const Ref<DrawnObject>& object : objects) {
        for (const Ref<SpriteRenderer>& sprite : object->GetComponentsInChildren<SpriteRenderer>()) {
            if (sprite->SortingLayer() == kRaisedSortingLayer)
                continue;
            highlightedSpriteList.emplace_back(sprite, sprite->SortingLayerIndex());
            // Only the layer changes. Orders stay as they were, so the parts of an object keep
            // their arrangement among themselves.
            sprite->SetSortingLayer(kRaisedSortingLayer);
        }
    }
}

void UI_TutorManager::HideWorldMask() {
    SetKivoCameraState(true);
    if (const auto guide = std::exchange(_fingelGuide, nullptr))
        DestroyImmediate(guide->Object());
    // A sprite that has been moved to another layer in the meantime is left there; only those
    // still raised go back.
    for (const auto& [sprite, layer] : std::exchange(highlightedSpriteList, {}))
        if (sprite && sprite->SortingLayer() == kRaisedSortingLayer)
            sprite->SetSortingLayer(SortingLayers::NameOf(layer));
    for (const ShadedFog& fog : std::exchange(shadedFogList, {})) {
        if (!fog.sprite)
            continue;
        // Fog gets its whole tint back, alpha included, because ShadeFog changed the alpha too.
        fog.sprite->SetColor(fog.tint);
        fog.sprite->sortingOrder = fog.order;
    }
    for (const ShadedFog& over : std::exchange(shadedOverFogList, {})) {
        if (!over.sprite)
            continue;
        // Shading left the alpha of these alone, so the present one is kept: something that faded
        // meanwhile does not jump back to its old strength.
        over.sprite->SetColor(over.tint.WithAlpha(over.sprite->Alpha()));
        over.sprite->sortingOrder = over.order;
    }
    for (const auto& [part, tint] : std::exchange(shadedWidgetList, {}))
        if (part)
            part->SetColor(tint.WithAlpha(part->Alpha()));
    for (const ShadedPanel& shaded : std::exchange(shadedPanelList, {})) {
        if (!shaded.panel)
            continue;
        shaded.panel->sortingLayer = shaded.layer;
        shaded.panel->sortingOrder = shaded.order;
    }
}

bool UI_TutorManager::IsCurrentTutorShowingTip() const {
    return guideTomeTipDlg && TheirPanels.tipShows(guideTomeTipDlg);
}

void UI_TutorManager::HideTip() {
    TheirPanels.hideTip(guideTomeTipDlg);
}

// Shows the tip and leaves moving on to the dialog. If there is no such tip or no window, the
// tutorial goes straight to its next step, so it cannot get stuck; an empty id does this without
// logging an error.
void UI_TutorManager::ShowTomeTip(const std::string& tipId, float goNextTutorDelay) {
    const Shared<TomeTip> tip = TomeTip::GetTip(tipId);
    if (tip && guideTomeTipDlg) {
        tip->ResetCurrentStep();
        TheirPanels.showTip(guideTomeTipDlg, tip, goNextTutorDelay);
        return;
    }
    if (guideTomeTipDlg && !tipId.empty())
        Log::Error("Not Find Tip:::" + tipId);
    GoNextTutor();
}

void UI_TutorManager::ResetHint() {
    UI_TutorAtomData& tutorial = *CurrentRunningTutorData_;
    // The pointer is looked up by name once and then kept in the tutorial's data. The name
    // Pointer, for instance, finds the TutorHint built under AnimPanel.
    if (!tutorial.tutorAnimator && !tutorial.tutorAnimatorName.empty())
        if (const auto hint = Object()->Find("TutorUIPanel/AnimPanel/" + tutorial.tutorAnimatorName))
            tutorial.tutorAnimator = hint->GetComponent<TutorPointer>();
    SetCurrentTutorAnimObjState(false);
}

// A negative state means that the step wants no pointer, and nothing happens.
void UI_TutorManager::PlayAnimator(Ref<TutorPointer> animator, int animatorState, float delay) {
    constexpr float kLongestDelay = 99;
    constexpr float kLeadSeconds = 0.05f;
    if (!animator || animatorState < 0)
        return;
    SetActive(animator, true);
    // The pointer is switched on first and gets its state a moment later, even without a delay: 0
    // waits 0.05 seconds, and 120 is cut to 99.05.
    animator->After(std::clamp(delay, 0.f, kLongestDelay) + kLeadSeconds, [=] { animator->SetState(animatorState); });
}

void UI_TutorManager::SetCurrentTutorAnimObjState(bool state) {
    // The check comes first because the running tutorial's data is read without another test.
    if (IsTutoring())
        SetActive(CurrentRunningTutorData_->tutorAnimator, state);
}
