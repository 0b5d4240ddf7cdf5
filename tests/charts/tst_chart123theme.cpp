/*
 * Checks theme building, lookup, loading and error handling in Chart123Theme by applying styles to
 * ThemeStyle records and comparing the result with an expected field map. fieldsOf turns a record
 * into a map, fieldsWith and freshWith derive the expected map from a base record plus changes,
 * and compareFields reports the first difference. Data-driven tests take their rows from the slot
 * of the same name with "_data" appended. Each test builds its own theme, because lookups of
 * unknown names advance a fallback position and a miss count held in the theme. Loading tests take
 * fixtures from kData or have materialise write them into a temporary folder.
 */
#include "TestMain.h"

#include "Chart123Theme.h"

#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <climits>
#include <functional>

namespace {

const QString kData = QStringLiteral(TARNWICK_THEME_DATA);

// Every field a theme property can reach, under its property name.
QVariantMap fieldsOf(const ThemeStyle &s)
{
    // Colours are wrapped with fromValue<Color> here and in colour(), so both sides of a
    // comparison hold the same variant type. The keys starting with "~" match no property name;
    // they catch a property that spills into a field it must not touch.
    return {
        {"Align", s.Align},
        {"BorderColor", QVariant::fromValue<Color>(s.BorderColor)},
        {"BorderTransparent", s.BorderTransparent},
        {"BorderWidth", s.BorderWidth},
        {"FillColor", QVariant::fromValue<Color>(s.FillColor)},
        {"FillTransparent", s.FillTransparent},
        {"FontBold", s.fontbold},
        {"FontColor", QVariant::fromValue<Color>(s.fontcolor)},
        {"FontItalic", s.fontitalic},
        {"FontName", s.fontname},
        {"FontSize", s.fontsize},
        {"FontUnderline", s.fontunderline},
        {"Gradient", s.Gradient},
        {"GradientColor", QVariant::fromValue<Color>(s.GradientColor)},
        {"ImageTransparent", s.ImageTransparent},
        {"RoundCornerEdges", s.RoundCornerEdges},
        {"Text", s.Text},
        {"TextFormat", s.TextFormat},
        {"TextRotation", s.TextRotation},
        {"Shadow", s.Shadow},
        {"Visible", s.Visible},
        // Fields that no property may reach.
        {"~box", QVariantList{s.x, s.y, s.width, s.height, s.BorderSpaceHorz, s.BorderSpaceVert}},
        {"~other",
         QVariantList{s.Image.isNull(), s.StyleName, s.ThreeD, s.GradientDirection, s.SizePercent,
                      s.FillStyle, s.ImageDrawStyle}},
    };
}

// The record's fields with the given ones changed: what applying a style should leave.
QVariantMap fieldsWith(const ThemeStyle &style, const QVariantMap &changes)
{
    QVariantMap fields = fieldsOf(style);
    // Overwrites by key. A key that fieldsOf does not produce is inserted as a new entry, which
    // compareFields then reports as a mismatch because the actual map lacks it, so a misspelt name
    // in a test row does not pass unnoticed.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        fields[it.key()] = it.value();
    return fields;
}

QVariantMap freshWith(const QVariantMap &changes)
{
    return fieldsWith(ThemeStyle(), changes);
}

// A record whose every field differs from a new one's, so that a property setting a field
// to its default value shows.
ThemeStyle busyRecord()
{
    // The fields grouped under "~box" and "~other" in fieldsOf keep their constructed values here;
    // the fields with a property of their own are the ones given odd values.
    ThemeStyle s;
    s.Align = 9;
    s.BorderColor = s.FillColor = s.fontcolor = s.GradientColor = RGB(1, 2, 3);
    s.BorderTransparent = s.BorderWidth = s.FillTransparent = s.fontsize = 9;
    s.ImageTransparent = s.RoundCornerEdges = s.TextRotation = 9;
    s.fontbold = s.fontitalic = s.fontunderline = s.Gradient = s.Shadow = true;
    s.Visible = false;
    s.fontname = s.Text = s.TextFormat = QStringLiteral("busy");
    return s;
}

// Wraps the value exactly as fieldsOf does, so the result can serve both as an argument for
// SetProperty and as an expected field.
QVariant colour(int r, int g, int b)
{
    return QVariant::fromValue<Color>(RGB(r, g, b));
}

// QFAIL returns from this helper alone: the test is marked as failed, but the calling slot carries
// on with its next statement. Code after a call must therefore not depend on the fields having
// matched.
void compareFields(const QVariantMap &actual, const QVariantMap &expected)
{
    // Walks the expected keys, so an entry found in the actual map alone goes unreported; both
    // sides come from fieldsOf, which gives them the same base keys. Values without a string form,
    // such as the "~box" list, print as empty text in the message.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (actual.value(it.key()) != it.value())
            QFAIL(qPrintable(
                QStringLiteral("%1: got %2, want %3")
                    .arg(it.key(), actual.value(it.key()).toString(), it.value().toString())));
    }
}

// Starts from a new record on each call, so nothing carries over between two styles. The theme
// does change: a name it does not know raises styleNotFoundCount and moves the fallback on, which
// makes the order of calls matter.
ThemeStyle applied(Chart123Theme &theme, const QString &name)
{
    ThemeStyle style;
    theme.SetThemeStyle(name, style);
    return style;
}

QByteArray nestedStyles(int depth)
{
    QByteArray xml = "<theme name=\"n\">";
    for (int i = 0; i < depth; ++i)
        xml += "<style name=\"s" + QByteArray::number(i + 1) + "\">";
    xml += "<property name=\"FillColor\">#00ff00</property>";
    for (int i = 0; i < depth; ++i)
        xml += "</style>";
    return xml + "</theme>";
}

QByteArray manyElements(int count)
{
    // The root counts as one element.
    QByteArray xml = "<theme name=\"many\">";
    // Starts at 1 to leave room for the root: a count of 10000 yields 9999 empty styles. They have
    // neither name nor fill, so no lookup by name finds them and they offer no fallback.
    for (int i = 1; i < count; ++i)
        xml += "<style/>";
    return xml + "</theme>";
}

using ThemeAction = std::function<void(Chart123Theme &)>;

} // namespace

// Lets QVariant, and with it addColumn and QFETCH, carry a ThemeAction. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and before the first use as a column
// type.
Q_DECLARE_METATYPE(ThemeAction)

class TestChart123Theme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void propertyNames_data()
    {
        // Valid indexes run from 0 to 21 in alphabetical order of the names, and anything outside
        // gives an empty string instead of an error. Other tests pass 4, 9 and 14 as bare numbers
        // for FillColor, FontName and Image, so a change in this order breaks them too.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << "Align";
        QTest::newRow("fill colour") << 4 << "FillColor";
        QTest::newRow("gradient colour") << 13 << "GradientColor";
        QTest::newRow("image") << 14 << "Image";
        QTest::newRow("last") << 21 << "Visible";
        QTest::newRow("past the end") << 22 << "";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("huge") << INT_MAX << "";
    }
    void propertyNames()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(Chart123Theme::GetPropertyName(index), name);
    }

    // Starts from a filled theme to show that CreateTheme discards the previous styles and leaves
    // a bare root.
    void createTheme()
    {
        Chart123Theme theme;
        theme.SetBlueTheme();
        const QDomDocument document = theme.CreateTheme(QStringLiteral("Mine"));
        QCOMPARE(theme.ThemeName, QStringLiteral("Mine"));
        const QDomElement root = theme.domTheme.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("theme"));
        QCOMPARE(root.attribute("name"), QStringLiteral("Mine"));
        QVERIFY(!root.hasChildNodes());
        // Comparing QDom nodes tests whether they refer to the same underlying node, not whether
        // their content is alike. This therefore requires the returned document to share its tree
        // with domTheme.
        QCOMPARE(document.documentElement(), root);

        const QDomElement outer = theme.CreateStyle(QStringLiteral("outer"));
        // With a parent given, the new style goes inside it; without one, as for "outer", it goes
        // directly under the root.
        const QDomElement inner = theme.CreateStyle(QStringLiteral("inner"), outer);
        QCOMPARE(outer.parentNode(), QDomNode(root));
        QCOMPARE(inner.parentNode(), QDomNode(outer));
        QCOMPARE(inner.attribute("name"), QStringLiteral("inner"));
    }

    void propertyText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("opacity") << "FillTransparent" << QVariant(100) << "100";
        // The property's kind decides: an unsigned 100 for an opacity is no colour.
        QTest::newRow("unsigned opacity") << "FillTransparent" << QVariant(100u) << "100";
        // Colours are written as "#" and two lower-case hex digits each for red, green and blue:
        // 1, 2, 255 becomes 01, 02, ff. A QColor takes the same form, so 16, 32, 48 gives #102030.
        QTest::newRow("colour") << "FillColor" << colour(1, 2, 255) << "#0102ff";
        QTest::newRow("black") << "BorderColor" << colour(0, 0, 0) << "#000000";
        QTest::newRow("QColor") << "FontColor" << QVariant(QColor(16, 32, 48)) << "#102030";
        QTest::newRow("false") << "Visible" << QVariant(false) << "False";
        QTest::newRow("true") << "Gradient" << QVariant(true) << "True";
        QTest::newRow("text") << "FontName" << QVariant(" Déjà <Vu> ") << " Déjà <Vu> ";
        // A picture has no text form: the property element is still created, but with empty text.
        QTest::newRow("picture") << "Image" << QVariant(QImage(2, 2, QImage::Format_RGB32)) << "";
        // A name that is not in the property list has no kind of its own, so the type of the value
        // decides: 7 is written as a number and true as "True".
        QTest::newRow("unknown name") << "Whatever" << QVariant(7) << "7";
        QTest::newRow("empty name") << "" << QVariant(true) << "True";
    }
    void propertyText()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        Chart123Theme theme;
        theme.CreateTheme(QStringLiteral("t"));
        const QDomElement style = theme.CreateStyle(QStringLiteral("s"));
        // Written twice on purpose: the second call must append another element with the same name
        // instead of replacing the first.
        theme.SetProperty(style, name, value);
        theme.SetProperty(style, name, value);
        const QDomNodeList properties = style.elementsByTagName("property");
        QCOMPARE(properties.size(), 2); // never merged with an earlier one
        const QDomElement property = properties.at(0).toElement();
        QCOMPARE(property.attribute("name"), name);
        // The text is compared unescaped and with its outer blanks, so " Déjà <Vu> " must come
        // back character for character.
        QCOMPARE(property.text(), text);
    }

    // Every property written by SetProperty reads back as the same value, lands in its own
    // field and nowhere else.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        // Builds the row tag from the name and the value's text, which keeps tags readable without
        // writing each one by hand.
        const auto row = [](const char *name, const QVariant &value) {
            QTest::addRow("%s %s", name, qPrintable(value.toString())) << name << value;
        };
        row("Align", 3);
        row("BorderColor", colour(255, 255, 255));
        // The extremes of int must survive as they are: opacity and width are neither clamped nor
        // rejected on the way out or back. The negative font size further down follows the same
        // rule.
        row("BorderTransparent", INT_MIN);
        row("BorderWidth", INT_MAX);
        row("FillColor", colour(104, 174, 246));
        row("FillTransparent", 0);
        row("FontBold", true);
        row("FontColor", colour(1, 0, 0));
        row("FontItalic", true);
        row("FontName", QStringLiteral("  spaced out  "));
        row("FontSize", -12);
        row("FontUnderline", true);
        row("Gradient", true);
        row("GradientColor", colour(0, 0, 1));
        row("ImageTransparent", 55);
        row("RoundCornerEdges", 6);
        // "True" is also the written form of a boolean. For a text property it has to come back as
        // a string, so the reader must go by the property's name and not by what the text looks
        // like.
        row("Text", QStringLiteral("True"));
        row("TextFormat", QStringLiteral("#,##0.00"));
        row("TextRotation", 90);
        row("Shadow", true);
        row("Visible", false);
    }
    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        Chart123Theme theme;
        theme.CreateTheme(QStringLiteral("t"));
        theme.SetProperty(theme.CreateStyle(QStringLiteral("s")), name, value);
        // Comparing the whole record, not just the named field, is what shows that the value
        // landed nowhere else.
        compareFields(fieldsOf(applied(theme, QStringLiteral("s"))), freshWith({{name, value}}));
    }

    // Properties without a usable name or text must leave the record alone. The names are
    // case-sensitive, so "fillcolor" is as unknown as "Colour", and a picture stored under Text
    // has no text to apply.
    void indexFormAndUnknownNames()
    {
        Chart123Theme theme;
        theme.CreateTheme(QStringLiteral("t"));
        const QDomElement style = theme.CreateStyle(QStringLiteral("s"));
        theme.SetProperty(style, 14, QImage(4, 4, QImage::Format_RGB32));
        theme.SetProperty(style, 22, 5); // no such index: a nameless property
        theme.SetProperty(style, QStringLiteral("fillcolor"), colour(9, 9, 9));
        theme.SetProperty(style, QStringLiteral("Colour"), colour(9, 9, 9));
        theme.SetProperty(style, QStringLiteral("Text"), QImage(4, 4, QImage::Format_RGB32));
        // A record with non-default values is needed here: on a new one, a property that wrongly
        // reset its field to the default would go unseen.
        ThemeStyle busy = busyRecord();
        // This overload takes the style element itself, so no lookup by name is involved.
        theme.SetThemeStyle(style, busy);
        compareFields(fieldsOf(busy), fieldsOf(busyRecord()));

        // FontName reaches fontname only.
        theme.SetProperty(style, 9, QStringLiteral("Serif"));
        ThemeStyle record;
        // A value set beforehand must survive, which shows that applying a style changes the
        // fields its properties name and does not clear the record first.
        record.BorderWidth = 7;
        theme.SetThemeStyle(style, record);
        QCOMPARE(record.fontname, QStringLiteral("Serif"));
        QCOMPARE(record.BorderWidth, 7);
    }

    void nesting()
    {
        Chart123Theme theme;
        QVERIFY2(theme.LoadThemeXML(kData + "/nested.xml"), qPrintable(theme.errorString()));
        // Outermost first, own properties last; nested styles are not applied with the parent.
        compareFields(
            fieldsOf(applied(theme, "inner")),
            freshWith(
                {{"FillTransparent", 40}, {"BorderWidth", 2}, {"FillColor", colour(0, 0, 3)}}));
        compareFields(
            fieldsOf(applied(theme, "outer")),
            freshWith(
                {{"FillTransparent", 40}, {"BorderWidth", 1}, {"FillColor", colour(0, 0, 1)}}));
        // A property element applies the styles around it.
        ThemeStyle style;
        theme.SetThemeStyle(theme.GetStyle("middle").firstChildElement("property"), style);
        // Blue 2 and not 3 shows that the search starts at the property's own surroundings,
        // "middle", and goes outwards without picking up the style nested deeper.
        QCOMPARE(style.FillColor, RGB(0, 0, 2));
        QCOMPARE(style.FillTransparent, 40);
    }

    // An unknown name receives the next row with a fill colour, in document order. The digits in
    // the name play no part: "row99" gets row 1 when the sequence has just been restarted.
    void fallbackOnBlue()
    {
        struct Step
        {
            const char *name;
            int row; // the built-in row whose fill colour the record should get
            int count;
        };
        // The fills of row1 to row10 in order; Step::row counts from 1, hence the subtraction
        // below. builtinColours_data lists the same values for "Blue", so both tables have to
        // change together.
        const Color blue[]
            = {RGB(104, 174, 246), RGB(199, 199, 199), RGB(121, 150, 181), RGB(255, 231, 117),
               RGB(253, 145, 65),  RGB(86, 182, 80),   RGB(250, 182, 222), RGB(255, 225, 70),
               RGB(47, 131, 195),  RGB(249, 72, 72)};
        // After ten misses the sequence wraps, and the count goes back to 1 with it instead of
        // reaching 11. A name that is found, such as "row3" or "rowdata", sets the count to 0, so
        // the next miss starts at row 1 again. Row 0 stands for a style that sets no fill.
        const Step steps[] = {
            {"row11", 1, 1}, {"row12", 2, 2}, {"row13", 3, 3},   {"x", 4, 4},
            {"x", 5, 5},     {"x", 6, 6},     {"x", 7, 7},       {"x", 8, 8},
            {"x", 9, 9},     {"x", 10, 10},   {"x", 1, 1},       {"x", 2, 2},
            {"row3", 3, 0},  {"row99", 1, 1}, {"rowdata", 0, 0}, {"x", 1, 1},
        };
        Chart123Theme theme;
        theme.SetBlueTheme();
        int at = 0;
        for (const Step &step : steps) {
            const ThemeStyle style = applied(theme, step.name);
            // The name "x" occurs many times, so the position in the table is put in front to tell
            // the steps apart.
            const QByteArray where = QByteArray::number(at++) + ": " + step.name;
            QVERIFY2(style.FillColor == (step.row ? blue[step.row - 1] : 0), where);
            QVERIFY2(style.FillTransparent == 100, where);
            QVERIFY2(theme.styleNotFoundCount() == step.count, where);
        }
        // The last step above left the count at 1, so the next miss would get row 2. Restarting
        // makes it row 1 again.
        theme.restartFallback();
        QCOMPARE(applied(theme, "row40").FillColor, blue[0]);
    }

    // Replacing the document starts the fallback afresh on the new one.
    void resets_data()
    {
        // Each action swaps the document in a different way, and firstFallback is the first fill
        // colour of the new one. The CreateTheme row adds its style after the swap, so the
        // fallback must also notice styles that arrive later.
        QTest::addColumn<ThemeAction>("replace");
        QTest::addColumn<Color>("firstFallback");
        QTest::newRow("CreateTheme") << ThemeAction([](Chart123Theme &t) {
            t.CreateTheme("new");
            t.SetProperty(t.CreateStyle("only"), 4, QVariant::fromValue<Color>(RGB(7, 7, 7)));
        }) << RGB(7, 7, 7);
        QTest::newRow("default theme")
            << ThemeAction([](Chart123Theme &t) { t.SetDefaultTheme(); }) << RGB(209, 232, 249);
        QTest::newRow("second blue theme")
            << ThemeAction([](Chart123Theme &t) { t.SetBlueTheme1(); }) << RGB(23, 90, 142);
        QTest::newRow("document") << ThemeAction([](Chart123Theme &t) {
            QDomDocument d;
            // QVERIFY leaves just the lambda when it fails, and the slot that called it runs on.
            QVERIFY(d.setContent(QByteArray("<theme><style name='a'><property name='FillColor'>"
                                            "#030303</property></style></theme>")));
            t.LoadThemeXML(d);
        }) << RGB(3, 3, 3);
        QTest::newRow("file") << ThemeAction([](Chart123Theme &t) {
            QVERIFY(t.LoadThemeXML(kData + "/good.xml"));
        }) << RGB(0x1a, 0x2b, 0x3c);
    }
    void resets()
    {
        QFETCH(ThemeAction, replace);
        QFETCH(Color, firstFallback);
        Chart123Theme theme;
        theme.SetBlueTheme();
        // Two misses move the fallback on to the third blue row. If the position or the count
        // outlived the swap, the checks after replace() would see a nonzero count or the wrong
        // colour.
        applied(theme, "row11");
        applied(theme, "row12");
        QCOMPARE(theme.styleNotFoundCount(), 2);
        replace(theme);
        QCOMPARE(theme.styleNotFoundCount(), 0);
        QCOMPARE(applied(theme, "missing").FillColor, firstFallback);
        QCOMPARE(theme.styleNotFoundCount(), 1);
    }

    // With no fill colour to offer, a miss leaves the record as it was. The count still rises by
    // one each time, 1, 2, 3, since there is no list of rows to wrap around.
    void emptyFallbackOnlyCounts()
    {
        Chart123Theme theme;
        theme.CreateTheme("empty");
        const QDomElement plain = theme.CreateStyle("plain");
        theme.SetProperty(plain, 4, QString()); // a fill colour without text does not count
        for (int i = 1; i <= 3; ++i) {
            compareFields(fieldsOf(applied(theme, "missing")), fieldsOf(ThemeStyle()));
            QCOMPARE(theme.styleNotFoundCount(), i);
        }
    }

    void getStyle()
    {
        Chart123Theme theme;
        theme.SetBlueTheme();
        applied(theme, "row11");
        QVERIFY(theme.GetStyle("nope").isNull());
        QVERIFY(theme.GetStyle("").isNull());
        QVERIFY(theme.GetStyle("Row1").isNull()); // names match exactly
        // Still 1 from the applied() call above: GetStyle returns a null element for an unknown
        // name and, unlike applying a style, neither counts the miss nor resets the count.
        QCOMPARE(theme.styleNotFoundCount(), 1);
        const QDomElement row1 = theme.GetStyle("row1");
        QCOMPARE(row1.attribute("name"), QStringLiteral("row1"));
        QCOMPARE(row1.parentNode().toElement().attribute("name"), QStringLiteral("rowdata"));

        // Document order: a nested one before a later top-level one.
        theme.CreateTheme("order");
        const QDomElement outer = theme.CreateStyle("outer");
        const QDomElement nested = theme.CreateStyle("dup", outer);
        theme.CreateStyle("dup");
        // Both styles are called "dup", so comparing the names would prove nothing; the comparison
        // is by node and requires the nested one.
        QCOMPARE(theme.GetStyle("dup"), nested);

        // Apostrophes and query-like names are plain names.
        QVERIFY(theme.LoadThemeXML(kData + "/apostrophe.xml"));
        QCOMPARE(applied(theme, "O'Brien's row").FillColor, RGB(11, 11, 11));
        // The name contains both kinds of quote and a piece that reads like a path expression. It
        // has to be matched as literal text; treated as a query it could end up at another style.
        QCOMPARE(applied(theme, "a\"b']|//style[@name='row1").FillColor, RGB(12, 12, 12));
        QCOMPARE(theme.styleNotFoundCount(), 0);
    }

    // The theme works on the caller's tree instead of a copy, and the root's name attribute does
    // not replace ThemeName. The style appended after loading must be found, so a lookup cannot
    // rely on a list of names gathered at load time.
    void loadDocumentSharesIt()
    {
        Chart123Theme theme;
        theme.CreateTheme("Mine");
        QDomDocument document;
        document.appendChild(document.createElement("theme"));
        document.documentElement().setAttribute("name", "Other");
        theme.LoadThemeXML(document);
        QCOMPARE(theme.ThemeName, QStringLiteral("Mine"));
        QDomElement later = document.createElement("style");
        later.setAttribute("name", "later");
        document.documentElement().appendChild(later);
        QCOMPARE(theme.GetStyle("later"), later);
    }

    // Both blue themes carry the name "Blue" and differ in their number of rows, 10 and 7.
    void builtinShapes_data()
    {
        QTest::addColumn<ThemeAction>("build");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("default") << ThemeAction([](Chart123Theme &t) { t.SetDefaultTheme(); })
                                 << "default" << 12;
        QTest::newRow("Blue") << ThemeAction([](Chart123Theme &t) { t.SetBlueTheme(); }) << "Blue"
                              << 10;
        QTest::newRow("Blue 1") << ThemeAction([](Chart123Theme &t) { t.SetBlueTheme1(); })
                                << "Blue" << 7;
    }
    void builtinShapes()
    {
        QFETCH(ThemeAction, build);
        QFETCH(QString, name);
        QFETCH(int, rows);
        Chart123Theme theme;
        // A theme made by hand comes first, so that a builder which added to the current document
        // instead of replacing it would fail the counts below.
        theme.CreateTheme("old");
        theme.CreateStyle("by hand");
        build(theme);
        QCOMPARE(theme.ThemeName, name);
        const QDomElement root = theme.domTheme.documentElement();
        QCOMPARE(root.attribute("name"), name);
        // The extra one is "rowdata", the style wrapped around the rows: 10 rows make 11 style
        // elements.
        QCOMPARE(theme.domTheme.elementsByTagName("style").size(), rows + 1);
        QCOMPARE(root.childNodes().size(), 1);
        const QDomElement rowdata = root.firstChildElement();
        QCOMPARE(rowdata.attribute("name"), QStringLiteral("rowdata"));
        // The rows plus one property of the wrapper's own. The rows hold just their two colours,
        // so the opacity they share has to come from here.
        QCOMPARE(rowdata.childNodes().size(), rows + 1);
        int number = 0;
        for (QDomElement row = rowdata.firstChildElement("style"); !row.isNull();
             row = row.nextSiblingElement("style")) {
            QCOMPARE(row.attribute("name"), QStringLiteral("row%1").arg(++number));
            const QDomNodeList properties = row.childNodes();
            QCOMPARE(properties.size(), 2);
            QCOMPARE(properties.at(0).toElement().attribute("name"), QStringLiteral("FillColor"));
            QCOMPARE(properties.at(1).toElement().attribute("name"),
                     QStringLiteral("GradientColor"));
        }
        QCOMPARE(number, rows);
        // The wrapper's opacity equals that of a new record, so applying it alone shows no change.
        // builtinColours starts from a different opacity to make it visible.
        compareFields(fieldsOf(applied(theme, "rowdata")), fieldsOf(ThemeStyle()));

        const QString once = theme.domTheme.toString();
        // Building again must give the same text, which rules out leftovers from the first run.
        build(theme);
        QCOMPARE(theme.domTheme.toString(), once);
    }

    // Each built-in row style sets the opacity, its fill and its gradient colour, nothing else.
    void builtinColours_data()
    {
        QTest::addColumn<ThemeAction>("build");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QVariant>("fill");
        QTest::addColumn<QVariant>("gradient");
        struct Row
        {
            int fill[3], gradient[3];
        };
        // Numbers the rows from 1 in the order listed, so the position in each table below is the
        // row's name: the third entry becomes "row3". Inserting an entry renames the ones after
        // it.
        const auto add
            = [](const char *theme, const ThemeAction &build, std::initializer_list<Row> rows) {
                  int n = 0;
                  for (const Row &r : rows) {
                      const QString style = QStringLiteral("row%1").arg(++n);
                      QTest::addRow("%s %s", theme, qPrintable(style))
                          << build << style << colour(r.fill[0], r.fill[1], r.fill[2])
                          << colour(r.gradient[0], r.gradient[1], r.gradient[2]);
                  }
              };
        add("default", [](Chart123Theme &t) { t.SetDefaultTheme(); },
            {{{209, 232, 249}, {113, 140, 161}},
             {{250, 219, 123}, {165, 129, 17}},
             {{189, 215, 113}, {90, 120, 0}},
             {{255, 193, 153}, {165, 92, 45}},
             {{115, 193, 193}, {0, 92, 92}},
             {{232, 153, 153}, {139, 45, 45}},
             {{192, 152, 192}, {93, 46, 93}},
             {{163, 188, 136}, {57, 86, 24}},
             {{212, 207, 114}, {117, 111, 2}},
             {{115, 193, 232}, {0, 92, 139}},
             {{201, 119, 122}, {102, 5, 8}},
             {{203, 188, 219}, {104, 87, 123}}});
        add("Blue", [](Chart123Theme &t) { t.SetBlueTheme(); },
            {{{104, 174, 246}, {252, 249, 0}},
             {{199, 199, 199}, {0, 151, 189}},
             {{121, 150, 181}, {0, 84, 148}},
             {{255, 231, 117}, {16, 87, 143}},
             {{253, 145, 65}, {252, 249, 0}},
             {{86, 182, 80}, {0, 151, 189}},
             {{250, 182, 222}, {0, 84, 148}},
             {{255, 225, 70}, {16, 87, 143}},
             {{47, 131, 195}, {0, 84, 148}},
             {{249, 72, 72}, {16, 87, 143}}});
        // Rows 5 to 7 repeat the colours of rows 1 to 3, so a mix-up between those would not show
        // here; builtinShapes checks the names and their order.
        add("Blue 1", [](Chart123Theme &t) { t.SetBlueTheme1(); },
            {{{23, 90, 142}, {0, 67, 119}},
             {{29, 108, 167}, {0, 79, 138}},
             {{47, 131, 195}, {0, 84, 148}},
             {{102, 205, 18}, {16, 87, 143}},
             {{23, 90, 142}, {0, 67, 119}},
             {{29, 108, 167}, {0, 79, 138}},
             {{47, 131, 195}, {0, 84, 148}}});
    }
    void builtinColours()
    {
        QFETCH(ThemeAction, build);
        QFETCH(QString, style);
        QFETCH(QVariant, fill);
        QFETCH(QVariant, gradient);
        Chart123Theme theme;
        build(theme);
        ThemeStyle record;
        // A new record already has the opacity 100, so it is set to 3 first; otherwise the test
        // would pass even if the style never wrote it.
        record.FillTransparent = 3;
        theme.SetThemeStyle(style, record);
        // A count of 0 means the row was found under its own name and its colours did not come
        // from the fallback.
        QCOMPARE(theme.styleNotFoundCount(), 0);
        compareFields(
            fieldsOf(record),
            freshWith(
                {{"FillTransparent", 100}, {"FillColor", fill}, {"GradientColor", gradient}}));
    }

    // Files that load: the style named is applied to a fresh record.
    void goodFiles_data()
    {
        // The changes are laid over busyRecord, so an empty map means that the file loads but its
        // style alters nothing. That holds for unknown names and for values that cannot be read:
        // they are skipped, and the file is not refused for them.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QVariantMap>("changes");
        QTest::newRow("good") << "good.xml"
                              << "row1"
                              << QVariantMap{{"FillTransparent", 80},
                                             {"FillColor", colour(0x1a, 0x2b, 0x3c)},
                                             {"GradientColor", colour(10, 11, 12)},
                                             {"BorderWidth", 3},
                                             {"Gradient", true},
                                             {"Visible", false},
                                             {"FontName", "DejaVu Sans & Co"},
                                             {"Text", "<Harbour>"}};
        QTest::newRow("text-less properties") << "textless.xml"
                                              << "row1" << QVariantMap{{"FillTransparent", 55}};
        QTest::newRow("unknown names") << "unknown.xml"
                                       << "row1" << QVariantMap();
        QTest::newRow("bad values") << "badvalues.xml"
                                    << "row1" << QVariantMap();
        QTest::newRow("apostrophe")
            << "apostrophe.xml"
            << "O'Brien's row" << QVariantMap{{"FillColor", colour(11, 11, 11)}};
        // This row and the next sit exactly on the limits of 32 nested styles and 10000 elements.
        // badFiles_data goes one step past each, so the two tables together fix where the limits
        // lie.
        QTest::newRow("styles 32 deep") << "@deep32"
                                        << "s32" << QVariantMap{{"FillColor", colour(0, 255, 0)}};
        // No style here is called "none" and none has a fill colour, so neither the lookup nor the
        // fallback changes the record.
        QTest::newRow("10,000 elements") << "@many10000"
                                         << "none" << QVariantMap();
    }
    void goodFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, style);
        QFETCH(QVariantMap, changes);
        // Deletes the folder when it goes out of scope, so it has to live in the slot until the
        // file has been loaded.
        QTemporaryDir dir;
        const QString path = materialise(dir, file);
        Chart123Theme theme;
        theme.SetBlueTheme();
        QVERIFY2(theme.LoadThemeXML(path), qPrintable(theme.errorString()));
        QVERIFY(theme.errorString().isEmpty());
        // The blue theme's name stays in place after loading, even for a generated file whose root
        // carries a name such as "many".
        QCOMPARE(theme.ThemeName, QStringLiteral("Blue"));
        ThemeStyle record = busyRecord();
        theme.SetThemeStyle(style, record);
        compareFields(fieldsOf(record), fieldsWith(busyRecord(), changes));
    }

    // Files refused: false, an error naming the file, the line and the reason, and the theme
    // in use still applies.
    void badFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line"); // 0: no line applies
        QTest::addColumn<QString>("reason");
        QTest::newRow("not XML") << "notxml.xml" << 1 << "not well-formed";
        QTest::newRow("truncated") << "truncated.xml" << 4 << "not well-formed";
        QTest::newRow("empty") << "@empty" << 1 << "not well-formed";
        QTest::newRow("wrong root")
            << "wrongroot.xml" << 3 << "not a theme document (its root is \"palette\")";
        QTest::newRow("entity") << "doctype.xml" << 2 << "DOCTYPE";
        QTest::newRow("billion laughs") << "laughs.xml" << 2 << "DOCTYPE";
        QTest::newRow("external DTD") << "external.xml" << 2 << "DOCTYPE";
        QTest::newRow("undeclared entity") << "undeclared.xml" << 2 << "not well-formed";
        QTest::newRow("styles 33 deep") << "deep.xml" << 34 << "styles nested more than 32 deep";
        QTest::newRow("10,001 elements") << "@many10001" << 1 << "more than 10000 elements";
        QTest::newRow("elements 257 deep") << "@chain257" << 1 << "nested more than 256 deep";
        // The comment inside the root fills 1 MiB by itself, so the tags push the file over the
        // limit. It is well-formed and has a single element, which leaves its size as the one
        // reason to refuse it. No line is expected, since the fault is not at a place in the text.
        QTest::newRow("over 1 MiB") << "@oversized" << 0 << "larger than 1 MiB";
        QTest::newRow("missing") << "@missing" << 0 << "no such file";
        QTest::newRow("a folder") << "@folder" << 0 << "not a file";
    }
    void badFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = materialise(dir, file);
        Chart123Theme theme;
        theme.SetBlueTheme();
        QVERIFY(!theme.LoadThemeXML(path));
        const QString error = theme.errorString();
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        if (line > 0)
            QVERIFY2(error.contains(QStringLiteral(", line %1:").arg(line)), qPrintable(error));
        QCOMPARE(theme.ThemeName, QStringLiteral("Blue"));
        // The 10 blue rows and their wrapper are all still there, so a refused file must not have
        // replaced or emptied the document in use.
        QCOMPARE(theme.domTheme.elementsByTagName("style").size(), 11);
        QCOMPARE(applied(theme, "row1").FillColor, RGB(104, 174, 246));
        // A good file afterwards still loads and clears the message.
        QVERIFY(theme.LoadThemeXML(kData + "/good.xml"));
        QVERIFY(theme.errorString().isEmpty());
    }

    // Text loaded from memory has no path, so the caller's label takes its place in the message.
    // The style left open ends on the second line, and that is the line reported.
    void bytesNameTheirOrigin()
    {
        Chart123Theme theme;
        theme.SetDefaultTheme();
        QVERIFY(!theme.loadThemeBytes("<theme>\n<style>", QStringLiteral("pasted text")));
        QVERIFY2(theme.errorString().startsWith("Chart theme pasted text, line 2: not well-formed"),
                 qPrintable(theme.errorString()));
        QVERIFY(theme.loadThemeBytes(nestedStyles(1), QStringLiteral("pasted text")));
        QCOMPARE(applied(theme, "s1").FillColor, RGB(0, 255, 0));
    }

private:
    // A fixture's path; names starting with "@" are made in `dir`.
    static QString materialise(const QTemporaryDir &dir, const QString &file)
    {
        // Names without "@" are fixtures that come with the tests, returned as a path without
        // checking that they exist.
        if (!file.startsWith('@'))
            return kData + '/' + file;
        const QString path = dir.filePath(file.mid(1) + ".xml");
        // "@empty" has no branch of its own: the content stays empty and a file of zero bytes is
        // written. A misspelt "@" name would end the same way. "@missing" returns before anything
        // is written, and "@folder" hands back the temporary folder itself.
        QByteArray content;
        if (file == "@deep32")
            content = nestedStyles(32);
        else if (file == "@many10000")
            content = manyElements(10000);
        else if (file == "@many10001")
            content = manyElements(10001);
        else if (file == "@chain257")
            content = QByteArray("<theme>") + QByteArray("<a>").repeated(256)
                + QByteArray("</a>").repeated(256) + "</theme>";
        else if (file == "@oversized")
            content = "<theme name=\"big\"><!--" + QByteArray(1024 * 1024, 'x') + "--></theme>";
        else if (file == "@missing")
            return path;
        else if (file == "@folder")
            return dir.path();
        QFile out(path);
        // A partly written fixture would make a test fail for the wrong reason, so qFatal ends the
        // whole run instead. The file is closed and flushed when `out` is destroyed on return,
        // before the caller loads it.
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
TARNWICK_TEST_MAIN(TestChart123Theme)
#include "tst_chart123theme.moc"
