#pragma once

#include "game/core/spreadsheet/ExcelRow.h"

class XmlDataItem;

// Reads one worksheet of a workbook saved as SpreadsheetML. Its first row holds the headers.
class ExcelXMLDatabase {
public:
    ExcelXMLDatabase(const std::string& excelFileSavedAsXML_ResourceName, std::string sheetName);

    const std::string& SheetName() const { return m_sheetName; }
    ExcelRow::Cells GetTwoColumnDictionary(const std::string& column1, const std::string& column2) const;

    std::vector<ExcelRow> Rows;

private:
    void ExtractDataFromTable(const XmlDataItem& table);

    std::string m_sheetName;
};
