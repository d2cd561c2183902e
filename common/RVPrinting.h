#ifndef RV_COMMON_RVPRINTING_H
#define RV_COMMON_RVPRINTING_H

#include <QString>

#include <functional>

class QPrinter;
class RVTextPane;
class QWidget;

// Printing of both programs' editor views: the source pane, the translation
// pane, or one page with both texts under a heading each.
class RVPrinting
{
public:
    // What to print, as the views' ContentKind numbers it.
    enum Kind {
        BothTexts = 0,
        SourceText = 1,
        TranslationText = 2
    };

    // Asks for a printer with the print dialog over parent and prints on it:
    // kind 1 the source pane and kind 2 the translation pane as they show,
    // any other kind the page of both texts. A cancelled dialog prints
    // nothing.
    static void print(QWidget *parent, int kind, RVTextPane *source, RVTextPane *translation,
                      const QString &sourceLanguageName, const QString &targetLanguageName);

    // The page of both texts: "Source: (language)" over the source text,
    // "Translation: (language)" over the translation. The texts print
    // literally, line by line.
    static QString bothTextsPage(const QString &sourceLanguageName, const QString &sourceText,
                                 const QString &targetLanguageName, const QString &targetText);

    // Stands in for the print dialog while set: it gets the printer (which a
    // test may point at a file) and answers whether to print.
    using DialogAnswer = std::function<bool(QPrinter *printer)>;
    static void setDialogAnswer(const DialogAnswer &answer);

    // The plain text that the last print put on the printer, so that a test
    // can tell what was printed without reading the printout back.
    static QString lastPrintedText();
};

#endif
