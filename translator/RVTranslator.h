#ifndef RV_TRANSLATOR_RVTRANSLATOR_H
#define RV_TRANSLATOR_RVTRANSLATOR_H

#include <QString>
#include <QtPlugin>

class QWidget;

// The translation engine as the editor sees it: loads the page for a language
// pair, takes a text and keeps the latest cleaned translation and
// transliteration. Nothing is ever deleted through this interface.
class RVTranslator
{
public:
    virtual QWidget *widget() = 0;
    virtual void setLanguages(const QString &sourceIso, const QString &targetIso) = 0;
    virtual void setSourceLanguage(const QString &iso) = 0;
    virtual void setTargetLanguage(const QString &iso) = 0;
    virtual QString translation() const = 0;
    virtual QString transliteration() const = 0;
    virtual void translate(const QString &text) = 0;
    virtual void cancel() = 0;
};

Q_DECLARE_INTERFACE(RVTranslator, "org.rilvane.RVTranslator")

#endif
