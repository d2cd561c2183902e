/*
 * Starts the application, sets up its shared services and routes requests to open files to
 * windows. runApplication() either hands its arguments to an instance already running or processes
 * them and enters the event loop. The constructor registers the settings, language support and
 * language manager in that order, and the destructor removes them in reverse once the windows are
 * gone. File open requests and the open dialog both end in openDocument(const QString &), which
 * decides by suffix, checks that the file can be read and only then asks for a window.
 */
#include "classic/RVApplication.h"

#include "classic/RVEditorView.h"
#include "classic/RVMainWindow.h"
#include "common/RVFileDialog.h"
#include "common/RVI18NSupport.h"
#include "common/RVLanguageManager.h"
#include "common/RVOpenCheck.h"
#include "common/RVProcessEntry.h"
#include "common/RVSettings.h"
#include "spelling/RVSpellCheckManager.h"

#include "omx/AboutDialog.h"
#include "omx/FileUtils.h"
#include "omx/HelpManager.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>

// Resources compiled into this static library.
static void initResources()
{
    // The linker may drop resource data from a static library when nothing refers to it; this
    // macro makes the reference. It must not be used inside a namespace, so the function stands
    // outside the one below.
    Q_INIT_RESOURCE(classic);
}

namespace {
const char OrganizationDomain[] = "ombrel.com";
const char ProductName[] = "ombrel Rilvane";
const char CopyrightYears[] = "2011-2016";
const char DocumentSuffix[] = ".rvd";
const char TextSuffix[] = ".txt";

} // namespace

QString getOpenDocumentFileName(QWidget *parent)
{
    return RVFileDialog::askForOpenFileName(parent, QObject::tr("Open Translation Document"),
                                            RVFileDialog::documentFileFilter(RVEdition::Classic));
}

QString getOpenTextFileName(QWidget *parent)
{
    return RVFileDialog::askForOpenFileName(parent, QObject::tr("Open Text File"),
                                            RVFileDialog::textOrAnyFileFilter(RVEdition::Classic));
}

QString getSaveDocumentFileName(QWidget *parent, const QString &name)
{
    const QString path = RVFileDialog::askForSaveFileName(parent, QObject::tr("Save Translation Document as"),
                                                          RVFileDialog::documentFileFilter(RVEdition::Classic), name,
                                                          QLatin1String(DocumentSuffix));
    // An empty path means that the user cancelled. The call comes before the path is returned, and
    // so before the caller can write to the file. A parent that is not a QMainWindow is passed on
    // as null.
    if (!path.isEmpty())
        omq::QtSingleApplication::instance()->backupOpenDocument(path, qobject_cast<QMainWindow *>(parent));
    return path;
}

QString getSaveTextFileName(QWidget *parent, const QString &caption, const QString &name)
{
    return RVFileDialog::askForSaveFileName(parent, caption, RVFileDialog::textFileFilter(), name,
                                            QLatin1String(TextSuffix));
}

RVApplication::RVApplication(int &argc, char **argv)
    : omq::QtSingleApplication(argc, argv, true, QStringLiteral("/Library/Preferences"))
{
    initResources();

    // The names are set before the settings and services below are created, and the action texts
    // read the application name from here too.
    omq::QtSingleApplication::setOrganizationDomain(QLatin1String(OrganizationDomain));
    QCoreApplication::setApplicationName(QLatin1String(ProductName));

    omx::Settings::registerInstance(new RVSettings(settings()));
    ensureSupportFolder();

    omx::I18NSupport::registerInstance(new RVI18NSupport(RVEdition::Classic));
    omx::I18NSupport::instance()->init();

    connect(omx::HelpManager::instance(), &omx::HelpManager::requestAboutDialog, this, &RVApplication::showAbout);
    // openDocument has two overloads, so the one that takes a file name must be picked explicitly.
    connect(this, &omq::QtSingleApplication::fileOpenRequest, this,
            QOverload<const QString &>::of(&RVApplication::openDocument));

    initServices(settings(), true, true);

    omx::WebLanguageManager::registerInstance(new RVLanguageManager(RVEdition::Classic));
}

RVApplication::~RVApplication()
{
    // Windows still open when the loop ends go first, while the settings
    // they store their geometry and recent file in are still there.
    qDeleteAll(mainWindows());
    // Made here when no pane ever asked for it; deleting it saves the user
    // dictionaries.
    delete RVSpellCheckManager::instance();
    // These instances were created with new in the constructor and belong to this class. The
    // settings were registered first and go last, so the others can still use them while being
    // destroyed.
    delete omx::WebLanguageManager::instance();
    delete omx::I18NSupport::instance();
    delete omx::Settings::instance();
}

void RVApplication::ensureSupportFolder()
{
    const QString folder = omx::FileUtils::userApplicationSupportFolder(true);
    if (!QDir(folder).exists())
        omx::FileUtils::makePath(folder);
}

RVMainWindow *RVApplication::createMainWindow()
{
    return new RVMainWindow;
}

// The cast gives null if the base class returns no window or one of another type.
QMainWindow *RVApplication::newMainWindow()
{
    return qobject_cast<RVMainWindow *>(omq::QtSingleApplication::newMainWindow());
}

void RVApplication::newDocument()
{
    newMainWindow();
}

void RVApplication::openDocument()
{
    const QString fileName = getOpenDocumentFileName(mainWindow());
    if (!fileName.isEmpty())
        openDocument(fileName);
}

void RVApplication::openDocument(const QString &fileName)
{
    // The comparison is case-sensitive: "a.rvd" and "a.txt" go on, while "a.TXT" is dropped
    // without a message.
    if (!fileName.endsWith(QLatin1String(DocumentSuffix), Qt::CaseSensitive)
        && !fileName.endsWith(QLatin1String(TextSuffix), Qt::CaseSensitive))
        return;
    // A document already open is found by its own path and raised; a text
    // file always opens as text in a window of its own. A file that cannot
    // be read gets no window, the reason a box.
    const bool document = fileName.endsWith(QLatin1String(DocumentSuffix), Qt::CaseSensitive);
    // The check is skipped only for a document that already has a window, since raising it needs
    // no reading. A text file is checked every time.
    if (!document || !mainWindowWithFilePath(fileName)) {
        const RVFileError failure = RVOpenCheck::failure(fileName, RVEdition::Classic);
        if (!failure.isNull()) {
            reportOpenFailure(failure.message, failure.hint);
            return;
        }
    }
    bool alreadyOpen = false;
    RVMainWindow *window = qobject_cast<RVMainWindow *>(newMainWindowWithFilePath(fileName, !document, &alreadyOpen));
    // A window that already showed the document is not loaded again, which would replace what the
    // user has edited there.
    if (window && !alreadyOpen)
        window->openDocument(fileName);
}

QString RVApplication::documentFilePath(QMainWindow *window) const
{
    // The window's file path is the last file it read or wrote, an exported
    // text included; the document's own path is the view's.
    RVMainWindow *classic = qobject_cast<RVMainWindow *>(window);
    // A null window or one of another class gives an empty path.
    return classic ? classic->editorView()->filePath() : QString();
}

void RVApplication::showHelp()
{
    // Runs as a separate process, so the call returns at once and the help stays open after the
    // application quits.
    QProcess::startDetached(omx::FileUtils::resourceWithName(QStringLiteral("WinHelp.exe")), QStringList());
}

void RVApplication::showAbout()
{
    // exec() below blocks until the dialog is closed, so it can live on the stack.
    omx::AboutDialog dialog(mainWindow(), Qt::WindowFlags(), false);
    dialog.setProductPicture(QIcon(QStringLiteral(":/RV/Images/Application200.png")).pixmap(200, 200));
    dialog.setFullProductName(QLatin1String(ProductName));
    dialog.setProductVersion(QCoreApplication::applicationVersion());
    dialog.setCreditsPath(QStringLiteral(":/RV/rvAbout.html"));
    dialog.setAcknowledgementsFileName(QStringLiteral("Acknowledgement.pdf"));
    dialog.setCopyrightYears(QLatin1String(CopyrightYears));
    dialog.exec();
}

int runApplication(int argc, char **argv)
{
    // Qt keeps a reference to argc, which is valid here because the parameter outlives the
    // application object. The object must exist before isRunning() and arguments() can be used, so
    // a second instance also goes through the whole constructor and destructor.
    RVApplication application(argc, argv);
    // A later instance hands its arguments over unchanged.
    if (application.isRunning())
        return forwardToRunningInstance(&application, QCoreApplication::arguments());
    application.processArguments(QCoreApplication::arguments());
    return application.exec();
}
