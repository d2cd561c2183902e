#ifndef RV_OMX_WEBLANGUAGE_H
#define RV_OMX_WEBLANGUAGE_H

#include <QIcon>
#include <QMetaType>
#include <QString>

namespace omx {

// A language of the translation service's catalogue: display name, ISO code
// and flag. Passed by value; two languages are the same when their names are.
// A default-constructed language has an empty name and code and stands for
// "no language" (what the catalogue gives for a code it does not know).
class WebLanguage
{
public:
    WebLanguage();
    WebLanguage(const QString &name, const QString &isoCode, const QIcon &icon = QIcon());

    QString name() const;
    QString isoCode() const;
    QIcon icon() const;

    // True for a default-constructed language (no code).
    bool isNull() const;

    bool operator==(const WebLanguage &other) const;
    bool operator!=(const WebLanguage &other) const;

private:
    QString m_name;
    QString m_isoCode;
    QIcon m_icon;
};

} // namespace omx

Q_DECLARE_METATYPE(omx::WebLanguage)

#endif
