/*
 * Walks through the misspellings of one pane at a time: the buttons act on the pane and search on,
 * and a hit comes back through the view as a word that fills the line edit and the suggestion
 * list. The chooser and the view's report of a new active pane both lead to setActiveEdit, which
 * switches m_checkedEdit, the pane all actions work on. A moved cursor or a switch of pane empties
 * the display until the next hit.
 */
#include "common/RVSpellCheckDialog.h"

#include "common/RVSpellCheckPane.h"
#include "common/RVSpellCheckView.h"
#include "spelling/RVSpellChecker.h"

#include "ui_RVSpellCheckDialog.h"

#include <QWidget>

namespace {

void focusPane(RVSpellCheckPane *pane)
{
    // The pane interface is no QWidget itself, hence the cast across to the implementing class; a
    // null pane gives null and nothing happens.
    if (QWidget *widget = dynamic_cast<QWidget *>(pane))
        widget->setFocus(Qt::OtherFocusReason);
}

} // namespace

RVSpellCheckDialog::RVSpellCheckDialog(RVSpellCheckView *view, QWidget *parent, std::nullptr_t)
    : QDialog(parent)
    , m_ui(new Ui::RVSpellCheckDialog)
    , m_editorView(view)
    , m_checkedEdit(nullptr)
{
    // This also connects the on_... slots by object and signal name, so a widget and its slots
    // have to be renamed together.
    m_ui->setupUi(this);

    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint);
    setFocusPolicy(Qt::NoFocus);

    m_ui->m_editChooserComboBox->addItem(tr("Source"));
    m_ui->m_editChooserComboBox->addItem(tr("Translation"));

    // Connected after the items are in: the first addItem makes row 0 current, and the slot would
    // then activate the source pane before the active one is read below.
    connect(m_ui->m_editChooserComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RVSpellCheckDialog::onEditChooserIndexChanged);

    m_checkedEdit = m_editorView->activeTextEdit();
    int kind = m_editorView->activeEditKind();
    if (!m_checkedEdit) {
        m_checkedEdit = m_editorView->setActiveEdit(RVSpellCheckView::SourceEdit);
        kind = RVSpellCheckView::SourceEdit;
    }
    // The chooser names the pane being checked from the start.
    if (kind == RVSpellCheckView::TranslationEdit) {
        const QSignalBlocker blocker(m_ui->m_editChooserComboBox);
        m_ui->m_editChooserComboBox->setCurrentIndex(RVSpellCheckView::TranslationEdit);
    }
    focusPane(m_checkedEdit);
}

// Defined here because QScopedPointer needs the complete Ui class to delete it.
RVSpellCheckDialog::~RVSpellCheckDialog() = default;

void RVSpellCheckDialog::on_m_findNextButton_clicked()
{
    if (!m_checkedEdit)
        return;
    focusPane(m_checkedEdit);
    // A find reaches wordChanged through the view's signal.
    m_checkedEdit->findNextMisspelledWord();
}

void RVSpellCheckDialog::wordChanged(const QString &word)
{
    QStringList suggestions;
    if (m_checkedEdit) {
        if (RVSpellChecker *checker = m_checkedEdit->spellChecker())
            suggestions = checker->suggestions(word);
    }
    m_ui->m_misspellLineEdit->setText(word);
    m_ui->m_suggestionsList->clear();
    m_ui->m_suggestionsList->addItems(suggestions);
    m_ui->m_ignoreButton->setEnabled(true);
    m_ui->m_learnButton->setEnabled(true);
}

void RVSpellCheckDialog::on_m_suggestionsList_currentRowChanged(int currentRow)
{
    // Clearing the list can report row -1, for which item() returns null.
    if (currentRow == -1)
        return;
    m_ui->m_misspellLineEdit->setText(m_ui->m_suggestionsList->item(currentRow)->text());
}

void RVSpellCheckDialog::on_m_suggestionsList_itemDoubleClicked(QListWidgetItem *item)
{
    if (m_checkedEdit && item)
        m_checkedEdit->replaceFound(item->text());
    on_m_findNextButton_clicked();
}

void RVSpellCheckDialog::on_m_changeButton_clicked()
{
    actOnLineEditThenFindNext(&RVSpellCheckPane::replaceFound);
}

void RVSpellCheckDialog::on_m_learnButton_clicked()
{
    actOnLineEditThenFindNext(&RVSpellCheckPane::learnWord);
}

void RVSpellCheckDialog::on_m_ignoreButton_clicked()
{
    actOnLineEditThenFindNext(&RVSpellCheckPane::ignoreWord);
}

// The buttons take the line edit's text: after a suggestion has been picked,
// that is the suggestion, not the misspelled word.
void RVSpellCheckDialog::actOnLineEditThenFindNext(void (RVSpellCheckPane::*operation)(const QString &))
{
    // Copied before the operation: a replacement moves the cursor, which can clear the line edit
    // through resetIfActive.
    const QString text = m_ui->m_misspellLineEdit->text();
    if (!text.isEmpty() && m_checkedEdit)
        (m_checkedEdit->*operation)(text);
    on_m_findNextButton_clicked();
}

void RVSpellCheckDialog::textEditChanged()
{
    // Only the chooser is moved here; its signal does the switch. From source to translation the
    // index goes 0 to 1 and onEditChooserIndexChanged(1) runs. If the chooser itself began the
    // switch, the index is already 1, no signal follows and the loop ends.
    if (m_editorView->activeTextEdit() != m_checkedEdit)
        m_ui->m_editChooserComboBox->setCurrentIndex(m_editorView->activeEditKind());
}

void RVSpellCheckDialog::onEditChooserIndexChanged(int index)
{
    setActiveEdit(m_editorView->setActiveEdit(index), index);
}

void RVSpellCheckDialog::setActiveEdit(RVSpellCheckPane *edit, int kind)
{
    if (edit == m_checkedEdit)
        return;
    m_checkedEdit = edit;
    // Emptied before the search: if the new pane has no misspelling, no word arrives to replace
    // the old one.
    resetIfActive(kind);
    on_m_findNextButton_clicked();
}

void RVSpellCheckDialog::resetIfActive(int kind)
{
    if (m_editorView->activeEditKind() != kind)
        return;
    // A find moves the cursor too, but RVTextPane reports the word after the move, so wordChanged
    // refills what is cleared here.
    m_ui->m_misspellLineEdit->clear();
    m_ui->m_suggestionsList->clear();
    m_ui->m_ignoreButton->setEnabled(false);
    m_ui->m_learnButton->setEnabled(false);
}

// A cursor moved by the user in the pane being worked in leaves the shown
// misspelling behind, so the dialog starts over there; the other pane's
// cursor (a translation arriving, say) leaves it alone.
void RVSpellCheckDialog::sourceCursorDidChanged()
{
    resetIfActive(RVSpellCheckView::SourceEdit);
}

void RVSpellCheckDialog::targetCursorDidChanged()
{
    resetIfActive(RVSpellCheckView::TranslationEdit);
}
