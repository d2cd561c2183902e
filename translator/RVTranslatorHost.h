#ifndef RV_TRANSLATOR_RVTRANSLATORHOST_H
#define RV_TRANSLATOR_RVTRANSLATORHOST_H

#include <QObject>

class GoogleTranslatorViewQt;

// The object the page script sees as "qtHost". It offers the page nothing but
// the two result callbacks, so a page cannot reach the view itself; the
// deleteLater() that every Qt object shows the page is refused.
class RVTranslatorHost : public QObject
{
    Q_OBJECT

public:
    explicit RVTranslatorHost(GoogleTranslatorViewQt *engine);

protected:
    bool event(QEvent *event) override;

public slots:
    void onTranslationChanged(const QString &translation);
    void onTransliterationChanged(const QString &transliteration);

private:
    GoogleTranslatorViewQt *m_engine;
};

#endif
