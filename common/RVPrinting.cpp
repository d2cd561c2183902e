/*
 * Prints one pane, or an HTML page composed of both texts, once the print dialog or the function
 * set in its place has agreed. The plain text is recorded just before the printer gets it, so a
 * cancelled dialog leaves the previous record standing. That record and the replacement function
 * are statics shared by all callers.
 */
#include "common/RVPrinting.h"

#include "common/RVTextPane.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// Returns a reference, so the same function serves for reading and for assigning.
RVPrinting::DialogAnswer &dialogAnswer()
{
    static RVPrinting::DialogAnswer answer;
    return answer;
}

QString &lastPrinted()
{
    static QString text;
    return text;
}

bool askForPrinter(QPrinter *printer, QWidget *parent)
{
    // An empty function tests false, so setting an empty answer brings the real dialog back.
    if (dialogAnswer())
        return dialogAnswer()(printer);
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString heading(const char *title, const QString &languageName)
{
    // The title arrives as the untranslated key. QT_TRANSLATE_NOOP at the call only marks it for
    // extraction, so both places must name the same context.
    return QStringLiteral("<h3>") + QCoreApplication::translate("RVEditorView", title) + QStringLiteral(" (")
        + languageName.toHtmlEscaped() + QStringLiteral(")</h3>");
}

} // namespace

void RVPrinting::print(QWidget *parent, int kind, RVTextPane *source, RVTextPane *translation,
                       const QString &sourceLanguageName, const QString &targetLanguageName)
{
    // Every call starts from the default printer settings.
    QPrinter printer(QPrinter::ScreenResolution);
    if (!askForPrinter(&printer, parent))
        return;
    switch (kind) {
    case SourceText:
        lastPrinted() = source->toPlainText();
        source->print(&printer);
        break;
    case TranslationText:
        lastPrinted() = translation->toPlainText();
        translation->print(&printer);
        break;
    default: {
        QTextDocument page;
        page.setHtml(
            bothTextsPage(sourceLanguageName, source->toPlainText(), targetLanguageName, translation->toPlainText()));
        // Taken from the document, not from the HTML, so it holds no tags or entities.
        lastPrinted() = page.toPlainText();
        page.print(&printer);
        break;
    }
    }
}

QString RVPrinting::bothTextsPage(const QString &sourceLanguageName, const QString &sourceText,
                                  const QString &targetLanguageName, const QString &targetText)
{
    QString page = heading(QT_TRANSLATE_NOOP("RVEditorView", "Source:"), sourceLanguageName)
        + sourceText.toHtmlEscaped() + QStringLiteral("<br><br>")
        + heading(QT_TRANSLATE_NOOP("RVEditorView", "Translation:"), targetLanguageName) + targetText.toHtmlEscaped();
    // Line breaks are replaced after the escaping: "a<b" has become "a&lt;b" by now, while tags
    // inserted earlier would have been escaped and printed as text.
    page.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return page;
}

void RVPrinting::setDialogAnswer(const DialogAnswer &answer)
{
    dialogAnswer() = answer;
}

QString RVPrinting::lastPrintedText()
{
    return lastPrinted();
}
