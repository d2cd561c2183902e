#ifndef RV_COMMON_RVEDITORPANES_H
#define RV_COMMON_RVEDITORPANES_H

#include "common/RVSpellCheckView.h"

class RVTextPane;

// What the editor views of both programs do alike with their two panes:
// which one is active, clearing, the modified state, zoom, and the edit
// commands on the active pane (nothing happens without one).
class RVEditorPanes : public RVSpellCheckView
{
public:
    int activeEditKind() const override;

    void clear();
    bool isModified() const;

    void zoomIn();
    void zoomOut();
    void zoomReset();

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();

protected:
    // The view's two panes, once its form is set up.
    void setPanes(RVTextPane *source, RVTextPane *target);

private:
    RVTextPane *activePane() const;

    RVTextPane *m_sourcePane = nullptr;
    RVTextPane *m_targetPane = nullptr;
};

#endif
