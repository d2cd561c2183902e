#include "common/RVFileDialog.h"

#include "common/Logging.h"

#include <QDialog>
#include <QFileDialog>

namespace {

struct Answers {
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
    if (!state.answering)
        return false;
    state.requests.append(request);
    if (state.next.isEmpty()) {
        qCWarning(RV_COMMON) << "file dialog without a prepared answer, cancelled:" << request.caption;
        files->clear();
    } else {
        *files = state.next.takeFirst();
    }
    return true;
}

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
    return run({ caption, directory, QString(), filter }, [&] {
        return QStringList(QFileDialog::getOpenFileName(parent, caption, directory, filter));
    }).value(0);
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
    return run({ caption, directory, QString(), filter }, [&] {
        return QStringList(QFileDialog::getSaveFileName(parent, caption, directory, filter));
    }).value(0);
}

QStringList RVFileDialog::exec(QFileDialog &dialog, const QString &proposedFile)
{
    const Request request{ dialog.windowTitle(), dialog.directory().absolutePath(), proposedFile,
                           dialog.nameFilters().join(QStringLiteral(";;")) };
    return run(request, [&] {
        if (dialog.exec() != QDialog::Accepted)
            return QStringList();
        return dialog.selectedFiles();
    });
}

void RVFileDialog::setNextFileName(const QString &path)
{
    setNextFileNames(path.isEmpty() ? QStringList() : QStringList(path));
}

void RVFileDialog::setNextFileNames(const QStringList &paths)
{
    Answers &state = answers();
    state.answering = true;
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
