/*
 * Joins several sheets into one list of rows, all or nothing, in the order of the names given.
 */
#include "game/world/definitions/Sheets.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/ui/text/GuiManager.h"

std::vector<ConfigRow> Sheets::Join(std::span<const char* const> names) {
    std::vector<ConfigRow> rows;
    for (const char* name : names) {
        const std::vector<ConfigRow> sheet = ConfigService::GetTable(name);
        if (sheet.empty()) {
            GuiManager::ErrorMessage(Format("The table \"{0}\" is missing or empty, so nothing is loaded from: {1}",
                                            name, JoinText(", ", names)));
            // Rows already gathered from earlier sheets are dropped too, so callers never load
            // half a table.
            return {};
        }
        Lists::AddRange(rows, sheet);
    }
    return rows;
}
