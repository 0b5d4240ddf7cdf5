/*
 * Keeps a chart's theme as an XML tree, writes styles and properties into it, reads theme files,
 * and copies what a style sets into a ThemeStyle record. Settings are collected as text along a
 * style's chain of enclosing styles and applied in order, so a later one overrides an earlier one.
 * A name that is not found takes the next style with a fill colour, and StyleNotFoundCount holds
 * the place in that run. CreateTheme and the loaders hand their document to adopt, which drops
 * what was gathered from the previous one. Between beginPass and endPass settings are cached, so
 * the tree must not be edited then.
 */
#include "Chart123Theme.h"

#include <QHash>

#include <QBitmap>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPicture>
#include <QPixmap>
#include <QXmlStreamReader>

#include <climits>
#include <iterator>
#include <vector>

namespace {

// Limits of what a theme file may hold; anything beyond is refused before a DOM is built.
constexpr qint64 kMaxThemeBytes = 1024 * 1024;
// This limit and the next are inclusive: the 32nd nested style and the 10000th element pass, the
// one after is refused.
constexpr int kMaxStyleDepth = 32;
constexpr int kMaxElements = 10000;
// QDom frees a tree recursively, so a deep chain of any elements is refused as well.
constexpr int kMaxElementDepth = 256;

const QString kStyle = QStringLiteral("style");
const QString kProperty = QStringLiteral("property");
const QString kName = QStringLiteral("name");

enum class Kind { Integer, Colour, Boolean, Text, Skipped };

// Just the member pointer that fits the kind is set; applyProperty uses it without a null check,
// so a new table row has to pair the two correctly. A Skipped row has none.
struct PropertyDef
{
    const char *name;
    Kind kind;
    int ThemeStyle::*integer = nullptr;
    Color ThemeStyle::*colour = nullptr;
    bool ThemeStyle::*boolean = nullptr;
    QString ThemeStyle::*text = nullptr;
};

// In index order, which is also the order of comparison.
const PropertyDef kProperties[] = {
    {"Align", Kind::Integer, &ThemeStyle::Align},
    {"BorderColor", Kind::Colour, nullptr, &ThemeStyle::BorderColor},
    {"BorderTransparent", Kind::Integer, &ThemeStyle::BorderTransparent},
    {"BorderWidth", Kind::Integer, &ThemeStyle::BorderWidth},
    {"FillColor", Kind::Colour, nullptr, &ThemeStyle::FillColor},
    {"FillTransparent", Kind::Integer, &ThemeStyle::FillTransparent},
    {"FontBold", Kind::Boolean, nullptr, nullptr, &ThemeStyle::fontbold},
    {"FontColor", Kind::Colour, nullptr, &ThemeStyle::fontcolor},
    {"FontItalic", Kind::Boolean, nullptr, nullptr, &ThemeStyle::fontitalic},
    {"FontName", Kind::Text, nullptr, nullptr, nullptr, &ThemeStyle::fontname},
    {"FontSize", Kind::Integer, &ThemeStyle::fontsize},
    {"FontUnderline", Kind::Boolean, nullptr, nullptr, &ThemeStyle::fontunderline},
    {"Gradient", Kind::Boolean, nullptr, nullptr, &ThemeStyle::Gradient},
    {"GradientColor", Kind::Colour, nullptr, &ThemeStyle::GradientColor},
    {"Image", Kind::Skipped},
    {"ImageTransparent", Kind::Integer, &ThemeStyle::ImageTransparent},
    {"RoundCornerEdges", Kind::Integer, &ThemeStyle::RoundCornerEdges},
    {"Text", Kind::Text, nullptr, nullptr, nullptr, &ThemeStyle::Text},
    {"TextFormat", Kind::Text, nullptr, nullptr, nullptr, &ThemeStyle::TextFormat},
    {"TextRotation", Kind::Integer, &ThemeStyle::TextRotation},
    {"Shadow", Kind::Boolean, nullptr, nullptr, &ThemeStyle::Shadow},
    {"Visible", Kind::Boolean, nullptr, nullptr, &ThemeStyle::Visible},
};
// A row's position is the index that callers pass to GetPropertyName, and hasFillColour counts on
// FillColor at 4, so new rows belong at the end.
constexpr int kPropertyCount = int(std::size(kProperties));

// The comparison is case-sensitive, and an unknown name gives null, which writing treats as a text
// property and reading skips.
const PropertyDef *findProperty(const QString &name)
{
    for (const PropertyDef &def : kProperties) {
        if (name == QLatin1String(def.name))
            return &def;
    }
    return nullptr;
}

bool isObject(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QImage:
    case QMetaType::QPixmap:
    case QMetaType::QBitmap:
    case QMetaType::QIcon:
        return true;
    default:
        return value.metaType() == QMetaType::fromType<QPicture>()
            || value.metaType().flags().testFlag(QMetaType::PointerToQObject);
    }
}

// Bool is not in the list, so valueText writes a Boolean as True or False whatever kind the
// property has.
bool isWholeNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isRealNumber(const QVariant &value)
{
    const int id = value.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

// Expects a number, which valueText has checked before. A whole number keeps 64 bits here:
// 3000000000 is stored in full for an integer property, but applyProperty's toInt then turns it
// down and the field stays.
qint64 wholeOf(const QVariant &value)
{
    return isRealNumber(value) ? toInt32(value.toDouble()) : value.toLongLong();
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The mask drops the alpha byte that QColor::rgb() sets, and the padding keeps six digits, so a
// plain blue of 255 gives "#0000ff", the seven characters that readColour asks for.
QString colourText(Color colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// The text under which a value is stored: numbers become colours or Booleans only where the
// property is of that kind, so an integer 100 for an opacity stays "100".
QString valueText(const PropertyDef *def, const QVariant &value)
{
    if (!value.isValid() || isObject(value))
        return QString();
    const bool number = isWholeNumber(value) || isRealNumber(value);
    const Kind kind = def ? def->kind : Kind::Text;
    if (kind == Kind::Colour) {
        if (value.metaType().id() == QMetaType::QColor)
            return colourText(value.value<QColor>().rgb());
        if (number)
            return colourText(Color(wholeOf(value)));
    }
    if (kind == Kind::Integer && number)
        return QString::number(wholeOf(value));
    if (value.metaType().id() == QMetaType::Bool)
        return booleanText(value.toBool());
    if (kind == Kind::Boolean && number)
        return booleanText(wholeOf(value) != 0);
    if (isRealNumber(value))
        return numberText(value.toDouble());
    if (value.canConvert<QString>())
        return value.toString();
    return QString();
}

// Leaves the caller's colour untouched unless the text reads: "#FF8000" gives 0xFF8000, while
// "FF8000" and the short form "#F80" both fail on their length.
bool readColour(const QString &text, Color &colour)
{
    if (text.size() != 7 || text.at(0) != QLatin1Char('#'))
        return false;
    bool ok = false;
    const uint parsed = QStringView(text).mid(1).toUInt(&ok, 16);
    // toUInt accepts a sign; a colour does not.
    if (!ok || text.at(1) == QLatin1Char('+') || text.at(1) == QLatin1Char('-'))
        return false;
    colour = parsed;
    return true;
}

// Stores the text in the record when it reads as the field's kind; otherwise the field stays.
void applyProperty(const PropertyDef &def, const QString &rawText, ThemeStyle &style)
{
    const QString text = def.kind == Kind::Text ? rawText : rawText.trimmed();
    switch (def.kind) {
    case Kind::Integer: {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        if (ok)
            style.*def.integer = value;
        break;
    }
    case Kind::Colour: {
        Color value = 0;
        if (readColour(text, value))
            style.*def.colour = value;
        break;
    }
    case Kind::Boolean:
        // Just these two words count, in upper or lower case; "1" or "yes" leaves the field as it
        // was.
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            style.*def.boolean = true;
        else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            style.*def.boolean = false;
        break;
    case Kind::Text:
        style.*def.text = text;
        break;
    case Kind::Skipped:
        break;
    }
}

// The value of a property element, or a null string when it has no text: a file may hold
// "<property name='x'/>", which sets nothing.
QString propertyText(const QDomElement &property)
{
    // Only the first child node counts: with a comment or an element in front of the text, the
    // property reads as empty.
    const QDomNode first = property.firstChild();
    if (first.isText() || first.isCDATASection())
        return first.nodeValue();
    return QString();
}

// The properties that a style element sets, in the order they are applied.
struct Setting
{
    const PropertyDef *def;
    QString text;
};
using Settings = std::vector<Setting>;

// Nested styles are passed over here, as their properties are their own. A name given twice goes
// in twice, and the later value wins when the settings are applied.
void collectOwnProperties(const QDomElement &styleElement, Settings &settings)
{
    for (QDomElement child = styleElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() != kProperty)
            continue;
        const QString text = propertyText(child);
        if (text.isEmpty())
            continue;
        if (const PropertyDef *def = findProperty(child.attribute(kName)))
            settings.push_back({def, text});
    }
}

// What applying a style element sets: the enclosing styles first, outermost first, then its
// own properties. The chain is walked without recursion, so that no nesting depth can
// exhaust the stack.
Settings collectChain(const QDomNode &node)
{
    Settings settings;
    if (node.isNull())
        return settings;
    // Starts with the node itself, whatever its tag, and climbs while the parent is a style;
    // another element in between ends the chain, so a style beyond it has no say.
    std::vector<QDomNode> chain{node};
    for (QDomNode parent = node.parentNode();
         parent.isElement() && parent.toElement().tagName() == kStyle; parent = parent.parentNode())
        chain.push_back(parent);
    // Read backwards, from the outermost in: an outer FontSize of 10 followed by an inner 12 ends
    // as 12.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const QDomElement element = it->toElement();
        if (!element.isNull() && element.tagName() == kStyle)
            collectOwnProperties(element, settings);
    }
    return settings;
}

void applySettings(const Settings &settings, ThemeStyle &style)
{
    for (const Setting &setting : settings)
        applyProperty(*setting.def, setting.text, style);
}

// The next element after `element` in document order within `root`'s subtree.
QDomElement nextInOrder(const QDomElement &element, const QDomElement &root)
{
    const QDomElement child = element.firstChildElement();
    if (!child.isNull())
        return child;
    // Without a child the walk takes the next sibling, or that of the nearest ancestor that has
    // one: if the root holds "Outer", with "Inner" inside it, and then "Last", the step from
    // "Inner" goes up to "Outer" and on to "Last". Reaching the root ends it, so nothing outside
    // the subtree is visited.
    for (QDomElement at = element; !at.isNull() && at != root; at = at.parentNode().toElement()) {
        const QDomElement sibling = at.nextSiblingElement();
        if (!sibling.isNull())
            return sibling;
    }
    return QDomElement();
}

// Looks at the style's own properties only; a colour inherited from an enclosing style does not
// count, and the text is not tried as a colour.
bool hasFillColour(const QDomElement &styleElement)
{
    const QString fillColor = Chart123Theme::GetPropertyName(4);
    for (QDomElement child = styleElement.firstChildElement(kProperty); !child.isNull();
         child = child.nextSiblingElement(kProperty)) {
        if (child.attribute(kName) == fillColor && !propertyText(child).isEmpty())
            return true;
    }
    return false;
}

} // namespace

QString Chart123Theme::GetPropertyName(int index)
{
    if (index < 0 || index >= kPropertyCount)
        return QString();
    return QLatin1String(kProperties[index].name);
}

void Chart123Theme::adopt(const QDomDocument &document)
{
    // QDomDocument shares its tree on assignment, so domTheme and the caller's document remain one
    // and the same, and edits through either show in both.
    domTheme = document;
    XNotFoundResults.clear();
    m_fallbackBuilt = false;
    StyleNotFoundCount = 0;
    // A pass under way goes on, but with empty caches, since its elements and settings came from
    // the previous tree.
    if (m_pass)
        m_pass = std::make_shared<Pass>();
}

QDomDocument Chart123Theme::CreateTheme(const QString &name)
{
    QDomDocument document;
    document.appendChild(document.createElement(QStringLiteral("theme")));
    document.documentElement().setAttribute(kName, name);
    adopt(document);
    ThemeName = name;
    return document;
}

QDomElement Chart123Theme::CreateStyle(const QString &name, QDomElement parent)
{
    if (parent.isNull())
        parent = domTheme.documentElement();
    if (parent.isNull())
        return QDomElement();
    QDomElement element = domTheme.createElement(kStyle);
    parent.appendChild(element);
    element.setAttribute(kName, name);
    return element;
}

void Chart123Theme::SetProperty(QDomNode node, const QString &name, const QVariant &value)
{
    if (node.isNull())
        return;
    QDomDocument document = node.ownerDocument();
    QDomElement property = document.createElement(kProperty);
    node.appendChild(property);
    property.setAttribute(kName, name);
    // An object's empty text still makes a property element, which collectOwnProperties later
    // skips, so the record's field stays.
    property.appendChild(document.createTextNode(valueText(findProperty(name), value)));
}

void Chart123Theme::SetProperty(QDomNode node, int index, const QVariant &value)
{
    SetProperty(node, GetPropertyName(index), value);
}

void Chart123Theme::SetThemeStyle(const QDomNode &node, ThemeStyle &style)
{
    applySettings(collectChain(node), style);
}

QDomElement Chart123Theme::GetStyle(const QString &name) const
{
    const QDomElement root = domTheme.documentElement();
    for (QDomElement at = root; !at.isNull(); at = nextInOrder(at, root)) {
        // attribute() gives an empty string when the attribute is missing, so without hasAttribute
        // a search for "" would hit a nameless style.
        if (at.tagName() == kStyle && at.hasAttribute(kName) && at.attribute(kName) == name)
            return at;
    }
    return QDomElement();
}

// Holds elements and settings of one document for one pass. Nothing in it notices an edit of the
// tree, so properties set during a pass may not show until the next.
struct Chart123Theme::Pass
{
    bool indexed = false;
    QHash<QString, QDomElement> firstByName; // the document's styles, looked up once
    QHash<QString, Settings> hits; // what each style found by name sets
    QHash<int, Settings> fallbacks; // by place in the fallback run
};

// Replaces a pass that is still open, with its caches; passes do not nest, and one endPass closes
// whichever is current.
void Chart123Theme::beginPass()
{
    restartFallback();
    m_pass = std::make_shared<Pass>();
}

void Chart123Theme::endPass()
{
    m_pass.reset();
}

void Chart123Theme::SetThemeStyle(const QString &name, ThemeStyle &style)
{
    if (!m_pass) {
        const QDomElement hit = GetStyle(name);
        if (!hit.isNull()) {
            SetThemeStyle(hit, style);
            // A hit sends the fallback run back to its start: after misses that took the first and
            // second styles, a hit makes the next miss take the first again.
            StyleNotFoundCount = 0;
            return;
        }
    } else {
        if (!m_pass->indexed) {
            const QDomElement root = domTheme.documentElement();
            for (QDomElement at = root; !at.isNull(); at = nextInOrder(at, root)) {
                // The check for a name already present keeps the first style; insert would replace
                // it with a later one, and the result would differ from GetStyle.
                if (at.tagName() == kStyle && at.hasAttribute(kName)
                    && !m_pass->firstByName.contains(at.attribute(kName)))
                    m_pass->firstByName.insert(at.attribute(kName), at);
            }
            m_pass->indexed = true;
        }
        auto settings = m_pass->hits.constFind(name);
        if (settings == m_pass->hits.cend()) {
            const auto hit = m_pass->firstByName.constFind(name);
            if (hit != m_pass->firstByName.cend())
                settings = m_pass->hits.insert(name, collectChain(*hit));
        }
        if (settings != m_pass->hits.cend()) {
            applySettings(*settings, style);
            StyleNotFoundCount = 0;
            return;
        }
    }
    // Built at the first miss and kept, even when empty, until adopt clears it; a style created
    // later does not join the run.
    if (!m_fallbackBuilt) {
        const QDomElement root = domTheme.documentElement();
        for (QDomElement at = root; !at.isNull(); at = nextInOrder(at, root)) {
            if (at.tagName() == kStyle && hasFillColour(at))
                XNotFoundResults.append(at);
        }
        m_fallbackBuilt = true;
    }
    if (!XNotFoundResults.isEmpty()) {
        // With three fallback styles the fourth miss finds the count at 3 and starts over at 0.
        if (StyleNotFoundCount >= XNotFoundResults.size())
            StyleNotFoundCount = 0;
        if (m_pass) {
            auto cached = m_pass->fallbacks.constFind(StyleNotFoundCount);
            if (cached == m_pass->fallbacks.cend())
                cached = m_pass->fallbacks.insert(
                    StyleNotFoundCount, collectChain(XNotFoundResults.at(StyleNotFoundCount)));
            applySettings(*cached, style);
        } else {
            SetThemeStyle(XNotFoundResults.at(StyleNotFoundCount), style);
        }
    }
    // Also counts when there is no fallback style at all, where nothing wraps it, so the cap keeps
    // the int from overflowing.
    if (StyleNotFoundCount < INT_MAX)
        ++StyleNotFoundCount;
}

void Chart123Theme::LoadThemeXML(const QDomDocument &document)
{
    adopt(document);
}

bool Chart123Theme::LoadThemeXML(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile()) {
        m_error = QStringLiteral("Chart theme %1: cannot be read (%2).")
                      .arg(file,
                           info.exists() ? QStringLiteral("not a file")
                                         : QStringLiteral("no such file"));
        return false;
    }
    if (info.size() > kMaxThemeBytes) {
        m_error = QStringLiteral("Chart theme %1: the file is larger than 1 MiB.").arg(file);
        return false;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        m_error
            = QStringLiteral("Chart theme %1: cannot be read (%2).").arg(file, input.errorString());
        return false;
    }
    // Read one byte past the limit: the file may have grown since its size was taken.
    const QByteArray data = input.read(kMaxThemeBytes + 1);
    if (input.error() != QFileDevice::NoError) {
        m_error
            = QStringLiteral("Chart theme %1: cannot be read (%2).").arg(file, input.errorString());
        return false;
    }
    return loadThemeBytes(data, file);
}

// Parses the data twice: a stream pass that checks the limits, then the DOM. The theme in use is
// replaced only by the adopt at the end, so each refusal before it leaves the theme as it was and
// just sets the error text.
bool Chart123Theme::loadThemeBytes(const QByteArray &data, const QString &origin)
{
    const auto refuse = [&](qint64 line, const QString &reason) {
        m_error = QStringLiteral("Chart theme %1, line %2: %3.").arg(origin).arg(line).arg(reason);
        return false;
    };
    // Needed here as well, for bytes that do not come from a file and for a file whose read
    // reached one byte past the limit.
    if (data.size() > kMaxThemeBytes) {
        m_error = QStringLiteral("Chart theme %1: the file is larger than 1 MiB.").arg(origin);
        return false;
    }

    // A streaming pass first: it stops at the first DOCTYPE or entity, before anything is
    // expanded, and bounds the tree that the DOM would build.
    QXmlStreamReader reader(data);
    int elements = 0;
    int depth = 0;
    int styleDepth = 0;
    std::vector<bool> styleAt; // whether each open element is a style
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD: {
            // The reader stands at the DOCTYPE's end, and its text begins with the white space
            // before it; the message names the line where "<!" stands.
            const QStringView text = reader.text();
            const qsizetype start = qMax<qsizetype>(0, text.indexOf(QLatin1String("<!")));
            return refuse(reader.lineNumber() - text.mid(start).count(QLatin1Char('\n')),
                          QStringLiteral("a DOCTYPE is not allowed"));
        }
        case QXmlStreamReader::EntityReference:
            return refuse(reader.lineNumber(),
                          QStringLiteral("an entity reference is not allowed"));
        case QXmlStreamReader::StartElement: {
            const QString name = reader.qualifiedName().toString();
            if (depth == 0 && name != QLatin1String("theme"))
                return refuse(
                    reader.lineNumber(),
                    QStringLiteral("not a theme document (its root is \"%1\")").arg(name));
            if (++elements > kMaxElements)
                return refuse(reader.lineNumber(),
                              QStringLiteral("more than %1 elements").arg(kMaxElements));
            if (++depth > kMaxElementDepth)
                return refuse(
                    reader.lineNumber(),
                    QStringLiteral("elements nested more than %1 deep").arg(kMaxElementDepth));
            const bool isStyle = name == kStyle;
            // One entry per open element, because the end tag's branch needs to know whether a
            // style is closing. styleDepth thus counts all open styles, including those with other
            // elements between them.
            styleAt.push_back(isStyle);
            if (isStyle && ++styleDepth > kMaxStyleDepth)
                return refuse(
                    reader.lineNumber(),
                    QStringLiteral("styles nested more than %1 deep").arg(kMaxStyleDepth));
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            if (!styleAt.empty()) {
                if (styleAt.back())
                    --styleDepth;
                styleAt.pop_back();
            }
            break;
        default:
            break;
        }
    }
    // An error ends the loop just as the end of the data does, so it has to be asked for here,
    // before the element count is judged.
    if (reader.hasError())
        return refuse(reader.lineNumber(),
                      QStringLiteral("not well-formed XML (%1)").arg(reader.errorString()));
    if (elements == 0)
        return refuse(reader.lineNumber(), QStringLiteral("no theme element"));

    QDomDocument document;
    QString message;
    int line = 0;
    // The tree comes from a separate parse, which can fail for its own reasons, so its result and
    // root name are checked again.
    if (!document.setContent(data, &message, &line))
        return refuse(line, QStringLiteral("not well-formed XML (%1)").arg(message));
    if (document.documentElement().tagName() != QLatin1String("theme"))
        return refuse(1, QStringLiteral("not a theme document"));
    m_error.clear();
    adopt(document);
    return true;
}
