/*
 * Runs the program as one instance per user, opens files in batches and keeps the list of main
 * windows that the Window menu is built from. A command line forwarded by a later process, the
 * process's own arguments and openFiles() all end in openBatch(), which emits fileOpenRequest()
 * per path; loading the file is left to whoever is connected to that signal. Windows enter the
 * list through the factory in newMainWindow() and leave it when they are destroyed. The channel's
 * name is built from the organisation and application names at the first claim, so both must be
 * set before isRunning(), sendOtherInstanceMessage(), processArguments() or exec() is called.
 */
#include "omq/QtSingleApplication.h"

#include "omq/InstanceChannel.h"
#include "omq/QtAppDelegate.h"
#include "omq/QtMainWindow.h"
#include "omx/FileUtils.h"
#include "omx/HelpManager.h"
#include "omx/Logging.h"
#include "omx/MenuBar.h"
#include "omx/NetworkPreferencePage.h"
#include "omx/Settings.h"
#include "omx/UpdateService.h"
#include "omx/Utils.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace omq {

namespace {

// The leading '-' matters: it keeps fileArgumentIndexes() from taking the option for a file path.
const char BringToFrontOption[] = "-bringToFront";

// Keeps the channels of different users apart: the numeric user id on Unix, elsewhere the USERNAME
// variable, which gives an empty string when it is not set.
QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace

QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool, const QString &)
    : QApplication(argc, argv)
    , m_channel(new InstanceChannel(this))
    , m_appDelegate(new QtAppDelegate(this))
{
    // The help manager must exist before the program's own constructor
    // connects to it.
    if (!omx::HelpManager::instance())
        m_helpManager = new omx::HelpManager;
}

// The channel is a child object and would be deleted only in the QObject destructor, so it is
// closed here while the application object still exists. When the constructor found a help manager
// already present, m_helpManager is null and the delete does nothing.
QtSingleApplication::~QtSingleApplication()
{
    // The help manager's one owner; it outlives the program's own
    // destructor, which may still be asked for help.
    delete m_helpManager.data();
    omx::MenuBar::releaseSharedMenuBar();
    m_channel->close();
}

QtSingleApplication *QtSingleApplication::instance()
{
    // Null when no application object exists or when it is of another class.
    return qobject_cast<QtSingleApplication *>(QCoreApplication::instance());
}

void QtSingleApplication::setOrganizationDomain(const QString &domain)
{
    // The qualifier is needed: without it this function would call itself.
    QCoreApplication::setOrganizationDomain(domain);
}

QSettings *QtSingleApplication::settings() const
{
    return omx::Settings::applicationStore();
}

// The newlines keep the parts distinct: organisation "ab" with program "c" gives another key than
// "a" with "bc", which plain joining would not.
QString QtSingleApplication::serverName() const
{
    // Per user and per program.
    return InstanceChannel::channelName(userId() + QLatin1Char('\n') + QCoreApplication::organizationName()
                                        + QLatin1Char('\n') + QCoreApplication::applicationName());
}

bool QtSingleApplication::isRunning()
{
    claimChannel();
    return m_running;
}

// Settles once per process whether another instance is running. Every entry point that depends on
// the answer calls this first, so their order does not matter. The result is not refreshed: when
// the other instance exits later, m_running stays true.
void QtSingleApplication::claimChannel()
{
    if (m_channelChecked)
        return;
    m_channelChecked = true;
    m_running = m_channel->claim(serverName());
    connect(m_channel, &InstanceChannel::messageReceived, this, &QtSingleApplication::handleOtherInstanceMessage,
            Qt::UniqueConnection);
}

bool QtSingleApplication::sendOtherInstanceMessage(const QStringList &arguments, int timeoutMs)
{
    claimChannel();
    if (!m_running)
        return false;

    // Works on a copy and replaces entries in place, so the indexes stay valid while the loop
    // runs. Started in /home/u, {"prog", "-bringToFront", "a.txt"} has the one file index 2 and is
    // sent as {"prog", "-bringToFront", "/home/u/a.txt"}.
    QStringList message = arguments;
    for (int i : fileArgumentIndexes(message)) {
        if (QFileInfo(message.at(i)).isRelative())
            message[i] = QDir::current().absoluteFilePath(message.at(i));
    }
    return m_channel->send(message, timeoutMs);
}

// Returns positions instead of strings so that the sender can rewrite the paths where they stand.
// For {"prog", "-x", "", "a.txt"} the result is {3}: the program path, the option and the empty
// argument are passed over.
QList<int> QtSingleApplication::fileArgumentIndexes(const QStringList &arguments)
{
    // The program path comes first; options start with '-'. A file whose
    // name starts with '-' is reached as "./-name".
    QList<int> indexes;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.isEmpty() && !argument.startsWith(QLatin1Char('-')))
            indexes.append(i);
    }
    return indexes;
}

QStringList QtSingleApplication::filePathsOf(const QStringList &arguments)
{
    QStringList paths;
    for (int i : fileArgumentIndexes(arguments))
        paths.append(arguments.at(i));
    return paths;
}

void QtSingleApplication::handleOtherInstanceMessage(const QStringList &arguments)
{
    // The search starts at 1, so the program path cannot count as the option; a missing option
    // gives -1, which fails the test. A list with the option but no file opens nothing and still
    // raises the active window.
    openBatch(filePathsOf(arguments), arguments.indexOf(QLatin1String(BringToFrontOption), 1) > 0, true);
}

// Paths are passed on as typed, since they refer to this process's own working directory.
// "-bringToFront" has no effect here.
void QtSingleApplication::processArguments(const QStringList &arguments)
{
    claimChannel();
    // Before the event loop there is nothing to serve between the files, and
    // nothing that the program set up for the loop may run early.
    openBatch(filePathsOf(arguments), false, false);
}

void QtSingleApplication::openFiles(const QStringList &paths)
{
    openBatch(paths, false, true);
}

// Adds the paths to one shared queue that only the outermost call empties. With {a, b} queued, a
// list {c} arriving between the two files is appended by a nested call that returns at once, and
// the outer loop goes on with b, then c. The outer call's serveBetweenFiles holds for the joined
// paths too.
void QtSingleApplication::openBatch(const QStringList &paths, bool bringToFront, bool serveBetweenFiles)
{
    m_batchPaths += paths;
    m_batchBringsToFront = m_batchBringsToFront || bringToFront;
    // A list that arrives while a batch is opened (the event loop runs
    // between its files) joins it.
    if (m_openingBatch)
        return;
    m_openingBatch = true;
    for (bool first = true; !m_batchPaths.isEmpty(); first = false) {
        // No events are processed before the first file, so a single file opens without a turn of
        // the event loop. A nested call can only append, so the queue is still not empty when
        // takeFirst() runs.
        if (!first && serveBetweenFiles)
            QCoreApplication::processEvents();
        emit fileOpenRequest(m_batchPaths.takeFirst());
    }
    // Reset before the window is raised and the box is shown: paths handed in from then on start a
    // batch of their own instead of waiting in a queue that nobody empties.
    m_openingBatch = false;
    if (m_batchBringsToFront) {
        m_batchBringsToFront = false;
        if (QMainWindow *window = activeMainWindow())
            bringWindowToFront(window);
    }
    // The member is emptied before the box is shown, so a failure reported meanwhile is neither
    // lost nor shown twice.
    QList<OpenFailure> failures;
    failures.swap(m_openFailures);
    showOpenFailures(failures);
}

// Outside a batch, as when a recent file is chosen, the failure is shown at once; within one,
// openBatch() shows it at the end.
void QtSingleApplication::reportOpenFailure(const QString &message, const QString &hint)
{
    m_openFailures.append(OpenFailure { message, hint });
    if (m_openingBatch)
        return;
    QList<OpenFailure> failures;
    failures.swap(m_openFailures);
    showOpenFailures(failures);
}

void QtSingleApplication::showOpenFailures(const QList<OpenFailure> &failures)
{
    if (failures.isEmpty())
        return;
    if (failures.size() == 1) {
        omx::Utils::displayErrorMessage(activeMainWindow(), failures.first().message, failures.first().hint);
        return;
    }
    // One line per file, as many as a box can show.
    QStringList lines;
    for (int i = 0; i < failures.size() && i < MaxListedFailures; ++i)
        lines << failures.at(i).message + QLatin1Char(' ') + failures.at(i).hint;
    // Twelve failures give ten lines and "... and 2 more."; exactly ten give ten lines and no such
    // line.
    if (failures.size() > MaxListedFailures)
        lines << tr("... and %n more.", nullptr, failures.size() - MaxListedFailures);
    omx::Utils::displayErrorMessage(activeMainWindow(), tr("%n files could not be opened.", nullptr, failures.size()),
                                    lines.join(QLatin1Char('\n')));
}

// Must be called on this class: QApplication::exec() alone would neither claim the channel nor ask
// for the first window.
int QtSingleApplication::exec()
{
    claimChannel();
    // A zero timer fires once the loop runs, so the first window is made inside the event loop.
    QTimer::singleShot(0, this, &QtSingleApplication::onStartEventLoop);
    return QApplication::exec();
}

void QtSingleApplication::onStartEventLoop()
{
    if (m_mainWindows.isEmpty())
        newMainWindow();
}

QtAppDelegate *QtSingleApplication::appDelegate() const
{
    return m_appDelegate;
}

void QtSingleApplication::initServices(QSettings *settings, bool helpServices, bool networkServices)
{
    if (helpServices && omx::HelpManager::instance())
        omx::HelpManager::instance()->loadSettings(settings);
    // The web view's connections go through the proxy the user chose.
    if (networkServices)
        omx::NetworkPreferencePage::applyStoredProxy();
    // Set even when both flags are false: it records that this call was made, not which services
    // were started.
    m_servicesStarted = true;
}

bool QtSingleApplication::servicesStarted() const
{
    return m_servicesStarted;
}

QMainWindow *QtSingleApplication::activeMainWindow() const
{
    // Climbs from the active window through its parents, so an active dialog leads to the main
    // window that owns it. When no window of this program is active the loop does not run and the
    // last active one is used.
    for (QWidget *widget = QApplication::activeWindow(); widget; widget = widget->parentWidget()) {
        QMainWindow *window = qobject_cast<QMainWindow *>(widget);
        if (window && m_mainWindows.contains(window))
            return window;
    }
    if (m_lastActiveWindow && m_mainWindows.contains(m_lastActiveWindow.data()))
        return m_lastActiveWindow.data();
    return m_mainWindows.isEmpty() ? nullptr : m_mainWindows.last();
}

QMainWindow *QtSingleApplication::mainWindow() const
{
    return activeMainWindow();
}

QList<QMainWindow *> QtSingleApplication::mainWindows() const
{
    return m_mainWindows;
}

QMainWindow *QtSingleApplication::createMainWindow()
{
    // With null, newMainWindow() tracks and shows nothing and returns null itself.
    return nullptr;
}

void QtSingleApplication::trackMainWindow(QMainWindow *window)
{
    if (m_mainWindows.contains(window))
        return;
    m_mainWindows.append(window);
    // A closed main window goes away; the list never holds a dead one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Feeds eventFilter(), which notes the window activated last for activeMainWindow().
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, &QtSingleApplication::onMainWindowDestroyed);
}

// The signal comes from the QObject destructor, when the window is no longer a QMainWindow and a
// qobject_cast would fail. Only addresses are compared, therefore, and the object is not used.
// Counting down keeps a removal from shifting entries not yet visited.
void QtSingleApplication::onMainWindowDestroyed(QObject *window)
{
    for (int i = m_mainWindows.size() - 1; i >= 0; --i) {
        if (static_cast<QObject *>(m_mainWindows.at(i)) == window)
            m_mainWindows.removeAt(i);
    }
}

bool QtSingleApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        QMainWindow *window = qobject_cast<QMainWindow *>(watched);
        if (window && m_mainWindows.contains(window))
            m_lastActiveWindow = window;
    }
    // The activation is only noted; the event goes on to the window as usual.
    return QApplication::eventFilter(watched, event);
}

QMainWindow *QtSingleApplication::newMainWindow()
{
    QMainWindow *window = createMainWindow();
    if (!window)
        return nullptr;
    trackMainWindow(window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The path serves only for the search: a new window comes back without the file, and *alreadyOpen
// tells the caller whether it still has to be loaded. The pointer may be null.
QMainWindow *QtSingleApplication::newMainWindowWithFilePath(const QString &path, bool alwaysNew, bool *alreadyOpen)
{
    if (alreadyOpen)
        *alreadyOpen = false;
    if (QMainWindow *window = alwaysNew ? nullptr : mainWindowWithFilePath(path)) {
        if (alreadyOpen)
            *alreadyOpen = true;
        bringWindowToFront(window);
        return window;
    }
    return newMainWindow();
}

QMainWindow *QtSingleApplication::mainWindowWithFilePath(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    const QFileInfo wanted(path);
    // Resolves symbolic links, so a link and its target count as the same file. It is empty for a
    // file that does not exist; then the cleaned absolute paths are compared, where
    // "/tmp/x/../b.txt" matches "/tmp/b.txt".
    const QString canonical = wanted.canonicalFilePath();
    const QString cleaned = QDir::cleanPath(wanted.absoluteFilePath());
    for (QMainWindow *window : qAsConst(m_mainWindows)) {
        const QString shown = documentFilePath(window);
        if (shown.isEmpty())
            continue;
        const QFileInfo info(shown);
        const bool same = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) == cleaned
                                              : info.canonicalFilePath() == canonical;
        if (same)
            return window;
    }
    return nullptr;
}

QString QtSingleApplication::documentFilePath(QMainWindow *window) const
{
    return window->windowFilePath();
}

void QtSingleApplication::bringWindowToFront(QMainWindow *window)
{
    // The programs' windows know best how they come forward.
    if (QtMainWindow *own = qobject_cast<QtMainWindow *>(window)) {
        own->bringToFront();
        return;
    }
    // Calling show() on a minimised window would leave it minimised.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void QtSingleApplication::createWindowMenuContent(QMenu *menu)
{
    menu->clear();
    QMainWindow *active = activeMainWindow();
    omx::MenuBar *bar = active ? qobject_cast<omx::MenuBar *>(active->menuWidget()) : nullptr;
    // Falls back to the shared menu bar when there is no main window, its menu widget is of
    // another class, or it lacks the minimise action.
    if (!bar || !bar->action(omx::MenuBar::MinimizeAction))
        bar = omx::MenuBar::sharedMenuBar();
    menu->addAction(bar->action(omx::MenuBar::MinimizeAction));
    menu->addAction(bar->action(omx::MenuBar::ZoomAction));
    menu->addSeparator();
    menu->addAction(bar->action(omx::MenuBar::BringAllToFrontAction));

    if (m_mainWindows.isEmpty())
        return;
    menu->addSeparator();
    QWidget *current = QApplication::activeWindow();
    for (int i = 0; i < m_mainWindows.size(); ++i) {
        QMainWindow *window = m_mainWindows.at(i);
        QString title = window->windowTitle();
        // "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it unreplaced.
        title.replace(QLatin1String("[*]"), QString());
        // A single '&' would mark a shortcut letter in a menu: "R&D" has to be passed as "R&&D" to
        // be shown as "R&D".
        QAction *entry = menu->addAction(title.replace(QLatin1Char('&'), QLatin1String("&&")), this,
                                         &QtSingleApplication::showActiveWindow);
        // The index is good only while the list of windows stays as it is, which is why the menu
        // is filled anew each time it is about to show.
        entry->setData(i);
        entry->setCheckable(true);
        // Compared with the active window itself, so no entry is checked while a dialog is active.
        entry->setChecked(window == current);
    }
}

void QtSingleApplication::showActiveWindow()
{
    QAction *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    bool ok = false;
    const int index = action->data().toInt(&ok);
    // The window list may have become shorter since the menu was filled, so the index is checked
    // again.
    if (ok && index >= 0 && index < m_mainWindows.size())
        bringWindowToFront(m_mainWindows.at(index));
}

void QtSingleApplication::aboutToShowWindowMenu()
{
    if (QMenu *menu = qobject_cast<QMenu *>(sender())) {
        // Cleared here too, so that an override of createWindowMenuContent() that only adds
        // entries does not pile them up.
        menu->clear();
        createWindowMenuContent(menu);
    }
}

void QtSingleApplication::aboutToShowRecentFilesMenu()
{
    QMenu *menu = qobject_cast<QMenu *>(sender());
    if (!menu)
        return;
    menu->clear();
    const QStringList files = omx::Settings::instance()->recentFiles();
    if (files.isEmpty()) {
        menu->addAction(tr("No Recent Files"))->setEnabled(false);
    }
    for (const QString &path : files) {
        QString text = QFileInfo(path).fileName();
        QAction *entry = menu->addAction(text.replace(QLatin1Char('&'), QLatin1String("&&")));
        // The text is only the file name, so the full path travels as the action's data to
        // onRecentFileTriggered().
        entry->setData(path);
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, &QtSingleApplication::onRecentFileTriggered);
    }
    menu->addSeparator();
    QAction *clear = menu->addAction(tr("Clear Menu"), this, &QtSingleApplication::onClearRecentFiles);
    clear->setEnabled(!files.isEmpty());
}

void QtSingleApplication::onRecentFileTriggered()
{
    // Emitted directly, not through openBatch(), so the file does not wait behind a batch in
    // progress.
    if (QAction *action = qobject_cast<QAction *>(sender()))
        emit fileOpenRequest(action->data().toString());
}

void QtSingleApplication::onClearRecentFiles()
{
    omx::Settings *settings = omx::Settings::instance();
    settings->setRecentFiles(QStringList());
    settings->sync();
}

void QtSingleApplication::prependRecentFile(const QString &path)
{
    if (path.isEmpty() || omx::FileUtils::isUntitled(path))
        return;
    // One spelling per file lets removeAll() find the earlier entry: "/d/x/../a.txt" is stored as
    // "/d/a.txt". Links are not resolved, so a link and its target are two entries.
    const QString entry = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    omx::Settings *settings = omx::Settings::instance();
    QStringList files = settings->recentFiles();
    files.removeAll(entry);
    files.prepend(entry);
    // With ten entries stored, an eleventh path pushes out the oldest, while one already listed
    // just moves to the head.
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    settings->setRecentFiles(files);
    settings->sync();
}

bool QtSingleApplication::backupOpenDocument(const QString &path, QMainWindow *window)
{
    Q_UNUSED(window)
    const QFileInfo info(path);
    // Directories and missing files are refused here, before the backup folder is created.
    if (path.isEmpty() || !info.isFile())
        return false;
    const QString folder = omx::FileUtils::userApplicationSupportFolder(true) + QStringLiteral("Backups");
    if (!omx::FileUtils::makePath(folder))
        return false;
    const QString backup = folder + QLatin1Char('/') + info.fileName();
    // QFile::copy() does not overwrite, so an earlier backup of that name has to go first; one
    // copy per file name is kept.
    QFile::remove(backup);
    if (QFile::copy(info.absoluteFilePath(), backup))
        return true;
    qCWarning(RV_FRAMEWORK) << "no backup of" << info.absoluteFilePath() << "in" << folder;
    return false;
}

void QtSingleApplication::checkForUpdates()
{
    // The update service owns the (plain) answer that no update feed exists.
    omx::UpdateService::instance()->checkForUpdates();
}

} // namespace omq
