/*
 * Loads exported sheets line by line into `Rows`. For each resource the text is split into
 * `m_lines`, then the headers are parsed, then data rows until the lines run out. The parsing
 * steps draw from one shared cursor, `m_parseLineIndex`, so they must run in the order of the
 * format. Parse failures travel as exceptions to the constructor, whose message names the last
 * file and line that were read.
 */
#include "game/core/spreadsheet/ExcelTextDatabase.h"

#include "game/core/debug/DebugSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/spreadsheet/ExcelCell.h"
#include "game/ui/text/GuiManager.h"

namespace {

constexpr std::string_view K_TOKEN_NUM_COLUMNS = "Num Columns: ";
constexpr std::string_view K_TOKEN_DATA = "d:";
constexpr std::string_view K_TOKEN_DATA_MULTILINE = "m:";
constexpr std::string_view K_TOKEN_EMPTY_CELL_COUNT = "e:";
constexpr std::string_view K_TOKEN_ROW_NUMBER = "ROW:";
constexpr const char* K_TXT_FILE_DIRECTORY = "Data/";

// Throws for zero and below, since a run of empty cells or a multiline cell covers at least one.
int PositiveCount(const std::string& text) {
    const int count = Parse::IntOrThrow(text);
    if (count < 1)
        throw Error("A count must be at least 1");
    return count;
}

} // namespace

ExcelTextDatabase::ExcelTextDatabase(const std::vector<std::string>& excelFilesSavedAsText_Resources) {
    if (excelFilesSavedAsText_Resources.empty())
        GuiManager::ErrorMessage("Trying to load ExcelTextDatabase from a null or empty set of strings. No resource "
                                 "names were passed in to load!");
    // The `try` surrounds the whole loop, so a file that throws also ends the loading of those
    // after it. A file without text does not throw by itself, and the next one is still read.
    try {
        for (const std::string& name : excelFilesSavedAsText_Resources)
            ReadResource(Text::Contains(name, K_TXT_FILE_DIRECTORY) ? name : K_TXT_FILE_DIRECTORY + name);
    } catch (const std::exception& exception) {
        if (DebugSystem::AllowCrashIntoDataLoading)
            throw;
        GuiManager::ErrorMessage(exception, "Error trying to load Excel-Text Data file: \n" +
                                                m_debug_mostRecentResourceFile +
                                                "\nMost recent line: " + m_debug_mostRecentLine);
    }
}

ExcelRow::Cells ExcelTextDatabase::GetTwoColumnDictionary(const std::string& column1,
                                                          const std::string& column2) const {
    return ExcelRow::PairColumns(Rows, column1, column2, "ExcelTextDatabase::GetTwoColumnDictionary()");
}

void ExcelTextDatabase::ReadResource(const std::string& name) {
    m_debug_mostRecentResourceFile = name;
    const std::string text = Assets::TryRead(name + ".txt").value_or("");
    if (text.empty()) {
        GuiManager::ErrorMessage("Could not find " + name + " or load it as a text resource.");
        return;
    }
    // Line ends become plain line feeds first, or the lines of a "\r\n" file would keep a trailing
    // "\r".
    m_lines = Text::Split(Text::Replace(text, "\r\n", "\n"), '\n');
    m_parseLineIndex = 0;
    ParseHeaders();
    while (m_parseLineIndex < Lists::Count(m_lines) - 1)
        ParseDataRow();
}

void ExcelTextDatabase::ParseHeaders() {
    Headers.clear();
    try {
        // The prefix is cut off by length without being compared: "Num Columns: 12" leaves "12". A
        // line shorter than the prefix makes `substr` throw.
        NumColumns = Parse::IntOrThrow(ReadLine().substr(K_TOKEN_NUM_COLUMNS.size()));
        while (Lists::Count(Headers) < NumColumns)
            Headers.push_back(ReadLine());
    } catch (const std::exception& exception) {
        LogUtils::LogErrorToSDK(Concat("ParseHeaders error!NumColumns:", NumColumns, " lines:", m_lines.size()),
                                exception);
        throw;
    }
}

void ExcelTextDatabase::ParseDataRow() {
    const std::string opening = ReadLine();
    if (DebugSystem::CheckErrors_ThisIsASlowOperation && !opening.starts_with(K_TOKEN_ROW_NUMBER))
        GuiManager::ErrorMessage("Was expecting a ROW: token when parsing " + m_debug_mostRecentResourceFile +
                                 " but instead got: " + opening);

    ExcelRow::Cells cells("currentRowData", "ExcelTextDatabase::ParseDataRow()");
    // `column` moves in the body, as one line may fill several columns: "e:3" at column 2 fills 2,
    // 3 and 4, and reading goes on at 5.
    for (int column = 0; column < NumColumns;) {
        const std::string line = ReadLine();
        // The three cell tokens are equally long, so cutting by the size of one fits them all.
        const std::string data = line.substr(K_TOKEN_DATA.size());
        if (line.starts_with(K_TOKEN_EMPTY_CELL_COUNT)) {
            for (int left = PositiveCount(data); left > 0; --left)
                cells.Add(Lists::At(Headers, column++), ExcelCell());
            continue;
        }
        const std::string& header = Headers[column++];
        const bool isMultiline = line.starts_with(K_TOKEN_DATA_MULTILINE);
        cells.Add(header, ExcelCell(isMultiline ? ReadMultilineCell(PositiveCount(data)) : data, header));
    }
    // Stored only when complete, so a row that throws halfway never enters `Rows`.
    Rows.emplace_back(std::move(cells), m_debug_mostRecentResourceFile);
}

// Takes the lines as they are, so one that starts with "d:" or "ROW:" is still cell text here.
// "m:2" followed by "a" and "b" gives "a\r\nb".
std::string ExcelTextDatabase::ReadMultilineCell(int lineCount) {
    std::vector<std::string> lines;
    while (Lists::Count(lines) < lineCount)
        lines.push_back(ReadLine());
    return Text::Join("\r\n", lines);
}

std::string ExcelTextDatabase::ReadLine() {
    // What follows the last line feed is not a line.
    if (m_parseLineIndex >= Lists::Count(m_lines) - 1)
        throw Error("The file ends too soon");
    return m_debug_mostRecentLine = m_lines[m_parseLineIndex++];
}
