#pragma once

#include "Database.h"
#include "MessageService.h"
#include "RecordSet.h"
#include "Values.h"

#include <QListWidgetItem>
#include <QString>

// The editing that the terminology library and the review editor share: a lock over the two
// areas and three buttons, New, Update into the row shown (or a new row), and Delete of the
// row shown, after asking. Both windows name their controls alike (txtTerm, txtDef, lblTerm,
// lblDef, txtCount, txtLook, cmdUnlock, cmdNew, cmdSave, cmdDelete, List1) and keep the row
// shown in `rs` on their connection `MOX5D`. Every change is written at once; the list, whose
// rows carry their entry's rowid, and the count follow without a reload.

// The table an editor writes, and what it says when a write fails.
struct EntryTable
{
    qint64 (*add)(Database &db, const QString &title, const QString &text);
    bool (*update)(Database &db, qint64 rowid, const QString &title, const QString &text);
    RecordSet (*row)(Database &db, qint64 rowid);
    bool (*remove)(Database &db, qint64 rowid);
    int (*count)(Database &db); // -1: could not be read
    QString saveFailed;
    QString deleteFailed;
    QString countFailed;
};

namespace EntryEditing {

inline const QString &newMarker()
{
    static const QString marker = QStringLiteral("New");
    return marker;
}

inline bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "Unlock" opens the areas and the three buttons, "Lock" closes them again.
template<class Editor>
void toggleLock(Editor &w)
{
    const bool unlock = sameText(w.cmdUnlock()->text(), QStringLiteral("Unlock"));
    w.txtTerm()->setReadOnly(!unlock);
    w.txtDef()->setReadOnly(!unlock);
    w.cmdUnlock()->setText(unlock ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    w.cmdNew()->setEnabled(unlock);
    w.cmdDelete()->setEnabled(unlock);
    w.cmdSave()->setEnabled(unlock);
}

template<class Editor>
void startNew(Editor &w)
{
    // The count rises at once, whether or not the new entry is stored.
    w.txtCount()->setText(fmt0(val(w.txtCount()->text()) + 1));
    w.cmdNew()->setEnabled(false);
    w.cmdSave()->setEnabled(true);
    w.cmdDelete()->setEnabled(false);
    w.txtTerm()->setFocus();
    w.txtTerm()->clear();
    w.txtDef()->clear();
    w.lblTerm()->setText(QString());
    w.lblDef()->setText(QString());
    w.txtLook()->setText(newMarker());
}

template<class Editor>
void save(Editor &w, const EntryTable &table)
{
    const QString title = w.txtTerm()->toPlainText();
    const QString text = w.txtDef()->toPlainText();
    const bool afterNew = sameText(w.txtLook()->text(), newMarker());
    if (afterNew || !w.rs.hasRow()) {
        // A new entry, or the entry shown after its row was deleted: never written over
        // another row. The stored entry is then the one shown, so a further Update changes it.
        const qint64 rowid = table.add(w.MOX5D, title, text);
        if (rowid < 0) {
            MsgBox(table.saveFailed);
            return;
        }
        w.rs = table.row(w.MOX5D, rowid);
        w.List1()->addRow(title.trimmed(), rowid);
        w.txtLook()->clear();
        if (!afterNew)
            w.txtCount()->setText(fmt0(val(w.txtCount()->text()) + 1));
    } else {
        const qint64 rowid = w.rs.rowid();
        if (!table.update(w.MOX5D, rowid, title, text)) {
            MsgBox(table.saveFailed);
            return;
        }
        w.rs = table.row(w.MOX5D, rowid);
        if (QListWidgetItem *row = w.List1()->item(w.List1()->RowWithTag(rowid)))
            row->setText(title.trimmed());
    }
    w.cmdSave()->setEnabled(false);
    w.cmdNew()->setEnabled(true);
    w.cmdDelete()->setEnabled(true);
}

template<class Editor>
void remove(Editor &w, const EntryTable &table)
{
    if (!AskYesNo(QStringLiteral("Do you really want to delete definition ")
                  + w.txtTerm()->toPlainText() + QStringLiteral("? ")))
        return;
    // The row shown goes, whatever its title has been edited to; the areas keep showing it,
    // and with no row current the next Update stores it anew.
    if (w.rs.hasRow()) {
        const qint64 rowid = w.rs.rowid();
        if (!table.remove(w.MOX5D, rowid)) {
            MsgBox(table.deleteFailed);
            return;
        }
        w.List1()->RemoveRow(w.List1()->RowWithTag(rowid));
        w.rs = RecordSet();
    }
    // A count that cannot be read leaves the field empty rather than show a wrong number.
    const int count = table.count(w.MOX5D);
    w.txtCount()->setText(count < 0 ? QString() : fmt0(count));
    w.cmdDelete()->setEnabled(false);
    if (count < 0)
        MsgBox(table.countFailed);
}

} // namespace EntryEditing
