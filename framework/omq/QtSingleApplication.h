#ifndef RV_OMQ_QTSINGLEAPPLICATION_H
#define RV_OMQ_QTSINGLEAPPLICATION_H

#include "omq/InstanceChannel.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QStringList>

class QMainWindow;
class QMenu;
class QSettings;

namespace omx {
class HelpManager;
}

namespace omq {

class QtAppDelegate;

// The application base of both programs: one running instance per user and
// program, a window factory with the list of main windows, the recent-file
// list and the Recent and Window menus.
//
// The first process of a program owns the single-instance channel
// (InstanceChannel) named after the user and the application name; a later
// process hands its command line to it with sendOtherInstanceMessage() and
// exits. In the running instance the file paths of a forwarded list are
// opened as one batch (openFiles()), and the option "-bringToFront" then
// raises the active main window (through QtMainWindow::bringToFront() when
// it is one of the programs' windows).
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // The channel's bounds: the largest forwarded message accepted, in
    // bytes; the most connections the running instance keeps while their
    // messages arrive, and the most bytes it holds for all of them.
    static constexpr int MaxMessageSize = InstanceChannel::MaxMessageSize;
    static constexpr int MaxPendingConnections = InstanceChannel::MaxPendingConnections;
    static constexpr int MaxPendingBytes = InstanceChannel::MaxPendingBytes;
    // Most entries kept in the recent-file list.
    static constexpr int MaxRecentFiles = 10;

    // Both programs pass guiEnabled and preferencesFolder; neither is
    // needed here: settings live in the platform's per-user configuration.
    QtSingleApplication(int &argc, char **argv, bool guiEnabled, const QString &preferencesFolder);
    ~QtSingleApplication() override;

    static QtSingleApplication *instance();
    static void setOrganizationDomain(const QString &domain);

    // The process's one settings store (omx::Settings::applicationStore()).
    virtual QSettings *settings() const;

    // True when another process of this program, run by this user, owns the
    // single-instance channel. The first call claims the channel when it is
    // free (a socket left by a crashed instance is removed), so call it after
    // the application name is set.
    bool isRunning();

    // Sends the list to the running instance and waits until it has taken
    // it. False when no instance answered, the list is over MaxMessageSize,
    // the instance refused it, or the other end is not this user's.
    // Relative file paths are made absolute first, since the running
    // instance has a working directory of its own.
    bool sendOtherInstanceMessage(const QStringList &arguments, int timeoutMs = 5000);

    // The single-instance channel's name: a short socket path in a folder
    // that only this user can write. Empty when there is no such folder;
    // the program then runs without single instance.
    QString serverName() const;

    // Interprets a command line (the program path first): every argument
    // that does not start with '-' is a file path and is emitted as
    // fileOpenRequest(), as one batch whose failures share a box, without
    // running the event loop in between. exec() then asks the window factory for the first
    // main window unless one is open already.
    virtual void processArguments(const QStringList &arguments);

    // Runs the event loop; the result is the exit code.
    int exec();

    // The platform delegate; it keeps the value the program gives it.
    QtAppDelegate *appDelegate() const;

    // Starts the framework's services (help-manager addresses from the
    // store). Called once by the first instance.
    virtual void initServices(QSettings *settings, bool helpServices, bool networkServices);
    bool servicesStarted() const;

    // The main window that is active or owns the active window; else the one
    // active last; else the newest. Null when there is none.
    QMainWindow *activeMainWindow() const;
    QMainWindow *mainWindow() const;
    // Every main window made through the factory, in creation order.
    QList<QMainWindow *> mainWindows() const;

    // Asks the factory for a window, keeps track of it and shows it.
    virtual QMainWindow *newMainWindow();
    // The window that already shows the file (mainWindowWithFilePath();
    // it is brought to the front and *alreadyOpen is set true), else
    // newMainWindow() (*alreadyOpen false). With alwaysNew the open windows
    // are not searched.
    virtual QMainWindow *newMainWindowWithFilePath(const QString &path, bool alwaysNew, bool *alreadyOpen);
    // The main window whose documentFilePath() is the file (the same
    // canonical path), else null.
    QMainWindow *mainWindowWithFilePath(const QString &path) const;

    // Opens the paths as one batch: each arrives as fileOpenRequest(), and
    // between two of them the event loop runs, so that the channel and the
    // windows are served however long the list. Paths handed in while a
    // batch runs join it. Failures reported meanwhile are shown together in
    // one box when the batch ends.
    void openFiles(const QStringList &paths);
    // Shows why a file could not be opened (a message naming the file and a
    // hint); during openFiles() the reports wait for the batch's one box.
    void reportOpenFailure(const QString &message, const QString &hint);
    // Most failures the batch's box lists one by one.
    static constexpr int MaxListedFailures = 10;

    // Fills a Window menu: minimise, zoom, bring all to front, then one
    // checkable entry per main window whose data is its index.
    virtual void createWindowMenuContent(QMenu *menu);

    // Keeps a copy of the file at the path, when it exists, in the user's
    // "Backups" folder before it is overwritten. True when a copy was made.
    virtual bool backupOpenDocument(const QString &path, QMainWindow *window);

    // Puts the path at the head of the recent-file list (omx::Settings
    // recentFiles): most recent first, no duplicates, at most MaxRecentFiles.
    // Empty and untitled names are not recorded.
    void prependRecentFile(const QString &path);

signals:
    void fileOpenRequest(const QString &path);

public slots:
    // Runs the update check: this build has no update feed, and says so.
    void checkForUpdates();
    // Brings to the front the main window whose index is the sending
    // action's int data.
    void showActiveWindow();
    // Fill the sending QMenu with the recent files (choosing one emits
    // fileOpenRequest()) or with the Window menu.
    void aboutToShowRecentFilesMenu();
    void aboutToShowWindowMenu();

protected:
    // The window factory; the base makes none.
    virtual QMainWindow *createMainWindow();
    // The path of the document the window shows: its windowFilePath().
    virtual QString documentFilePath(QMainWindow *window) const;

    // Handles a list forwarded by a later instance.
    virtual void handleOtherInstanceMessage(const QStringList &arguments);

    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onMainWindowDestroyed(QObject *window);
    void onRecentFileTriggered();
    void onClearRecentFiles();
    void onStartEventLoop();

private:
    struct OpenFailure {
        QString message;
        QString hint;
    };

    void claimChannel();
    void openBatch(const QStringList &paths, bool bringToFront, bool serveBetweenFiles);
    void showOpenFailures(const QList<OpenFailure> &failures);
    void trackMainWindow(QMainWindow *window);
    void bringWindowToFront(QMainWindow *window);
    static QList<int> fileArgumentIndexes(const QStringList &arguments);
    static QStringList filePathsOf(const QStringList &arguments);

    bool m_channelChecked = false;
    bool m_running = false;
    bool m_servicesStarted = false;
    InstanceChannel *m_channel;
    // The batch of files being opened.
    bool m_openingBatch = false;
    QStringList m_batchPaths;
    bool m_batchBringsToFront = false;
    QList<OpenFailure> m_openFailures;
    QtAppDelegate *m_appDelegate;
    QPointer<omx::HelpManager> m_helpManager;
    QList<QMainWindow *> m_mainWindows;
    QPointer<QMainWindow> m_lastActiveWindow;
};

} // namespace omq

#endif
