/*
 * Turns a cell's text into numbers, ranges, lists and flags. Numeric conversions share one path
 * that skips empty cells, catches the parser's `Error` and reports it with the column header, so
 * callers get a fallback value instead of that exception. Ranges split the text first and send
 * each end down the same path.
 */
#include "game/core/spreadsheet/ExcelCell.h"

#include "game/core/data/UExt.h"
#include "game/ui/text/GuiManager.h"

std::string ExcelCell::DescribeConversion(const std::string& operation, const std::string& target) const {
    return Format("Error in ExcelCell::{0}(). Trying to convert:\n\n   {1}\n\n...to {2}", operation, cellData, target);
}

template <class Number>
std::optional<Number> ExcelCell::Convert(const std::string& text, Number (*parse)(std::string_view),
                                         const std::string& operation, const std::string& target) const {
    // The test is on the whole cell, not on `text`: an empty cell is silent, while an empty end of
    // a range still reaches the parser.
    if (!HasValue())
        return std::nullopt;
    try {
        return parse(text);
    } catch (const Error& error) {
        GuiManager::ErrorMessage(error, DescribeConversion(operation, target) + " under row " + ColumnHeader + ".");
        return std::nullopt;
    }
}

template <class Range, class Number>
std::optional<Range> ExcelCell::ConvertRange(Number (*parse)(std::string_view), const std::string& name,
                                             const std::string& beforeHeader) const {
    const std::vector<std::string> ends = Text::Split(cellData, ',');
    if (ends.size() > 2) {
        GuiManager::ErrorMessage(Concat(DescribeConversion(name, "a " + name),
                                        ". This expects 1 or 2 numbers, but it got ", ends.size(), beforeHeader,
                                        ColumnHeader, "."));
        return std::nullopt;
    }
    // With one number, front and back are the same entry: "5" gives 5 to 5, and "2,8" gives 2 to
    // 8. The second end is tried only if the first converts, so a bad cell is reported once.
    const std::optional<Number> min = Convert(ends.front(), parse, name, "a " + name);
    const std::optional<Number> max = min ? Convert(ends.back(), parse, name, "a " + name) : std::nullopt;
    return max ? std::optional(Range(*min, *max)) : std::nullopt;
}

std::vector<std::string> ExcelCell::StringArray() const {
    return UExt::StringArray(cellData);
}

int ExcelCell::Int32() const {
    return Convert(cellData, Parse::IntOrThrow, "Int32", "an Int32").value_or(0);
}

float ExcelCell::Float() const {
    return Convert(cellData, Parse::FloatOrThrow, "Float", "a float").value_or(0);
}

std::optional<RangeI> ExcelCell::RangeI() const {
    // The type needs `::` because the member function of the same name hides it here.
    return ConvertRange<::RangeI>(Parse::IntOrThrow, "RangeI", ".  Under row ");
}

std::optional<RangeF> ExcelCell::RangeF() const {
    return ConvertRange<::RangeF>(Parse::FloatOrThrow, "RangeF", ". Under row ");
}

bool ExcelCell::Bool() const {
    return UExt::Bool(cellData);
}
