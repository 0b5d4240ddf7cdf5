#pragma once

#include "ThemeStyle.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

// A chart's theme: an XML document of named, nestable styles, each a list of named property
// values, that fills the style records of the data rows. The document's format is told in
// src/charts/README.md.
class Chart123Theme
{
public:
    QDomDocument domTheme;
    QString ThemeName;

    // A new document "<theme name=...>" replaces the one held.
    QDomDocument CreateTheme(const QString &name);
    // A "style" element, the last child of `parent` or of the root when parent is null.
    QDomElement CreateStyle(const QString &name, QDomElement parent = QDomElement());
    // Adds a "property" element with the value as text (a second call adds a second one):
    // integers in decimal, colours (Color, passed as quint32) "#rrggbb", Booleans
    // "True"/"False", text unchanged, a picture or other object as empty text.
    void SetProperty(QDomNode node, const QString &name, const QVariant &value);
    void SetProperty(QDomNode node, int index, const QVariant &value);
    // Applies a style element to the record: the enclosing styles first, then its own
    // properties in order. Properties without text, with unknown names or with text that
    // does not read as the field's kind leave the record alone.
    void SetThemeStyle(const QDomNode &node, ThemeStyle &style);
    // Applies the style of that name (the first in document order, at any depth); when there
    // is none, the next of the styles that have a fill colour, in turn.
    void SetThemeStyle(const QString &name, ThemeStyle &style);
    // The first style of that name in document order, or a null element.
    QDomElement GetStyle(const QString &name) const;

    // The built-in themes: "default" (12 rows), "Blue" (10 rows) and a shorter "Blue" (7).
    void SetDefaultTheme();
    void SetBlueTheme();
    void SetBlueTheme1();

    // Takes the document itself as the theme (no copy).
    void LoadThemeXML(const QDomDocument &document);
    // Reads a theme file. Only a whole, well-formed "theme" document is taken; otherwise
    // the theme in use stays and errorString() tells the file, line and reason. Files over
    // 1 MiB, with a DOCTYPE or entity, styles nested over 32 deep, any elements over 256
    // deep (freeing a deeper tree would recurse that far) or over 10,000 elements are
    // refused.
    bool LoadThemeXML(const QString &file);
    // The same for a document in memory; `origin` names it in the error.
    bool loadThemeBytes(const QByteArray &data, const QString &origin);
    QString errorString() const { return m_error; }

    // Each pass over a chart's rows starts the fallback run afresh, so that rows without a
    // style of their own keep their colours from one drawing to the next.
    void restartFallback() { StyleNotFoundCount = 0; }
    int styleNotFoundCount() const { return StyleNotFoundCount; }
    // While a pass over a chart's rows lasts, the document does not change, so each style is
    // looked up and read once however many rows take it. A pass starts the fallback run
    // afresh as well.
    void beginPass();
    void endPass();

    // The property name of an index 0 to 21; "" for any other.
    static QString GetPropertyName(int index);

private:
    // Takes a new document: the fallback run belongs to the document it was built from.
    void adopt(const QDomDocument &document);
    struct Pass;
    std::shared_ptr<Pass> m_pass; // the styles resolved in the pass under way

    int StyleNotFoundCount = 0;
    QList<QDomElement> XNotFoundResults;
    bool m_fallbackBuilt = false;
    QString m_error;
};
