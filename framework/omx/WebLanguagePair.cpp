/*
 * Combines two languages into one value that compares and tests for null through its members. The
 * pair is null only when both codes are empty, so one with just a target is not null; equality
 * follows the languages' names, source with source and target with target.
 */
#include "omx/WebLanguagePair.h"

namespace omx {

namespace {
void registerWebLanguagePairType()
{
    qRegisterMetaType<omx::WebLanguagePair>("omx::WebLanguagePair");
}
}
Q_CONSTRUCTOR_FUNCTION(registerWebLanguagePairType)

WebLanguagePair::WebLanguagePair() = default;

WebLanguagePair::WebLanguagePair(const WebLanguage &source, const WebLanguage &target)
    : m_source(source)
    , m_target(target)
{
}

WebLanguage WebLanguagePair::source() const
{
    return m_source;
}

WebLanguage WebLanguagePair::target() const
{
    return m_target;
}

bool WebLanguagePair::isNull() const
{
    return m_source.isNull() && m_target.isNull();
}

bool WebLanguagePair::operator==(const WebLanguagePair &other) const
{
    return m_source == other.m_source && m_target == other.m_target;
}

bool WebLanguagePair::operator!=(const WebLanguagePair &other) const
{
    return !(*this == other);
}

} // namespace omx
