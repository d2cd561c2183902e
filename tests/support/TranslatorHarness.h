#ifndef RV_SUPPORT_TRANSLATORHARNESS_H
#define RV_SUPPORT_TRANSLATORHARNESS_H

#include "translator/RVTranslationResultHandler.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>

class GoogleTranslatorViewQt;
class QNetworkReply;

// Stands where the editor view stands: the engine's handler and parent, with
// the engine's widget in its layout, shown. Records every report in order.
class TranslatorHarness : public QWidget, public RVTranslationResultHandler
{
    Q_OBJECT

public:
    explicit TranslatorHarness(QWidget *parent = nullptr);
    ~TranslatorHarness() override;

    GoogleTranslatorViewQt *engine() const;

    // Reports as "ready(true)", "max(5)", "value(3)", "translationChanged",
    // "failed", ...
    QStringList calls() const;
    int count(const QString &call) const;
    // Milliseconds since the harness was made, one per recorded call.
    QVector<qint64> callTimes() const;
    void clearCalls();

    // Addresses of every finished network reply of the page, in order.
    QStringList replies() const;
    void clearReplies();

    // Runs a script in the page that is shown now.
    QVariant evaluate(const QString &script) const;

    // Waits until the page (the stand-in or our own) is loaded, scripted and
    // switched out of translate-as-you-type, and the engine has said it is
    // ready.
    bool waitUntilSettled(int timeout = 10000);
    // Loads the page for the pair and waits until it has settled; then
    // forgets the reports and replies of that load.
    bool settle(const QString &source, const QString &target);

    QElapsedTimer clock;
    std::function<void(int)> progressHook;
    std::function<void()> translationHook;

    void setTranslatorReady(bool ready) override;
    void translationChanged() override;
    void transliterationChanged() override;
    void setProgressMaximum(int maximum) override;
    void setProgressValue(int value) override;
    void translationFailed(const QString &reason) override;

    // The reasons of every failed request, oldest first.
    QStringList failures() const;

private slots:
    void onReplyFinished(QNetworkReply *reply);

private:
    void record(const QString &call);

    GoogleTranslatorViewQt *m_engine;
    QStringList m_calls;
    QVector<qint64> m_times;
    QStringList m_replies;
    QStringList m_failures;
};

#endif
