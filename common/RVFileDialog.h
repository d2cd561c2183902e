#ifndef RV_COMMON_RVFILEDIALOG_H
#define RV_COMMON_RVFILEDIALOG_H

#include "common/RVEdition.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

// The file dialogs of both programs: where they start, how a typed name is
// completed with the file type's suffix, and the question before a file is
// replaced. Every dialog goes through here, so that tests can answer a
// dialog instead of showing it: setNextFileName() queues the answer of the
// next dialog (an empty name answers as Cancel does). Once a test has queued
// an answer, a dialog without one is answered as cancelled too, and never
// blocks.
class RVFileDialog
{
public:
    // Where a dialog starts that has no folder of its own: the folder the
    // dialogs remember (omx::Settings::lastFileDirectory), or, when none is
    // remembered or it is gone, the user's documents folder, else home.
    static QString startFolder();

    // The file-type filters of both programs' dialogs.
    static QString textFileFilter();
    static QString documentFileFilter(RVEdition edition);
    // The text-file filter, then all files.
    static QString textOrAnyFileFilter(RVEdition edition);

    // rilvane-classic's dialogs. They start in startFolder() and remember the
    // folder of the file chosen. The save dialog proposes name there (an
    // absolute name as it stands) and appends suffix to a chosen name that
    // does not end with it, letter case counting (report.RVD gives
    // report.RVD.rvd); when that gives the name of an existing file, it asks
    // whether to replace it, and No returns to the dialog.
    static QString askForOpenFileName(QWidget *parent, const QString &caption, const QString &filter);
    static QString askForSaveFileName(QWidget *parent, const QString &caption, const QString &filter,
                                      const QString &name, const QString &suffix);

    // rilvane's Save As dialog, with the caption on its accept button too,
    // proposing proposedFile in folder. The dialog adds defaultSuffix (when
    // not empty) to a name without any suffix and itself asks before it
    // replaces a file.
    static QString askForSaveAs(QWidget *parent, const QString &caption, const QString &folder,
                                const QString &proposedFile, const QString &filter, const QString &selectedFilter,
                                const QString &defaultSuffix);

    // "<name> already exists. Do you want to replace it?"; true for Yes.
    static bool confirmReplace(QWidget *parent, const QString &caption, const QString &path);

    // What a dialog was asked for, recorded for tests.
    struct Request {
        QString caption;
        QString directory;
        // The file name proposed in the dialog, when the caller proposed one.
        QString proposedFile;
        QString filter;
    };

    // QFileDialog's static dialogs.
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter);
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                        const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter);
    // Runs a dialog the caller has set up, with proposedFile already selected
    // in it; the chosen files, none when cancelled.
    static QStringList exec(QFileDialog &dialog, const QString &proposedFile);

    // Test hooks.
    static void setNextFileName(const QString &path);
    static void setNextFileNames(const QStringList &paths);
    // The answers still queued, and every dialog asked for so far.
    static int pendingAnswers();
    static QList<Request> requests();
    // Forgets queued answers and requests; dialogs are shown again.
    static void reset();

private:
    static bool answer(const Request &request, QStringList *files);
    static QStringList run(const Request &request, const std::function<QStringList()> &show);
};

#endif
