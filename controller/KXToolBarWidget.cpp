/*
 * Turns button clicks and slider moves into signals, and takes the state it shows from its
 * setters. m_fontSize holds the zoom already reported or applied elsewhere; the slider's slot
 * compares each new value with it and sends only the difference. Code that moves the slider
 * therefore sets m_fontSize first, because setValue runs the slot before it returns.
 */
#include "controller/KXToolBarWidget.h"

#include "ui_KXToolBarWidget.h"

#include <QPixmap>

namespace {

// The code of automatic detection.
const char AutoDetectIso[] = "--";

constexpr int FontSizeMinimum = -10;
constexpr int FontSizeMaximum = 100;

} // namespace

// The button pictures are painted into this library's resource, the flags
// come with the language catalogue.
static void initToolBarResources()
{
    Q_INIT_RESOURCE(rv_toolbar);
    Q_INIT_RESOURCE(omx_web);
}

KXToolBarWidget::KXToolBarWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::KXToolBarWidget)
    , m_fontSize(0)
{
    initToolBarResources();
    // setupUi also connects on_m_fontSizeSlider_valueChanged by name; renaming the slider or the
    // slot breaks the link without a compile error.
    m_ui->setupUi(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    m_ui->m_fontSizeSlider->setRange(FontSizeMinimum, FontSizeMaximum);

    connect(m_ui->m_translateButton, &QToolButton::clicked, this, &KXToolBarWidget::translate);
    connect(m_ui->m_switchLanguageButton, &QToolButton::clicked, this, &KXToolBarWidget::switchLanguages);
    connect(m_ui->m_spellCheckButton, &QToolButton::clicked, this, &KXToolBarWidget::showSpellCheckDialog);
    connect(m_ui->m_undoButton, &QToolButton::clicked, this, &KXToolBarWidget::undo);
    connect(m_ui->m_redoButton, &QToolButton::clicked, this, &KXToolBarWidget::redo);
}

// Defined here, where Ui::KXToolBarWidget is a complete type, as QScopedPointer needs it to delete
// the form.
KXToolBarWidget::~KXToolBarWidget() = default;

void KXToolBarWidget::showLanguage(QLabel *label, const QString &name, const QString &iso)
{
    if (iso == QLatin1String(AutoDetectIso)) {
        label->setText(tr("Auto"));
    } else {
        // A code without a flag leaves the label empty.
        label->setPixmap(QPixmap(QStringLiteral(":/omx/web/flags/%1.png").arg(iso)));
    }
    label->setToolTip(name);
}

void KXToolBarWidget::setSourceLanguage(const QString &name, const QString &iso)
{
    showLanguage(m_ui->m_fromLabel, name, iso);
}

void KXToolBarWidget::setTargetLanguage(const QString &name, const QString &iso)
{
    showLanguage(m_ui->m_toLabel, name, iso);
}

void KXToolBarWidget::setSwitchLanguagesEnabled(bool enabled)
{
    m_ui->m_switchLanguageButton->setEnabled(enabled);
}

void KXToolBarWidget::setUndoEnabled(bool enabled)
{
    m_ui->m_undoButton->setEnabled(enabled);
}

void KXToolBarWidget::setRedoEnabled(bool enabled)
{
    m_ui->m_redoButton->setEnabled(enabled);
}

void KXToolBarWidget::setTranslateEnabled(bool enabled)
{
    m_ui->m_translateButton->setEnabled(enabled);
}

void KXToolBarWidget::resetFontSize()
{
    m_fontSize = 0;
    m_ui->m_fontSizeSlider->setValue(0);
}

void KXToolBarWidget::stepFontSize(bool up)
{
    // With m_fontSize at 2, a step up makes it 3 before setValue(3), so the slot finds 3 - 3 = 0
    // steps and emits nothing.
    m_fontSize += up ? 1 : -1;
    m_ui->m_fontSizeSlider->setValue(m_fontSize);
}

// The slider counts zoom steps from the normal size; any move onto 0 is one
// reset instead of the steps back.
void KXToolBarWidget::on_m_fontSizeSlider_valueChanged(int value)
{
    if (value == 0) {
        emit zoomReset();
        m_fontSize = 0;
        return;
    }
    // Moving from 2 to 5 gives 3 and three zoomIn; from 2 to -1 gives -3 and three zoomOut. At
    // most one of the two loops runs.
    const int steps = value - m_fontSize;
    for (int step = 0; step < steps; ++step)
        emit zoomIn();
    for (int step = 0; step > steps; --step)
        emit zoomOut();
    m_fontSize = value;
}
