/*
 * Holds a cell's raw text and interprets it anew on each call, so one cell can be read as text,
 * number, range or enum. The column header travels with it so that error messages can name the
 * place.
 */
#pragma once

#include "game/core/globals/GlobalValues.h"
#include "game/core/random/RangeF.h"
#include "game/core/random/RangeI.h"

// One cell of a spreadsheet. A conversion that fails is reported, and gives zero or nothing as an empty cell does.
class ExcelCell {
public:
    ExcelCell() = default;
    explicit ExcelCell(std::string data, std::string columnHeaderForThisCell = "(unknown)")
        : ColumnHeader(std::move(columnHeaderForThisCell)), cellData(std::move(data)) {}

    bool HasValue() const { return !cellData.empty(); }
    const std::string& String() const { return cellData; }
    const std::string& ToString() const { return cellData; }
    // Only the space character goes: "1, 2" becomes "1,2", while tabs and line breaks stay.
    std::string StringNoSpaces() const { return Text::Replace(cellData, " ", ""); }
    std::vector<std::string> StringArray() const;
    int Int32() const;
    float Float() const;
    std::optional<::RangeI> RangeI() const;
    std::optional<::RangeF> RangeF() const;
    bool Bool() const;
    template <class T>
    T Enum() const {
        // Empty text is passed on too, without the check that the numeric conversions make.
        return GlobalValues::GetEnumValue<T>(cellData);
    }

    std::string ColumnHeader = "(unknown)";

private:
    std::string DescribeConversion(const std::string& operation, const std::string& target) const;
    // This template and the next can be defined in the .cpp because they are private and the
    // members there instantiate them.
    template <class Number>
    std::optional<Number> Convert(const std::string& text, Number (*parse)(std::string_view),
                                  const std::string& operation, const std::string& target) const;
    template <class Range, class Number>
    std::optional<Range> ConvertRange(Number (*parse)(std::string_view), const std::string& name,
                                      const std::string& beforeHeader) const;

    std::string cellData;
};
