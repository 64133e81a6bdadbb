#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/spreadsheet/ExcelCell.h"

// One row of a spreadsheet, with a cell for every column.
class ExcelRow {
public:
    using Cells = UberDictionary<std::string, ExcelCell>;

    ExcelRow(Cells rowData, std::string resourceName)
        : Data(std::move(rowData)), m_resourceName(std::move(resourceName)) {}

    // An empty cell for a column that the sheet lacks.
    ExcelCell operator[](const std::string& columnHeader) const { return Data.Get(columnHeader); }
    bool HasColumn(const std::string& columnHeader) const { return Data.ContainsKey(columnHeader); }
    std::string ToString() const;

    // Maps the texts of one column to the cells of another, and reports rows that fill only one of them.
    static Cells PairColumns(const std::vector<ExcelRow>& rows, const std::string& column1, const std::string& column2,
                             const std::string& owner);

    Cells Data;
    std::string m_resourceName;
};
