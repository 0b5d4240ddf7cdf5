#pragma once

#include "SharedRef.h"
#include "ThemeStyle.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

class QDomDocument;

// The table of numbers that a chart draws: values by row and column, a title for each row
// and column, and for each row a theme style name, a style record and a marker kind.
// Rows are indexed 0 to Rows(), values 0 to Columns() - 1; every row holds one spare value
// more (index Columns()), which stays 0 unless a narrowing left an old value there.
class Chart123Data
{
public:
    // The index of the last row; -1 when the table is empty. Setting it resizes the row
    // arrays; new rows get a default style record.
    int Rows() const { return m_rows; }
    void setRows(int rows);
    // The number of values a row holds; -1 for a new or cleared table.
    int Columns() const { return m_columns; }
    void setColumns(int columns);

    // The value at (row, column); 0 outside the table.
    double ChartData(int row, int column) const;
    // Writes a value; outside the table nothing happens.
    void setChartData(int row, int column, double value);

    QStringList RowTitle;
    QStringList ColumnTitle;
    QStringList RowStyleName; // "" uses the style of the row's position ("row1", ...)
    QList<int> RowDataPointer; // marker kind: 0 oval, 1 rounded rectangle, 3 "$"
    QList<SharedRef<ThemeStyle>> RowStyle;
    std::shared_ptr<ThemeStyle> ColumnThemeStyle; // kept for themes; nothing reads it

    double MaxValue = -100000.0; // never below its start
    double MinValue = 0; // never above 0
    double StackedMaxValue = 0;
    double StackedMinValue = 0;

    // Appends a row with a copy of the values and returns its index; the table's width
    // becomes the number of values.
    int AddRow(const QString &title, const QString &styleName, const QList<double> &values);
    void Clear();
    // The table has no file format: these keep the table's interface and change nothing
    // (the document form empties the table).
    void LoadXML(const QString &file);
    void LoadXML(const QDomDocument &document);
    void SaveXML(const QString &file) const;
    // Sample contents: four loans over four lenders, or a year of months.
    void LoadSampleGroup();
    void LoadSampleSimple();
    // The largest and smallest column sums, at least 0 and at most 0.
    void CalculateStackedMinMax();

private:
    int m_rows = -1;
    int m_columns = -1;
    std::vector<std::vector<double>> m_cells; // Rows() + 1 rows of Columns() + 1 values
};
