/*
 * Carries out what a two-pane translation form does with its texts, languages and files. setForm()
 * has to come first, as nearly everything else works on the widgets it stores; connectForm() then
 * routes the widgets' signals here and on to the view's hooks. A language change made in a pop-up
 * or in code ends in the same setters, and comparing language names stops the signal that comes
 * back. Documents travel between the panes and RVDocumentFile as an RVDocumentState, and the file
 * name and modified flags change only after the file operation has succeeded.
 */
#include "common/RVEditorViewBase.h"

#include "common/RVDocumentFile.h"
#include "common/RVDocumentState.h"
#include "common/RVEditionTraits.h"
#include "common/RVLanguageManager.h"
#include "common/RVPrinting.h"
#include "common/RVSettings.h"
#include "common/RVTextPane.h"
#include "common/RVWaitCursor.h"

#include "omx/WebLanguageManager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QTextDocument>

#include <optional>

namespace {

// Without a language manager the result is a default-constructed language, the same value that
// stands for no language elsewhere here.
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

// Items are matched by their displayed name, not by their stored language. findData() gives -1 for
// a name that is not listed, and setCurrentIndex(-1) then leaves the pop-up with no selection.
void selectLanguage(QComboBox *popup, const omx::WebLanguage &language)
{
    popup->setCurrentIndex(
        popup->findData(language.name(), Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

// Call this before connectForm(): filling the pop-ups can move their current index, and with no
// connection yet that cannot reach setLanguages() and count as a choice of the user.
void RVEditorViewBase::setForm(QWidget *view, RVEdition edition, const Form &form)
{
    m_view = view;
    m_edition = edition;
    m_form = form;
    if (RVLanguageManager *manager = RVLanguageManager::instance()) {
        manager->populatePopup(m_form.sourcePopup, true);
        manager->populatePopup(m_form.targetPopup, false);
    }
}

const RVEditionTraits &RVEditorViewBase::edition() const
{
    return RVEditionTraits::of(m_edition);
}

// m_view is the context object of each connection, so the lambdas stop being called once it is
// destroyed. Call this once per form; a second call would run every handler twice.
void RVEditorViewBase::connectForm()
{
    QObject::connect(m_form.sourcePopup, QOverload<int>::of(&QComboBox::currentIndexChanged), m_view,
                     [this](int index) { sourceLanguageChanged(index); });
    QObject::connect(m_form.targetPopup, QOverload<int>::of(&QComboBox::currentIndexChanged), m_view,
                     [this](int index) { targetLanguageChanged(index); });
    for (RVTextPane *pane : { m_form.sourcePane, m_form.targetPane }) {
        QObject::connect(pane, &RVTextPane::notifyErrorOccured, m_view,
                         [this](const QString &message, const QString &hint) { reportError(message, hint); });
        QObject::connect(pane, &QTextEdit::textChanged, m_view, [this] { paneChanged(); });
        QObject::connect(pane, &QTextEdit::selectionChanged, m_view, [this] { paneChanged(); });
    }
    // Connected after the loop, so a change of the source text runs paneChanged() before
    // sourceTextChanged(), as Qt calls slots in the order of connection.
    QObject::connect(m_form.sourcePane, &QTextEdit::textChanged, m_view, [this] { sourceTextChanged(); });
}

// The null signal and slot act as wildcards: each connection from the sender to the view goes,
// including those that the derived view made itself. Connections to other receivers stay.
void RVEditorViewBase::disconnectForm(std::initializer_list<const QObject *> others)
{
    const QObject *senders[] = { m_form.sourcePopup, m_form.targetPopup, m_form.transliterationBox,
                                 m_form.sourcePane,  m_form.targetPane,  m_form.translateButton };
    for (const QObject *sender : senders)
        QObject::disconnect(sender, nullptr, m_view, nullptr);
    for (const QObject *sender : others)
        QObject::disconnect(sender, nullptr, m_view, nullptr);
    m_activePane = nullptr;
}

int RVEditorViewBase::activeEditKind() const
{
    // The null test matters before setForm(), when both pointers are null and a plain comparison
    // would report SourceEdit.
    if (m_activePane && m_activePane == m_form.sourcePane)
        return SourceEdit;
    if (m_activePane && m_activePane == m_form.targetPane)
        return TranslationEdit;
    return NoEdit;
}

RVTextPane *RVEditorViewBase::activePane() const
{
    return m_activePane;
}

RVTextPane *RVEditorViewBase::setActiveEdit(int kind)
{
    // Stored directly and not left to the focus event, because Qt delays the focus while the
    // window is inactive. With the new pane already stored, the old pane's loss of focus no longer
    // matches m_activePane and clears nothing.
    m_activePane = kind == TranslationEdit ? m_form.targetPane : m_form.sourcePane;
    m_activePane->setFocus(Qt::OtherFocusReason);
    return m_activePane;
}

void RVEditorViewBase::paneFocusChanged(RVTextPane *pane, bool hasFocus)
{
    // The two reports of one focus move may come in either order. If the target pane gains the
    // focus before the source pane reports its loss, the loss is ignored, since the source pane is
    // no longer the active one.
    if (hasFocus) {
        m_activePane = pane;
        activePaneChanged(pane);
    } else if (pane == m_activePane && !edition().activePaneOutlivesFocus) {
        m_activePane = nullptr;
    }
}

void RVEditorViewBase::clear()
{
    // QTextEdit::clear() also drops the undo history, so this cannot be undone. The languages and
    // the file name are left alone.
    m_form.sourcePane->clear();
    m_form.targetPane->clear();
}

bool RVEditorViewBase::isModified() const
{
    return m_form.sourcePane->isModified() || m_form.targetPane->isModified();
}

void RVEditorViewBase::setModified(bool modified)
{
    m_form.sourcePane->setModified(modified);
    m_form.targetPane->setModified(modified);
}

void RVEditorViewBase::zoomIn()
{
    m_form.sourcePane->increaseZoom();
    m_form.targetPane->increaseZoom();
}

void RVEditorViewBase::zoomOut()
{
    m_form.sourcePane->decreaseZoom();
    m_form.targetPane->decreaseZoom();
}

void RVEditorViewBase::zoomReset()
{
    m_form.sourcePane->resetZoom();
    m_form.targetPane->resetZoom();
}

// The edit commands act on the active pane only.

void RVEditorViewBase::runOnActivePane(void (QTextEdit::*command)())
{
    // The pointer is to a member of QTextEdit, whose edit slots are not virtual: a function of the
    // same name in RVTextPane would not be called from here.
    if (RVTextPane *pane = activePane())
        (pane->*command)();
}

void RVEditorViewBase::undo()
{
    runOnActivePane(&QTextEdit::undo);
}
void RVEditorViewBase::redo()
{
    runOnActivePane(&QTextEdit::redo);
}
void RVEditorViewBase::cut()
{
    runOnActivePane(&QTextEdit::cut);
}
void RVEditorViewBase::copy()
{
    runOnActivePane(&QTextEdit::copy);
}
void RVEditorViewBase::paste()
{
    runOnActivePane(&QTextEdit::paste);
}
void RVEditorViewBase::selectAll()
{
    runOnActivePane(&QTextEdit::selectAll);
}

void RVEditorViewBase::removeSelectedText()
{
    if (m_activePane)
        m_activePane->removeSelectedText();
}

bool RVEditorViewBase::isEditCommandEnabled(EditCommand command) const
{
    const RVTextPane *pane = m_activePane;
    // There is no default label, so a compiler can warn when a new command lacks a case; the
    // return after the switch covers values outside the enum.
    switch (command) {
    case EditCommand::Undo:
        return pane && pane->canUndo();
    case EditCommand::Redo:
        return pane && pane->canRedo();
    case EditCommand::Cut:
    case EditCommand::Copy:
    case EditCommand::Delete:
        return pane && pane->hasSelection();
    case EditCommand::Paste:
        if (edition().pasteWithoutActivePane)
            return m_form.sourcePane->canPaste() || m_form.targetPane->canPaste();
        return pane && pane->canPaste();
    case EditCommand::SelectAll:
        return pane && !pane->toPlainText().isEmpty();
    }
    return false;
}

omx::WebLanguage RVEditorViewBase::sourceLanguage() const
{
    return m_sourceLanguage;
}

omx::WebLanguage RVEditorViewBase::targetLanguage() const
{
    return m_targetLanguage;
}

// The pop-up's change signal may come back with another language (none, for
// one the pop-up does not hold); the pane keeps the one asked for.
void RVEditorViewBase::setSourceLanguage(const omx::WebLanguage &language)
{
    // Equality is by name alone, so a language with the same name but another ISO code changes
    // nothing.
    if (language.name() == m_sourceLanguage.name())
        return;
    const omx::WebLanguage chosen = language;
    m_sourceLanguage = chosen;
    // Moving the index emits the change signal inside this call. Were the member stored later, the
    // nested setLanguages() would see a difference and, where languagePairModifies is set, mark
    // the document modified even while settings load.
    selectLanguage(m_form.sourcePopup, chosen);
    m_form.sourcePane->setLanguage(chosen.isoCode());
    paneLanguageSet(SourceEdit, chosen.isoCode());
}

void RVEditorViewBase::setSourceLanguage(const QString &isoCode)
{
    setSourceLanguage(languageWithISOCode(isoCode));
}

void RVEditorViewBase::setTargetLanguage(const omx::WebLanguage &language)
{
    if (language.name() == m_targetLanguage.name())
        return;
    const omx::WebLanguage chosen = language;
    m_targetLanguage = chosen;
    selectLanguage(m_form.targetPopup, chosen);
    m_form.targetPane->setLanguage(chosen.isoCode());
    // The box keeps its tick while disabled.
    m_form.transliterationBox->setEnabled(supportsTransliteration(chosen));
    // The hook comes last, so an override finds the member, the pop-up, the pane and the box
    // already set.
    paneLanguageSet(TranslationEdit, chosen.isoCode());
}

void RVEditorViewBase::setTargetLanguage(const QString &isoCode)
{
    setTargetLanguage(languageWithISOCode(isoCode));
}

void RVEditorViewBase::paneLanguageSet(int kind, const QString &isoCode)
{
    Q_UNUSED(kind)
    Q_UNUSED(isoCode)
}

void RVEditorViewBase::setLanguages(const omx::WebLanguage &from, const omx::WebLanguage &to)
{
    // Copies: the arguments may be the view's own members.
    const omx::WebLanguage source = from;
    // Example: switchLanguages() with English to German passes references to m_targetLanguage and
    // m_sourceLanguage. Setting the source to German overwrites the object behind the second
    // reference, and without this copy both languages would end up German.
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
    // Marking is done here and not in the setters, so that code calling those directly, such as
    // loadFormSettings(), does not mark the document by itself.
    if (changed && edition().languagePairModifies)
        setModified(true);
}

void RVEditorViewBase::sourceLanguageChanged(int index)
{
    // An index of -1 yields an invalid item value and so no language. The unchanged target is
    // passed along and compares equal, so only the source is set.
    setLanguages(languageAt(m_form.sourcePopup, index), m_targetLanguage);
}

void RVEditorViewBase::targetLanguageChanged(int index)
{
    setLanguages(m_sourceLanguage, languageAt(m_form.targetPopup, index));
}

void RVEditorViewBase::switchLanguages()
{
    // Both texts and the modified state are read before either pane changes. The first replacement
    // may set the source pane's flag, and isModified() asked after it would report that as an
    // earlier edit.
    const QString sourceText = m_form.sourcePane->toPlainText();
    const QString translationText = m_form.targetPane->toPlainText();
    // The document was modified if either pane was.
    const bool modified = isModified();
    replacePaneText(m_form.sourcePane, translationText, modified);
    replacePaneText(m_form.targetPane, sourceText, modified);
    // The members are passed crosswise by reference, which relies on the copies in setLanguages().
    // Until this call the panes hold the swapped texts under the old languages.
    setLanguages(m_targetLanguage, m_sourceLanguage);
}

void RVEditorViewBase::setSpellCheckOnTypeEnabled(bool enable)
{
    m_form.sourcePane->setSpellCheckEnabled(enable);
    m_form.targetPane->setSpellCheckEnabled(enable);
}

void RVEditorViewBase::setEditorFont(const QFont &font)
{
    m_form.sourcePane->setFont(font);
    m_form.targetPane->setFont(font);
}

void RVEditorViewBase::loadFormSettings()
{
    const RVSettings *settings = RVSettings::instance();
    setSourceLanguage(settings->sourceLanguageIsoCode());
    setTargetLanguage(settings->targetLanguageIsoCode());
    setEditorFont(settings->editorFont());
    setSpellCheckOnTypeEnabled(settings->spellCheck());
}

void RVEditorViewBase::translate(const QString &text)
{
    // Only the source pane's own flag is passed on, so unsaved changes in the translation pane do
    // not mark the source pane. The pane is filled before translate() starts.
    replacePaneText(m_form.sourcePane, text, m_form.sourcePane->isModified());
    translate();
}

void RVEditorViewBase::reportTranslationFailure(const QString &reason)
{
    // Translated where both views have always had it.
    reportError(QCoreApplication::translate("RVEditorView", "Sorry, the translation failed."), reason);
}

// For a single pane, neither the document's name nor its modified flags are touched here, and a
// failure is reported through the pane's notifyErrorOccured, which connectForm() relays to
// reportError().
bool RVEditorViewBase::importFile(const QString &path, int kind)
{
    switch (kind) {
    case SourceContent:
        return m_form.sourcePane->readFile(path);
    case TranslationContent:
        return m_form.targetPane->readFile(path);
    default:
        return readDocument(path);
    }
}

bool RVEditorViewBase::exportFile(const QString &path, int kind)
{
    switch (kind) {
    case SourceContent:
        return m_form.sourcePane->writeFile(path);
    case TranslationContent:
        return m_form.targetPane->writeFile(path);
    default:
        return writeDocument(path);
    }
}

bool RVEditorViewBase::readDocument(const QString &path)
{
    RVDocumentFile file(m_edition);
    RVDocumentState state;
    // The file is read into a local state first, so a failed read leaves the panes, languages,
    // name and flags untouched.
    if (!file.read(path, state)) {
        reportError(file.error().message, file.error().hint);
        return false;
    }
    {
        // A long document takes a while to lay out.
        std::optional<RVWaitCursor> waitCursor;
        if (edition().waitCursorWhileReading)
            waitCursor.emplace();
        restoreState(state);
    }
    setFileName(path);
    // Must follow restoreState(): new texts and pop-up signals can set the modified flags, and a
    // document just opened would otherwise count as changed.
    setModified(false);
    return true;
}

bool RVEditorViewBase::writeDocument(const QString &path)
{
    RVDocumentState state;
    saveState(state);
    RVDocumentFile file(m_edition);
    if (!file.write(path, state)) {
        reportError(file.error().message, file.error().hint);
        return false;
    }
    setFileName(path);
    setModified(false);
    return true;
}

void RVEditorViewBase::saveState(RVDocumentState &state) const
{
    state = RVDocumentState(m_sourceLanguage.isoCode(), m_form.sourcePane->toPlainText(), m_targetLanguage.isoCode(),
                            m_form.targetPane->toPlainText());
}

void RVEditorViewBase::restoreState(const RVDocumentState &state)
{
    // Codes missing from the state come from the settings at this moment.
    // QTextEdit::setPlainText() resets the undo history, so undo cannot bring the previous
    // document's text back, unlike replacePaneText().
    setSourceLanguage(state.sourceIsoCode());
    m_form.sourcePane->setPlainText(state.sourceText());
    setTargetLanguage(state.targetIsoCode());
    m_form.targetPane->setPlainText(state.targetText());
}

void RVEditorViewBase::print(int kind)
{
    RVPrinting::print(m_view, kind, m_form.sourcePane, m_form.targetPane, m_sourceLanguage.name(),
                      m_targetLanguage.name());
}

bool RVEditorViewBase::supportsTransliteration(const omx::WebLanguage &language)
{
    RVLanguageManager *manager = RVLanguageManager::instance();
    return manager && manager->supportsFeature(language);
}

void RVEditorViewBase::setTranslationText(const QString &text)
{
    // The tick alone is not enough: the box keeps it while disabled for a language without
    // transliteration.
    const bool picture = supportsTransliteration(m_targetLanguage) && m_form.transliterationBox->isChecked();
    if (picture)
        m_form.targetPane->setViewSize(m_form.targetPane->document()->size());
    m_form.targetPane->replaceText(text, picture);
    // Set even when the new translation equals the old text, whereas replacePaneText() compares
    // the two.
    m_form.targetPane->setModified(true);
}

// A timer, a forwarded request or a close that ran before the text is whole
// would see the old name with a part of the new text, and a save would write
// that part over the old file.
void RVEditorViewBase::replacePaneText(RVTextPane *pane, const QString &text, bool wasModified)
{
    // Compared before the text is replaced, and the flag is set afterwards so that it does not
    // depend on what replaceText() does to it. An unmodified pane given the text it already holds
    // stays unmodified; going from "a" to "b" marks it.
    const bool modified = wasModified || pane->toPlainText() != text;
    pane->replaceText(text);
    pane->setModified(modified);
}
