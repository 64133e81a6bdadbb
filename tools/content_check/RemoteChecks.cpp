/*
 * Checks the files under the content's `remote` folder (calendar, prices, advert values and race
 * shop) against the rest of the content. Each check reads its own file and returns without a word
 * when that file can't be read, so an absent file counts as nothing to check. What it finds goes
 * to the report with a place: a row for the csv files, the file as a whole for the JSON ones. The
 * checks share no state and can run in any order.
 */
#include "Checks.h"
#include "base/Files.h"
#include "base/Format.h"

#include "platform/backend/CalendarRows.h"
#include <map>

void CheckCalendar(const Content& content, Report& report) {
    const Files::Path file = content.Folder() / "remote" / "calendar.csv";
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        return;
    // One list gathers the mistakes of the reader, of the templates and of the clashes, because
    // all of them carry a line number and become places in the same way at the end.
    std::vector<Platform::CalendarMistake> mistakes;
    const std::vector<Platform::CalendarRow> rows = Platform::ReadCalendarRows(*text, mistakes);
    for (const Platform::CalendarRow& row : rows) {
        const Files::Path folder = content.Folder() / "remote" / Platform::CalendarTemplateFolder(row.kind);
        // The folder depends on the row's kind, so a template that exists under another kind's
        // folder is still reported as absent.
        const std::optional<std::string> templateText = Files::Read(folder / (row.templateName + ".json"));
        if (!templateText)
            mistakes.push_back({row.line, "the template " + row.templateName + " is not in " + folder.string()});
        else if (!Json::TryParse(*templateText))
            mistakes.push_back({row.line, "the template " + row.templateName + " is no JSON"});
    }
    for (const Platform::CalendarMistake& mistake : Platform::CalendarClashes(rows))
        mistakes.push_back(mistake);
    for (const Platform::CalendarMistake& mistake : mistakes)
        report.Add(content.PlaceOf(file, mistake.line), mistake.what);
}

void CheckPrices(const Content& content, Report& report) {
    const Files::Path file = content.Folder() / "remote" / "prices.csv";
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        return;
    std::map<std::string, Place> firstUse;
    const std::vector<std::string> lines = Text::Split(*text, '\n');
    // Row 0 is the heading and is passed over. The index counts from 0 and a spreadsheet from 1,
    // so lines[1] is reported as row 2.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string id = Text::Split(lines[i], ',').front();
        if (id.empty())
            continue;
        const Place place = content.PlaceOf(file, static_cast<int>(i) + 1);
        // emplace() leaves an existing entry alone, so a third use of an id points to the first
        // one as well, not to the second.
        if (const auto [first, isNew] = firstUse.emplace(id, place); !isNew)
            report.Add(place, Format("pay id {0} is already priced at {1}", id, first->second));
        // The store lists the product under this title, in every language.
        if (content.English("Sdk/Store/" + id).empty())
            report.Add(place, Format("pay id {0} has no title: no term Sdk/Store/{0}", id));
    }
}

namespace {

// A "name,count" text of a remote value names an object.
void ExpectReward(const Content& content, const Json& text, const Place& place, Report& report,
                  const std::string& where) {
    // "chest,5" gives the parts "chest" and "5", and "chest" is then looked up. "chest", "chest,x"
    // and "a,b,5" are passed over.
    const std::vector<std::string> parts = Text::Split(text.AsString(), ',');
    if (parts.size() != 2 || !Parse::Int(parts[1]))
        return; // The game skips a reward of another form.
    if (!content.Has(NameKind::Object, parts[0]))
        report.Add(place, where + " names the unknown object " + parts[0]);
}

} // namespace

void CheckAdValues(const Content& content, Report& report) {
    const Files::Path folder = content.Folder() / "remote" / "values";
    const std::optional<std::string> text = Files::Read(folder / "ads.json");
    if (!text)
        return;
    const Files::Path file = folder / "ads.json";
    const std::optional<Json> values = Json::TryParse(*text);
    if (!values || !values->IsObject())
        return report.Add(content.PlaceOf(file), "is no JSON object");
    // Every offer shares this one place, and the report drops equal lines. The dotted path in the
    // message, such as ad_float_garden.items.item_1, is what keeps two slots with the same unknown
    // object apart.
    const Place place = content.PlaceOf(file);
    for (const char* area : {"ad_float_garden", "ad_float_event", "ad_float_level"}) {
        for (const char* list : {"items", "gem_items"}) {
            for (const Json& offer : (*values)[area][list].Items()) {
                for (const char* member : {"item_1", "item_2", "item_3"})
                    ExpectReward(content, offer[member], place, report, Concat(area, '.', list, '.', member));
            }
        }
    }
    for (const char* shop : {"ad_shop", "ad_shop_random_list"}) {
        for (const auto& [key, task] : (*values)[shop].Members()) {
            for (const char* bonus : {"bonus1", "bonus2", "bonus3"})
                ExpectReward(content, task[bonus], place, report, Concat(shop, '.', key, '.', bonus));
        }
    }
}

void CheckRaceShop(const Content& content, Report& report) {
    const Files::Path file = content.Folder() / "remote" / "values" / "versus.json";
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        return;
    const std::optional<Json> values = Json::TryParse(*text);
    if (!values || !values->IsObject())
        return report.Add(content.PlaceOf(file), "is no JSON object");
    // "price,name,count": the shop's buy button gives only objects, and does nothing for any other name.
    for (const Json& entry : (*values)["pk_shop"].Items()) {
        const std::vector<std::string> parts = Text::Split(entry.AsString(), ',');
        // parts[1] may be read only once the size is known to be 3, so the size test has to come
        // first.
        if (parts.size() == 3 && !content.Has(NameKind::Object, parts[1]))
            report.Add(content.PlaceOf(file), "pk_shop sells " + parts[1] + ", which is no object that it can give");
    }
}
