/*
 * Finds the named worksheet in a workbook and turns its first table into rows. The table's first
 * row gives the headers, and later rows are matched to them by position. Loading happens wholly in
 * the constructor; a failure there is reported or, if `DebugSystem` is set to allow it, thrown on.
 */
#include "game/core/spreadsheet/ExcelXMLDatabase.h"

#include "game/core/data/LoadedXmlData.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/spreadsheet/ExcelCell.h"
#include "game/ui/text/GuiManager.h"

namespace {

// `ReadSheetRow` looks headers up by their place in this list. A header that is not a string is
// reported but kept, so the later ones do not shift.
std::vector<std::string> ReadSheetHeaders(const XmlDataItem& row) {
    return Lists::Select(row.GetElementsWithName("Cell"), [](const Shared<XmlDataItem>& cell) {
        const Shared<XmlDataItem> data = cell->GetFirstElementWithName("Data");
        if (data->Attribute("ss:Type") != "String")
            GuiManager::ErrorMessage("Trouble parsing Excel XML sheet. Found non-string header:\n" + data->Text);
        return data->Text;
    });
}

ExcelRow::Cells ReadSheetRow(const XmlDataItem& row, const std::vector<std::string>& headers) {
    ExcelRow::Cells cells("currentRowData", "ExcelXMLDatabase::ExtractDataFromTable()");
    // Every header gets an empty cell first, because the sheet may leave cells out.
    for (const std::string& header : headers)
        cells.Set(header, ExcelCell());
    int column = 0;
    for (const Shared<XmlDataItem>& cell : row.GetElementsWithName("Cell")) {
        // `ss:Index` counts from 1 and marks a jump over omitted cells. After one cell `column` is
        // 1; an index of 4 gives max(1, 3) = 3, the fourth header, and the next cell follows at 4.
        // `max` keeps the column from moving backwards.
        column = std::max(column, cell->AttributeInt32("ss:Index") - 1);
        const std::string& header = Lists::At(headers, column++);
        // A cell without data still uses up its column.
        if (!cell->GetElementsWithName("Data").empty())
            cells.Set(header, ExcelCell(cell->GetTextFromFirstElementWithName("Data"), header));
    }
    return cells;
}

} // namespace

ExcelXMLDatabase::ExcelXMLDatabase(const std::string& excelFileSavedAsXML_ResourceName, std::string sheetName)
    : m_sheetName(std::move(sheetName)) {
    try {
        const LoadedXmlData document(excelFileSavedAsXML_ResourceName);
        const Shared<XmlDataItem> sheet =
            Lists::Find(document.Data->GetFirstElementWithName("Workbook")->GetElementsWithName("Worksheet"),
                        [&](const Shared<XmlDataItem>& item) { return item->Attribute("ss:Name") == m_sheetName; });
        // A sheet name that is not found leaves `Rows` empty without a report.
        if (sheet)
            ExtractDataFromTable(*sheet->GetFirstElementWithName("Table"));
    } catch (const std::exception& exception) {
        if (DebugSystem::AllowCrashIntoDataLoading)
            throw;
        GuiManager::ErrorMessage(exception, "Error trying to load xmlData file: \n" + excelFileSavedAsXML_ResourceName);
    }
}

ExcelRow::Cells ExcelXMLDatabase::GetTwoColumnDictionary(const std::string& column1, const std::string& column2) const {
    return ExcelRow::PairColumns(Rows, column1, column2, "ExcelXMLDatabase::GetTwoColumnDictionary()");
}

void ExcelXMLDatabase::ExtractDataFromTable(const XmlDataItem& table) {
    const std::vector<Shared<XmlDataItem>>& rows = table.GetElementsWithName("Row");
    const std::vector<std::string> headers = ReadSheetHeaders(*Lists::At(rows, 0));
    for (size_t i = 1; i < rows.size(); ++i)
        if (!rows[i]->GetElementsWithName("Cell").empty())
            Rows.emplace_back(ReadSheetRow(*rows[i], headers), m_sheetName);
}
