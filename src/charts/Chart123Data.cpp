/*
 * Stores a chart's numbers in a grid of cells, with titles, style names, markers and styles in
 * lists that run parallel to the rows. All resizing goes through the two setters, which keep the
 * cells and those lists the same length. Adding a row also widens the running minimum and maximum,
 * while the stacked extremes are worked out only on request and go stale when values change
 * afterwards.
 */
#include "Chart123Data.h"

#include <algorithm>

void Chart123Data::setRows(int rows)
{
    m_rows = std::max(rows, -1);
    const auto count = std::size_t(m_rows + 1);
    // New rows take the present width, zero-filled, so that all rows stay equally wide.
    m_cells.resize(count, std::vector<double>(std::size_t(m_columns + 1), 0.0));
    RowTitle.resize(qsizetype(count));
    RowStyleName.resize(qsizetype(count));
    RowDataPointer.resize(qsizetype(count));
    RowStyle.resize(qsizetype(count));
}

void Chart123Data::setColumns(int columns)
{
    m_columns = std::max(columns, -1);
    for (auto &row : m_cells)
        row.resize(std::size_t(m_columns + 1), 0.0);
    ColumnTitle.resize(m_columns + 1);
}

double Chart123Data::ChartData(int row, int column) const
{
    if (row < 0 || row > m_rows || column < 0 || column > m_columns)
        return 0;
    return m_cells[std::size_t(row)][std::size_t(column)];
}

void Chart123Data::setChartData(int row, int column, double value)
{
    // The spare cell at index m_columns counts as inside. A write here leaves MaxValue and
    // MinValue as they were.
    if (row < 0 || row > m_rows || column < 0 || column > m_columns)
        return;
    m_cells[std::size_t(row)][std::size_t(column)] = value;
}

int Chart123Data::AddRow(const QString &title, const QString &styleName,
                         const QList<double> &values)
{
    setRows(m_rows + 1);
    const int row = m_rows;
    RowTitle[row] = title;
    RowStyleName[row] = styleName;
    RowStyle[row] = std::make_shared<ThemeStyle>();
    // Only a change of width touches the other rows.
    if (m_columns != int(values.size()))
        setColumns(int(values.size()));
    for (int i = 0; i < int(values.size()); ++i) {
        const double value = values.at(i);
        if (MaxValue < value)
            MaxValue = value;
        if (value < MinValue)
            MinValue = value;
        m_cells[std::size_t(row)][std::size_t(i)] = value;
    }
    return row;
}

void Chart123Data::Clear()
{
    setRows(-1);
    setColumns(-1);
    // With both extremes at 0, the rows added next can only widen the range around zero.
    MaxValue = 0;
    MinValue = 0;
}

void Chart123Data::LoadXML(const QString &) {}

void Chart123Data::LoadXML(const QDomDocument &)
{
    Clear();
}

void Chart123Data::SaveXML(const QString &) const {}

void Chart123Data::LoadSampleGroup()
{
    Clear();
    const struct
    {
        const char *title;
        QList<double> values;
        int marker;
    } rows[] = {
        {"Home Loan", {42, 100, 60, 30, 0}, 0},
        {"Business Loan", {120, 115, 80, 70, 0}, 1},
        {"Personal Loan", {110, 40, 100, 80, 0}, 1},
        {"Credit Card", {50, 100, 80, 40, 0}, 0},
    };
    for (const auto &row : rows) {
        const int index = AddRow(QString::fromLatin1(row.title), QString(), row.values);
        RowDataPointer[index] = row.marker;
    }
    const QStringList lenders{"Maple", "Spruce", "Larch", "Poplar"};
    // Has to follow the AddRow calls, which give ColumnTitle its length.
    for (int i = 0; i < lenders.size(); ++i)
        ColumnTitle[i] = lenders.at(i);
    setRows(3);
    // The rows came in with five values; narrowing to 4 turns their trailing 0 into the spare
    // cell.
    setColumns(4);
}

void Chart123Data::LoadSampleSimple()
{
    Clear();
    const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const double values[] = {42, 120, 110, 60, 87, 140, 116, 120, 91, 136, 152, 59};
    // Each month is a row of its own with a single value, not a column.
    for (int i = 0; i < months.size(); ++i)
        AddRow(months.at(i), QString(), {values[i]});
}

void Chart123Data::CalculateStackedMinMax()
{
    StackedMaxValue = 0;
    StackedMinValue = 0;
    // Runs over the spare column too, which adds nothing while it holds 0. The loan sample sums to
    // 322, 355, 320 and 220, giving a maximum of 355 and a minimum of 0.
    for (int column = 0; column <= m_columns; ++column) {
        double sum = 0;
        for (const auto &row : m_cells)
            sum += row[std::size_t(column)];
        if (StackedMaxValue < sum)
            StackedMaxValue = sum;
        if (sum < StackedMinValue)
            StackedMinValue = sum;
    }
}
