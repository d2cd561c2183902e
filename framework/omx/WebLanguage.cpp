/*
 * Implements a small value type whose null test looks only at the code and whose equality looks
 * only at the name, so the icon affects neither. The type is registered with Qt's meta-type system
 * during static initialisation, before main() runs.
 */
#include "omx/WebLanguage.h"

namespace omx {

namespace {
void registerWebLanguageType()
{
    qRegisterMetaType<omx::WebLanguage>("omx::WebLanguage");
}
}
Q_CONSTRUCTOR_FUNCTION(registerWebLanguageType)

WebLanguage::WebLanguage() = default;

WebLanguage::WebLanguage(const QString &name, const QString &isoCode, const QIcon &icon)
    : m_name(name)
    , m_isoCode(isoCode)
    , m_icon(icon)
{
}

QString WebLanguage::name() const
{
    return m_name;
}

QString WebLanguage::isoCode() const
{
    return m_isoCode;
}

QIcon WebLanguage::icon() const
{
    return m_icon;
}

bool WebLanguage::isNull() const
{
    return m_isoCode.isEmpty();
}

bool WebLanguage::operator==(const WebLanguage &other) const
{
    return m_name == other.m_name;
}

bool WebLanguage::operator!=(const WebLanguage &other) const
{
    return !(*this == other);
}

} // namespace omx
