#include "game/social/league/panels/WrapContent_LeagueChat.h"

void WrapContent_LeagueChat::Init(Ref<ScrollView> scrollView, Shared<LeagueChatLayout> items,
                                  std::function<Ref<SceneObject>(int)> create,
                                  std::function<void(int, Ref<SceneObject>)> destory,
                                  std::function<void(int, Ref<SceneObject>)> refresh) {
    mTrans = GetComponent<Widget>();
    if (std::exchange(mScroll, scrollView) != scrollView) {
        scrollView->onMoved.Add(this, &WrapContent_LeagueChat::OnScrollMoved);
        scrollView->onDragStarted.Add(this, &WrapContent_LeagueChat::OnDragStarted);
    }
    m_springTarget.reset();
    // The view clips what it shows: it is its own clipping panel.
    mPanel = scrollView;
    itemDataList = std::move(items);
    createItem = std::move(create);
    destoryItem = std::move(destory);
    refreshItem = std::move(refresh);
    FitContent();
}

void WrapContent_LeagueChat::FitContent() {
    float height = 0;
    if (itemDataList && !itemDataList->empty()) {
        const WrapContentData_LeagueChat& first = *itemDataList->front();
        const WrapContentData_LeagueChat& last = *itemDataList->back();
        height = std::abs(static_cast<float>(first.localPos.y - last.localPos.y + last.itemSize.y));
    }
    mTrans->SetHeight(height);
}

void WrapContent_LeagueChat::OnScrollMoved() {
    OnMove(mPanel);
}

void WrapContent_LeagueChat::OnMove(Ref<ScrollView>) {
    WrapContent();
}

void WrapContent_LeagueChat::OnDragStarted() {
    m_springTarget.reset();
}

float WrapContent_LeagueChat::PanelLocalY() const {
    const bool springing = m_springTarget && mScroll->IsMoving() && !mScroll->IsDragging();
    return kPanelRestY + (springing ? *m_springTarget : mScroll->Offset());
}

float WrapContent_LeagueChat::ViewCentreY() const {
    // The view's top edge stands at the list's point 432 less the distance moved.
    return messageChatScrollViewHeightHalf - mScroll->Offset() - mPanel->Height() / 2;
}

void WrapContent_LeagueChat::WrapContent() {
    if (!itemDataList || !mScroll)
        return;
    const float centre = ViewCentreY();
    const int count = Lists::Count(*itemDataList);
    for (int index = 0; index < count; ++index) {
        WrapContentData_LeagueChat& item = *(*itemDataList)[index];
        if (std::abs(item.localPos.y - centre) <= kReach) {
            if (item.uiRowObject)
                continue;
            const Ref<SceneObject> row = createItem ? createItem(index) : Ref<SceneObject>();
            if (!row)
                continue;
            // The row's top stands at the item's place below the content's top.
            UiNode(row).Anchor(Side::Top, static_cast<float>(item.localPos.x),
                               static_cast<float>(item.localPos.y - messageChatScrollViewHeightHalf));
            item.uiRowObject = row;
            if (refreshItem)
                refreshItem(index, row);
        } else if (const Ref<SceneObject> row = std::exchange(item.uiRowObject, {})) {
            if (destoryItem)
                destoryItem(index, row);
        }
    }
    // The view always keeps within its content; the new rows take their places now.
    mTrans->LayOutNow();
}

void WrapContent_LeagueChat::SetScrollViewPosition(float, float localPosY) {
    // The list's y runs upwards while the view's distance from the start runs down it.
    m_springTarget.reset();
    mScroll->SetOffset(-localPosY);
    WrapContent();
}

void WrapContent_LeagueChat::SetScrollViewPositionWithSpring(float, float localPosY) {
    WrapContent();
    m_springTarget = -localPosY;
    mScroll->SpringTo(-localPosY, {}, kSpringStrength);
}
