#include "base/Csv.h"

#include "base/Error.h"
#include "base/Lists.h"
#include "base/Text.h"

namespace Csv {
namespace {

// Takes one cell off the front of the text, up to its separator.
std::string TakeCell(std::string_view& text) {
    std::string cell;
    for (bool isFirstRun = true; text.starts_with('"'); isFirstRun = false) {
        const size_t close = text.find('"', 1);
        if (close == std::string_view::npos)
            throw Error("A quote is never closed: " + std::string(text.substr(0, 40)));
        cell.append(isFirstRun ? "" : "\"").append(text.substr(1, close - 1));
        text.remove_prefix(close + 1);
    }
    const size_t end = std::min(text.find_first_of(",\r\n"), text.size());
    cell += text.substr(0, end);
    text.remove_prefix(end);
    return cell;
}

std::string QuotedCell(const std::string& cell) {
    return cell.find_first_of(",\"\r\n") == std::string::npos ? cell : '"' + Text::Replace(cell, "\"", "\"\"") + '"';
}

} // namespace

std::vector<std::vector<std::string>> Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<std::vector<std::string>> rows;
    while (!text.empty()) {
        if (text.front() == '\r' || text.front() == '\n') {
            text.remove_prefix(1);
            continue;
        }
        rows.push_back({TakeCell(text)});
        while (text.starts_with(',')) {
            text.remove_prefix(1);
            rows.back().push_back(TakeCell(text));
        }
    }
    return rows;
}

std::vector<Record> ParseRecords(std::string_view text) {
    std::vector<std::vector<std::string>> rows = Parse(text);
    std::vector<Record> records;
    for (size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string>& columns = rows.front();
        if (rows[row].size() > columns.size())
            throw Error("Row " + std::to_string(row + 1) + " has more cells than there are columns: " + rows[row][0]);
        rows[row].resize(columns.size());
        Record& record = records.emplace_back();
        for (size_t column = 0; column < columns.size(); ++column)
            record.Set(columns[column], std::move(rows[row][column]));
    }
    return records;
}

std::string Write(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows)
        text += Text::Join(",", Lists::Select(row, QuotedCell)) + '\n';
    return text;
}

} // namespace Csv
