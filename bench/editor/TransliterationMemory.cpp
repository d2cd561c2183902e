// The peak memory of the transliteration picture under a translation: a
// transliteration of the given number of lines (30,000 by default) is drawn
// into rilvane's translation pane as the editor view appends it. Run by hand,
// before and after a change, in fresh processes:
//   QT_QPA_PLATFORM=offscreen build/bin/bench_transliteration [lines]

#include "editor/RVTextEdit.h"
#include "translator/RVTranslator.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <sys/resource.h>

#include <cstdio>

namespace {

class FixedTransliteration : public RVTranslator
{
public:
    explicit FixedTransliteration(const QString &text)
        : m_text(text)
    {
    }
    QWidget *widget() override { return nullptr; }
    void setLanguages(const QString &, const QString &) override { }
    void setSourceLanguage(const QString &) override { }
    void setTargetLanguage(const QString &) override { }
    QString translation() const override { return QString(); }
    QString transliteration() const override { return m_text; }
    void translate(const QString &) override { }
    void cancel() override { }

private:
    QString m_text;
};

long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 30000;
    QString translation;
    QString transliteration;
    for (int i = 0; i < lines; ++i) {
        translation += QString::fromUtf8("Привет, мир, как дела сегодня?\n");
        transliteration += QStringLiteral("Privet, mir, kak dela segodnya?\n");
    }
    FixedTransliteration translator(transliteration);
    RVTextEdit pane;
    pane.setTranslator(&translator);
    pane.resize(800, 600);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        return 2;
    const long before = peakKilobytes();
    // As the editor view puts a translation with its transliteration in.
    pane.setPlainText(translation);
    pane.setViewSize(pane.document()->size());
    pane.append(
        QStringLiteral("<hr><p><img src=\"%1\" /></p>").arg(QLatin1String(RVTextPane::TransliterationImageName)));
    const QSizeF size = pane.document()->documentLayout()->documentSize();
    pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
    QTest::qWait(200);
    const QImage picture = pane.document()
                               ->resource(QTextDocument::ImageResource, QUrl(RVTextPane::TransliterationImageName))
                               .value<QImage>();
    std::printf("%d lines: picture %d x %d, pane %.0f px tall, peak %ld kB (%ld kB before the text)\n", lines,
                picture.width(), picture.height(), size.height(), peakKilobytes(), before);
    return 0;
}
