/*
 * Sets up the process, picks the window for a document and answers the commands that belong to no
 * single window. The constructor registers the settings, translation and language singletons, and
 * the destructor deletes them in reverse. Paths that reach openDocument(path) before the first
 * window exists are queued, and createMainWindow() loads them into that window; later paths are
 * checked for readability first. Menu commands enter through event(), which passes those it does
 * not know to the active main window. Two flags steer window creation: m_starting, which is
 * cleared once, and m_newWindowRequested, which lasts for one request.
 */
#include "app/RVApplication.h"

#include "app/Logging.h"
#include "app/RVMainWindow.h"
#include "app/RVPreferencesDialog.h"
#include "common/RVI18NSupport.h"
#include "common/RVIntroductionDialog.h"
#include "common/RVLanguageManager.h"
#include "common/RVOpenCheck.h"
#include "common/RVProcessEntry.h"
#include "common/RVSettings.h"
#include "controller/RVController.h"
#include "editor/RVActionId.h"
#include "spelling/RVSpellCheckManager.h"

#include "omq/QtAppDelegate.h"

#include "omx/AboutDialog.h"
#include "omx/FileUtils.h"
#include "omx/HelpManager.h"
#include "omx/MenuBarEvent.h"
#include "omx/SubscriptionDialog.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QSettings>
#include <QTextStream>

// Resources compiled into this static library.
static void initResources()
{
    // The macro declares a function of the global namespace, so the call must stay outside the
    // unnamed namespace below. Without it the linker may drop the resource, and paths such as
    // ":/styles/style_win10.css" would not open.
    Q_INIT_RESOURCE(rilvane);
}

namespace {
const char OrganizationDomain[] = "ombrel.com";
const char ProductUrl[] = "https://www.ombrel.com/rilvane";
const char CopyrightYears[] = "2013-2016";
}

RVApplication::RVApplication(int &argc, char **argv)
    : omq::QtSingleApplication(argc, argv, true, QStringLiteral("/Library/Preferences"))
    , m_starting(true)
    , m_newWindowRequested(false)
    , m_introductionDialog(nullptr)
{
    initResources();

    QCoreApplication::setOrganizationName(QStringLiteral("ombrel"));
    omq::QtSingleApplication::setOrganizationDomain(QLatin1String(OrganizationDomain));
    QCoreApplication::setApplicationName(productName());

    omx::Settings::registerInstance(new RVSettings(settings()));

    omx::I18NSupport::registerInstance(new RVI18NSupport);
    // The stored language, or "en" when none is stored, is set before init() runs.
    const QString language = settings()->value(QStringLiteral("UILanguage"), QStringLiteral("en")).toString();
    omx::I18NSupport::instance()->setSystemLanguage(language);
    omx::I18NSupport::instance()->init();

    omx::WebLanguageManager::registerInstance(new RVLanguageManager);

    // openDocument has two overloads, so the one that takes a path must be selected explicitly.
    connect(this, &QtSingleApplication::fileOpenRequest, this,
            QOverload<const QString &>::of(&RVApplication::openDocument));

    omx::HelpManager *help = omx::HelpManager::instance();
    // A product URL that was preset is left as it is.
    if (!help->isPreset())
        help->setOmbrel_ProductURL(QLatin1String(ProductUrl));
    connect(help, &omx::HelpManager::requestAboutDialog, this, &RVApplication::onAbout);
    connect(help, &omx::HelpManager::requestPreferencesDialog, this, &RVApplication::onPreferences);
    connect(help, &omx::HelpManager::requestHelpDialog, this, &RVApplication::onHelp);
    connect(help, &omx::HelpManager::requestSubscribeNewsletter, this, &RVApplication::onSubscribeNewsletter);

    // A later instance skips the services: run() has it forward its arguments and end.
    if (!isRunning())
        startServices();
}

RVApplication::~RVApplication()
{
    // The dialog has no parent, so nothing else deletes it. If it was never opened, the pointer is
    // null and the delete does nothing.
    delete m_introductionDialog;
    // Made here when no pane ever asked for it; deleting it saves the user
    // dictionaries.
    delete RVSpellCheckManager::instance();
    // The reverse of the order of registration, with the settings last, so what goes earlier can
    // still reach them.
    delete omx::WebLanguageManager::instance();
    delete omx::I18NSupport::instance();
    delete omx::Settings::instance();
}

RVApplication *RVApplication::instance()
{
    // The cast is unchecked. It holds because run() creates an RVApplication as the process's
    // application object; before that the result is null.
    return static_cast<RVApplication *>(QCoreApplication::instance());
}

int RVApplication::run(int argc, char **argv)
{
    RVApplication application(argc, argv);
    if (application.isRunning()) {
        // The whole command line is forwarded, program path included, with the request to come
        // forward as its last entry.
        QStringList arguments = QCoreApplication::arguments();
        arguments.append(QStringLiteral("-bringToFront"));
        return forwardToRunningInstance(&application, arguments);
    }
    application.processArguments(QCoreApplication::arguments());
    return application.exec();
}

QString RVApplication::productName()
{
    return QStringLiteral("ombrel Rilvane 2016");
}

void RVApplication::startServices()
{
    appDelegate()->setValue(12);
    initServices(settings(), true, true);
    connect(omx::HelpManager::instance(), &omx::HelpManager::requestCheckForUpdates, this,
            &omq::QtSingleApplication::checkForUpdates);
}

// Handles triggered menu actions and leaves other events to the base class. A triggered action
// counts as handled even when no window took it.
bool RVApplication::event(QEvent *event)
{
    if (event->type() != omx::MenuBarEvent::ActionTriggered)
        return omq::QtSingleApplication::event(event);

    omx::MenuBarEvent *menuEvent = static_cast<omx::MenuBarEvent *>(event);
    switch (menuEvent->actionId()) {
    case RVGettingStartedActionId:
        onIntroduction();
        break;
    case RVNewActionId:
        // Must be set before the call: createMainWindow() reads and clears it, and without it New
        // could return an untouched window that is already open.
        m_newWindowRequested = true;
        newMainWindow();
        break;
    case RVOpenActionId:
        openDocument();
        break;
    case RVFontActionId:
    case RVLanguagePreferencesActionId:
        onPreferences();
        break;
    default:
        // The cast gives null when there is no active main window or it is of another type; the
        // command is then dropped.
        if (RVMainWindow *window = qobject_cast<RVMainWindow *>(activeMainWindow()))
            window->handleMenuAction(menuEvent->actionId(), menuEvent->action());
        break;
    }
    return true;
}

// Returns a new window unless there is exactly one, it can be reused and New was not chosen. With
// one untouched window, opening a document fills that window; with two, a third is made. The first
// call also ends the starting phase.
QMainWindow *RVApplication::createMainWindow()
{
    RVMainWindow *window = nullptr;
    if (m_newWindowRequested) {
        m_newWindowRequested = false;
    } else {
        const QList<QMainWindow *> windows = mainWindows();
        RVMainWindow *only = windows.size() == 1 ? qobject_cast<RVMainWindow *>(windows.first()) : nullptr;
        if (only && only->canBeReused())
            window = only;
    }
    if (!window)
        window = new RVMainWindow;

    if (!m_starting)
        return window;

    // Cleared before the loop, so that a path arriving from here on is opened directly instead of
    // being appended to the list being walked.
    m_starting = false;
    for (const QString &path : qAsConst(m_pendingDocuments))
        window->openDocument(path);

    RVSettings *settings = RVSettings::instance();
    if (settings->isFirstRun() || settings->showIntroductionAtStart()) {
        settings->setIsFirstRun(false);
        // The event is built from the action alone, so the action carries the command id as its
        // data.
        QAction *gettingStarted = new QAction(QStringLiteral("Getting Started"), this);
        gettingStarted->setData(int(RVGettingStartedActionId));
        // Posted, so the dialog opens once the window exists.
        QCoreApplication::postEvent(this, new omx::MenuBarEvent(omx::MenuBarEvent::ActionTriggered, gettingStarted));
    }
    return window;
}

void RVApplication::openDocument(const QString &path)
{
    if (m_starting) {
        m_pendingDocuments.append(path);
        return;
    }
    // A file that cannot be read gets no window, the reason a box.
    if (!mainWindowWithFilePath(path)) {
        // Checked only when no window shows the path yet, so a document that is already open comes
        // forward even if its file can no longer be read.
        const RVFileError failure = RVOpenCheck::failure(path, RVEdition::Current);
        if (!failure.isNull()) {
            reportOpenFailure(failure.message, failure.hint);
            return;
        }
    }
    // Tells a window that already shows the path from one that still has to load it; without it an
    // open document would be loaded again.
    bool alreadyOpen = false;
    RVMainWindow *window = qobject_cast<RVMainWindow *>(newMainWindowWithFilePath(path, false, &alreadyOpen));
    if (window && !alreadyOpen)
        window->openDocument(path);
}

void RVApplication::openDocument()
{
    openFiles(RVController::getOpenFileNames(activeMainWindow(), RVController::documentFileFilter(), nullptr));
}

// Returns the style sheet on one line, since simplified() turns each run of white space, line
// breaks included, into one space. If the resource cannot be read, the result is empty and the
// window is made without a style.
QString RVApplication::loadStyleSheet() const
{
    QFile file(QStringLiteral(":/styles/style_win10.css"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(RV_APP) << "style sheet not read:" << file.fileName() << file.errorString();
        return QString();
    }
    QTextStream stream(&file);
    const QString styleSheet = stream.readAll().simplified();
    file.close();
    return styleSheet;
}

void RVApplication::onAbout()
{
    omx::AboutDialog dialog(activeMainWindow(), Qt::WindowFlags(), false);
    dialog.setFullProductName(productName());
    dialog.setProductVersion(QCoreApplication::applicationVersion());
    dialog.setProductPicture(QIcon(QStringLiteral(":/Rilvane/AppLogo_200.png")).pixmap(200, 200));
    dialog.setCreditsPath(QStringLiteral(":/Rilvane/About.html"));
    dialog.setAcknowledgementsFileName(QStringLiteral("Acknowledgement.pdf"));
    dialog.setCopyrightYears(QLatin1String(CopyrightYears));
    dialog.exec();
}

void RVApplication::onHelp()
{
    QStringList arguments;
    const QString language = omx::I18NSupport::instance()->systemLanguage();
    // The language is joined to its switch, so "de" gives the single argument "-lde".
    if (!language.isEmpty())
        arguments << QStringLiteral("-l") + language;
    const QString program = omx::FileUtils::resourceWithName(QStringLiteral("WinHelp.exe"));
    // Detached, so the help window can outlive this process.
    if (!QProcess::startDetached(program, arguments))
        qCWarning(RV_APP) << "help program not started:" << program;
}

void RVApplication::onSubscribeNewsletter()
{
    omx::SubscriptionDialog::showDialog(true, activeMainWindow(), false);
}

void RVApplication::onPreferences()
{
    RVPreferencesDialog dialog(activeMainWindow());
    // A cancelled dialog emits nothing; on acceptance each main window's editor view applies the
    // settings through this signal.
    if (dialog.exec() == QDialog::Accepted)
        emit notifySettingsChanged();
}

void RVApplication::onIntroduction()
{
    // Made on first use and kept, so asking again brings the same dialog forward.
    if (!m_introductionDialog)
        m_introductionDialog = new RVIntroductionDialog;
    m_introductionDialog->setVisible(true);
    m_introductionDialog->bringToFront();
}
