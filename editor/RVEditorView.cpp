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
constexpr int ProgressMaximum = 100;

// The view's own font size, for labels, pop-ups and buttons; the panes take
// the editor font.
constexpr qreal ViewPointSize = 9.5;

// The layout orientation setting's value for side by side panes.
constexpr int HorizontalLayout = Qt::Horizontal;

RVLanguageManager *languageManager()
{
    RVLanguageManager *manager = RVLanguageManager::instance();
    if (!manager)
        qCWarning(RV_EDITOR) << "no language manager registered: the language pop-ups stay empty";
    return manager;
}

omx::WebLanguage languageWithISOCode(const QString &isoCode)
{
    const omx::WebLanguageManager *manager = omx::WebLanguageManager::instance();
    return manager ? manager->languageWithISOCode(isoCode) : omx::WebLanguage();
}

// The language an item of a pop-up holds; none for no item.
omx::WebLanguage languageAt(const QComboBox *popup, int index)
{
    return popup->itemData(index).value<omx::WebLanguage>();
}

void selectLanguage(QComboBox *popup, const omx::WebLanguage &language)
{
    popup->setCurrentIndex(popup->findData(language.name(), Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

RVEditorView::RVEditorView(RVController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_translator(nullptr)
    , m_activeTextEdit(nullptr)
    , m_pristine(false)
    , m_translatorReady(true)
    , m_progressDialog(nullptr)
{
    setupUi(this);
    setPanes(this, RVEdition::Current, sourceTextEdit, targetTextEdit, transliterationCheckBox);
    setup();
}

RVEditorView::~RVEditorView()
{
    // The children outlive this part of the view; what they signal while
    // QWidget deletes them (a pane losing the focus) must not reach it.
    const QObject *senders[] = {m_progressDialog, sourceLanguagePopup, targetLanguagePopup, transliterationCheckBox,
                                sourceTextEdit, targetTextEdit, m_translateButton};
    for (const QObject *sender : senders)
        disconnect(sender, nullptr, this, nullptr);
    // The engine reports to the view as its handler: it goes first, while
    // the view is still whole.
    targetTextEdit->setTranslator(nullptr);
    delete m_translator->widget();
    m_translator = nullptr;
}

void RVEditorView::setup()
{
    setFileName(QString());
    m_activeTextEdit = nullptr;

    QFont viewFont = font();
    viewFont.setPointSizeF(ViewPointSize);
    setFont(viewFont);

    GoogleTranslatorViewQt *engine = new GoogleTranslatorViewQt(this, this);
    m_translator = engine;
    googleLayout->addWidget(m_translator->widget());

    if (RVLanguageManager *manager = languageManager()) {
        manager->populatePopup(sourceLanguagePopup, true);
        manager->populatePopup(targetLanguagePopup, false);
    }

    speakButton->setVisible(false);
    targetTextEdit->setTranslator(m_translator);
    m_translateButton->setDefault(true);

    loadSettings();

    m_progressDialog = new QProgressDialog(tr("Please wait, translating..."), tr("Cancel"), 0, ProgressMaximum, this);
    m_progressDialog->setWindowModality(Qt::NonModal);
    m_progressDialog->setMinimumDuration(ProgressMinimumDurationMs);
    // Qt starts the dialog's show timer as soon as it exists; it waits for a
    // request instead.
    m_progressDialog->reset();

    connect(m_progressDialog, &QProgressDialog::canceled, this, &RVEditorView::cancelTranslationRequest);
    connect(sourceLanguagePopup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RVEditorView::sourceLanguageChanged);
    connect(targetLanguagePopup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RVEditorView::targetLanguageChanged);
    connect(transliterationCheckBox, &QCheckBox::clicked, this, &RVEditorView::transliterationCheckBoxClicked);
    connect(sourceTextEdit, QOverload<QString, QString>::of(&RVTextEdit::notifyErrorOccured), this,
            QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured));
    connect(targetTextEdit, QOverload<QString, QString>::of(&RVTextEdit::notifyErrorOccured), this,
            QOverload<QString, QString>::of(&RVEditorView::notifyErrorOccured));
    connect(sourceTextEdit, &RVTextEdit::notifyShowContextMenu, this, &RVEditorView::notifyShowContextMenu);
    connect(targetTextEdit, &RVTextEdit::notifyShowContextMenu, this, &RVEditorView::notifyShowContextMenu);
    connect(sourceTextEdit, &RVTextEdit::notifyMisspelledWordFound, this, &RVEditorView::notifyMisspelledWordChanged);
    connect(targetTextEdit, &RVTextEdit::notifyMisspelledWordFound, this, &RVEditorView::notifyMisspelledWordChanged);
    connect(sourceTextEdit, &RVTextEdit::notifyFocusChanged, this, &RVEditorView::textEditFocusDidChanged);
    connect(targetTextEdit, &RVTextEdit::notifyFocusChanged, this, &RVEditorView::textEditFocusDidChanged);
    connect(sourceTextEdit, &QTextEdit::cursorPositionChanged, this, &RVEditorView::notifySourceCursorPositionChanged);
    connect(targetTextEdit, &QTextEdit::cursorPositionChanged, this,
            &RVEditorView::notifyTranslationCursorPositionChanged);
    connect(sourceTextEdit, &RVTextEdit::notifyModificationChanged, this, &RVEditorView::notifyModificationChanged);
    connect(targetTextEdit, &RVTextEdit::notifyModificationChanged, this, &RVEditorView::notifyModificationChanged);
    connect(sourceTextEdit, &QTextEdit::textChanged, this, &RVEditorView::notifyDocumentStateChanged);
    connect(targetTextEdit, &QTextEdit::textChanged, this, &RVEditorView::notifyDocumentStateChanged);
    connect(sourceTextEdit, &QTextEdit::selectionChanged, this, &RVEditorView::notifyDocumentStateChanged);
    connect(targetTextEdit, &QTextEdit::selectionChanged, this, &RVEditorView::notifyDocumentStateChanged);
    connect(sourceTextEdit, &QTextEdit::textChanged, this, &RVEditorView::enableTranslateButton);
    connect(m_translateButton, &QPushButton::clicked, this, QOverload<>::of(&RVEditorView::translate));

    sourceTextEdit->setFocus(Qt::OtherFocusReason);
}

void RVEditorView::loadSettings()
{
    const RVSettings *settings = RVSettings::instance();
    // The engine takes both languages first, in one page load: the view's
    // setters below then leave it nothing to change.
    m_translator->setLanguages(settings->sourceLanguageIsoCode(), settings->targetLanguageIsoCode());
    setSourceLanguage(settings->sourceLanguageIsoCode());
    setTargetLanguage(settings->targetLanguageIsoCode());
    const QFont editorFont = settings->editorFont();
    sourceTextEdit->setFont(editorFont);
    targetTextEdit->setFont(editorFont);
    setSpellCheckOnTypeEnabled(settings->spellCheck());
    splitter->setOrientation(settings->layoutOrientation() == HorizontalLayout ? Qt::Horizontal : Qt::Vertical);
}

void RVEditorView::applySettings()
{
    const QFont editorFont = RVSettings::instance()->editorFont();
    sourceTextEdit->setFont(editorFont);
    targetTextEdit->setFont(editorFont);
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
    QString title = QFileInfo(m_fileName).fileName();
    if (isModified())
        title += QLatin1Char('*');
    return title;
}

void RVEditorView::setFileName(const QString &path)
{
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
    if (modified)
        setPristine(false);
    sourceTextEdit->setModified(modified);
    targetTextEdit->setModified(modified);
    emit notifyModificationChanged(modified);
}

RVTextEdit *RVEditorView::activeTextEdit() const
{
    return m_activeTextEdit;
}

RVTextEdit *RVEditorView::setActiveEdit(int kind)
{
    m_activeTextEdit = kind == TranslationEdit ? targetTextEdit : sourceTextEdit;
    m_activeTextEdit->setFocus(Qt::OtherFocusReason);
    return m_activeTextEdit;
}

bool RVEditorView::isSourceEdit(RVTextEdit *textEdit) const
{
    return textEdit == sourceTextEdit;
}

bool RVEditorView::isSpellCheckEnabled() const
{
    return sourceTextEdit->isSpellCheckEnabled();
}

void RVEditorView::setSpellCheckOnTypeEnabled(bool enable)
{
    sourceTextEdit->setSpellCheckEnabled(enable);
    targetTextEdit->setSpellCheckEnabled(enable);
}

void RVEditorView::textEditFocusDidChanged(RVTextEdit *textEdit, bool hasFocus)
{
    if (hasFocus) {
        m_activeTextEdit = textEdit;
        emit notifyActiveTextEditDidChanged(textEdit);
    } else if (textEdit == m_activeTextEdit) {
        m_activeTextEdit = nullptr;
    }
}

// The language is stored before the pop-up moves: the pop-up's change signal
// comes back through setLanguages, which must find nothing to change.
void RVEditorView::setSourceLanguage(const omx::WebLanguage &language)
{
    if (language.name() == m_sourceLanguage.name())
        return;
    m_sourceLanguage = language;
    selectLanguage(sourceLanguagePopup, m_sourceLanguage);
    sourceTextEdit->setLanguage(m_sourceLanguage.isoCode());
    m_translator->setSourceLanguage(m_sourceLanguage.isoCode());
}

void RVEditorView::setSourceLanguage(const QString &isoCode)
{
    setSourceLanguage(languageWithISOCode(isoCode));
}

void RVEditorView::setTargetLanguage(const omx::WebLanguage &language)
{
    if (language.name() == m_targetLanguage.name())
        return;
    m_targetLanguage = language;
    selectLanguage(targetLanguagePopup, m_targetLanguage);
    targetTextEdit->setLanguage(m_targetLanguage.isoCode());
    // The box keeps its tick while disabled.
    transliterationCheckBox->setEnabled(supportsTransliteration(m_targetLanguage));
    m_translator->setTargetLanguage(m_targetLanguage.isoCode());
}

void RVEditorView::setTargetLanguage(const QString &isoCode)
{
    setTargetLanguage(languageWithISOCode(isoCode));
}

void RVEditorView::setLanguages(const omx::WebLanguage &from, const omx::WebLanguage &to)
{
    // Copies: the arguments may be the view's own members.
    const omx::WebLanguage source = from;
    const omx::WebLanguage target = to;
    bool changed = false;
    if (source.name() != m_sourceLanguage.name()) {
        setSourceLanguage(source);
        changed = true;
    }
    if (target.name() != m_targetLanguage.name()) {
        setTargetLanguage(target);
        changed = true;
    }
    if (changed)
        setModified(true);
}

void RVEditorView::sourceLanguageChanged(int index)
{
    setLanguages(languageAt(sourceLanguagePopup, index), m_targetLanguage);
}

void RVEditorView::targetLanguageChanged(int index)
{
    setLanguages(m_sourceLanguage, languageAt(targetLanguagePopup, index));
}

void RVEditorView::switchLanguages()
{
    const QString sourceText = sourceTextEdit->toPlainText();
    const QString translationText = targetTextEdit->toPlainText();
    // The document was modified if either pane was.
    const bool modified = isModified();
    replacePaneText(sourceTextEdit, translationText, modified);
    replacePaneText(targetTextEdit, sourceText, modified);
    setLanguages(m_targetLanguage, m_sourceLanguage);
}

void RVEditorView::toggleOrientation()
{
    splitter->setOrientation(splitter->orientation() == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
}

// Translation

void RVEditorView::translate()
{
    const QString text = sourceTextEdit->toPlainText();
    if (m_sourceLanguage.isoCode() == m_targetLanguage.isoCode()) {
        replacePaneText(targetTextEdit, text, targetTextEdit->isModified());
        return;
    }
    m_progressDialog->setMinimumDuration(ProgressMinimumDurationMs);
    m_progressDialog->setValue(0);
    m_translator->translate(text);
}

void RVEditorView::translate(QString text)
{
    replacePaneText(sourceTextEdit, text, sourceTextEdit->isModified());
    translate();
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
    m_progressDialog->setValue(value);
}

// The engine's report of a request that ended without a result.
void RVEditorView::translationFailed(const QString &reason)
{
    translationProcessFinishedWithError(reason);
}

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
    m_progressDialog->reset();
    emit notifyErrorOccured(tr("Sorry, the translation failed."), reason);
}

// Commands

void RVEditorView::performAction(int actionId, QAction *action)
{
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
        return m_activeTextEdit && m_activeTextEdit->canUndo();
    case RVRedoActionId:
        return m_activeTextEdit && m_activeTextEdit->canRedo();
    case RVCutActionId:
    case RVCopyActionId:
    case RVDeleteActionId:
        return m_activeTextEdit && m_activeTextEdit->hasSelection();
    case RVPasteActionId:
        return sourceTextEdit->canPaste() || targetTextEdit->canPaste();
    case RVSelectAllActionId:
        return m_activeTextEdit && !m_activeTextEdit->toPlainText().isEmpty();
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
        return fallback;
    }
}

void RVEditorView::removeSelectedText()
{
    if (m_activeTextEdit)
        m_activeTextEdit->removeSelectedText();
}

// Documents

void RVEditorView::saveState(RVDocumentState &state) const
{
    state.insert(RVDocumentState::SourceIsoKey, m_sourceLanguage.isoCode());
    state.insert(RVDocumentState::SourceTextKey, sourceTextEdit->toPlainText());
    state.insert(RVDocumentState::TargetIsoKey, m_targetLanguage.isoCode());
    state.insert(RVDocumentState::TargetTextKey, targetTextEdit->toPlainText());
}

// Printing

void RVEditorView::reportError(const QString &message, const QString &hint)
{
    emit notifyErrorOccured(message, hint);
}
