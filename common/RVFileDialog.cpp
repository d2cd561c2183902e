/*
 * Shows the programs' file dialogs, or answers them from a queue. Each dialog function packs its
 * arguments into a Request and hands it to run() with a lambda that shows the real QFileDialog;
 * run() calls the lambda only when answer() declines. The queue, the recorded requests and the
 * switch between both ways sit in one shared Answers object, which setNextFileNames() switches on
 * and reset() replaces. The askFor functions add start folders and suffixes on top and reach
 * QFileDialog by the same path.
 */
#include "common/RVFileDialog.h"

#include "common/RVEditionTraits.h"

#include "common/Logging.h"

#include "omx/Settings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// One entry of next answers one dialog, however many files it names; an empty entry is a cancel.
struct Answers {
    // Stays true when the queue runs empty; only reset() turns it off.
    bool answering = false;
    QList<QStringList> next;
    QList<RVFileDialog::Request> requests;
};

Answers &answers()
{
    static Answers instance;
    return instance;
}

} // namespace

bool RVFileDialog::answer(const Request &request, QStringList *files)
{
    Answers &state = answers();
    // Leaves before anything is recorded, so the list of requests does not grow while real dialogs
    // are shown.
    if (!state.answering)
        return false;
    // Recorded before an answer is looked for, so a dialog without one appears in requests() too.
    state.requests.append(request);
    if (state.next.isEmpty()) {
        qCWarning(RV_COMMON) << "file dialog without a prepared answer, cancelled:" << request.caption;
        files->clear();
    } else {
        *files = state.next.takeFirst();
    }
    return true;
}

// Calls show at most once and before returning, which is why the callers' lambdas may capture
// their arguments by reference.
QStringList RVFileDialog::run(const Request &request, const std::function<QStringList()> &show)
{
    QStringList files;
    if (answer(request, &files))
        return files;
    return show();
}

QString RVFileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                      const QString &filter)
{
    // A cancelled real dialog gives a list holding one empty string, a cancelled queued answer an
    // empty list; value(0) turns both into an empty string, where at(0) would need an entry.
    return run({ caption, directory, QString(), filter },
               [&] { return QStringList(QFileDialog::getOpenFileName(parent, caption, directory, filter)); })
        .value(0);
}

QStringList RVFileDialog::getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                           const QString &filter)
{
    return run({ caption, directory, QString(), filter },
               [&] { return QFileDialog::getOpenFileNames(parent, caption, directory, filter); });
}

QString RVFileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                      const QString &filter)
{
    return run({ caption, directory, QString(), filter },
               [&] { return QStringList(QFileDialog::getSaveFileName(parent, caption, directory, filter)); })
        .value(0);
}

QStringList RVFileDialog::exec(QFileDialog &dialog, const QString &proposedFile)
{
    // Read from the dialog before it runs, so the request shows how the caller set it up. Joined
    // with ";;", the filters have the form the static dialogs take.
    const Request request { dialog.windowTitle(), dialog.directory().absolutePath(), proposedFile,
                            dialog.nameFilters().join(QStringLiteral(";;")) };
    return run(request, [&] {
        // A rejected dialog can still have a file selected, such as the proposed one, so the
        // result code decides.
        if (dialog.exec() != QDialog::Accepted)
            return QStringList();
        return dialog.selectedFiles();
    });
}

QString RVFileDialog::textFileFilter()
{
    return QCoreApplication::translate("QObject", "Text File") + QStringLiteral(" (*.txt)");
}

QString RVFileDialog::documentFileFilter(RVEdition edition)
{
    return QCoreApplication::translate("QObject", RVEditionTraits::of(edition).documentFilterName)
        + QStringLiteral(" (*.rvd)");
}

QString RVFileDialog::textOrAnyFileFilter(RVEdition edition)
{
    return textFileFilter() + QStringLiteral(";;")
        + QCoreApplication::translate("QObject", RVEditionTraits::of(edition).allFilesFilterName)
        + QStringLiteral(" (*.*)");
}

QString RVFileDialog::startFolder()
{
    // An empty folder would open the dialog on the "Computer" pseudo-folder,
    // and a typed name would land in the root folder.
    const QString remembered = omx::Settings::instance()->lastFileDirectory();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString RVFileDialog::askForOpenFileName(QWidget *parent, const QString &caption, const QString &filter)
{
    const QString path = getOpenFileName(parent, caption, startFolder(), filter);
    // A cancel leaves the remembered folder as it was.
    if (!path.isEmpty())
        omx::Settings::instance()->setLastFileDirectory(QFileInfo(path).absolutePath());
    return path;
}

QString RVFileDialog::askForSaveFileName(QWidget *parent, const QString &caption, const QString &filter,
                                         const QString &name, const QString &suffix)
{
    QString start = QFileInfo(name).isRelative() ? QDir(startFolder()).filePath(name) : name;
    // Ends with a cancel, a name that already has the suffix, or a completed name that is free or
    // may be replaced.
    for (;;) {
        const QString chosen = getSaveFileName(parent, caption, start, filter);
        if (chosen.isEmpty())
            return chosen;
        omx::Settings::instance()->setLastFileDirectory(QFileInfo(chosen).absolutePath());
        if (chosen.endsWith(suffix, Qt::CaseSensitive))
            return chosen;
        // The dialog asked about the name it was given, not about this one.
        const QString completed = chosen + suffix;
        // With ".rvd" as suffix, "report" becomes "report.rvd"; the dialog looked only for
        // "report".
        if (!QFileInfo::exists(completed) || confirmReplace(parent, caption, completed))
            return completed;
        // After No the dialog opens again in the folder just chosen, with the name as typed,
        // without the suffix.
        start = chosen;
    }
}

QString RVFileDialog::askForSaveAs(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &proposedFile, const QString &filter, const QString &selectedFilter,
                                   const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, QString(), QString());
    dialog.setLabelText(QFileDialog::Accept, caption);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog completes the name before it looks for an existing file, so no second question is
    // needed as in askForSaveFileName().
    dialog.setDefaultSuffix(defaultSuffix);
    // The filters have to be set before one of them can be selected.
    dialog.setNameFilter(filter);
    dialog.selectNameFilter(selectedFilter);
    dialog.setDirectory(folder);
    dialog.selectFile(proposedFile);
    return exec(dialog, proposedFile).value(0);
}

bool RVFileDialog::confirmReplace(QWidget *parent, const QString &caption, const QString &path)
{
    const QString question =
        QCoreApplication::translate("RVFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName());
    // No is the default button, so pressing Enter at once replaces nothing.
    return QMessageBox::warning(parent, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void RVFileDialog::setNextFileName(const QString &path)
{
    setNextFileNames(path.isEmpty() ? QStringList() : QStringList(path));
}

void RVFileDialog::setNextFileNames(const QStringList &paths)
{
    Answers &state = answers();
    state.answering = true;
    // Appended as a single entry: two paths in one call answer one dialog, two calls answer two.
    state.next.append(paths);
}

int RVFileDialog::pendingAnswers()
{
    return answers().next.size();
}

QList<RVFileDialog::Request> RVFileDialog::requests()
{
    return answers().requests;
}

void RVFileDialog::reset()
{
    answers() = Answers();
}
