/*
 * Renders a row as text and folds a list of rows into one name-to-cell dictionary, which both
 * spreadsheet readers use for their two-column lookups.
 */
#include "game/core/spreadsheet/ExcelRow.h"

#include "game/ui/text/GuiManager.h"

std::string ExcelRow::ToString() const {
    const int filled = Lists::CountIf(Data.Values(), std::mem_fn(&ExcelCell::HasValue));
    std::string text = Format("({0} of {1} filled)", filled, Data.Count());
    for (const auto& [header, cell] : Data)
        text += Format("[{0}: {1}]", Text::ToUpper(header), cell);
    return text;
}

ExcelRow::Cells ExcelRow::PairColumns(const std::vector<ExcelRow>& rows, const std::string& column1,
                                      const std::string& column2, const std::string& owner) {
    Cells pairs("columnDictionary", owner);
    for (const ExcelRow& row : rows) {
        const ExcelCell name = row[column1];
        const ExcelCell value = row[column2];
        // A row with both cells empty is skipped without a report. For ("gold", "5"), ("", "") and
        // ("gems", "") the result has one pair, and one error names gems. A missing column reads
        // as empty, so it is reported once for each row that fills the other.
        if (name.HasValue() && value.HasValue())
            pairs.Add(name.String(), value);
        else if (name.HasValue())
            GuiManager::ErrorMessage(
                Format("Herpaderp loading Global Variable [{0}]. The value cell in the data sheet is empty!", name));
        else if (value.HasValue())
            GuiManager::ErrorMessage(
                Format("Herpaderp loading Global Variable. Variable name is empty, but value is set to [{0}]!", value));
    }
    return pairs;
}
