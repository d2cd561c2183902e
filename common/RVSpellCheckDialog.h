#ifndef RV_COMMON_RVSPELLCHECKDIALOG_H
#define RV_COMMON_RVSPELLCHECKDIALOG_H

#include <QDialog>
#include <QScopedPointer>

#include <cstddef>

class QListWidgetItem;
class RVSpellCheckPane;
class RVSpellCheckView;

namespace Ui {
class RVSpellCheckDialog;
}

// The modeless "Spelling" window of a main window: walks through the
// misspellings of one pane of the editor view, shows each with the checker's
// suggestions, and follows the pane the user works in. Both programs show it
// over their own editor view (see RVSpellCheckView and RVSpellCheckPane).
class RVSpellCheckDialog : public QDialog
{
    Q_OBJECT

public:
    // Over a program's editor view, which emits the signals listed in
    // RVSpellCheckView with that program's own pane type: the dialog follows
    // them, connected where the view's type is known.
    template<typename View>
    explicit RVSpellCheckDialog(View *view, QWidget *parent = nullptr)
        : RVSpellCheckDialog(static_cast<RVSpellCheckView *>(view), parent, nullptr)
    {
        connect(view, &View::notifyMisspelledWordChanged, this, &RVSpellCheckDialog::wordChanged);
        connect(view, &View::notifyActiveTextEditDidChanged, this, &RVSpellCheckDialog::textEditChanged);
        connect(view, &View::notifySourceCursorPositionChanged, this, &RVSpellCheckDialog::sourceCursorDidChanged);
        connect(view, &View::notifyTranslationCursorPositionChanged, this, &RVSpellCheckDialog::targetCursorDidChanged);
    }
    ~RVSpellCheckDialog() override;

public slots:
    void on_m_findNextButton_clicked();

private slots:
    void on_m_suggestionsList_currentRowChanged(int currentRow);
    void on_m_suggestionsList_itemDoubleClicked(QListWidgetItem *item);
    void on_m_changeButton_clicked();
    void on_m_learnButton_clicked();
    void on_m_ignoreButton_clicked();
    void onEditChooserIndexChanged(int index);
    // The pane comes from the view: the pane type of the view's signal is
    // each program's own.
    void textEditChanged();
    void wordChanged(const QString &word);
    void sourceCursorDidChanged();
    void targetCursorDidChanged();

private:
    // The part that needs no signal of the view.
    RVSpellCheckDialog(RVSpellCheckView *view, QWidget *parent, std::nullptr_t);

    void actOnLineEditThenFindNext(void (RVSpellCheckPane::*operation)(const QString &));
    void resetIfActive(int kind);
    void setActiveEdit(RVSpellCheckPane *edit, int kind);

    const QScopedPointer<Ui::RVSpellCheckDialog> m_ui;
    RVSpellCheckView *m_editorView;
    RVSpellCheckPane *m_checkedEdit;
};

#endif
