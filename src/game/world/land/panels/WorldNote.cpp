/*
 * Registers three in-world notes and lays each out as a plain line or a speech bubble. The
 * lifetime is set while building, so that has to come before OnStart(), which schedules the
 * removal: a bubble goes after 3.5 seconds, the plain line stays.
 */
#include "game/world/land/panels/WorldNote.h"

REGISTER_PANEL("Kivo/InWorld/WorldUI_ImmuneLand", WorldNote, &WorldNote::BuildImmuneLine);
REGISTER_PANEL("Kivo/InWorld/WorldUI_ImmuneLand_Popup", WorldNote, &WorldNote::BuildImmuneBubble);
REGISTER_PANEL("Kivo/InWorld/WorldUI_KeyObject_Popup", WorldNote, &WorldNote::BuildKeyBubble);

void WorldNote::BuildImmuneLine(PanelBuilder<WorldNote>& ui) {
    ui.FitContent().Pivot(Side::Bottom).Number("Text").Term("Script/ImmuneLand").FontSize(Theme::kHeadingText);
}

void WorldNote::BuildBubble(PanelBuilder<WorldNote>& ui, const std::string& term) {
    ui.FitContent().Pivot(Side::Bottom).Bubble().Width(760).Text(term).FontSize(Theme::kTitleText);
    ui->m_lifetime = 3.5f;
}

void WorldNote::OnStart() {
    if (m_lifetime)
        Destroy(Object(), *m_lifetime);
}
