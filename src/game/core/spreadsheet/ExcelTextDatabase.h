#pragma once

#include "game/core/spreadsheet/ExcelRow.h"

// Reads sheets exported a cell a line: "Num Columns: N", N headers, then for each row "ROW:" and its cells as
// "d:text", "m:count" followed by that many lines, or "e:count" for a run of empty cells. A file that fails is
// reported, and the rows read before the failure stay.
class ExcelTextDatabase {
public:
    explicit ExcelTextDatabase(const std::vector<std::string>& excelFilesSavedAsText_Resources);

    ExcelRow::Cells GetTwoColumnDictionary(const std::string& column1, const std::string& column2) const;

    std::vector<ExcelRow> Rows;
    // Of the file that was read last.
    std::vector<std::string> Headers;
    int NumColumns = -1;

private:
    void ReadResource(const std::string& name);
    void ParseHeaders();
    void ParseDataRow();
    std::string ReadMultilineCell(int lineCount);
    std::string ReadLine();

    std::vector<std::string> m_lines;
    int m_parseLineIndex = 0;
    std::string m_debug_mostRecentLine;
    std::string m_debug_mostRecentResourceFile;
};
