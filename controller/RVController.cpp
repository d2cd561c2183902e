/*
 * Runs one main window's commands by passing ids and states between the menu bar, the tool bar and
 * the editor view. An action reaches handleAction, which runs the file and spelling commands here
 * and hands every other id to the editor view. Reports from the editor view come back through
 * slots that update the title, the checked state and the enabled states, with validateAction as
 * the common rule. Writing goes from save or saveAs through writeFile, which may ask about a
 * read-only file and so enter saveAs again.
 */
#include "controller/RVController.h"

#include "common/RVFileDialog.h"
#include "common/RVLanguageManager.h"
#include "common/RVSettings.h"
#include "common/RVSpellCheckDialog.h"
#include "controller/RVActionTable.h"
#include "controller/RVMenuBar.h"
#include "controller/RVToolBarProvider.h"
#include "editor/RVActionId.h"
#include "editor/RVTextEdit.h"

#include "omq/QtMainWindow.h"
#include "omq/QtSingleApplication.h"
#include "omx/FileUtils.h"
#include "omx/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedPointer>

namespace {

const char AppLogo[] = ":/Rilvane/AppLogo_80.png";
// Holds the leading dot, so that openFile matches a whole suffix with endsWith; getSaveFileName
// cuts the dot off for the dialog.
const char DocumentSuffix[] = ".rvd";

void prependRecentFile(const QString &path)
{
    // Without an application instance the path is simply not recorded.
    if (omq::QtSingleApplication *application = omq::QtSingleApplication::instance())
        application->prependRecentFile(path);
}

} // namespace

// The tool-bar provider makes its actions in its own constructor and the menu bar makes them in
// registerActions(), so both sets exist by the time the key sequences are compared at the end.
RVController::RVController(omq::QtMainWindow *window)
    : QObject(window)
    , m_window(window)
    , m_menuBar(nullptr)
    , m_toolBarProvider(new RVToolBarProvider(this))
    , m_editorView(new RVEditorView(this, window))
    , m_spellCheckDialog(nullptr)
    , m_messageBox(nullptr)
{
    m_menuBar = new RVMenuBar;
    // Registration has to come before createMenus(), which places actions by looking up their ids
    // and leaves out those it does not find.
    m_menuBar->registerActions();
    m_menuBar->createMenus();
    m_window->setMenuBar(m_menuBar);

    connect(m_editorView, QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured), this,
            &RVController::onShowMessageBox);
    connect(m_editorView, &RVEditorView::notifyModificationChanged, this, &RVController::onDocumentModified);
    connect(m_editorView, &RVEditorView::notifyDocumentStateChanged, this, &RVController::onDocumentStateChanged);
    connect(m_editorView, &RVEditorView::notifyShowContextMenu, this, &RVController::onShowContextMenu);
    if (RVLanguageManager *languages = RVLanguageManager::instance())
        connect(languages, &RVLanguageManager::notifyChangeLanguages, this, &RVController::onChangeLanguages);

    leaveKeySequencesToTheMenuBar();
}

RVController::~RVController() = default;

// A command on the menu bar and on the tool bar carries one key sequence on
// both actions; Qt takes a press that two enabled actions of a window share
// as ambiguous and runs neither. The menu-bar action, which shows the key,
// takes the press; the tool-bar twin keeps its sequence but only for a focus
// that a tool button never gets.
void RVController::leaveKeySequencesToTheMenuBar()
{
    const QMap<int, QAction *> &toolBarActions = m_toolBarProvider->actionMap();
    for (auto it = toolBarActions.cbegin(); it != toolBarActions.cend(); ++it) {
        QAction *menuAction = m_menuBar->action(it.key());
        // Empty sequences are skipped because two commands without a key would otherwise compare
        // as equal. A tool-bar action without a menu twin, or with a different sequence, keeps its
        // normal context and still takes its key.
        if (menuAction && !menuAction->shortcut().isEmpty() && menuAction->shortcut() == it.value()->shortcut())
            it.value()->setShortcutContext(Qt::WidgetShortcut);
    }
}

QSettings *RVController::settings() const
{
    return omx::Settings::instance()->settings();
}

omq::QtMainWindow *RVController::window() const
{
    return m_window;
}

RVEditorView *RVController::editorView() const
{
    return m_editorView;
}

RVMenuBar *RVController::menuBar() const
{
    return m_menuBar;
}

RVToolBarProvider *RVController::toolBarProvider() const
{
    return m_toolBarProvider;
}

// Changes just the pointer that validation, the spelling check mark and the context menu go
// through. It does not install the bar in the window, register its actions or compare key
// sequences again, as the constructor does for its own bar.
void RVController::setMenuBar(RVMenuBar *menuBar)
{
    m_menuBar = menuBar;
}

// The pristine flag has to be set last: clearing the text or resetting the modified flag may be
// reported to onDocumentModified, which ends the pristine state whatever the report says.
void RVController::newDocument()
{
    m_editorView->clear();
    m_editorView->setModified(false);
    m_editorView->setPristine(true);
}

bool RVController::isPristine() const
{
    return m_editorView->isPristine();
}

void RVController::translate(const QString &text)
{
    m_editorView->translate(text);
}

void RVController::windowActivationChanged(bool active)
{
    onDocumentActivated(active);
}

// The two export commands share saveAs with Save As and differ in the content kind alone, which is
// what keeps an export from renaming the document. An id without a case of its own is left to the
// editor view.
void RVController::handleAction(int id, QAction *action)
{
    switch (id) {
    case RVSaveActionId:
        save(RVEditorView::DocumentContent);
        break;
    case RVSaveAsActionId:
        saveAs(RVEditorView::DocumentContent);
        break;
    case RVImportSourceTextActionId:
        importSourceText();
        break;
    case RVExportSourceTextActionId:
        saveAs(RVEditorView::SourceContent);
        break;
    case RVExportTranslationActionId:
        saveAs(RVEditorView::TranslationContent);
        break;
    case RVSpellingActionId:
        showSpellCheckDialog();
        break;
    default:
        m_editorView->performAction(id, action);
        break;
    }
}

// The enabled argument stands for the window being active. For a command judged by the editor view
// it is tested first, so in an inactive window the view is not asked and the action is disabled; a
// command marked Always ignores it.
void RVController::validateAction(int id, QAction *action, bool enabled)
{
    if (!action)
        return;
    switch (RVActionTable::enabling(id)) {
    case RVActionTable::Enabling::Always:
        action->setEnabled(true);
        break;
    case RVActionTable::Enabling::WhileActive:
        action->setEnabled(enabled);
        break;
    case RVActionTable::Enabling::ByEditorView:
        action->setEnabled(enabled && m_editorView->isActionEnabled(id, action, true));
        break;
    }
}

// Runs after each change of the document, so it covers just the commands flagged
// FollowsDocumentState on either bar. The full pass over the menus and the tool bar is made in
// onDocumentActivated.
void RVController::validateActions()
{
    const bool enabled = m_window->isActiveWindow();
    const QList<int> menuIds = m_menuBar->actionIds();
    for (int id : menuIds)
        validateAction(id, m_menuBar->action(id), enabled);
    const QList<int> toolBarIds = m_toolBarProvider->actionIds();
    for (int id : toolBarIds)
        validateAction(id, m_toolBarProvider->action(id), enabled);
}

// Walks the menu tree depth first. An action that opens a sub-menu is not judged itself, its
// entries are; the comparison with the menu being walked prevents endless recursion should a menu
// list its own action.
void RVController::validateMenuActions(QWidget *menu, bool enabled)
{
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->menu() && action->menu() != menu) {
            validateMenuActions(action->menu(), enabled);
            continue;
        }
        // Entries whose data is no number (recent files, language pairs)
        // are not commands.
        const int id = action->data().toInt();
        // A separator has no data either, so it also converts to 0 and is passed over.
        if (id != 0)
            validateAction(id, action, enabled);
    }
}

void RVController::updateSpellCheckAction()
{
    m_menuBar->setChecked(RVCheckSpellingAsYouTypeActionId, m_editorView->isSpellCheckEnabled());
}

void RVController::onDocumentStateChanged()
{
    validateActions();
    updateSpellCheckAction();
    emit notifyDocumentStateChanged();
}

// Sets no enabled state from the argument; the title and the actions are worked out afresh from
// the editor view.
void RVController::onDocumentModified(bool modified)
{
    Q_UNUSED(modified);
    // Any report ends the pristine state, one of "not modified" too.
    m_editorView->setPristine(false);
    emit notifyUpdateWindowTitle(m_editorView->documentTitle(), QString());
    emit notifyDocumentModificationChanged();
    validateActions();
}

// Reached when the window gains or loses activation, and with false from maybeSave once closing is
// agreed. With false, the commands that are not marked Always become disabled on the tool bar and
// in the menus other than Help.
void RVController::onDocumentActivated(bool active)
{
    if (active) {
        updateSpellCheckAction();
        emit notifyDocumentActivated();
    }
    // The Help menu's entries stay enabled.
    const QList<QAction *> menus = m_menuBar->actions();
    for (QAction *menuAction : menus) {
        if (menuAction->data().toInt() != RVMenuBar::HelpMenu)
            validateMenuActions(menuAction->menu(), active);
    }
    // Uses the whole action map, not actionIds(), because activation also matters to commands that
    // do not follow the document state.
    const QMap<int, QAction *> &toolBarActions = m_toolBarProvider->actionMap();
    for (auto it = toolBarActions.cbegin(); it != toolBarActions.cend(); ++it)
        validateAction(it.key(), it.value(), active);
}

// Blocks in exec() until the box is answered, yet events still run meanwhile, so a second report
// can open another box and take over m_messageBox. The finished signal must be connected before
// exec(), since it is emitted before exec() returns.
void RVController::onShowMessageBox(QString message, QString hint)
{
    m_messageBox = new QMessageBox(m_window);
    connect(m_messageBox, &QMessageBox::finished, this, &RVController::onMessageBoxDone);
    m_messageBox->setWindowModality(Qt::WindowModal);
    m_messageBox->setIconPixmap(QPixmap(QLatin1String(AppLogo)));
    m_messageBox->setText(message);
    m_messageBox->setInformativeText(hint);
    m_messageBox->setStandardButtons(QMessageBox::Ok);
    m_messageBox->exec();
}

// Suppose box A is open and a report opens box B: the member now points to B. When B finishes it
// is cleared, and when A finishes later, A is found through sender() and deleted without touching
// the member.
void RVController::onMessageBoxDone(int result)
{
    Q_UNUSED(result);
    // The box that finished goes, also one that a later report had covered.
    QMessageBox *box = qobject_cast<QMessageBox *>(sender());
    if (!box)
        box = m_messageBox;
    // Deletion is deferred because exec() of this box is still on the call stack when finished is
    // emitted.
    if (box)
        box->deleteLater();
    if (box == m_messageBox)
        m_messageBox = nullptr;
}

void RVController::onShowContextMenu(RVTextEdit *edit, QPoint globalPos)
{
    // The menu bar's own actions: the enabled states of the rule, and the
    // ordinary command route.
    QScopedPointer<QMenu> menu(new QMenu);
    // The source and the translation have separate undo and redo commands, so the pane that was
    // clicked decides which pair is shown. For the source pane these are RVUndoSourceTextActionId
    // and RVRedoSourceTextActionId.
    const bool source = m_editorView->isSourceEdit(edit);
    const int paneCommands[] = { source ? RVUndoSourceTextActionId : RVUndoTranslationActionId,
                                 source ? RVRedoSourceTextActionId : RVRedoTranslationActionId };
    for (int id : paneCommands)
        menu->addAction(m_menuBar->action(id));
    menu->addSeparator();
    for (int id : { RVCutActionId, RVCopyActionId, RVPasteActionId, RVSelectAllActionId })
        menu->addAction(m_menuBar->action(id));
    // Blocks until the menu closes, after which the scoped pointer deletes it. Adding an existing
    // action to a QMenu does not transfer ownership, so the menu bar's actions survive.
    menu->exec(globalPos);
}

// The dialog is made on first use and then kept for later calls. Each call also starts a search as
// if the find-next button had been pressed, so the dialog does not wait for a first click.
void RVController::showSpellCheckDialog()
{
    if (!m_spellCheckDialog)
        m_spellCheckDialog = new RVSpellCheckDialog(m_editorView, window());
    m_spellCheckDialog->setVisible(true);
    m_spellCheckDialog->on_m_findNextButton_clicked();
}

void RVController::onChangeLanguages(omx::WebLanguage from, omx::WebLanguage to)
{
    // Every window hears the pair; only the active window's document takes it.
    if (m_window->isActiveWindow())
        m_editorView->setLanguages(from, to);
}

// Document commands.

QString RVController::textFileFilter()
{
    return RVFileDialog::textFileFilter();
}

QString RVController::documentFileFilter()
{
    return RVFileDialog::documentFileFilter(RVEdition::Current);
}

// The suffix decides the route: draft.rvd is loaded as a document, while draft.txt becomes source
// text and causes no question about unsaved changes. A path that is missing or names a folder is
// ignored without a message.
void RVController::openFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    const bool document = path.endsWith(QLatin1String(DocumentSuffix));
    // A document takes the place of the window's own, which cannot be got
    // back: its changes are asked about first, as closing does.
    if (document && m_editorView->isModified() && !askToSaveChanges())
        return;
    const bool loaded =
        m_editorView->importFile(path, document ? RVEditorView::DocumentContent : RVEditorView::SourceContent);
    if (loaded && document)
        prependRecentFile(path);
}

void RVController::importSourceText()
{
    // With no view given, the dialog starts in the general start folder even when the setting to
    // follow the document's folder is on. A cancelled dialog yields an empty path.
    const QString path = getOpenFileName(m_window, textFileFilter(), nullptr);
    if (!path.isEmpty())
        openFile(path);
}

namespace {

// Where an open dialog starts: the last file directory (or the documents
// folder), or with the setting on, the folder of the view's document.
QString openDialogFolder(RVEditorView *view)
{
    QString folder = RVFileDialog::startFolder();
    RVSettings *settings = RVSettings::instance();
    if (settings && settings->syncOpenDialog() && view && !omx::FileUtils::isUntitled(view->filePath())) {
        // An untitled document has no folder to offer and never gets here. A document lying in the
        // program's own folder does not move the starting point either.
        const QString documentFolder = QFileInfo(view->filePath()).absolutePath();
        if (documentFolder != QCoreApplication::applicationDirPath())
            folder = documentFolder;
    }
    return folder;
}

} // namespace

QStringList RVController::getOpenFileNames(QWidget *parent, const QString &filter, RVEditorView *view)
{
    const QStringList files =
        RVFileDialog::getOpenFileNames(parent, tr("Open Documents"), openDialogFolder(view), filter);
    // Brings the calling window back to the front after the dialog, also when it was cancelled.
    if (parent)
        parent->activateWindow();
    return files;
}

QString RVController::getOpenFileName(QWidget *parent, const QString &filter, RVEditorView *view)
{
    const QString file = RVFileDialog::getOpenFileName(parent, tr("Open Document"), openDialogFolder(view), filter);
    if (parent)
        parent->activateWindow();
    return file;
}

// For /home/me/notes.rvd the dialog starts in /home/me with the name "notes"; an untitled document
// starts in the general start folder under its untitled name. The default suffix is "rvd" for the
// document filter and empty for any other, so a text export gets none from here.
QString RVController::getSaveFileName(const QString &currentPath, const QString &filter, const QString &selectedFilter)
{
    // A document named without a suffix still opens as a document later.
    const QString suffix = filter == documentFileFilter() ? QString::fromLatin1(DocumentSuffix).mid(1) : QString();
    const bool untitled = omx::FileUtils::isUntitled(currentPath);
    const QString result = RVFileDialog::askForSaveAs(
        m_editorView, tr("Save as"), untitled ? RVFileDialog::startFolder() : QFileInfo(currentPath).path(),
        untitled ? currentPath : QFileInfo(currentPath).baseName(), filter, selectedFilter, suffix);
    m_window->activateWindow();
    return result;
}

// Returns true once the content has been written somewhere, and false when the dialog was
// cancelled or the writing failed. The document keeps its path and its modified state on false.
bool RVController::saveAs(RVEditorView::ContentKind kind)
{
    const QString filter = kind == RVEditorView::DocumentContent ? documentFileFilter() : textFileFilter();
    const QString path = getSaveFileName(m_editorView->filePath(), filter, QString());
    if (path.isEmpty())
        return false;
    bool savedElsewhere = false;
    if (!writeFile(path, kind, &savedElsewhere))
        return false;
    // An exported text never becomes the document's path. A document that
    // the read-only box saved under another path keeps that path.
    if (kind == RVEditorView::DocumentContent && !savedElsewhere) {
        // The new name is set before the modified flag is reset, so a title update caused by the
        // reset already shows the new name.
        m_editorView->setFileName(path);
        m_editorView->setModified(false);
    }
    return true;
}

// False means that nothing was written, and that includes a titled document without changes.
// askToSaveChanges treats false as a refusal, so its callers test isModified() first. An untitled
// document goes to saveAs whether modified or not.
bool RVController::save(RVEditorView::ContentKind kind)
{
    const QString path = m_editorView->filePath();
    if (omx::FileUtils::isUntitled(path))
        return saveAs(kind);
    if (!m_editorView->isModified())
        return false;
    if (!saveFile(path, kind))
        return false;
    m_editorView->setModified(false);
    return true;
}

bool RVController::saveFile(const QString &path, RVEditorView::ContentKind kind)
{
    return writeFile(path, kind, nullptr);
}

// The question about a read-only file arises just for a file that exists; a new path goes straight
// to the export. The savedElsewhere pointer may be null when the caller has no use for the
// distinction, as in saveFile.
bool RVController::writeFile(const QString &path, RVEditorView::ContentKind kind, bool *savedElsewhere)
{
    if (QFile::exists(path) && !QFileInfo(path).isWritable()) {
        switch (askAboutReadOnlyFile(path, kind)) {
        case ReadOnlyAnswer::Overwrite:
            break;
        case ReadOnlyAnswer::SavedElsewhere:
            if (savedElsewhere)
                *savedElsewhere = true;
            // The nested saveAs has already written the file and recorded its own path and folder,
            // so nothing may be written or recorded for the read-only path here.
            return true;
        case ReadOnlyAnswer::Cancel:
            return false;
        }
    }
    // The editor view reports its own failures.
    if (!m_editorView->exportFile(path, kind))
        return false;
    // Reached after a successful export, so a failed one leaves the recent files and the last
    // directory unchanged.
    prependRecentFile(path);
    omx::Settings::instance()->setLastFileDirectory(QFileInfo(path).absolutePath());
    return true;
}

// Saving elsewhere calls saveAs, which may choose another read-only file and open a second box
// inside this one. Each level reports SavedElsewhere outwards, so the innermost saveAs alone sets
// the document's path.
RVController::ReadOnlyAnswer RVController::askAboutReadOnlyFile(const QString &path, RVEditorView::ContentKind kind)
{
    QMessageBox box(m_window);
    box.setWindowModality(Qt::WindowModal);
    box.setWindowTitle(tr("Warning"));
    box.setIconPixmap(QPixmap(QLatin1String(AppLogo)));
    box.setText(tr("File '%1' is read-only.").arg(QFileInfo(path).fileName()) + QLatin1Char('\n'));
    box.setInformativeText(tr("What do you want to do?"));
    QPushButton *overwrite = box.addButton(tr("Overwrite"), QMessageBox::YesRole);
    QPushButton *saveElsewhere = box.addButton(tr("Save as"), QMessageBox::ApplyRole);
    box.addButton(QMessageBox::Cancel);
    for (;;) {
        box.exec();
        QAbstractButton *clicked = box.clickedButton();
        if (clicked == overwrite) {
            // Adds the write permission to those already there, so on Unix r--r--r-- becomes
            // rw-r--r--. When the permission cannot be changed, the error is shown and the answer
            // turns into Cancel, which stops the writing.
            if (QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteUser))
                return ReadOnlyAnswer::Overwrite;
            onShowMessageBox(tr("Access denied."),
                             tr("Cannot write file to intended destination. Please make sure that the destination "
                                "folder is writable."));
            return ReadOnlyAnswer::Cancel;
        }
        // Covers the Cancel button and closing the box with Escape.
        if (clicked != saveElsewhere)
            return ReadOnlyAnswer::Cancel;
        if (saveAs(kind))
            return ReadOnlyAnswer::SavedElsewhere;
        // Save as cancelled or failed: the question again.
    }
}

bool RVController::canClose()
{
    return maybeSave();
}

// Without a settings object the question is asked, as if confirmation were on; with confirmation
// off, a modified document does not hold up closing. When the user refuses, the method returns
// before the commands are disabled, so the window that stays open remains usable.
bool RVController::maybeSave()
{
    RVSettings *settings = RVSettings::instance();
    const bool confirm = settings ? settings->confirmOnQuit() : true;
    if (confirm && m_editorView->isModified() && !askToSaveChanges())
        return false;
    onDocumentActivated(false);
    return true;
}

bool RVController::askToSaveChanges()
{
    switch (
        omx::FileUtils::displaySaveFileMessage(m_window, m_editorView->filePath(), QPixmap(QLatin1String(AppLogo)))) {
    case QMessageBox::Save:
        // Choosing Save is not enough: if the file dialog is cancelled or the writing fails,
        // save() returns false and the caller gives up closing or opening, so the changes remain
        // in the window.
        return save(RVEditorView::DocumentContent);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}
