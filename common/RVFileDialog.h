#ifndef RV_COMMON_RVFILEDIALOG_H
#define RV_COMMON_RVFILEDIALOG_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

// Every file dialog of both programs goes through here, so that tests can
// answer a dialog instead of showing it: setNextFileName() queues the answer
// of the next dialog (an empty name answers as Cancel does). Once a test has
// queued an answer, a dialog without one is answered as cancelled too, and
// never blocks.
class RVFileDialog
{
public:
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
