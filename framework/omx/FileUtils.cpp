/*
 * Finds the folders of the program's resources and the user's data, recognises the names of
 * documents not yet saved, and wraps the save question and the file dialogs. The functions keep no
 * state of their own: the folder in which the dialogs start lives in Settings, so a file chosen in
 * one dialog decides where the next one opens. The folder functions need the application object,
 * and its names set, before they are called.
 */
#include "omx/FileUtils.h"

#include "omx/Logging.h"
#include "omx/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

namespace omx {

QString FileUtils::applicationResourceFolder()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString buildTree = appDir + QStringLiteral("/Resources");
    if (QFileInfo(buildTree).isDir())
        return buildTree;
    // An executable in /usr/bin gives /usr/share/rilvane. The folder is not checked here.
    return QDir::cleanPath(appDir + QStringLiteral("/../share/rilvane"));
}

QString FileUtils::userApplicationSupportFolder(bool create)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A failure is only logged by makePath(); the path is returned all the same.
    if (create)
        makePath(folder);
    return folder + QLatin1Char('/');
}

// Only joins the path; a caller that needs the file to exist must test for it.
QString FileUtils::resourceWithName(const QString &name)
{
    return applicationResourceFolder() + QLatin1Char('/') + name;
}

bool FileUtils::makePath(const QString &path)
{
    if (QDir().mkpath(path))
        return true;
    qCWarning(RV_FRAMEWORK) << "folder not made:" << path;
    return false;
}

bool FileUtils::isUntitled(const QString &path)
{
    // The editor names a document without a path "Untitled <n>", translated
    // in its own context; accept the untranslated form as well.
    const QString untitled = QCoreApplication::translate("RVEditorView", "Untitled");
    for (const QString &prefix : { untitled, QStringLiteral("Untitled") }) {
        // The whole name must match: "Untitled 3" does, "Untitled 3.txt" and "Untitled" do not.
        // Escaping keeps punctuation in a translated word from acting as pattern syntax.
        const QRegularExpression pattern(QStringLiteral("^%1 \\d+$").arg(QRegularExpression::escape(prefix)));
        if (pattern.match(path).hasMatch())
            return true;
    }
    return false;
}

int FileUtils::displaySaveFileMessage(QWidget *parent, const QString &documentName, const QPixmap &icon)
{
    QMessageBox box(parent);
    // Blocks the document's own window but not the program's other windows.
    box.setWindowModality(Qt::WindowModal);
    box.setText(QCoreApplication::translate("omx::FileUtils",
                                            "Do you want to save the changes you made in the document \"%1\"?")
                    .arg(documentName));
    box.setInformativeText(
        QCoreApplication::translate("omx::FileUtils", "Your changes will be lost if you don't save them."));
    if (!icon.isNull())
        box.setIconPixmap(icon);
    else
        box.setIcon(QMessageBox::Warning);
    // With a Cancel button present, Escape or closing the box counts as Cancel, so changes are not
    // discarded by accident.
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    return box.exec();
}

QString FileUtils::getOpenFileName(QWidget *parent, const QString &caption, const QString &filter,
                                   QString *selectedFilter)
{
    Settings *settings = Settings::instance();
    const QString path =
        QFileDialog::getOpenFileName(parent, caption, settings->lastFileDirectory(), filter, selectedFilter);
    // A cancelled dialog returns an empty path and must leave the remembered folder as it was.
    if (!path.isEmpty())
        settings->setLastFileDirectory(QFileInfo(path).absolutePath());
    return path;
}

QString FileUtils::getSaveFileName(QWidget *parent, const QString &caption, const QString &filter,
                                   const QString &proposedName, QString *selectedFilter)
{
    Settings *settings = Settings::instance();
    QString start = proposedName;
    // A bare name such as "notes.txt" is placed in the last used folder; an absolute path is kept,
    // so that a saved document is offered in its own folder.
    if (QFileInfo(proposedName).isRelative())
        start = QDir(settings->lastFileDirectory()).filePath(proposedName);
    const QString path = QFileDialog::getSaveFileName(parent, caption, start, filter, selectedFilter);
    if (!path.isEmpty())
        settings->setLastFileDirectory(QFileInfo(path).absolutePath());
    return path;
}

} // namespace omx
