#ifndef RV_TRANSLATOR_RVTRANSLATORPAGE_H
#define RV_TRANSLATOR_RVTRANSLATORPAGE_H

#include <QWebPage>

// The engine's page: our own translation page or a remote one that the user
// has set, in a hidden view. It opens no dialog of its own (alerts,
// confirmations, prompts and file choosers are logged and answered no), and
// what a hidden translation page does not need is switched off; our own page
// needs no access beyond its own address either.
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
