#include "support/TranslatorHarness.h"

#include "translator/GoogleTranslatorViewQt.h"

#include <QHBoxLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QWebFrame>
#include <QWebPage>

TranslatorHarness::TranslatorHarness(QWidget *parent)
    : QWidget(parent)
{
    // Started before the engine exists: the engine is given this object, and record() reads the
    // clock on every callback.
    clock.start();
    m_engine = new GoogleTranslatorViewQt(this, this);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_engine->widget());
    layout->addStretch();
    connect(m_engine->page()->networkAccessManager(), &QNetworkAccessManager::finished, this,
            &TranslatorHarness::onReplyFinished);
    resize(120, 40);
    show();
}

TranslatorHarness::~TranslatorHarness()
{
    // The engine goes after this part, and its page aborts its replies then.
    disconnect(m_engine->page()->networkAccessManager(), nullptr, this, nullptr);
}

GoogleTranslatorViewQt *TranslatorHarness::engine() const
{
    return m_engine;
}

QStringList TranslatorHarness::calls() const
{
    return m_calls;
}

int TranslatorHarness::count(const QString &call) const
{
    return m_calls.count(call);
}

QVector<qint64> TranslatorHarness::callTimes() const
{
    return m_times;
}

void TranslatorHarness::clearCalls()
{
    // Calls and times share their indexes, so they are emptied together; the replies have a clear
    // of their own.
    m_calls.clear();
    m_times.clear();
    m_failures.clear();
}

QStringList TranslatorHarness::replies() const
{
    return m_replies;
}

void TranslatorHarness::clearReplies()
{
    m_replies.clear();
}

QVariant TranslatorHarness::evaluate(const QString &script) const
{
    return m_engine->page()->mainFrame()->evaluateJavaScript(script);
}

bool TranslatorHarness::waitUntilSettled(int timeout)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeout) {
        if (m_calls.endsWith("ready(true)")
            && evaluate("typeof standIn === 'object' ? !standIn.interactive"
                        " : document.getElementById('gt-otf-switch') !== null")
                   .toBool()) {
            return true;
        }
        QTest::qWait(10);
    }
    return false;
}

bool TranslatorHarness::settle(const QString &source, const QString &target)
{
    m_engine->setLanguages(source, target);
    if (!waitUntilSettled())
        return false;
    clearCalls();
    clearReplies();
    return true;
}

void TranslatorHarness::setTranslatorReady(bool ready)
{
    record(ready ? "ready(true)" : "ready(false)");
}

void TranslatorHarness::translationChanged()
{
    // Recorded before the hook runs, so the hook already finds this call in the log.
    record("translationChanged");
    if (translationHook)
        translationHook();
}

void TranslatorHarness::transliterationChanged()
{
    record("transliterationChanged");
}

void TranslatorHarness::setProgressMaximum(int maximum)
{
    record(QString("max(%1)").arg(maximum));
}

void TranslatorHarness::setProgressValue(int value)
{
    record(QString("value(%1)").arg(value));
    if (progressHook)
        progressHook(value);
}

void TranslatorHarness::translationFailed(const QString &reason)
{
    // The log gets only "failed"; the reasons are kept apart in the same order.
    m_failures << reason;
    record("failed");
}

QStringList TranslatorHarness::failures() const
{
    return m_failures;
}

void TranslatorHarness::onReplyFinished(QNetworkReply *reply)
{
    m_replies << reply->url().toString();
}

void TranslatorHarness::record(const QString &call)
{
    m_calls << call;
    m_times << clock.elapsed();
}
