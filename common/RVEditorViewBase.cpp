#include "common/RVEditorViewBase.h"

#include "common/RVDocumentFile.h"
#include "common/RVDocumentState.h"
#include "common/RVLanguageManager.h"
#include "common/RVPrinting.h"
#include "common/RVTextPane.h"
#include "common/RVWaitCursor.h"

#include <QAbstractButton>
#include <QTextDocument>

#include <optional>

void RVEditorViewBase::setPanes(QWidget *view, RVEdition edition, RVTextPane *source, RVTextPane *target,
                                QAbstractButton *transliterationBox)
{
    m_view = view;
    m_transliterationBox = transliterationBox;
    m_edition = edition;
    m_sourcePane = source;
    m_targetPane = target;
}

int RVEditorViewBase::activeEditKind() const
{
    const RVSpellCheckPane *active = activeTextEdit();
    if (active && active == m_sourcePane)
        return SourceEdit;
    if (active && active == m_targetPane)
        return TranslationEdit;
    return NoEdit;
}

RVTextPane *RVEditorViewBase::activePane() const
{
    switch (activeEditKind()) {
    case SourceEdit:
        return m_sourcePane;
    case TranslationEdit:
        return m_targetPane;
    default:
        return nullptr;
    }
}

void RVEditorViewBase::clear()
{
    m_sourcePane->clear();
    m_targetPane->clear();
}

bool RVEditorViewBase::isModified() const
{
    return m_sourcePane->isModified() || m_targetPane->isModified();
}

void RVEditorViewBase::setModified(bool modified)
{
    m_sourcePane->setModified(modified);
    m_targetPane->setModified(modified);
}

void RVEditorViewBase::zoomIn()
{
    m_sourcePane->increaseZoom();
    m_targetPane->increaseZoom();
}

void RVEditorViewBase::zoomOut()
{
    m_sourcePane->decreaseZoom();
    m_targetPane->decreaseZoom();
}

void RVEditorViewBase::zoomReset()
{
    m_sourcePane->resetZoom();
    m_targetPane->resetZoom();
}

// The edit commands act on the active pane only.

void RVEditorViewBase::runOnActivePane(void (QTextEdit::*command)())
{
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

omx::WebLanguage RVEditorViewBase::sourceLanguage() const
{
    return m_sourceLanguage;
}

omx::WebLanguage RVEditorViewBase::targetLanguage() const
{
    return m_targetLanguage;
}

bool RVEditorViewBase::importFile(const QString &path, int kind)
{
    switch (kind) {
    case SourceContent:
        return m_sourcePane->readFile(path);
    case TranslationContent:
        return m_targetPane->readFile(path);
    default:
        return readDocument(path);
    }
}

bool RVEditorViewBase::exportFile(const QString &path, int kind)
{
    switch (kind) {
    case SourceContent:
        return m_sourcePane->writeFile(path);
    case TranslationContent:
        return m_targetPane->writeFile(path);
    default:
        return writeDocument(path);
    }
}

bool RVEditorViewBase::readDocument(const QString &path)
{
    RVDocumentFile file(m_edition);
    RVDocumentState state;
    if (!file.read(path, state)) {
        reportError(file.error().message, file.error().hint);
        return false;
    }
    {
        // rilvane shows that a long document takes a while to lay out.
        std::optional<RVWaitCursor> waitCursor;
        if (m_edition == RVEdition::Current)
            waitCursor.emplace();
        restoreState(state);
    }
    setFileName(path);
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

void RVEditorViewBase::restoreState(const RVDocumentState &state)
{
    setSourceLanguage(state.sourceIsoCode());
    m_sourcePane->setPlainText(state.sourceText());
    setTargetLanguage(state.targetIsoCode());
    m_targetPane->setPlainText(state.targetText());
}

void RVEditorViewBase::print(int kind)
{
    RVPrinting::print(m_view, kind, m_sourcePane, m_targetPane, m_sourceLanguage.name(), m_targetLanguage.name());
}

bool RVEditorViewBase::supportsTransliteration(const omx::WebLanguage &language)
{
    RVLanguageManager *manager = RVLanguageManager::instance();
    return manager && manager->supportsFeature(language);
}

void RVEditorViewBase::setTranslationText(const QString &text)
{
    const bool picture = supportsTransliteration(m_targetLanguage) && m_transliterationBox->isChecked();
    if (picture)
        m_targetPane->setViewSize(m_targetPane->document()->size());
    m_targetPane->replaceText(text, picture);
    m_targetPane->setModified(true);
}

// A timer, a forwarded request or a close that ran before the text is whole
// would see the old name with a part of the new text, and a save would write
// that part over the old file.
void RVEditorViewBase::replacePaneText(RVTextPane *pane, const QString &text, bool wasModified)
{
    const bool modified = wasModified || pane->toPlainText() != text;
    pane->replaceText(text);
    pane->setModified(modified);
}
