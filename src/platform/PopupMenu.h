#pragma once

#include "ListBox.h"

#include <QAbstractItemView>
#include <QComboBox>

// A pop-up menu. Change tells that the selected row changed, by the user or by code; it is
// connected once the control is built, so creating the menu with its rows runs no handler.
// A handler of the user's choice alone connects to `activated`.
class PopupMenu : public QComboBox
{
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr) : QComboBox(parent)
    {
        // The opened menu marks its row in the lists' readable highlight, not the style's pale one.
        useReadableHighlight(view());
        connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::Change);
    }

Q_SIGNALS:
    void Change();
};
