/*
 * A PopupMenu that is made editable when it is constructed.
 */
#include "ComboBox.h"

ComboBox::ComboBox(QWidget *parent) : PopupMenu(parent)
{
    setEditable(true);
}
