#include "omx/I18NSupport.h"

#include "omx/FileUtils.h"
#include "omx/Logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace omx {

I18NSupport *I18NSupport::s_instance = nullptr;

namespace {

// The user's language as the locale names it ("de_DE"); English where the
// locale names none.
QString localeLanguage()
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return QStringLiteral("en");
    return locale.name();
}

} // namespace

I18NSupport::I18NSupport()
    : m_systemLanguage(localeLanguage())
{
}

I18NSupport::~I18NSupport()
{
    delete m_qtTranslator;
    if (s_instance == this)
        s_instance = nullptr;
}

I18NSupport *I18NSupport::instance()
{
    if (!s_instance)
        registerInstance(new I18NSupport);
    return s_instance;
}

void I18NSupport::registerInstance(I18NSupport *support)
{
    s_instance = support;
}

void I18NSupport::setSystemLanguage(const QString &language)
{
    m_systemLanguage = language;
}

QString I18NSupport::systemLanguage() const
{
    return m_systemLanguage;
}

void I18NSupport::init()
{
    installTranslations(systemLanguage());
}

bool I18NSupport::isLanguageCode(const QString &language)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return pattern.match(language).hasMatch();
}

bool I18NSupport::installTranslations(const QString &language)
{
    if (language.isEmpty())
        return true;
    // The code comes from the settings store and ends up in file names.
    if (!isLanguageCode(language)) {
        qCWarning(RV_FRAMEWORK) << "interface language is no language code, kept in English:" << language;
        return false;
    }
    if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
        return true;

    if (!m_qtTranslator) {
        m_qtTranslator = new QTranslator;
        // Qt's own texts (standard buttons, file dialogs); a machine without
        // Qt's catalogue for the language keeps them in English, which does
        // not stop the program's own translation.
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        if (m_qtTranslator->load(QStringLiteral("qtbase_") + language, folder)
            || m_qtTranslator->load(QStringLiteral("qt_") + language, folder)) {
            QCoreApplication::installTranslator(m_qtTranslator);
        }
    }
    return true;
}

QString I18NSupport::languageSupportPath() const
{
    return FileUtils::applicationResourceFolder();
}

QString I18NSupport::localName(const QString &templatePath, const QString &fallback) const
{
    const QString language = systemLanguage();
    if (!isLanguageCode(language))
        return fallback;
    QStringList folders { language };
    const int cut = language.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    if (cut > 0)
        folders.append(language.left(cut));
    for (const QString &folder : qAsConst(folders)) {
        const QString candidate = QString(templatePath).replace(QLatin1String("%1"), folder);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return fallback;
}

} // namespace omx
