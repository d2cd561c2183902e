/*
 * Builds the classic form, loads the settings into it and then connects its signals. A translation
 * starts in translate(), which hands the source text and two language codes to the view's own
 * translator; the answer returns later by signal, as a result or as an error. Focus and text
 * changes end in calls that enable or disable the window's actions through the action manager.
 * That manager belongs to the window, and a null one is tolerated.
 */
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

// setupUi creates the widgets, so it must run before setForm passes them to the base class, and
// setForm before setup, which uses the base to load and connect the form.
RVEditorView::RVEditorView(RVActionManager *actions, QWidget *parent)
    : QWidget(parent)
    , m_actionManager(actions)
    , m_translator(nullptr)
{
    setupUi(this);
    setForm(this, RVEdition::Classic,
            { sourceTextEdit, targetTextEdit, sourceLanguagePopup, targetLanguagePopup, transliterationCheckBox,
              m_translateButton });
    adaptForm();
    setup();
}

RVEditorView::~RVEditorView()
{
    // The panes are child widgets and live until ~QWidget, after this body and after the
    // RVEditorViewBase part is gone. The form is therefore disconnected first, and the target pane
    // gives up the translator before that is deleted.
    disconnectForm();
    targetTextEdit->setTranslator(nullptr);
    delete m_translator;
    m_translator = nullptr;
    m_actionManager = nullptr;
}

// Where the classic form differs from rilvane's.
void RVEditorView::adaptForm()
{
    // The pop-ups, the speak button and the check box take the focus as
    // their kind does, in the order the form makes them.
    sourceLanguagePopup->setFocusPolicy(QComboBox().focusPolicy());
    // A temporary widget of the plain class supplies its default policy, which replaces whatever
    // the form had set.
    targetLanguagePopup->setFocusPolicy(QComboBox().focusPolicy());
    speakButton->setFocusPolicy(QToolButton().focusPolicy());
    transliterationCheckBox->setFocusPolicy(QCheckBox().focusPolicy());
    const QList<QWidget *> order = { sourceLanguagePopup,     sourceTextEdit, targetLanguagePopup, speakButton,
                                     transliterationCheckBox, targetTextEdit, m_translateButton };
    // Starts at 1 because each call links a widget to the one before it: seven widgets make six
    // links.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    transliterationCheckBox->setToolTip(tr("Show or hide the transliteration of the last translation"));
    poweredBy->setText(tr("Powered by"));
    QLabel *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("googleLogo"));
    logo->setPixmap(QPixmap(QString::fromLatin1(LogoPicture)));
    logo->setMinimumSize(54, 0);
    // Together with the minimum of 54 this leaves the layout one pixel of play.
    logo->setMaximumWidth(55);
    logo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    googleLayout->addWidget(logo);
    googleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    googleLayout->setSpacing(0);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    // A spacing of -1 means unset, so the layout takes it from its parent layout or the style.
    bottomLayout->setSpacing(-1);
}

// Since the settings are loaded before the connections exist, the window's actions are not in step
// with the form when this returns. The window calls activate() for that, once it has created them.
void RVEditorView::setup()
{
    m_translator = new RVTranslator(this);

    QFont viewFont = font();
    // Changes the size in a copy of the current font, so the family and style stay as they were.
    viewFont.setPointSizeF(ViewFontPointSize);
    setFont(viewFont);

    speakButton->hide();
    targetTextEdit->setTranslator(m_translator);
    m_translateButton->setDefault(true);

    // Before the connections: no pop-up slot runs and no action is touched.
    loadSettings();

    // The window that makes the view hears its errors and name; the panes'
    // errors travel with the view's own.
    connect(m_translator, &RVTranslator::notifyTranslationProcessFinished, this,
            &RVEditorView::translationProcessFinished);
    connect(m_translator, &RVTranslator::notifyErrorOccured, this, &RVEditorView::translationProcessFinishedWithError);
    // QOverload names the int version, because some Qt versions also have a currentIndexChanged
    // that carries the text.
    connect(sourceLanguagePopup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RVEditorView::enableSwitchLanguageButton);
    connectForm();
    relayPaneSignals(this);
    connect(transliterationCheckBox, &QCheckBox::clicked, this, &RVEditorView::transliterationCheckBoxClicked);
    connect(sourceTextEdit, &RVTextEdit::notifyFocusChanged, this, &RVEditorView::textEditFocusDidChanged);
    connect(targetTextEdit, &RVTextEdit::notifyFocusChanged, this, &RVEditorView::textEditFocusDidChanged);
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

// The signal goes out on each call, even for an unchanged name; the window takes its title from
// it.
void RVEditorView::setDocumentName(const QString &name)
{
    m_documentName = name.isEmpty() ? tr("untitled") : name;
    emit notifyNameChanged(m_documentName);
}

// The path is stored before the name is announced, so a listener that asks for filePath() gets the
// new one. /tmp/report.rvd gives the name report.rvd; an empty path gives an empty file name and
// so ends as "untitled".
void RVEditorView::setFileName(const QString &path)
{
    m_filePath = path;
    setDocumentName(QFileInfo(path).fileName());
}

RVTextEdit *RVEditorView::activeTextEdit() const
{
    // The cast is unchecked. It relies on the base returning one of the two panes given to
    // setForm, which are RVTextEdit objects; null stays null.
    return static_cast<RVTextEdit *>(activePane());
}

RVTextEdit *RVEditorView::setActiveEdit(int kind)
{
    return static_cast<RVTextEdit *>(RVEditorViewBase::setActiveEdit(kind));
}

void RVEditorView::enableSwitchLanguageButton(int index)
{
    // No switching while the source is the automatic detection.
    enableAction(RVActionManager::SwitchLanguages, index != 0);
}

void RVEditorView::loadSettings()
{
    loadFormSettings();
}

// Unlike the load in setup(), this one runs with the signals connected. Setting the check mark
// emits toggled when the state changes, and that signal is what reaches enableSpellChecking.
void RVEditorView::reloadSettings()
{
    loadSettings();
    if (QAction *action = m_actionManager ? m_actionManager->action(RVActionManager::CheckSpellingAsYouType) : nullptr)
        action->setChecked(RVSettings::instance()->spellCheck());
}

void RVEditorView::enableSpellChecking(bool enable)
{
    setSpellCheckOnTypeEnabled(enable);
}

// Changes the font of the active pane alone; without an active pane there is no font to start
// from, so no dialog opens.
void RVEditorView::chooseFont()
{
    if (!activePane())
        return;
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, activePane()->font(), this);
    if (accepted)
        activePane()->setFont(font);
}

void RVEditorView::translate()
{
    const QString text = sourceTextEdit->toPlainText();
    const QString from = m_sourceLanguage.isoCode();
    const QString to = m_targetLanguage.isoCode();
    // With en on both sides the text is copied to the target pane and the translator is not asked.
    // The pane's present modified flag is passed along with it.
    if (to == from) {
        replacePaneText(targetTextEdit, text, targetTextEdit->isModified());
        return;
    }
    m_translator->translate(text, from, to);
}

// Declaring translate() in this class hides the base's version that takes a text, so this overload
// passes the call on.
void RVEditorView::translate(const QString &text)
{
    RVEditorViewBase::translate(text);
}

void RVEditorView::translationProcessFinished()
{
    setTranslationText(m_translator->translation());
}

// Presents the translator's last result again, so a click on the check box needs no new request.
void RVEditorView::transliterationCheckBoxClicked()
{
    translationProcessFinished();
}

void RVEditorView::translationProcessFinishedWithError(const QString &reason)
{
    reportTranslationFailure(reason);
}

// Keeps the button and the Translate action in the same state. Blanks count as text: a single
// space enables both.
void RVEditorView::enableTranslateButton()
{
    const bool enable = !sourceTextEdit->toPlainText().isEmpty();
    m_translateButton->setEnabled(enable);
    enableAction(RVActionManager::Translate, enable);
}

// Focus leaving a pane keeps it active: the window's edit commands go on
// acting on it from the pop-ups, the buttons and other windows.
void RVEditorView::textEditFocusDidChanged(RVTextEdit *textEdit, bool hasFocus)
{
    paneFocusChanged(textEdit, hasFocus);
    validateActions();
}

void RVEditorView::activePaneChanged(RVTextPane *pane)
{
    emit notifyActiveTextEditDidChanged(static_cast<RVTextEdit *>(pane));
}

void RVEditorView::paneChanged()
{
    validateActions();
}

void RVEditorView::sourceTextChanged()
{
    enableTranslateButton();
}

// Safe to call at any time, as each action's state is worked out afresh from the panes. The zoom
// and font actions are created disabled, and the loop at the end is what turns them on.
void RVEditorView::validateActions()
{
    static const struct {
        int id;
        EditCommand command;
    } editActions[] = {
        { RVActionManager::EditUndo, EditCommand::Undo },
        { RVActionManager::EditRedo, EditCommand::Redo },
        { RVActionManager::EditCut, EditCommand::Cut },
        { RVActionManager::EditCopy, EditCommand::Copy },
        { RVActionManager::EditPaste, EditCommand::Paste },
        { RVActionManager::EditDelete, EditCommand::Delete },
        { RVActionManager::EditSelectAll, EditCommand::SelectAll },
    };
    for (const auto &editAction : editActions)
        enableAction(editAction.id, isEditCommandEnabled(editAction.command));
    for (int id : { RVActionManager::MakeTextBigger, RVActionManager::ZoomIn, RVActionManager::MakeTextSmaller,
                    RVActionManager::ZoomOut, RVActionManager::ActualTextSize, RVActionManager::ZoomReset,
                    RVActionManager::TextFont })
        enableAction(id, true);
}

// The change handlers run when something changes, so the state the form starts with has to be
// pushed to the actions once from here.
void RVEditorView::activate()
{
    enableSwitchLanguageButton(sourceLanguagePopup->currentIndex());
    validateActions();
}

// An id without an action is passed over in silence.
void RVEditorView::enableAction(int id, bool enable)
{
    if (QAction *action = m_actionManager ? m_actionManager->action(id) : nullptr)
        action->setEnabled(enable);
}

void RVEditorView::reportError(const QString &message, const QString &hint)
{
    // Of the two signals with this name, the window listens to the one with a hint.
    emit notifyErrorOccured(message, hint);
}
