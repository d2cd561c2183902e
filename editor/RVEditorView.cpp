/*
 * Holds one document as two text panes with a language each, sends the source text to a
 * translation engine and writes the result into the translation pane. A request starts in
 * translate(), which arms the progress dialog. The engine then calls back through the handler
 * methods, and a result, a failure and a cancel all end by resetting that dialog. Menu and tool
 * bar commands arrive as numbers in performAction(), while isActionEnabled() tells which of them
 * make sense in the current state. Changes go outward as signals, so the view itself never calls
 * its controller.
 */
#include "editor/RVEditorView.h"

#include "editor/Logging.h"
#include "editor/RVActionId.h"
#include "editor/RVTextEdit.h"

#include "common/RVDocumentFile.h"
#include "common/RVLanguageManager.h"
#include "common/RVPrinting.h"
#include "common/RVSettings.h"
#include "common/RVWaitCursor.h"

#include "translator/GoogleTranslatorViewQt.h"
#include "translator/RVTranslator.h"

#include <QAction>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTextDocument>

namespace {

// Untitled documents of the process; numbers are never reused.
int s_untitledCount = 0;

// Qt shows the progress dialog only for a request that lasts longer.
constexpr int ProgressMinimumDurationMs = 2000;
// Only the starting range: the engine may replace it through setProgressMaximum().
constexpr int ProgressMaximum = 100;

// The view's own font size, for labels, pop-ups and buttons; the panes take
// the editor font.
constexpr qreal ViewPointSize = 9.5;

// The layout orientation setting's value for side by side panes.
constexpr int HorizontalLayout = Qt::Horizontal;

} // namespace

// The translator counts as ready from the start, so until the engine reports otherwise the
// translate button depends on the source text alone.
RVEditorView::RVEditorView(RVController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_translator(nullptr)
    , m_pristine(false)
    , m_translatorReady(true)
    , m_progressDialog(nullptr)
{
    setupUi(this);
    // The panes and pop-ups exist only after setupUi(), and setup() already works through the form
    // functions of the base class, so the form has to be handed over between the two.
    setForm(this, RVEdition::Current,
            { sourceTextEdit, targetTextEdit, sourceLanguagePopup, targetLanguagePopup, transliterationCheckBox,
              m_translateButton });
    setup();
}

RVEditorView::~RVEditorView()
{
    disconnectForm({ m_progressDialog });
    // The engine reports to the view as its handler: it goes first, while
    // the view is still whole.
    targetTextEdit->setTranslator(nullptr);
    // By now the translation pane has let go of its transliteration callback, which captured the
    // bare engine pointer. In the reverse order the pane would hold a dangling pointer while the
    // engine is being destroyed.
    delete m_translator->widget();
    m_translator = nullptr;
}

void RVEditorView::setup()
{
    // The empty path gives the new view its "Untitled" name, so every view uses up a number, even
    // one that opens a file right afterwards.
    setFileName(QString());

    QFont viewFont = font();
    viewFont.setPointSizeF(ViewPointSize);
    setFont(viewFont);

    GoogleTranslatorViewQt *engine = new GoogleTranslatorViewQt(this, this);
    m_translator = engine;
    googleLayout->addWidget(m_translator->widget());

    if (!RVLanguageManager::instance())
        qCWarning(RV_EDITOR) << "no language manager registered: the language pop-ups stay empty";

    speakButton->setVisible(false);
    targetTextEdit->setTranslator(m_translator);
    m_translateButton->setDefault(true);

    // Needs the engine made above, because the saved languages go to it first. The signal
    // connections below do not exist yet, so nothing set here runs through them.
    loadSettings();

    m_progressDialog = new QProgressDialog(tr("Please wait, translating..."), tr("Cancel"), 0, ProgressMaximum, this);
    // Qt processes events inside setValue() when a progress dialog is modal. Non-modal, a progress
    // report from the engine cannot re-enter the view that way, and the panes stay usable during a
    // request.
    m_progressDialog->setWindowModality(Qt::NonModal);
    m_progressDialog->setMinimumDuration(ProgressMinimumDurationMs);
    // Qt starts the dialog's show timer as soon as it exists; it waits for a
    // request instead.
    m_progressDialog->reset();

    connectForm();
    relayPaneSignals(this);
    connect(m_progressDialog, &QProgressDialog::canceled, this, &RVEditorView::cancelTranslationRequest);
    connect(transliterationCheckBox, &QCheckBox::clicked, this, &RVEditorView::transliterationCheckBoxClicked);
    for (RVTextEdit *pane : { sourceTextEdit, targetTextEdit }) {
        connect(pane, &RVTextEdit::notifyShowContextMenu, this, &RVEditorView::notifyShowContextMenu);
        connect(pane, &RVTextEdit::notifyFocusChanged, this, &RVEditorView::textEditFocusDidChanged);
        connect(pane, &RVTextEdit::notifyModificationChanged, this, &RVEditorView::notifyModificationChanged);
    }
    // translate() also has an overload that takes a text; the empty QOverload picks the one
    // without arguments, and the button's checked flag is dropped.
    connect(m_translateButton, &QPushButton::clicked, this, QOverload<>::of(&RVEditorView::translate));

    // RVTextEdit passes on focus changes only for some reasons, and this is one of them. With a
    // Tab or shortcut reason the pane would keep silent about it.
    sourceTextEdit->setFocus(Qt::OtherFocusReason);
}

void RVEditorView::loadSettings()
{
    const RVSettings *settings = RVSettings::instance();
    // The engine takes both languages first, in one page load: the view's
    // setters below then leave it nothing to change.
    m_translator->setLanguages(settings->sourceLanguageIsoCode(), settings->targetLanguageIsoCode());
    loadFormSettings();
    // Any stored value other than Qt::Horizontal, which is 1, stacks the panes: 2 does, and so
    // does an unexpected 0.
    splitter->setOrientation(settings->layoutOrientation() == HorizontalLayout ? Qt::Horizontal : Qt::Vertical);
}

// Takes over the editor font only. Languages and layout are read once, in loadSettings(), so
// changed settings do not disturb an open document.
void RVEditorView::applySettings()
{
    setEditorFont(RVSettings::instance()->editorFont());
}

bool RVEditorView::isPristine() const
{
    return m_pristine;
}

void RVEditorView::setPristine(bool pristine)
{
    m_pristine = pristine;
}

QString RVEditorView::filePath() const
{
    return m_fileName;
}

QString RVEditorView::documentTitle() const
{
    // A path such as "/home/u/a.txt" gives "a.txt", or "a.txt*" once modified. An untitled name
    // has no folder part and comes through unchanged.
    QString title = QFileInfo(m_fileName).fileName();
    if (isModified())
        title += QLatin1Char('*');
    return title;
}

void RVEditorView::setFileName(const QString &path)
{
    // Each call with an empty path takes a fresh number, so the third in the process yields
    // "Untitled 3". No signal is sent in this case; a caller that shows the name has to ask for
    // it.
    if (path.isEmpty()) {
        ++s_untitledCount;
        m_fileName = tr("Untitled") + QStringLiteral(" %1").arg(s_untitledCount);
        return;
    }
    if (path == m_fileName)
        return;
    m_fileName = path;
    emit notifyFileNameChanged(m_fileName);
}

void RVEditorView::setModified(bool modified)
{
    // One-way: a modification ends the pristine state, but clearing the modified flag does not
    // bring it back.
    if (modified)
        setPristine(false);
    sourceTextEdit->setModified(modified);
    targetTextEdit->setModified(modified);
    // Sent even if neither pane's flag flipped. A pane whose flag did flip reports through the
    // same signal, so receivers must cope with hearing one change more than once.
    emit notifyModificationChanged(modified);
}

RVTextEdit *RVEditorView::activeTextEdit() const
{
    // The cast holds because both panes of the form are RVTextEdit objects; a null pane stays
    // null.
    return static_cast<RVTextEdit *>(activePane());
}

RVTextEdit *RVEditorView::setActiveEdit(int kind)
{
    return static_cast<RVTextEdit *>(RVEditorViewBase::setActiveEdit(kind));
}

bool RVEditorView::isSourceEdit(RVTextEdit *textEdit) const
{
    return textEdit == sourceTextEdit;
}

bool RVEditorView::isSpellCheckEnabled() const
{
    return sourceTextEdit->isSpellCheckEnabled();
}

void RVEditorView::textEditFocusDidChanged(RVTextEdit *textEdit, bool hasFocus)
{
    paneFocusChanged(textEdit, hasFocus);
}

void RVEditorView::activePaneChanged(RVTextPane *pane)
{
    emit notifyActiveTextEditDidChanged(static_cast<RVTextEdit *>(pane));
}

// The engine loads its page for the new pair.
void RVEditorView::paneLanguageSet(int kind, const QString &isoCode)
{
    // Every kind other than SourceEdit is treated as the translation side.
    if (kind == SourceEdit)
        m_translator->setSourceLanguage(isoCode);
    else
        m_translator->setTargetLanguage(isoCode);
}

void RVEditorView::paneChanged()
{
    emit notifyDocumentStateChanged();
}

void RVEditorView::sourceTextChanged()
{
    enableTranslateButton();
}

void RVEditorView::toggleOrientation()
{
    splitter->setOrientation(splitter->orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
}

// Translation

void RVEditorView::translate()
{
    const QString text = sourceTextEdit->toPlainText();
    // With equal languages the engine is not asked: the text is copied as it stands, the
    // translation pane keeps its modified flag, and the dialog is never armed.
    if (m_sourceLanguage.isoCode() == m_targetLanguage.isoCode()) {
        replacePaneText(targetTextEdit, text, targetTextEdit->isModified());
        return;
    }
    m_progressDialog->setMinimumDuration(ProgressMinimumDurationMs);
    // After a reset the dialog's value lies below its minimum, so setting 0 counts as a new start
    // and runs the show timer. This is why every way a request can end must call reset():
    // otherwise 0 might be no change and the timer would not start.
    m_progressDialog->setValue(0);
    m_translator->translate(text);
}

void RVEditorView::translate(QString text)
{
    // The qualification matters: a plain translate(text) would pick this same slot and recurse
    // without end.
    RVEditorViewBase::translate(text);
}

void RVEditorView::setTranslatorReady(bool ready)
{
    if (ready == m_translatorReady)
        return;
    m_translatorReady = ready;
    enableTranslateButton();
}

bool RVEditorView::canTranslate() const
{
    return m_translatorReady && !sourceTextEdit->toPlainText().isEmpty();
}

void RVEditorView::enableTranslateButton()
{
    m_translateButton->setEnabled(canTranslate());
}

void RVEditorView::translationChanged()
{
    m_progressDialog->reset();
    setTranslationText(m_translator->translation());
    // Marks both panes, and through setModified() also ends the pristine state, so a document is
    // unsaved as soon as a translation arrives.
    setModified(true);
}

void RVEditorView::transliterationChanged()
{
    translationChanged();
}

void RVEditorView::setProgressMaximum(int maximum)
{
    m_progressDialog->setMaximum(maximum);
}

void RVEditorView::setProgressValue(int value)
{
    // On reaching the maximum the dialog resets and hides itself, Qt's default, which may be
    // before the result arrives; the later reset() does no harm.
    m_progressDialog->setValue(value);
}

// The engine's report of a request that ended without a result.
void RVEditorView::translationFailed(const QString &reason)
{
    translationProcessFinishedWithError(reason);
}

// Clicking the box sends no new request. It fetches the engine's current translation again, which
// also marks the document as modified.
void RVEditorView::transliterationCheckBoxClicked()
{
    transliterationChanged();
}

void RVEditorView::cancelTranslationRequest()
{
    m_translator->cancel();
    m_progressDialog->reset();
}

void RVEditorView::translationProcessFinishedWithError(QString reason)
{
    // Comes before the report, so that a show timer still running cannot bring up the dialog while
    // the user is being told of the failure.
    m_progressDialog->reset();
    reportTranslationFailure(reason);
}

// Commands

void RVEditorView::performAction(int actionId, QAction *action)
{
    // Plain undo, cut and the like go through the shared base, whereas the source and translation
    // variants name their pane and work wherever the focus is. Numbers not listed are ignored.
    switch (actionId) {
    case RVPrintActionId:
        print(DocumentContent);
        break;
    case RVPrintSourceTextActionId:
        print(SourceContent);
        break;
    case RVPrintTranslationActionId:
        print(TranslationContent);
        break;
    case RVUndoActionId:
        undo();
        break;
    case RVRedoActionId:
        redo();
        break;
    case RVCutActionId:
        cut();
        break;
    case RVCopyActionId:
        copy();
        break;
    case RVPasteActionId:
        paste();
        break;
    case RVSelectAllActionId:
        selectAll();
        break;
    case RVDeleteActionId:
        removeSelectedText();
        break;
    case RVTranslateActionId:
        translate();
        break;
    case RVUndoSourceTextActionId:
        sourceTextEdit->undo();
        break;
    case RVRedoSourceTextActionId:
        sourceTextEdit->redo();
        break;
    case RVUndoTranslationActionId:
        targetTextEdit->undo();
        break;
    case RVRedoTranslationActionId:
        targetTextEdit->redo();
        break;
    case RVCheckSpellingAsYouTypeActionId:
        // Qt flips a checkable action before it reports the trigger, so isChecked() is already the
        // wanted state. Without an action there is no state to read and the command does nothing.
        if (action)
            setSpellCheckOnTypeEnabled(action->isChecked());
        break;
    case RVReverseLanguagesActionId:
        switchLanguages();
        break;
    case RVChangeLayoutOrientationActionId:
        toggleOrientation();
        break;
    case RVMakeTextBiggerActionId:
        zoomIn();
        break;
    case RVMakeTextSmallerActionId:
        zoomOut();
        break;
    case RVActualTextSizeActionId:
        zoomReset();
        break;
    default:
        break;
    }
}

bool RVEditorView::isActionEnabled(int actionId, QAction *action, bool fallback) const
{
    Q_UNUSED(action);
    switch (actionId) {
    case RVUndoActionId:
        return isEditCommandEnabled(EditCommand::Undo);
    case RVRedoActionId:
        return isEditCommandEnabled(EditCommand::Redo);
    case RVCutActionId:
        return isEditCommandEnabled(EditCommand::Cut);
    case RVCopyActionId:
        return isEditCommandEnabled(EditCommand::Copy);
    case RVDeleteActionId:
        return isEditCommandEnabled(EditCommand::Delete);
    case RVPasteActionId:
        return isEditCommandEnabled(EditCommand::Paste);
    case RVSelectAllActionId:
        return isEditCommandEnabled(EditCommand::SelectAll);
    case RVTranslateActionId:
        return !sourceTextEdit->toPlainText().isEmpty();
    case RVUndoSourceTextActionId:
        return sourceTextEdit->canUndo();
    case RVRedoSourceTextActionId:
        return sourceTextEdit->canRedo();
    case RVUndoTranslationActionId:
        return targetTextEdit->canUndo();
    case RVRedoTranslationActionId:
        return targetTextEdit->canRedo();
    case RVReverseLanguagesActionId:
        // Not while the source is on automatic detection, the first entry.
        return sourceLanguagePopup->currentIndex() != 0;
    default:
        // For commands this view does not judge, such as printing, the caller's own answer stands.
        return fallback;
    }
}

// Reports

void RVEditorView::reportError(const QString &message, const QString &hint)
{
    emit notifyErrorOccured(message, hint);
}
