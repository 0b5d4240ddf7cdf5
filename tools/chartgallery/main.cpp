// Renders one picture per chart type from the chart data's sample tables, through the same
// 622 x 332 canvas that the results window shows.
//   chartgallery <folder> [group|simple]
// The second argument draws every type from that sample, to compare the two.

#include "Chart123Canvas.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

enum class Sample { Group, Simple };

struct Picture
{
    int type;
    const char *name;
    Sample sample;
};

// The four loans over four lenders show how a type sets series beside, on or over each
// other, and give scatter its two values per row; the twelve months, one series, show the
// 3-D columns as the results window draws them, and the single-pie and long-bar forms.
constexpr Picture pictures[] = {
    {1, "columns", Sample::Group},
    {2, "stacked-columns", Sample::Group},
    {3, "bars", Sample::Group},
    {4, "stacked-bars", Sample::Group},
    {5, "lines", Sample::Group},
    {6, "areas", Sample::Group},
    {7, "stacked-areas", Sample::Group},
    {8, "pie", Sample::Group},
    {9, "scatter", Sample::Group},
    {10, "columns-3d", Sample::Simple},
    {11, "stacked-columns-3d", Sample::Group},
    {12, "bars-3d", Sample::Simple},
    {13, "stacked-bars-3d", Sample::Group},
    {14, "lines-3d", Sample::Group},
    {15, "areas-3d", Sample::Group},
    {16, "stacked-areas-3d", Sample::Group},
    {17, "pie-3d", Sample::Simple},
};

bool stacked(int type)
{
    for (int t : {2, 4, 7, 11, 13, 16})
        if (t == type)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 2 || args.size() > 3
        || (args.size() == 3 && args.at(2) != u"group" && args.at(2) != u"simple")) {
        err << "usage: chartgallery <folder> [group|simple]\n";
        return 2;
    }
    const QDir folder(args.at(1));
    if (!QDir().mkpath(folder.path())) {
        err << "cannot make " << folder.path() << '\n';
        return 1;
    }

    for (const Picture &picture : pictures) {
        Sample sample = picture.sample;
        if (args.size() == 3)
            sample = args.at(2) == u"group" ? Sample::Group : Sample::Simple;
        auto data = std::make_shared<Chart123Data>();
        if (sample == Sample::Group)
            data->LoadSampleGroup();
        else
            data->LoadSampleSimple();
        if (stacked(picture.type))
            data->CalculateStackedMinMax();

        Chart123Canvas canvas(nullptr, false);
        canvas.resize(622, 332);
        canvas.iChart123->ChartType = picture.type;
        canvas.iChart123->ChartData = data;
        canvas.Redraw();
        const QString file = folder.filePath(QStringLiteral("%1-%2.png")
                                                 .arg(picture.type, 2, 10, QChar(u'0'))
                                                 .arg(QLatin1String(picture.name)));
        if (!canvas.pblp.save(file, "PNG")) {
            err << "cannot write " << file << '\n';
            return 1;
        }
        QTextStream(stdout) << file << '\n';
    }
    return 0;
}
