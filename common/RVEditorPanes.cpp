/*
 * Forwards view commands to two text panes. Clearing, zoom and the modified check concern both,
 * while the edit commands go through activePane(), which turns the kind found by activeEditKind()
 * into a pane. setPanes() has to come first, because the commands for both panes use the pointers
 * unchecked.
 */
#include "common/RVEditorPanes.h"

#include "common/RVTextPane.h"

void RVEditorPanes::setPanes(RVTextPane *source, RVTextPane *target)
{
    m_sourcePane = source;
    m_targetPane = target;
}

int RVEditorPanes::activeEditKind() const
{
    const RVSpellCheckPane *active = activeTextEdit();
    // The null test matters before setPanes(): with no active pane, null would equal the unset
    // source pane and be reported as SourceEdit.
    if (active && active == m_sourcePane)
        return SourceEdit;
    if (active && active == m_targetPane)
        return TranslationEdit;
    return NoEdit;
}

RVTextPane *RVEditorPanes::activePane() const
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

void RVEditorPanes::clear()
{
    m_sourcePane->clear();
    m_targetPane->clear();
}

bool RVEditorPanes::isModified() const
{
    // One changed pane is enough to make the whole view modified.
    return m_sourcePane->isModified() || m_targetPane->isModified();
}

void RVEditorPanes::zoomIn()
{
    m_sourcePane->increaseZoom();
    m_targetPane->increaseZoom();
}

void RVEditorPanes::zoomOut()
{
    m_sourcePane->decreaseZoom();
    m_targetPane->decreaseZoom();
}

void RVEditorPanes::zoomReset()
{
    m_sourcePane->resetZoom();
    m_targetPane->resetZoom();
}

// The edit commands act on the active pane only.

void RVEditorPanes::undo()
{
    if (RVTextPane *pane = activePane())
        pane->undo();
}

void RVEditorPanes::redo()
{
    if (RVTextPane *pane = activePane())
        pane->redo();
}

void RVEditorPanes::cut()
{
    if (RVTextPane *pane = activePane())
        pane->cut();
}

void RVEditorPanes::copy()
{
    if (RVTextPane *pane = activePane())
        pane->copy();
}

void RVEditorPanes::paste()
{
    if (RVTextPane *pane = activePane())
        pane->paste();
}

void RVEditorPanes::selectAll()
{
    if (RVTextPane *pane = activePane())
        pane->selectAll();
}
