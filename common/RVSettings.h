#ifndef RV_COMMON_RVSETTINGS_H
#define RV_COMMON_RVSETTINGS_H

#include "omx/Settings.h"

#include <QFont>
#include <QString>

// The program's typed settings: the user's preferences under "/pref/" and the
// application's own state under "/app/", each with a fixed key and default.
// Every read and write goes straight to the store; nothing is cached. Both
// programs use this class; rilvane-classic simply never touches the layout
// orientation and the open-dialog sync.
class RVSettings : public omx::Settings
{
public:
    explicit RVSettings(QSettings *settings);
    ~RVSettings() override;

    // The registered settings object. When the framework holds only a plain
    // omx::Settings, it is replaced by an RVSettings over the same store.
    static RVSettings *instance();

    QString sourceLanguageIsoCode() const;
    void setSourceLanguageIsoCode(const QString &isoCode);
    QString targetLanguageIsoCode() const;
    void setTargetLanguageIsoCode(const QString &isoCode);

    int layoutOrientation() const;
    void setLayoutOrientation(int orientation);

    int editorFontSize() const;
    void setEditorFontSize(int pointSize);
    QString editorFontFamily() const;
    void setEditorFontFamily(const QString &family);
    QFont editorFont() const;
    void setEditorFont(const QFont &font);

    bool syncOpenDialog() const;
    void setSyncOpenDialog(bool sync);
    bool confirmOnQuit() const;
    void setConfirmOnQuit(bool confirm);
    bool spellCheck() const;
    void setSpellCheck(bool check);

    bool showIntroductionAtStart() const;
    void setShowIntroductionAtStart(bool show);
    bool isFirstRun() const;
    void setIsFirstRun(bool firstRun);
};

#endif
