/*
 * Runs one document window: it sets up the actions, menus and tool bars around a single editor
 * view and turns commands into calls on that view. File commands meet in loadFile, saveFile and
 * saveAs, which take a content kind: whole document, source text or translation. Closing asks
 * maybeSave first and goes ahead when that returns true. New, Open, Help and Exit are connected to
 * the application object instead, as they concern more than one window. Windows share one static
 * flag, which limits the automatic introduction to the first of them.
 */
#include "classic/RVMainWindow.h"

#include "classic/RVActionManager.h"
#include "classic/RVApplication.h"
#include "classic/RVEditorView.h"
#include "classic/RVPreferencesDialog.h"
#include "classic/RVTextEdit.h"
#include "common/RVIntroductionDialog.h"
#include "common/RVLanguageManager.h"
#include "common/RVSettings.h"
#include "common/RVSpellCheckDialog.h"

#include "omx/FileUtils.h"
#include "omx/HelpManager.h"
#include "omx/SubscriptionDialog.h"
#include "omx/UpdateService.h"
#include "omx/Utils.h"
#include "omx/WebLanguagePair.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

// Shared by the windows of the process: true until the first init() has finished its check for the
// introduction.
bool RVMainWindow::s_firstWindow = true;

namespace {

constexpr int ToolBarIconSize = 24;
constexpr int DefaultX = 200;
constexpr int DefaultY = 100;
constexpr int DefaultWidth = 800;
constexpr int DefaultHeight = 600;

// Runs a step once the widget has painted for the first time.
class AfterFirstPaint : public QObject
{
public:
    // The widget is the parent, so if it is destroyed before it ever paints, this object goes with
    // it and the step does not run.
    AfterFirstPaint(QWidget *widget, std::function<void()> step)
        : QObject(widget)
        , m_step(std::move(step))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The filter goes at once because deleteLater() waits for the event loop, and another
            // paint arriving before that would schedule the step a second time.
            watched->removeEventFilter(this);
            // After the rest of the window's first paint.
            QTimer::singleShot(0, parent(), m_step);
            // A plain delete would destroy the object inside its own eventFilter. The timer holds
            // its own copy of the step, so it does not depend on this object any more.
            deleteLater();
        }
        // False lets the event go on to the widget; true would swallow its first paint.
        return false;
    }

private:
    std::function<void()> m_step;
};

// Nothing is checked here: the number must be the value of a ContentKind enumerator.
RVEditorView::ContentKind contentKind(int kind)
{
    return static_cast<RVEditorView::ContentKind>(kind);
}

} // namespace

// The pointers start as null because init() fills them one after another, and the two dialogs stay
// null until they are first asked for, which is how their show methods know to create them.
RVMainWindow::RVMainWindow(QWidget *parent)
    : omq::QtMainWindow(parent)
    , m_fileMenu(nullptr)
    , m_recentFilesMenu(nullptr)
    , m_editMenu(nullptr)
    , m_spellingMenu(nullptr)
    , m_textMenu(nullptr)
    , m_languagesMenu(nullptr)
    , m_windowMenu(nullptr)
    , m_helpMenu(nullptr)
    , m_sourcesToolBar(nullptr)
    , m_translationsToolBar(nullptr)
    , m_textToolBar(nullptr)
    , m_languagesToolBar(nullptr)
    , m_actionManager(nullptr)
    , m_editorView(nullptr)
    , m_spellCheckDialog(nullptr)
    , m_introductionDialog(nullptr)
{
    init();
}

RVMainWindow::~RVMainWindow()
{
    // Deleted in the reverse order of dependence: the dialog works on the view, and the view holds
    // a pointer to the action manager. Left to QWidget, the children would go after this body,
    // when the manager no longer exists.
    delete m_spellCheckDialog;
    delete m_editorView;
    delete m_actionManager;
    // The last file this window read or wrote.
    omq::QtSingleApplication::instance()->prependRecentFile(windowFilePath());
}

RVActionManager *RVMainWindow::actionManager() const
{
    return m_actionManager;
}

RVEditorView *RVMainWindow::editorView() const
{
    return m_editorView;
}

// The order is fixed by what each step needs. The view takes the action manager, the toggled
// spelling action is connected to the view, and the menus and tool bars look up actions by id, so
// createActions comes before both.
void RVMainWindow::init()
{
    setObjectName(QStringLiteral("MainWindow"));

    QFile styleSheet(omx::FileUtils::resourceWithName(QStringLiteral("styles/style.css")));
    if (styleSheet.open(QIODevice::ReadOnly)) {
        const QByteArray content = styleSheet.readAll();
        // Cuts the text at the first zero byte: with 100 bytes read and a zero at offset 40, 40
        // characters are used. If the file cannot be opened, the window keeps its default look and
        // no error is shown.
        setStyleSheet(QString::fromLatin1(content.constData(), qstrnlen(content.constData(), content.size())));
        styleSheet.close();
    }

    m_actionManager = new RVActionManager;
    m_editorView = new RVEditorView(m_actionManager, this);
    setCentralWidget(m_editorView);
    // RVEditorView also has a one-argument signal of this name, so the version with message and
    // hint is picked explicitly.
    connect(m_editorView, QOverload<const QString &, const QString &>::of(&RVEditorView::notifyErrorOccured), this,
            &RVMainWindow::showErrorMessage);
    connect(m_editorView, &RVEditorView::notifyNameChanged, this, &RVMainWindow::setTitle);

    createActions();
    createMenus();
    createToolBars();
    readSettings();
    updateGeometry();

    m_editorView->clear();
    // The empty path makes the view announce "untitled", which becomes the window title. This
    // works because notifyNameChanged is already connected above.
    m_editorView->setFileName(QString());
    // Needs the actions to exist, since it sets their enabled state from the form.
    m_editorView->activate();

    RVSettings *settings = RVSettings::instance();
    // Getting Started opens over the window once the window has painted, so
    // the window comes first.
    if (s_firstWindow && (settings->isFirstRun() || settings->showIntroductionAtStart()))
        new AfterFirstPaint(this, [this] { showIntroduction(); });
    // Cleared whether or not the introduction was due, so a second window in the same run does not
    // open it even when showIntroductionAtStart() is true. The stored first-run mark is reset
    // after the check above, which still needs its old value.
    s_firstWindow = false;
    settings->setIsFirstRun(false);
}

// Some commands have two ids that share a slot, one for a menu and one for a tool bar:
// MakeTextBigger in the Text menu and ZoomIn on the tool bar both run zoomIn. Each id has an
// action of its own, so code that enables one must enable its twin too, as the view's
// validateActions does.
void RVMainWindow::createActions()
{
    // The window's own commands; the view enables the ones created off.
    static const struct {
        int id;
        void (RVMainWindow::*slot)();
        // The starting state. Translate waits for enableTranslateButton, and the other rows with
        // false wait for validateActions.
        bool enabled;
    } windowCommands[] = {
        { RVActionManager::GettingStarted, &RVMainWindow::showIntroduction, true },
        { RVActionManager::FollowOnFacebook, &RVMainWindow::onShowFacebookWebsite, true },
        { RVActionManager::FileClose, &RVMainWindow::fileClose, true },
        { RVActionManager::FileSave, &RVMainWindow::fileSave, true },
        { RVActionManager::FileSaveAs, &RVMainWindow::fileSaveAs, true },
        { RVActionManager::FilePrint, &RVMainWindow::filePrint, true },
        { RVActionManager::EditUndo, &RVMainWindow::editUndo, false },
        { RVActionManager::EditRedo, &RVMainWindow::editRedo, false },
        { RVActionManager::EditCut, &RVMainWindow::editCut, false },
        { RVActionManager::EditCopy, &RVMainWindow::editCopy, false },
        { RVActionManager::EditPaste, &RVMainWindow::editPaste, false },
        { RVActionManager::EditDelete, &RVMainWindow::editDelete, false },
        { RVActionManager::EditSelectAll, &RVMainWindow::editSelectAll, false },
        { RVActionManager::SpellingDialog, &RVMainWindow::showSpellCheckDialog, true },
        { RVActionManager::ZoomIn, &RVMainWindow::zoomIn, false },
        { RVActionManager::ZoomOut, &RVMainWindow::zoomOut, false },
        { RVActionManager::ZoomReset, &RVMainWindow::zoomReset, false },
        { RVActionManager::Translate, &RVMainWindow::translate, false },
        { RVActionManager::OpenSource, &RVMainWindow::fileOpenSource, true },
        { RVActionManager::SaveSource, &RVMainWindow::fileSaveSource, true },
        { RVActionManager::PrintSource, &RVMainWindow::filePrintSource, true },
        { RVActionManager::SaveTranslation, &RVMainWindow::fileSaveTranslation, true },
        { RVActionManager::PrintTranslation, &RVMainWindow::filePrintTranslation, true },
        { RVActionManager::SwitchLanguages, &RVMainWindow::languageSwitch, true },
        { RVActionManager::TextFont, &RVMainWindow::showPreferences, false },
        { RVActionManager::OpenSourceText, &RVMainWindow::fileOpenSource, true },
        { RVActionManager::SaveSourceTextAs, &RVMainWindow::fileSaveSource, true },
        { RVActionManager::PrintSourceText, &RVMainWindow::filePrintSource, true },
        { RVActionManager::SaveTranslationAs, &RVMainWindow::fileSaveTranslation, true },
        { RVActionManager::PrintTranslationText, &RVMainWindow::filePrintTranslation, true },
        { RVActionManager::MakeTextBigger, &RVMainWindow::zoomIn, false },
        { RVActionManager::MakeTextSmaller, &RVMainWindow::zoomOut, false },
        { RVActionManager::ActualTextSize, &RVMainWindow::zoomReset, false },
    };
    // With a window shortcut, a key reaches the active document window and not the same command in
    // the other open windows.
    for (const auto &row : windowCommands)
        m_actionManager->createTriggeredAction(row.id, this, row.slot, row.enabled, Qt::WindowShortcut);
    m_actionManager->createPreferencesAction(RVActionManager::Options, this, &RVMainWindow::showPreferences, true);
    m_actionManager->createPreferencesAction(RVActionManager::LanguagePreferences, this, &RVMainWindow::showPreferences,
                                             true);

    // The help manager's pages and dialogs.
    omx::HelpManager *help = omx::HelpManager::instance();
    static const struct {
        int id;
        void (omx::HelpManager::*slot)();
    } helpCommands[] = {
        { RVActionManager::ProductWebsite, &omx::HelpManager::openProductWebsite },
        { RVActionManager::ServicesAndSupport, &omx::HelpManager::openSupportWebsite },
        { RVActionManager::SendFeedback, &omx::HelpManager::sendFeedback },
        { RVActionManager::AdditionalProducts, &omx::HelpManager::openAdditionalProductFeed },
        { RVActionManager::SubscribeNewsletter, &omx::HelpManager::subscribeNesletter },
    };
    for (const auto &row : helpCommands)
        m_actionManager->createTriggeredAction(row.id, help, row.slot, true, Qt::WindowShortcut);
    m_actionManager->createAboutAction(RVActionManager::About, help, &omx::HelpManager::showAbout, true);

    // The application's: windows, documents, help and the update check.
    RVApplication *application = qobject_cast<RVApplication *>(omq::QtSingleApplication::instance());
    // Closing the windows, instead of quitting outright, sends each one through closeEvent, where
    // the user can still save or cancel.
    m_actionManager->createTriggeredAction(RVActionManager::Exit, application, &QApplication::closeAllWindows, true,
                                           Qt::WindowShortcut);
    m_actionManager->createTriggeredAction(RVActionManager::Help, application, &RVApplication::showHelp, true,
                                           Qt::WindowShortcut);
    m_actionManager->createTriggeredAction(RVActionManager::FileNew, application, &RVApplication::newDocument, true,
                                           Qt::WindowShortcut);
    // Picks the version without arguments, which serves the menu command; the other one takes a
    // file name.
    m_actionManager->createTriggeredAction(RVActionManager::FileOpen, application,
                                           QOverload<>::of(&RVApplication::openDocument), true, Qt::WindowShortcut);
    QAction *update = omx::UpdateService::instance()->checkForUpdateAction(RVActionManager::CheckForUpdates,
                                                                           application, QString(), m_actionManager);
    connect(update, &QAction::triggered, application, &omq::QtSingleApplication::checkForUpdates);
    // The update service makes this action, so it has to be entered under its id by hand for the
    // Help menu to find it.
    m_actionManager->setAction(RVActionManager::CheckForUpdates, update);

    // Its toggled(bool) is connected at once: a stored true switches
    // spelling while typing on in both panes.
    QAction *spelling =
        m_actionManager->createToggledAction(RVActionManager::CheckSpellingAsYouType, m_editorView,
                                             &RVEditorView::enableSpellChecking, true, Qt::WindowShortcut);
    // Only a checkable action can be checked, so this comes before setChecked.
    spelling->setCheckable(true);
    if (RVSettings::instance()->spellCheck())
        spelling->setChecked(true);
}

// The order of the ids is the order on screen. A command's id must have been registered by
// createActions before it is used here.
void RVMainWindow::addActions(QWidget *widget, std::initializer_list<int> ids)
{
    for (int id : ids)
        widget->addAction(m_actionManager->action(id));
}

void RVMainWindow::createMenus()
{
    omq::QtSingleApplication *application = omq::QtSingleApplication::instance();
    QMenuBar *bar = menuBar();

    m_fileMenu = bar->addMenu(tr("&File"));
    addActions(m_fileMenu, { RVActionManager::FileNew, RVActionManager::FileOpen, RVActionManager::OpenSourceText });
    m_recentFilesMenu = m_fileMenu->addMenu(tr("Open Recent"));
    // Nothing is added to this menu here; the application is told each time it is about to open.
    connect(m_recentFilesMenu, &QMenu::aboutToShow, application, &omq::QtSingleApplication::aboutToShowRecentFilesMenu);
    addActions(m_fileMenu,
               { RVActionManager::Separator, RVActionManager::FileSave, RVActionManager::FileSaveAs,
                 RVActionManager::SaveSourceTextAs, RVActionManager::SaveTranslationAs, RVActionManager::Separator,
                 RVActionManager::FilePrint, RVActionManager::Separator, RVActionManager::Exit });

    m_editMenu = bar->addMenu(tr("&Edit"));
    addActions(m_editMenu,
               { RVActionManager::EditUndo, RVActionManager::EditRedo, RVActionManager::Separator,
                 RVActionManager::EditCut, RVActionManager::EditCopy, RVActionManager::EditPaste,
                 RVActionManager::EditDelete, RVActionManager::Separator, RVActionManager::EditSelectAll,
                 RVActionManager::Separator });
    m_spellingMenu = m_editMenu->addMenu(tr("Spelling"));
    addActions(m_spellingMenu, { RVActionManager::SpellingDialog, RVActionManager::CheckSpellingAsYouType });
    addActions(m_editMenu, { RVActionManager::Separator, RVActionManager::Options });

    m_textMenu = bar->addMenu(tr("&Text"));
    addActions(m_textMenu,
               { RVActionManager::Translate, RVActionManager::Separator, RVActionManager::MakeTextBigger,
                 RVActionManager::MakeTextSmaller, RVActionManager::ActualTextSize, RVActionManager::Separator,
                 RVActionManager::TextFont });

    m_languagesMenu = bar->addMenu(tr("&Languages"));
    addActions(m_languagesMenu,
               { RVActionManager::SwitchLanguages, RVActionManager::LanguagePreferences, RVActionManager::Separator });
    // The pairs of the whole catalogue are thousands of entries: they are
    // made when the menu first opens, not while the window starts.
    const auto pairsMade = std::make_shared<QMetaObject::Connection>();
    *pairsMade = connect(m_languagesMenu, &QMenu::aboutToShow, this, [this, pairsMade] {
        // Makes this run once; otherwise each opening of the menu would add the pairs again.
        disconnect(*pairsMade);
        if (RVLanguageManager *languages = RVLanguageManager::instance())
            languages->populateLanguageMenu(m_languagesMenu, this);
    });
    // QMenu emits triggered for the fixed entries as well, such as SwitchLanguages, so the slot
    // has to tell language pairs from other actions.
    connect(m_languagesMenu, &QMenu::triggered, this, &RVMainWindow::languageChangeRequested);

    m_windowMenu = bar->addMenu(tr("Window"));
    connect(m_windowMenu, &QMenu::aboutToShow, application, &omq::QtSingleApplication::aboutToShowWindowMenu);

    m_helpMenu = bar->addMenu(tr("&Help"));
    addActions(m_helpMenu,
               { RVActionManager::Help, RVActionManager::GettingStarted, RVActionManager::Separator,
                 RVActionManager::SubscribeNewsletter, RVActionManager::Separator, RVActionManager::CheckForUpdates,
                 RVActionManager::Separator, RVActionManager::ProductWebsite, RVActionManager::AdditionalProducts,
                 RVActionManager::Separator, RVActionManager::FollowOnFacebook, RVActionManager::ServicesAndSupport,
                 RVActionManager::SendFeedback, RVActionManager::Separator, RVActionManager::About });
    connect(omx::HelpManager::instance(), &omx::HelpManager::requestSubscribeNesletter, this,
            &RVMainWindow::onSubscribeNesletter);
}

void RVMainWindow::createToolBars()
{
    const auto makeToolBar = [this](const QString &title, const QString &objectName) {
        QToolBar *toolBar = addToolBar(title);
        // Qt's saveState and restoreState recognise a tool bar by its object name. It is therefore
        // fixed text, while the title is translated.
        toolBar->setObjectName(objectName);
        toolBar->setIconSize(QSize(ToolBarIconSize, ToolBarIconSize));
        toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return toolBar;
    };
    m_sourcesToolBar = makeToolBar(tr("Sources"), QStringLiteral("SourceToolbar"));
    addActions(m_sourcesToolBar,
               { RVActionManager::FileNew, RVActionManager::Separator, RVActionManager::OpenSource,
                 RVActionManager::SaveSource, RVActionManager::PrintSource, RVActionManager::Separator });
    m_translationsToolBar = makeToolBar(tr("Translations"), QStringLiteral("TranslationToolbar"));
    addActions(m_translationsToolBar,
               { RVActionManager::SaveTranslation, RVActionManager::PrintTranslation, RVActionManager::Separator });
    m_textToolBar = makeToolBar(tr("Text"), QStringLiteral("TextToolbar"));
    addActions(
        m_textToolBar,
        { RVActionManager::ZoomIn, RVActionManager::ZoomOut, RVActionManager::ZoomReset, RVActionManager::Separator });
    m_languagesToolBar = makeToolBar(tr("Languages"), QStringLiteral("LanguagesToolbar"));
    addActions(m_languagesToolBar, { RVActionManager::SpellingDialog, RVActionManager::SwitchLanguages });
}

void RVMainWindow::readSettings()
{
    readWindowSettings(QRect(DefaultX, DefaultY, DefaultWidth, DefaultHeight), DefaultPlacement::FrameCorner);
}

void RVMainWindow::writeSettings()
{
    writeWindowSettings();
}

// The window settings are written when the close is accepted; a refused close leaves both the
// window and the stored settings alone. Ignoring the event also tells closeAllWindows that this
// window stays.
void RVMainWindow::closeEvent(QCloseEvent *event)
{
    if (canClose()) {
        writeSettings();
        event->accept();
    } else {
        event->ignore();
    }
}

bool RVMainWindow::canClose()
{
    return maybeSave(m_editorView);
}

// True means the caller may go on, false that the user cancelled or the save did not succeed. For
// a changed, untitled document, Save calls saveFile with an empty path, which leads to saveAs; if
// the file dialog is then cancelled, false comes back through all three and closeEvent keeps the
// window open.
bool RVMainWindow::maybeSave(RVEditorView *view)
{
    // With the setting off no question is asked, whatever the state of the document.
    if (!RVSettings::instance()->confirmOnQuit())
        return true;
    if (!view->isModified())
        return true;
    switch (omx::FileUtils::displaySaveFileMessage(this, view->documentName(), QPixmap())) {
    case QMessageBox::Save:
        return saveFile(view->filePath(), RVEditorView::DocumentContent);
    case QMessageBox::Cancel:
        return false;
    // Any answer other than Save or Cancel lets the caller continue without saving.
    default:
        return true;
    }
}

bool RVMainWindow::openDocument(const QString &path)
{
    // Letter case counts: report.rvd is read as a document, report.RVD as plain source text.
    const bool document = path.endsWith(QLatin1String(".rvd"), Qt::CaseSensitive);
    return loadFile(path, document ? RVEditorView::DocumentContent : RVEditorView::SourceContent);
}

bool RVMainWindow::loadFile(const QString &path, int kind)
{
    // An empty path is what a cancelled file dialog returns. It counts as success, since nothing
    // was asked for and nothing failed.
    if (path.isEmpty())
        return true;
    const bool loaded = m_editorView->importFile(path, contentKind(kind));
    // Set after a successful import, so a failed one leaves the previous path. The destructor adds
    // this path to the recent files.
    if (loaded)
        setWindowFilePath(path);
    return loaded;
}

// Calls saveAs when there is no path, and saveAs calls back with the chosen one. That path is not
// empty, so the exchange ends after one round.
bool RVMainWindow::saveFile(const QString &path, int kind)
{
    if (path.isEmpty())
        return saveAs(kind);
    const bool saved = m_editorView->exportFile(path, contentKind(kind));
    // Holds for every kind: after the translation is exported to a.txt, a.txt is the window's file
    // path, while documents are saved by the path the view keeps.
    if (saved)
        setWindowFilePath(path);
    return saved;
}

// The kind selects the dialog, and with it the suffix: for a document, the name report typed by
// the user comes back as report.rvd.
bool RVMainWindow::saveAs(int kind)
{
    const QString name = m_editorView->documentName();
    QString path;
    switch (kind) {
    case RVEditorView::SourceContent:
        path = getSaveTextFileName(this, tr("Save Source as"), name);
        break;
    case RVEditorView::TranslationContent:
        path = getSaveTextFileName(this, tr("Save Translation as"), name);
        break;
    case RVEditorView::DocumentContent:
        path = getSaveDocumentFileName(this, name);
        break;
    default:
        break;
    }
    // Reached with an empty path after a cancelled dialog and also for a kind the switch does not
    // know; both count as not saved.
    if (path.isEmpty())
        return false;
    return saveFile(path, kind);
}

void RVMainWindow::showErrorMessage(const QString &message, const QString &hint)
{
    omx::Utils::displayErrorMessage(this, message, hint);
}

void RVMainWindow::showIntroduction()
{
    // Made on first use and shown again on later calls for as long as the pointer is set.
    if (!m_introductionDialog)
        m_introductionDialog = new RVIntroductionDialog(this, RVEdition::Classic);
    m_introductionDialog->show();
    // Delayed until the event loop runs again, so that show() has returned first. With the dialog
    // as the timer's context, the call is dropped if the dialog is destroyed in the meantime.
    QTimer::singleShot(0, m_introductionDialog, &RVIntroductionDialog::bringToFront);
}

void RVMainWindow::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void RVMainWindow::onShowFacebookWebsite()
{
    omx::HelpManager::instance()->openFacebookWebsite();
}

void RVMainWindow::onSubscribeNesletter()
{
    // Every window hears the request, but the user asked for one dialog: the
    // window the user works in answers. It opens once every window has heard
    // the request, so no dialog can change which window that is.
    if (omq::QtSingleApplication::instance()->mainWindow() != this)
        return;
    QTimer::singleShot(0, this, [this] { omx::SubscriptionDialog::showDialog(true, this, false); });
}

// Options, LanguagePreferences and TextFont all lead here. exec() blocks until the dialog closes,
// and a cancelled dialog leaves the view as it is.
void RVMainWindow::showPreferences()
{
    RVPreferencesDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        m_editorView->reloadSettings();
}

void RVMainWindow::fileOpen()
{
    loadFile(getOpenDocumentFileName(this), RVEditorView::DocumentContent);
}

void RVMainWindow::fileClose()
{
    maybeSave(m_editorView);
}

void RVMainWindow::fileSave()
{
    // Takes the view's path and not windowFilePath(), which may name a text file after an import
    // or export of text. A new document has an empty path and so gets the save dialog.
    saveFile(m_editorView->filePath(), RVEditorView::DocumentContent);
}

void RVMainWindow::fileSaveAs()
{
    saveAs(RVEditorView::DocumentContent);
}

void RVMainWindow::filePrint()
{
    // The three print commands differ just in the content kind they pass.
    m_editorView->print(RVEditorView::DocumentContent);
}

void RVMainWindow::fileOpenSource()
{
    loadFile(getOpenTextFileName(this), RVEditorView::SourceContent);
}

void RVMainWindow::fileSaveSource()
{
    // Goes straight to saveAs, so a name is asked for each time; fileSaveTranslation does the
    // same.
    saveAs(RVEditorView::SourceContent);
}

void RVMainWindow::filePrintSource()
{
    m_editorView->print(RVEditorView::SourceContent);
}

void RVMainWindow::fileSaveTranslation()
{
    saveAs(RVEditorView::TranslationContent);
}

void RVMainWindow::filePrintTranslation()
{
    m_editorView->print(RVEditorView::TranslationContent);
}

void RVMainWindow::editUndo()
{
    m_editorView->undo();
}

void RVMainWindow::editRedo()
{
    m_editorView->redo();
}

void RVMainWindow::editCut()
{
    m_editorView->cut();
}

void RVMainWindow::editCopy()
{
    m_editorView->copy();
}

void RVMainWindow::editPaste()
{
    m_editorView->paste();
}

void RVMainWindow::editDelete()
{
    // Works on the pane itself, unlike the neighbouring edit commands, which the view carries out.
    // Without an active pane nothing happens.
    if (RVTextEdit *pane = m_editorView->activeTextEdit())
        pane->removeSelectedText();
}

void RVMainWindow::editSelectAll()
{
    m_editorView->selectAll();
}

void RVMainWindow::showSpellCheckDialog()
{
    // One dialog per window, tied to this window's view and kept for later calls.
    if (!m_spellCheckDialog)
        m_spellCheckDialog = new RVSpellCheckDialog(m_editorView, this);
    m_spellCheckDialog->show();
    // Runs the dialog's own button slot, so the search starts without a click, and choosing the
    // command again while the dialog is open searches on.
    m_spellCheckDialog->on_m_findNextButton_clicked();
}

void RVMainWindow::zoomIn()
{
    m_editorView->zoomIn();
}

void RVMainWindow::zoomOut()
{
    m_editorView->zoomOut();
}

void RVMainWindow::zoomReset()
{
    m_editorView->zoomReset();
}

void RVMainWindow::textSetFont()
{
    m_editorView->chooseFont();
}

void RVMainWindow::languageSubMenuAboutToShow()
{
    RVLanguageManager::showSubMenuIcons(qobject_cast<QAction *>(sender()));
}

void RVMainWindow::languageChangeRequested(QAction *action)
{
    // Registered on the first call and kept; the returned number is the type id compared below.
    static const int pairType = qRegisterMetaType<omx::WebLanguagePair>("omx::WebLanguagePair");
    const QVariant data = action->data();
    // Entries that carry no language pair end here, among them the menu's own commands, which have
    // actions of their own to handle them.
    if (data.userType() != pairType)
        return;
    const omx::WebLanguagePair pair = qvariant_cast<omx::WebLanguagePair>(data);
    // Passes both languages in one call, so the view gets the pair as a whole.
    m_editorView->setLanguages(pair.source(), pair.target());
}

// The view disables this command while the source pop-up stands at index 0, so the menu and tool
// bar do not lead here in that state.
void RVMainWindow::languageSwitch()
{
    m_editorView->switchLanguages();
}

void RVMainWindow::translate()
{
    // The same call the Translate button makes, so the menu command also copies the text when both
    // languages are equal.
    m_editorView->translate();
}
