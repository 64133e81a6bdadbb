#pragma once

#include "Content.h"

// Required sheets, names in cells, codes, chains, loot order and object templates.
void CheckTables(const Content& content, Report& report);
// Tiles that name nothing, levels without a map, and fog that can never open.
void CheckMaps(const Content& content, Report& report);
// The rows of the calendar of scheduled events, and the templates they name.
void CheckCalendar(const Content& content, Report& report);
// Store products priced twice, of which the store would sell only the last, and products without a title.
void CheckPrices(const Content& content, Report& report);
// The objects that the remote values of the ads name as rewards.
void CheckAdValues(const Content& content, Report& report);
// The camp race shop's cards, each of which must sell an object.
void CheckRaceShop(const Content& content, Report& report);
// The merge garden's items, loot, layout, tasks and event documents: the names they give out and the terms.
void CheckGarden(const Content& content, Report& report);
// Translations of unknown terms, and those whose placeholders differ from the English.
void CheckTexts(const Content& content, Report& report);
// The terms, pictures and templates that the game's sources spell out.
void CheckNamesInCode(const Content& content);
