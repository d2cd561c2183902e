#include "classic/RVEditorView.h"

#include "classic/RVActionManager.h"
#include "classic/RVTranslator.h"
#include "common/RVDocumentFile.h"
#include "common/RVLanguageManager.h"
#include "common/RVPrinting.h"
#include "common/RVSettings.h"

#include "omx/WebLanguageManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr qreal ViewFontPointSize = 9.5;
const char LogoPicture[] = ":/RV/Images/GoogleLogo.png";

} // namespace

RVEditorView::RVEditorView(RVActionManager *actions, QWidget *parent)
    : QWidget(parent)
    , m_actionManager(actions)
    , m_translator(nullptr)
    , m_activeTextEdit(nullptr)
{
    setupUi(this);
    setPanes(this, RVEdition::Classic, sourceTextEdit, targetTextEdit, transliterationCheckBox);
    adaptForm();
    setup();
}

RVEditorView::~RVEditorView()
{
    // The children outlive this part of the view; what they signal while
    // QWidget deletes them (a pane losing the focus) must not reach it.
    const QObject *senders[] = { sourceLanguagePopup, targetLanguagePopup, transliterationCheckBox,
                                 sourceTextEdit, targetTextEdit, m_translateButton };
    for (const QObject *sender : senders)
        disconnect(sender, nullptr, this, nullptr);
    targetTextEdit->setTranslator(nullptr);
    delete m_translator;
    m_translator = nullptr;
    m_activeTextEdit = nullptr;
    m_actionManager = nullptr;
}

// Where the classic form differs from rilvane's.
void RVEditorView::adaptForm()
{
    // The pop-ups, the speak button and the check box take the focus as
    // their kind does, in the order the form makes them.
    sourceLanguagePopup->setFocusPolicy(QComboBox().focusPolicy());
    targetLanguagePopup->setFocusPolicy(QComboBox().focusPolicy());
    speakButton->setFocusPolicy(QToolButton().focusPolicy());
    transliterationCheckBox->setFocusPolicy(QCheckBox().focusPolicy());
    const QList<QWidget *> order = { sourceLanguagePopup, sourceTextEdit, targetLanguagePopup, speakButton,
                                     transliterationCheckBox, targetTextEdit, m_translateButton };
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    transliterationCheckBox->setToolTip(tr("Show or hide the transliteration of the last translation"));
    poweredBy->setText(tr("Powered by"));
    QLabel *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("googleLogo"));
    logo->setPixmap(QPixmap(QString::fromLatin1(LogoPicture)));
    logo->setMinimumSize(54, 0);
    logo->setMaximumWidth(55);
    logo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    googleLayout->addWidget(logo);
    googleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    googleLayout->setSpacing(0);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottomLayout->setSpacing(-1);
}

void RVEditorView::setup()
{
    m_activeTextEdit = nullptr;
    m_translator = new RVTranslator(this);

    QFont viewFont = font();
    viewFont.setPointSizeF(ViewFontPointSize);
    setFont(viewFont);

    if (RVLanguageManager *languages = RVLanguageManager::instance()) {
        languages->populatePopup(sourceLanguagePopup, true);
        languages->populatePopup(targetLanguagePopup, false);
    }
    speakButton->hide();
    targetTextEdit->setTranslator(m_translator);
    m_translateButton->setDefault(true);

    // Before the connections: no pop-up slot runs and no action is touched.
    loadSettings();

    // The window that makes the view hears its errors and name; the panes'
    // errors travel with the view's own.
    connect(m_translator, &RVTranslator::notifyTranslationProcessFinished, this,
            &RVEditorView::translationProcessFinished);
    connect(m_translator, &RVTranslator::notifyErrorOccured, this,
            &RVEditorView::translationProcessFinishedWithError);
    connect(sourceLanguagePopup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RVEditorView::enableSwitchLanguageButton);
    connect(sourceLanguagePopup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RVEditorView::sourceLanguageChanged);
    connect(targetLanguagePopup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RVEditorView::targetLanguageChanged);
    connect(transliterationCheckBox, &QCheckBox::clicked, this, &RVEditorView::transliterationCheckBoxClicked);

    connect(sourceTextEdit, &RVTextEdit::notifyErrorOccured, this,
            QOverload<const QString &, const QString &>::of(&RVEditorView::notifyErrorOccured));
    connect(sourceTextEdit, &RVTextEdit::notifyFocusChanged, this, &RVEditorView::textEditFocusDidChanged);
    connect(sourceTextEdit, &RVTextEdit::textChanged, this, &RVEditorView::enableTranslateButton);
    connect(sourceTextEdit, &RVTextEdit::textChanged, this, &RVEditorView::validateActions);
    connect(sourceTextEdit, &RVTextEdit::selectionChanged, this, &RVEditorView::validateActions);
    connect(sourceTextEdit, &RVTextEdit::notifyMisspelledWordFound, this,
            &RVEditorView::notifyMisspelledWordChanged);
    connect(sourceTextEdit, &RVTextEdit::cursorPositionChanged, this,
            &RVEditorView::notifySourceCursorPositionChanged);

    connect(targetTextEdit, &RVTextEdit::notifyErrorOccured, this,
            QOverload<const QString &, const QString &>::of(&RVEditorView::notifyErrorOccured));
    connect(targetTextEdit, &RVTextEdit::notifyFocusChanged, this, &RVEditorView::textEditFocusDidChanged);
    connect(targetTextEdit, &RVTextEdit::textChanged, this, &RVEditorView::validateActions);
    connect(targetTextEdit, &RVTextEdit::selectionChanged, this, &RVEditorView::validateActions);
    connect(targetTextEdit, &RVTextEdit::notifyMisspelledWordFound, this,
            &RVEditorView::notifyMisspelledWordChanged);
    connect(targetTextEdit, &RVTextEdit::cursorPositionChanged, this,
            &RVEditorView::notifyTranslationCursorPositionChanged);

    connect(m_translateButton, &QPushButton::clicked, this, QOverload<>::of(&RVEditorView::translate));
}

QString RVEditorView::documentName() const
{
    return m_documentName;
}

QString RVEditorView::filePath() const
{
    return m_filePath;
}

void RVEditorView::setDocumentName(const QString &name)
{
    m_documentName = name.isEmpty() ? tr("untitled") : name;
    emit notifyNameChanged(m_documentName);
}

void RVEditorView::setFileName(const QString &path)
{
    m_filePath = path;
    setDocumentName(QFileInfo(path).fileName());
}

RVTextEdit *RVEditorView::activeTextEdit() const
{
    return m_activeTextEdit;
}

RVTextEdit *RVEditorView::setActiveEdit(int kind)
{
    RVTextEdit *pane = kind == TranslationEdit ? targetTextEdit : sourceTextEdit;
    m_activeTextEdit = pane;
    pane->setFocus(Qt::OtherFocusReason);
    return pane;
}

void RVEditorView::setSourceLanguage(const omx::WebLanguage &language)
{
    if (language.name() == m_sourceLanguage.name())
        return;
    // Stored first: the pop-up's change comes back through setLanguages,
    // which must find the language in place.
    m_sourceLanguage = language;
    sourceLanguagePopup->setCurrentIndex(
        sourceLanguagePopup->findData(language.name(), Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    sourceTextEdit->setLanguage(language.isoCode());
}

void RVEditorView::setSourceLanguage(const QString &isoCode)
{
    if (omx::WebLanguageManager *languages = omx::WebLanguageManager::instance())
        setSourceLanguage(omx::WebLanguage(languages->languageWithISOCode(isoCode)));
}

void RVEditorView::setTargetLanguage(const omx::WebLanguage &language)
{
    if (language.name() == m_targetLanguage.name())
        return;
    m_targetLanguage = language;
    targetLanguagePopup->setCurrentIndex(
        targetLanguagePopup->findData(language.name(), Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    targetTextEdit->setLanguage(language.isoCode());
    transliterationCheckBox->setEnabled(supportsTransliteration(language));
}

void RVEditorView::setTargetLanguage(const QString &isoCode)
{
    if (omx::WebLanguageManager *languages = omx::WebLanguageManager::instance())
        setTargetLanguage(omx::WebLanguage(languages->languageWithISOCode(isoCode)));
}

void RVEditorView::setLanguages(const omx::WebLanguage &from, const omx::WebLanguage &to)
{
    if (from.name() != m_sourceLanguage.name())
        setSourceLanguage(from);
    if (to.name() != m_targetLanguage.name())
        setTargetLanguage(to);
}

void RVEditorView::sourceLanguageChanged(int index)
{
    const omx::WebLanguage language = sourceLanguagePopup->itemData(index, Qt::UserRole).value<omx::WebLanguage>();
    const omx::WebLanguage target = m_targetLanguage;
    setLanguages(language, target);
}

void RVEditorView::targetLanguageChanged(int index)
{
    const omx::WebLanguage language = targetLanguagePopup->itemData(index, Qt::UserRole).value<omx::WebLanguage>();
    const omx::WebLanguage source = m_sourceLanguage;
    setLanguages(source, language);
}

void RVEditorView::enableSwitchLanguageButton(int index)
{
    // No switching while the source is the automatic detection.
    enableAction(RVActionManager::SwitchLanguages, index != 0);
}

void RVEditorView::switchLanguages()
{
    const QString sourceText = sourceTextEdit->toPlainText();
    const QString translationText = targetTextEdit->toPlainText();
    // The document was modified if either pane was.
    const bool modified = isModified();
    replacePaneText(sourceTextEdit, translationText, modified);
    replacePaneText(targetTextEdit, sourceText, modified);
    const omx::WebLanguage from = m_targetLanguage;
    const omx::WebLanguage to = m_sourceLanguage;
    setLanguages(from, to);
}

void RVEditorView::loadSettings()
{
    RVSettings *settings = RVSettings::instance();
    setSourceLanguage(settings->sourceLanguageIsoCode());
    setTargetLanguage(settings->targetLanguageIsoCode());
    const QFont editorFont = settings->editorFont();
    sourceTextEdit->setFont(editorFont);
    targetTextEdit->setFont(editorFont);
    enableSpellChecking(settings->spellCheck());
}

void RVEditorView::reloadSettings()
{
    loadSettings();
    if (QAction *action = m_actionManager ? m_actionManager->action(RVActionManager::CheckSpellingAsYouType) : nullptr)
        action->setChecked(RVSettings::instance()->spellCheck());
}

void RVEditorView::enableSpellChecking(bool enable)
{
    sourceTextEdit->setSpellCheckEnabled(enable);
    targetTextEdit->setSpellCheckEnabled(enable);
}

void RVEditorView::chooseFont()
{
    if (!m_activeTextEdit)
        return;
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, m_activeTextEdit->font(), this);
    if (accepted)
        m_activeTextEdit->setFont(font);
}

void RVEditorView::translate()
{
    const QString text = sourceTextEdit->toPlainText();
    const QString from = m_sourceLanguage.isoCode();
    const QString to = m_targetLanguage.isoCode();
    if (to == from) {
        replacePaneText(targetTextEdit, text, targetTextEdit->isModified());
        return;
    }
    m_translator->translate(text, from, to);
}

void RVEditorView::translate(const QString &text)
{
    replacePaneText(sourceTextEdit, text, sourceTextEdit->isModified());
    translate();
}

void RVEditorView::translationProcessFinished()
{
    setTranslationText(m_translator->translation());
}

void RVEditorView::transliterationCheckBoxClicked()
{
    translationProcessFinished();
}

void RVEditorView::translationProcessFinishedWithError(const QString &reason)
{
    emit notifyErrorOccured(tr("Sorry, the translation failed."), reason);
}

void RVEditorView::enableTranslateButton()
{
    const bool enable = !sourceTextEdit->toPlainText().isEmpty();
    m_translateButton->setEnabled(enable);
    enableAction(RVActionManager::Translate, enable);
}

void RVEditorView::textEditFocusDidChanged(RVTextEdit *textEdit, bool hasFocus)
{
    // Focus leaving a pane keeps it active: the window's edit commands go on
    // acting on it from the pop-ups, the buttons and other windows.
    if (hasFocus) {
        m_activeTextEdit = textEdit;
        emit notifyActiveTextEditDidChanged(textEdit);
    }
    validateActions();
}

void RVEditorView::validateActions()
{
    RVTextEdit *pane = m_activeTextEdit;
    enableAction(RVActionManager::EditUndo, pane && pane->canUndo());
    enableAction(RVActionManager::EditRedo, pane && pane->canRedo());
    enableAction(RVActionManager::EditCut, pane && pane->hasSelection());
    enableAction(RVActionManager::EditCopy, pane && pane->hasSelection());
    enableAction(RVActionManager::EditPaste, pane && pane->canPaste());
    enableAction(RVActionManager::EditDelete, pane && pane->hasSelection());
    enableAction(RVActionManager::EditSelectAll, pane && !pane->toPlainText().isEmpty());
    for (int id : { RVActionManager::MakeTextBigger, RVActionManager::ZoomIn, RVActionManager::MakeTextSmaller,
                    RVActionManager::ZoomOut, RVActionManager::ActualTextSize, RVActionManager::ZoomReset,
                    RVActionManager::TextFont })
        enableAction(id, true);
}

void RVEditorView::activate()
{
    enableSwitchLanguageButton(sourceLanguagePopup->currentIndex());
    validateActions();
}

void RVEditorView::enableAction(int id, bool enable)
{
    if (QAction *action = m_actionManager ? m_actionManager->action(id) : nullptr)
        action->setEnabled(enable);
}

void RVEditorView::saveState(RVDocumentState &state) const
{
    state = RVDocumentState(m_sourceLanguage.isoCode(), sourceTextEdit->toPlainText(), m_targetLanguage.isoCode(),
                            targetTextEdit->toPlainText());
}

void RVEditorView::reportError(const QString &message, const QString &hint)
{
    emit notifyErrorOccured(message, hint);
}
