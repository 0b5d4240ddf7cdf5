#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class QAction;
class QMenuBar;
class QWidget;

// An entry of a menu: a command, or a separator when its caption is "-".
struct MenuItemDesign
{
    QString name;
    QString text;
    QString shortcut; // in Qt's form, "Ctrl+Q"; empty for none
};

struct MenuDesign
{
    QString name;
    QString text;
    QList<MenuItemDesign> items;
};

// A menu bar as one model of named actions, built once. Every window that shows it gets
// its own QMenuBar over the same actions. Choosing an entry runs the handler that the
// window in front registered under the entry's name. With automatic enabling an entry is
// available only while that window has such a handler; the quit item and the standard
// editing commands also work without one, the latter on the focused text field.
class MenuBarModel : public QObject
{
    Q_OBJECT
public:
    MenuBarModel(const QList<MenuDesign> &menus, const QString &quitItem = QString());

    QAction *item(const QString &name) const;
    const QList<MenuDesign> &menus() const { return m_menus; }
    QMenuBar *createMenuBar(QWidget *window) const;

    // An entry whose automatic enabling is off is unavailable.
    void setAutoEnable(const QString &name, bool on);
    bool autoEnable(const QString &name) const;

    // Recomputes which entries are available, for the window in front and its focus.
    void updateEnabled();
    // What choosing the entry does (also called by its action).
    void dispatch(const QString &name);

    static bool isEditCommand(const QString &name);

private:
    QList<MenuDesign> m_menus;
    QHash<QString, QAction *> m_items;
    QSet<QString> m_autoEnableOff;
    QString m_quitItem;
};
