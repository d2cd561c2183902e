#include "omq/QtSingleApplication.h"

#include "omq/ChannelServer.h"
#include "omq/QtAppDelegate.h"
#include "omx/FileUtils.h"
#include "omx/HelpManager.h"
#include "omx/Logging.h"
#include "omx/MenuBar.h"
#include "omx/NetworkPreferencePage.h"
#include "omx/Settings.h"
#include "omx/UpdateService.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace omq {

namespace {

// The receiver answers every message with one of these bytes.
const char AcceptedReply = 'A';
const char RefusedReply = 'R';

const char BringToFrontOption[] = "-bringToFront";

// How long a connection may take to deliver its whole message.
constexpr int ReceiveTimeoutMs = 10000;
// How much Qt reads from a connection ahead of us.
constexpr qint64 ReadAheadBytes = 64 * 1024;
// Pause before listening again when the channel could not be reopened.
constexpr int RelistenDelayMs = 1000;
// The lock that serialises taking the channel: when a holder counts as gone,
// and how long to wait for it.
constexpr int ChannelLockStaleMs = 10000;
constexpr int ChannelLockWaitMs = 5000;
// How long a running instance may take to accept the probe connection.
constexpr int ProbeTimeoutMs = 1000;

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// Reads a forwarded argument list. The element count is checked against the
// bytes that are there before anything is allocated, so a bogus count cannot
// exhaust memory; trailing bytes make the message invalid.
bool decodeMessage(const QByteArray &payload, QStringList *arguments)
{
    QDataStream stream(payload);
    stream.setVersion(QDataStream::Qt_5_15);
    quint32 count = 0;
    stream >> count;
    // Every string takes at least its four-byte length.
    if (stream.status() != QDataStream::Ok || count > quint32(payload.size() - 4) / 4)
        return false;
    arguments->clear();
    for (quint32 i = 0; i < count; ++i) {
        QString argument;
        stream >> argument;
        if (stream.status() != QDataStream::Ok)
            return false;
        arguments->append(argument);
    }
    return stream.atEnd();
}

} // namespace

QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool guiEnabled, const QString &preferencesFolder)
    : QApplication(argc, argv)
    , m_guiEnabled(guiEnabled)
    , m_preferencesFolder(preferencesFolder)
    , m_appDelegate(new QtAppDelegate(this))
{
    // The help manager must exist before the program's own constructor
    // connects to it.
    if (!omx::HelpManager::instance())
        m_helpManager = new omx::HelpManager;
}

QtSingleApplication::~QtSingleApplication()
{
    // The help manager's one owner; it outlives the program's own
    // destructor, which may still be asked for help.
    delete m_helpManager.data();
    omx::MenuBar::releaseSharedMenuBar();
    if (m_server)
        m_server->closeChannel();
}

bool QtSingleApplication::isGuiEnabled() const
{
    return m_guiEnabled;
}

QString QtSingleApplication::preferencesFolder() const
{
    return m_preferencesFolder;
}

QtSingleApplication *QtSingleApplication::instance()
{
    return qobject_cast<QtSingleApplication *>(QCoreApplication::instance());
}

void QtSingleApplication::setOrganizationDomain(const QString &domain)
{
    QCoreApplication::setOrganizationDomain(domain);
}

QSettings *QtSingleApplication::settings() const
{
    return omx::Settings::applicationStore();
}

QString QtSingleApplication::serverName() const
{
    // Per user and per program, hashed into a short name so that the path
    // stays within the socket name limit whatever the folder.
    const QByteArray key = (userId() + QLatin1Char('\n') + QCoreApplication::organizationName() + QLatin1Char('\n')
                            + QCoreApplication::applicationName())
                               .toUtf8();
    const QString name = QStringLiteral("omq-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    const QString folder = ChannelServer::privateFolder(name.size());
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

bool QtSingleApplication::isRunning()
{
    claimChannel();
    return m_running;
}

namespace {

// Connects to the channel; true when a process of this user answers there.
bool connectToOwnInstance(QLocalSocket *socket, const QString &serverName, int timeoutMs)
{
    socket->connectToServer(serverName);
    if (!socket->waitForConnected(timeoutMs))
        return false;
    if (ChannelServer::isSameUserPeer(socket->socketDescriptor()))
        return true;
    qCWarning(RV_FRAMEWORK) << "single-instance channel: a process of another user listens at" << serverName;
    socket->abort();
    return false;
}

// Two programs starting at once must not both remove and re-create the
// socket; the lock file serialises the check. Taken or not, the check goes on.
void lockChannel(QLockFile *lock)
{
    lock->setStaleLockTime(ChannelLockStaleMs);
    lock->tryLock(ChannelLockWaitMs);
}

// True when a process of this user answers at the channel.
bool ownInstanceAnswers(const QString &serverName)
{
    QLocalSocket probe;
    if (!connectToOwnInstance(&probe, serverName, ProbeTimeoutMs))
        return false;
    probe.disconnectFromServer();
    return true;
}

} // namespace

void QtSingleApplication::claimChannel()
{
    if (m_channelChecked)
        return;
    m_channelChecked = true;
    m_running = false;
    m_serverName = serverName();
    if (m_serverName.isEmpty())
        return;

    QLockFile lock(m_serverName + QStringLiteral(".lock"));
    lockChannel(&lock);
    if (ownInstanceAnswers(m_serverName)) {
        m_running = true;
        return;
    }

    // Nobody of ours answers: whatever is left at the name belongs to an
    // instance that ended without cleaning up, or to nobody we trust.
    m_server = new ChannelServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &QtSingleApplication::onNewConnection);
    connect(m_server, &ChannelServer::listeningLost, this, &QtSingleApplication::onListeningLost, Qt::QueuedConnection);
    if (!listenOnChannel()) {
        delete m_server;
        m_server = nullptr;
    }
}

bool QtSingleApplication::listenOnChannel()
{
    QLocalServer::removeServer(m_serverName);
    if (m_server->listenAt(m_serverName))
        return true;
    qCWarning(RV_FRAMEWORK) << "single-instance channel unavailable:" << m_server->errorString();
    return false;
}

void QtSingleApplication::onListeningLost()
{
    // Qt stops listening for good after an accept error (most often: no
    // file descriptor left). The connections held are what used them up.
    const QList<QLocalSocket *> sockets = m_pending.keys();
    for (QLocalSocket *socket : sockets)
        dropConnection(socket);
    qCWarning(RV_FRAMEWORK) << "single-instance channel closed:" << m_server->errorString() << "- listening again";

    QLockFile lock(m_serverName + QStringLiteral(".lock"));
    lockChannel(&lock);
    // A later start may have taken the name meanwhile; it keeps it.
    if (ownInstanceAnswers(m_serverName)) {
        qCWarning(RV_FRAMEWORK) << "single-instance channel taken over by another instance";
        return;
    }
    if (!listenOnChannel())
        QTimer::singleShot(RelistenDelayMs, this, &QtSingleApplication::onListeningLost);
}

bool QtSingleApplication::sendOtherInstanceMessage(const QStringList &arguments, int timeoutMs)
{
    claimChannel();
    if (!m_running)
        return false;

    QStringList message = arguments;
    for (int i : fileArgumentIndexes(message)) {
        if (QFileInfo(message.at(i)).isRelative())
            message[i] = QDir::current().absoluteFilePath(message.at(i));
    }

    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_15);
        stream << message;
    }
    if (payload.size() > MaxMessageSize)
        return false;

    QLocalSocket socket;
    if (!connectToOwnInstance(&socket, m_serverName, timeoutMs))
        return false;
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    frame += payload;
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(timeoutMs))
        return false;
    char reply = 0;
    const bool accepted = socket.getChar(&reply) && reply == AcceptedReply;
    socket.disconnectFromServer();
    return accepted;
}

void QtSingleApplication::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (m_pending.size() >= MaxPendingConnections)
            dropIdlestConnection(nullptr);
        // Qt reads no more than this ahead of us.
        socket->setReadBufferSize(ReadAheadBytes);
        m_pending.insert(socket, PendingMessage { QByteArray(), 0, ++m_activity });
        connect(socket, &QLocalSocket::readyRead, this, &QtSingleApplication::onSocketReadyRead);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A sender that never finishes its message is dropped.
        QTimer::singleShot(ReceiveTimeoutMs, socket, &QObject::deleteLater);
        // Only the pointer's value is used: the socket is gone by then.
        connect(socket, &QObject::destroyed, this, [this, socket] { forgetConnection(socket); });
        if (socket->bytesAvailable())
            QMetaObject::invokeMethod(this, &QtSingleApplication::onSocketReadyRead, Qt::QueuedConnection);
    }
}

void QtSingleApplication::forgetConnection(QLocalSocket *socket)
{
    const auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    m_pendingBytes -= it->reserved;
    m_pending.erase(it);
}

void QtSingleApplication::dropConnection(QLocalSocket *socket)
{
    forgetConnection(socket);
    socket->abort();
    socket->deleteLater();
}

bool QtSingleApplication::dropIdlestConnection(QLocalSocket *except)
{
    QLocalSocket *idlest = nullptr;
    quint64 oldest = 0;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (it.key() != except && (!idlest || it->lastActivity < oldest)) {
            idlest = it.key();
            oldest = it->lastActivity;
        }
    }
    if (!idlest)
        return false;
    dropConnection(idlest);
    return true;
}

void QtSingleApplication::replyAndClose(QLocalSocket *socket, bool accepted)
{
    forgetConnection(socket);
    socket->write(accepted ? &AcceptedReply : &RefusedReply, 1);
    socket->flush();
    socket->disconnectFromServer();
}

void QtSingleApplication::readAvailable(QLocalSocket *socket, PendingMessage *pending, int upTo)
{
    const int held = pending->buffer.size();
    const qint64 wanted = qMin<qint64>(upTo - held, socket->bytesAvailable());
    if (wanted <= 0)
        return;
    pending->buffer.resize(held + int(wanted));
    const qint64 got = socket->read(pending->buffer.data() + held, wanted);
    pending->buffer.resize(held + int(qMax<qint64>(got, 0)));
    pending->lastActivity = ++m_activity;
}

bool QtSingleApplication::receive(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    readAvailable(socket, &*it, 4);
    if (it->buffer.size() < 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(it->buffer.constData());
    if (length > quint32(MaxMessageSize)) {
        replyAndClose(socket, false);
        return true;
    }
    const int frameSize = 4 + int(length);
    if (it->reserved < frameSize) {
        // A frame is held whole, and all of them within MaxPendingBytes: the
        // idlest other connections make room.
        while (m_pendingBytes - it->reserved + frameSize > MaxPendingBytes && dropIdlestConnection(socket)) {
            it = m_pending.find(socket);
        }
        m_pendingBytes += frameSize - it->reserved;
        it->reserved = frameSize;
        it->buffer.reserve(frameSize);
    }
    readAvailable(socket, &*it, frameSize);
    if (it->buffer.size() < frameSize)
        return false;
    QStringList arguments;
    const bool valid = decodeMessage(it->buffer.mid(4), &arguments);
    replyAndClose(socket, valid);
    if (valid)
        handleOtherInstanceMessage(arguments);
    return true;
}

void QtSingleApplication::onSocketReadyRead()
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!receive(it.key())) {
            ++it;
            continue;
        }
        // The handler may have run an event loop, and connections may have
        // gone; start over.
        it = m_pending.begin();
    }
}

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
    for (const QString &path : filePathsOf(arguments))
        emit fileOpenRequest(path);
    if (arguments.indexOf(QLatin1String(BringToFrontOption), 1) > 0) {
        if (QMainWindow *window = activeMainWindow())
            bringWindowToFront(window);
    }
}

void QtSingleApplication::processArguments(const QStringList &arguments)
{
    claimChannel();
    for (const QString &path : filePathsOf(arguments))
        emit fileOpenRequest(path);
}

int QtSingleApplication::exec()
{
    claimChannel();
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
    m_servicesStarted = true;
}

bool QtSingleApplication::servicesStarted() const
{
    return m_servicesStarted;
}

QMainWindow *QtSingleApplication::activeMainWindow() const
{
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
    return nullptr;
}

void QtSingleApplication::trackMainWindow(QMainWindow *window)
{
    if (m_mainWindows.contains(window))
        return;
    m_mainWindows.append(window);
    // A closed main window goes away; the list never holds a dead one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, &QtSingleApplication::onMainWindowDestroyed);
}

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

QMainWindow *QtSingleApplication::newMainWindowWithFilePath(const QString &path, bool alwaysNew, bool *alreadyOpen)
{
    if (alreadyOpen)
        *alreadyOpen = false;
    if (!alwaysNew && !path.isEmpty()) {
        const QFileInfo wanted(path);
        const QString canonical = wanted.canonicalFilePath();
        const QString cleaned = QDir::cleanPath(wanted.absoluteFilePath());
        for (QMainWindow *window : qAsConst(m_mainWindows)) {
            const QString shown = window->windowFilePath();
            if (shown.isEmpty())
                continue;
            const QFileInfo info(shown);
            const bool same = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) == cleaned
                                                  : info.canonicalFilePath() == canonical;
            if (same) {
                if (alreadyOpen)
                    *alreadyOpen = true;
                bringWindowToFront(window);
                return window;
            }
        }
    }
    return newMainWindow();
}

void QtSingleApplication::bringWindowToFront(QMainWindow *window)
{
    // Windows that know better how to come forward (restoring their own
    // state) offer a bringToFront() slot.
    if (window->metaObject()->indexOfMethod("bringToFront()") >= 0) {
        QMetaObject::invokeMethod(window, "bringToFront");
        return;
    }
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
        title.replace(QLatin1String("[*]"), QString());
        QAction *entry = menu->addAction(title.replace(QLatin1Char('&'), QLatin1String("&&")), this,
                                         &QtSingleApplication::showActiveWindow);
        entry->setData(i);
        entry->setCheckable(true);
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
    if (ok && index >= 0 && index < m_mainWindows.size())
        bringWindowToFront(m_mainWindows.at(index));
}

void QtSingleApplication::aboutToShowWindowMenu()
{
    if (QMenu *menu = qobject_cast<QMenu *>(sender())) {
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
    const QString entry = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    omx::Settings *settings = omx::Settings::instance();
    QStringList files = settings->recentFiles();
    files.removeAll(entry);
    files.prepend(entry);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    settings->setRecentFiles(files);
    settings->sync();
}

bool QtSingleApplication::backupOpenDocument(const QString &path, QMainWindow *window)
{
    Q_UNUSED(window)
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    const QString folder = omx::FileUtils::userApplicationSupportFolder(true) + QStringLiteral("Backups");
    if (!omx::FileUtils::makePath(folder))
        return false;
    const QString backup = folder + QLatin1Char('/') + info.fileName();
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

bool QtSingleApplication::event(QEvent *event)
{
    return QApplication::event(event);
}

} // namespace omq
