/*
 * Gives typed access to the stored preferences; the getter that reads a key also supplies the
 * default for when that key is absent. instance() replaces a plain omx::Settings with this class
 * on the same QSettings, so existing values carry over. The font setters ignore values they cannot
 * use, and the destructor syncs what was set.
 */
#include "common/RVSettings.h"

#include <QSettings>

namespace {
// These strings are the names under which values are stored. Changing one makes the saved value
// unreachable, and its getter falls back to the default.
const char SourceLanguageKey[] = "/pref/sourceLanguageIsoCode";
const char TargetLanguageKey[] = "/pref/targetLanguageIsoCode";
const char LayoutOrientationKey[] = "/pref/layoutOrientation";
const char EditorFontSizeKey[] = "/pref/editorFontSize";
const char EditorFontFamilyKey[] = "/pref/editorFontFamily";
const char SyncOpenDialogKey[] = "/pref/syncOpenDialog";
const char ConfirmOnQuitKey[] = "/pref/confirmOnQuit";
const char SpellCheckKey[] = "/pref/spellCheck";
const char ShowIntroductionKey[] = "/app/showIntroductionAtStart";
const char FirstRunKey[] = "/app/isFirstRun";
}

RVSettings::RVSettings(QSettings *settings)
    : omx::Settings(settings)
{
}

RVSettings::~RVSettings()
{
    sync();
}

RVSettings *RVSettings::instance()
{
    omx::Settings *current = omx::Settings::instance();
    // Succeeds once the replacement below has been registered, so the swap is not repeated on
    // later calls.
    if (RVSettings *settings = dynamic_cast<RVSettings *>(current))
        return settings;
    // Nobody keeps a pointer to the settings object, so the plain one can go.
    RVSettings *settings = new RVSettings(current->settings());
    // The new object is registered before the old one is deleted, so the registry does not point
    // at a deleted object. Both use the same QSettings, which therefore has to outlive the old
    // object.
    omx::Settings::registerInstance(settings);
    delete current;
    return settings;
}

QString RVSettings::sourceLanguageIsoCode() const
{
    // "--" stands for automatic detection, the same code RVLegacyDocumentReader gives for a source
    // record without bytes.
    return value(SourceLanguageKey, QStringLiteral("--")).toString();
}

void RVSettings::setSourceLanguageIsoCode(const QString &isoCode)
{
    setValue(SourceLanguageKey, isoCode);
}

QString RVSettings::targetLanguageIsoCode() const
{
    return value(TargetLanguageKey, QStringLiteral("de")).toString();
}

void RVSettings::setTargetLanguageIsoCode(const QString &isoCode)
{
    setValue(TargetLanguageKey, isoCode);
}

int RVSettings::layoutOrientation() const
{
    // Stored as the number of a Qt::Orientation, so the default is 2, the value of Qt::Vertical.
    return value(LayoutOrientationKey, int(Qt::Vertical)).toInt();
}

void RVSettings::setLayoutOrientation(int orientation)
{
    setValue(LayoutOrientationKey, orientation);
}

int RVSettings::editorFontSize() const
{
    return value(EditorFontSizeKey, 11).toInt();
}

void RVSettings::setEditorFontSize(int pointSize)
{
    // A pixel-sized font reports -1; keep the stored size then.
    if (pointSize > 0)
        setValue(EditorFontSizeKey, pointSize);
}

QString RVSettings::editorFontFamily() const
{
    return value(EditorFontFamilyKey, QStringLiteral("Calibri")).toString();
}

void RVSettings::setEditorFontFamily(const QString &family)
{
    if (!family.isEmpty())
        setValue(EditorFontFamilyKey, family);
}

QFont RVSettings::editorFont() const
{
    // Only family and size are stored; weight, slant and the rest come from the application's
    // default font.
    QFont font;
    font.setFamily(editorFontFamily());
    font.setPointSize(editorFontSize());
    return font;
}

void RVSettings::setEditorFont(const QFont &font)
{
    // The two parts are checked separately. A font sized at 16 pixels has a point size of -1, so
    // its family is stored while the old size, say 11, stays.
    setEditorFontFamily(font.family());
    setEditorFontSize(font.pointSize());
}

bool RVSettings::syncOpenDialog() const
{
    return value(SyncOpenDialogKey, true).toBool();
}

void RVSettings::setSyncOpenDialog(bool sync)
{
    setValue(SyncOpenDialogKey, sync);
}

bool RVSettings::confirmOnQuit() const
{
    return value(ConfirmOnQuitKey, true).toBool();
}

void RVSettings::setConfirmOnQuit(bool confirm)
{
    setValue(ConfirmOnQuitKey, confirm);
}

bool RVSettings::spellCheck() const
{
    return value(SpellCheckKey, true).toBool();
}

void RVSettings::setSpellCheck(bool check)
{
    setValue(SpellCheckKey, check);
}

bool RVSettings::showIntroductionAtStart() const
{
    return value(ShowIntroductionKey, true).toBool();
}

void RVSettings::setShowIntroductionAtStart(bool show)
{
    setValue(ShowIntroductionKey, show);
}

bool RVSettings::isFirstRun() const
{
    return value(FirstRunKey, true).toBool();
}

// Presence is tested as well as the value because isFirstRun() is already true without a key. By
// the value alone, setting true on fresh settings would store nothing. Once false is stored,
// setting false again returns early and setting true writes.
void RVSettings::setIsFirstRun(bool firstRun)
{
    // Both programs say so at every start; rewriting the settings file each
    // time would wait for the disk before the first window.
    if (settings()->contains(QLatin1String(FirstRunKey)) && isFirstRun() == firstRun)
        return;
    setValue(FirstRunKey, firstRun);
}
