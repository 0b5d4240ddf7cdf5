/*
 * Asks for a file in a modal QFileDialog and returns the chosen path. The free functions pass
 * their arguments to FileChooser::current(), whose virtual methods let another chooser answer
 * instead. When isHeadless() is true no dialog opens, and callers get the same empty string as for
 * a cancel.
 */
#include "FileChooser.h"

#include "Headless.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

QString FileChooser::openFile(const QString &title, const QString &kind,
                              const QStringList &suffixes)
{
    QStringList patterns;
    // Both cases, since a desktop's own dialog may match names case-sensitively and names
    // from cameras often end in capitals.
    for (const QString &suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix.toLower()
                 << QStringLiteral("*.") + suffix.toUpper();
    if (isHeadless())
        return {};
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // "Pictures" with the suffix png becomes "Pictures (*.png *.PNG)"; Qt takes the patterns from
    // inside the parentheses, separated by spaces.
    dialog.setNameFilter(kind + QStringLiteral(" (") + patterns.join(u' ') + u')');
    // AllDirs exempts folders from the name patterns; otherwise the user could not browse into
    // them.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString FileChooser::saveFile(const QString &title, const QString &kind, const QString &suffix,
                              const QString &suggestedName)
{
    if (isHeadless())
        return {};
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(kind + QStringLiteral(" (*.") + suffix + u')');
    // Qt adds this only to a name that has no suffix: with pdf, "report" becomes "report.pdf".
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

template<>
FileChooser &Service<FileChooser>::realInstance()
{
    // Made at the first call and kept until the program ends.
    static FileChooser chooser;
    return chooser;
}

QString ChooseFileToOpen(const QString &title, const QString &kind, const QStringList &suffixes)
{
    return FileChooser::current().openFile(title, kind, suffixes);
}

QString ChooseFileToSave(const QString &title, const QString &kind, const QString &suffix,
                         const QString &suggestedName)
{
    return FileChooser::current().saveFile(title, kind, suffix, suggestedName);
}
