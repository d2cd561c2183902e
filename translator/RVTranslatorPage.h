#ifndef RV_TRANSLATOR_RVTRANSLATORPAGE_H
#define RV_TRANSLATOR_RVTRANSLATORPAGE_H

#include <QWebPage>

// The engine's page. It is remote content in a hidden view: it opens no
// dialog of its own (alerts, confirmations, prompts and file choosers are
// logged and answered no), and what a hidden translation page does not need
// is switched off.
class RVTranslatorPage : public QWebPage
{
    Q_OBJECT

public:
    explicit RVTranslatorPage(QObject *parent = nullptr);

public slots:
    bool shouldInterruptJavaScript() override;

protected:
    void javaScriptAlert(QWebFrame *frame, const QString &message) override;
    bool javaScriptConfirm(QWebFrame *frame, const QString &message) override;
    bool javaScriptPrompt(QWebFrame *frame, const QString &message, const QString &defaultValue,
                          QString *result) override;
    QString chooseFile(QWebFrame *frame, const QString &suggestedFile) override;
};

#endif
