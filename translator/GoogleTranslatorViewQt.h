#ifndef RV_TRANSLATOR_GOOGLETRANSLATORVIEWQT_H
#define RV_TRANSLATOR_GOOGLETRANSLATORVIEWQT_H

#include "translator/RVTranslator.h"

#include <QUrl>
#include <QWebView>

class RVTranslationResultHandler;
class RVTranslatorHost;

// The translation engine: a one-pixel web view that loads the translation
// page for the current language pair, types the source text into it through
// our page script and hands the cleaned result to the handler.
class GoogleTranslatorViewQt : public QWebView, public RVTranslator
{
    Q_OBJECT
    Q_INTERFACES(RVTranslator)

public:
    // Settings key of the page's scheme and host (a port is kept as well).
    static const char ServiceUrlKey[];
    static const char DefaultServiceUrl[];

    // Which page was requested last.
    enum class PageState { None = -1, BlankPage = 1, ServicePage = 2 };

    GoogleTranslatorViewQt(RVTranslationResultHandler *handler, QWidget *parent = nullptr);
    ~GoogleTranslatorViewQt() override;

    void setLanguages(const QString &sourceIso, const QString &targetIso) override;
    QWidget *widget() override;
    void setSourceLanguage(const QString &iso) override;
    void setTargetLanguage(const QString &iso) override;
    void translate(const QString &text) override;
    QString translation() const override;
    QString transliteration() const override;
    void cancel() override;

    bool isInteractive() const;
    void setInteractive(bool on);

    QString sourceLanguage() const;
    QString targetLanguage() const;

    // The page address without its query, and the page's interface language.
    static QUrl urlTemplate();
    static QString interfaceLanguage();

public slots:
    void onTranslationChanged(const QString &translation);
    void onTransliterationChanged(const QString &transliteration);

private slots:
    void onJavaScriptWindowObjectCleared();
    void onLoadFinished(bool ok);
    void onLoadGooglePage();
    void onTurnOnInteractive();
    void onTurnOffInteractive();
    void onStartTranslation();

private:
    friend class TestTranslatorText;

    // Feeding delays and the page's own pauses, in milliseconds.
    static constexpr int ClearDelayMs = 37;
    static constexpr int DotCount = 10;
    static constexpr int DotDelayMs = 13;
    static constexpr int BlankDelayMs = 17;
    static constexpr int LineDelayMs = 37;
    static constexpr int ClickDelayMs = 47;
    static constexpr int CancelReadyDelayMs = 3;
    static constexpr int ScriptDelayMs = 10;
    static constexpr int ServicePageDelayMs = 100;
    static constexpr int InteractiveSwitchDelayMs = 100;

    void changeLanguage(QString &code, const QString &iso);
    void loadClearPage();
    void waitFor(int ms);
    void evaluate(const QString &script);
    void feedSourceText(const QString &text);
    bool checkCancelled();

    static QString readResourceText(const QString &path);
    static QString cleanResult(const QString &html);
    static QString stripTags(const QString &part);
    static QString decodeEntities(const QString &part);
    static QString escapeJavaScript(const QString &line);

    RVTranslationResultHandler *m_handler;
    QString m_jquerySource;
    QString m_serviceScriptSource;
    QString m_sourceLanguage;
    QString m_targetLanguage;
    bool m_interactive;
    bool m_interactivePending;
    bool m_ignoreResults;
    bool m_cancelled;
    PageState m_pageState;
    QString m_translation;
    QString m_transliteration;
    RVTranslatorHost *m_host;
};

#endif
