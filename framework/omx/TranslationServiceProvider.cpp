#include "omx/TranslationServiceProvider.h"

#include "omx/FileIconEngine.h"
#include "omx/I18NSupport.h"
#include "omx/Logging.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

// The catalogue and its flags are compiled into the static framework library;
// without this call the linker would drop them.
static void initCatalogueResources()
{
    // Q_INIT_RESOURCE declares a function in the scope where it is used, so this helper has to
    // stay outside the namespace.
    Q_INIT_RESOURCE(omx_web);
}

namespace omx {

namespace {
const char TranslationContext[] = "omx::WebLanguageManager";
const char CatalogueResource[] = ":/omx/web/languages.txt";

// Codes reach page addresses and file names, so only plain codes pass.
bool isPlainCode(const QString &code)
{
    // Two or three lower-case letters, then optionally a hyphen and two to four letters: "de" and
    // "zh-CN" pass, "DE", "pt_BR" and "--" do not.
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,3}(-[A-Za-z]{2,4})?$"));
    return pattern.match(code).hasMatch();
}
}

const QString TranslationServiceProvider::AutoDetectCode = QStringLiteral("--");

TranslationServiceProvider::TranslationServiceProvider()
{
    // Has to run before load(), which opens the catalogue from these resources.
    initCatalogueResources();
    qRegisterMetaType<omx::WebLanguage>("omx::WebLanguage");
    load();
}

TranslationServiceProvider::~TranslationServiceProvider() = default;

void TranslationServiceProvider::load()
{
    // Set before the file is opened, so the detection entry exists even when the catalogue cannot
    // be read.
    m_detection = WebLanguage(QCoreApplication::translate(TranslationContext, "Detect language"), AutoDetectCode);

    QFile file(QString::fromLatin1(CatalogueResource));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(RV_FRAMEWORK) << "language catalogue not read:" << file.fileName() << file.errorString();
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2 || !isPlainCode(fields.at(0)) || fields.at(1).trimmed().isEmpty())
            continue;
        const QString code = fields.at(0);
        const QByteArray englishName = fields.at(1).trimmed().toUtf8();
        const QString name = QCoreApplication::translate(TranslationContext, englishName.constData());
        // Codes are not checked for repeats: one listed twice is appended twice, and
        // languageWithISOCode() then finds the first.
        m_languages.append(WebLanguage(name, code, FileIconEngine::icon(flagPath(code))));
        // The third field is optional. Fields "ru", "Russian", "t" put "ru" in the set; a line
        // with only the first two does not.
        if (fields.size() > 2 && fields.at(2).contains(QLatin1Char('t')))
            m_transliterated.insert(code);
    }
}

void TranslationServiceProvider::populatePopup(QComboBox *popup, bool withDetection) const
{
    if (!popup)
        return;
    popup->clear();
    // With this entry, detection sits at index 0 and the languages start at index 1.
    if (withDetection)
        popup->addItem(m_detection.icon(), m_detection.name(), QVariant::fromValue(m_detection));
    const QList<WebLanguage> languages = sortedLanguages();
    for (const WebLanguage &language : languages)
        popup->addItem(language.icon(), language.name(), QVariant::fromValue(language));
}

bool TranslationServiceProvider::supportsFeature(const QString &isoCode, int feature) const
{
    switch (feature) {
    case Transliteration:
        return m_transliterated.contains(isoCode);
    default:
        return false;
    }
}

QMap<QString, WebLanguage> TranslationServiceProvider::supportedLanguages() const
{
    QMap<QString, WebLanguage> languages;
    for (const WebLanguage &language : m_languages)
        languages.insert(language.name(), language);
    return languages;
}

QList<WebLanguage> TranslationServiceProvider::sortedLanguages() const
{
    // Every pop-up of every window asks; the order changes only with the
    // interface language.
    const QString language = I18NSupport::instance()->systemLanguage();
    if (m_sortedFor != language || m_sorted.isEmpty()) {
        m_sorted = supportedLanguages().values();
        const QCollator collator { QLocale(language) };
        std::stable_sort(m_sorted.begin(), m_sorted.end(), [&collator](const WebLanguage &a, const WebLanguage &b) {
            return collator.compare(a.name(), b.name()) < 0;
        });
        m_sortedFor = language;
    }
    return m_sorted;
}

WebLanguage TranslationServiceProvider::languageWithISOCode(const QString &isoCode) const
{
    // Needs its own branch because "--" fails isPlainCode() and so is never in m_languages.
    if (isoCode == AutoDetectCode)
        return m_detection;
    for (const WebLanguage &language : m_languages) {
        if (language.isoCode() == isoCode)
            return language;
    }
    return WebLanguage();
}

WebLanguage TranslationServiceProvider::detectionLanguage() const
{
    return m_detection;
}

QStringList TranslationServiceProvider::isoCodes() const
{
    QStringList codes;
    for (const WebLanguage &language : m_languages)
        codes.append(language.isoCode());
    return codes;
}

QString TranslationServiceProvider::flagPath(const QString &isoCode)
{
    return QStringLiteral(":/omx/web/flags/%1.png").arg(isoCode);
}

} // namespace omx
