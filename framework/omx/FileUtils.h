#ifndef RV_OMX_FILEUTILS_H
#define RV_OMX_FILEUTILS_H

#include <QPixmap>
#include <QString>

class QWidget;

namespace omx {

// File and folder helpers shared by both programs: where the program's
// resources and the user's data live, untitled names and the file dialogs.
class FileUtils
{
public:
    // The program's resource folder, without a trailing separator: the folder
    // "Resources" beside the executable in the build tree, or
    // <prefix>/share/rilvane after installation.
    static QString applicationResourceFolder();

    // The user's per-program data folder, ending with a separator. With
    // create set, the folder is created when missing.
    static QString userApplicationSupportFolder(bool create = true);

    // Full path of the named file in the resource folder.
    static QString resourceWithName(const QString &name);

    // Creates the folder with its parents; true when it exists afterwards.
    static bool makePath(const QString &path);

    // True for the names the editor gives documents without a path
    // ("Untitled" followed by a number, in the interface language).
    static bool isUntitled(const QString &path);

    // Asks whether to save the changes of the named document. Answers
    // QMessageBox::Save, QMessageBox::Discard or QMessageBox::Cancel.
    static int displaySaveFileMessage(QWidget *parent, const QString &documentName, const QPixmap &icon);

    // File dialogs that start in the settings' last file directory and
    // remember the folder of the chosen file. Empty when cancelled.
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &filter,
                                   QString *selectedFilter = nullptr);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &filter,
                                   const QString &proposedName, QString *selectedFilter = nullptr);
};

} // namespace omx

#endif
