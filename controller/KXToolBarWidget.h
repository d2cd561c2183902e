#ifndef RV_CONTROLLER_KXTOOLBARWIDGET_H
#define RV_CONTROLLER_KXTOOLBARWIDGET_H

#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class KXToolBarWidget;
}

// A one-row bar of the translator's main controls: the two languages as
// flags with a switch between them, undo and redo, the spelling dialog, a
// font-size slider and Translate. It turns every click into a signal of its
// own and knows nothing of the editor: whoever places it connects the
// signals and keeps the setters in line.
class KXToolBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXToolBarWidget(QWidget *parent = nullptr);
    ~KXToolBarWidget() override;

    void setSourceLanguage(const QString &name, const QString &iso);
    void setTargetLanguage(const QString &name, const QString &iso);
    void setSwitchLanguagesEnabled(bool enabled);
    void setUndoEnabled(bool enabled);
    void setRedoEnabled(bool enabled);
    void setTranslateEnabled(bool enabled);
    // Keep the slider in line with zoom commands from elsewhere, without
    // emitting the steps again.
    void resetFontSize();
    void stepFontSize(bool up);

signals:
    void translate();
    void switchLanguages();
    void showSpellCheckDialog();
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void undo();
    void redo();

private slots:
    void on_m_fontSizeSlider_valueChanged(int value);

private:
    void showLanguage(class QLabel *label, const QString &name, const QString &iso);

    const QScopedPointer<Ui::KXToolBarWidget> m_ui;
    // The slider value that the zoom signals sent so far account for.
    int m_fontSize;
};

#endif
