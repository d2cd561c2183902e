/*
 * Gives editor-view tests a small window that owns an action manager and a view and records what
 * the view reports. The constructor creates the actions, connects the view's signals to the
 * recording slots and then puts the view into its starting state. After that a test drives the
 * view and reads the public fields.
 */
#ifndef RV_TESTS_CLASSIC_CLASSICEDITORFIXTURE_H
#define RV_TESTS_CLASSIC_CLASSICEDITORFIXTURE_H

#include "classic/RVActionManager.h"
#include "classic/RVEditorView.h"

#include <QAction>
#include <QStringList>
#include <QWidget>

// The part of a classic main window that its editor view reports to: the
// error box and the title, recorded; and the actions the view enables.
class ClassicEditorWindow : public QWidget
{
    Q_OBJECT

public:
    ClassicEditorWindow()
    {
        resize(800, 600);
        view = new RVEditorView(&actions, this);
        view->resize(size());
        connect(view, QOverload<const QString &, const QString &>::of(&RVEditorView::notifyErrorOccured), this,
                &ClassicEditorWindow::showErrorMessage);
        connect(view, &RVEditorView::notifyNameChanged, this, &ClassicEditorWindow::setTitle);
        // The view can only enable actions that exist, so they are all made here. They start
        // disabled, which means that an enabled one was switched on by the view.
        for (int id :
             { RVActionManager::EditUndo, RVActionManager::EditRedo, RVActionManager::EditCut,
               RVActionManager::EditCopy, RVActionManager::EditPaste, RVActionManager::EditDelete,
               RVActionManager::EditSelectAll, RVActionManager::CheckSpellingAsYouType, RVActionManager::ZoomIn,
               RVActionManager::ZoomOut, RVActionManager::ZoomReset, RVActionManager::Translate,
               RVActionManager::SwitchLanguages, RVActionManager::TextFont, RVActionManager::MakeTextBigger,
               RVActionManager::MakeTextSmaller, RVActionManager::ActualTextSize }) {
            QAction *action = new QAction(RVActionManager::text(id), &actions);
            action->setEnabled(false);
            actions.setAction(id, action);
        }
        QAction *spelling = actions.action(RVActionManager::CheckSpellingAsYouType);
        spelling->setCheckable(true);
        connect(spelling, &QAction::toggled, view, &RVEditorView::enableSpellChecking);
        // As the window starts.
        view->clear();
        // The connections are already in place, so titles and errors may hold entries from these
        // calls when the constructor returns.
        view->setFileName(QString());
        view->activate();
    }

    // As the window does: the view goes before the actions it enables.
    ~ClassicEditorWindow() override { delete view; }

    // The id must be one of those created in the constructor.
    bool isEnabled(int id) { return actions.action(id)->isEnabled(); }

    RVActionManager actions;
    RVEditorView *view;
    QStringList titles;
    QList<QStringList> errors;

public slots:
    void showErrorMessage(const QString &message, const QString &hint) { errors << QStringList { message, hint }; }
    void setTitle(const QString &title) { titles << title; }
};

#endif
