#pragma once

#include <set>
#include <string>

// A place in a file. In a table, `row` is the row that a spreadsheet shows; 0 means the file as a whole.
struct Place {
    std::string file;
    int row = 0;

    std::string ToString() const { return row > 0 ? file + ":" + std::to_string(row) : file; }
};

// Prints each mistake once, as it is found.
class Report {
public:
    void Add(const Place& place, const std::string& message);
    int Count() const { return static_cast<int>(m_lines.size()); }

private:
    std::set<std::string> m_lines;
};
