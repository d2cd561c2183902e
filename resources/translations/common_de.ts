<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>%1 is running but does not answer.</source>
        <translation>%1 läuft, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>Failed to open file: &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Sorry, cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann leider nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>RVEditorView</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Speak English translation</source>
        <translation>Englische Übersetzung vorlesen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Shows/hides transliteration</source>
        <translation>Zeigt oder verbirgt die Transliteration</translation>
    </message>
    <message>
        <source>Append transliteration</source>
        <translation>Transliteration anfügen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Ausgangstext:</translation>
    </message>
    <message>
        <source>Translation:</source>
        <translation>Übersetzung:</translation>
    </message>
    <message>
        <source>Failed to open file: &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Sorry, cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann leider nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This Rilvane file version is not supported.</source>
        <translation>Diese Version des Rilvane-Dateiformats wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Your file is not supported by this version of Rilvane.</source>
        <translation>Ihre Datei wird von dieser Version von Rilvane nicht unterstützt.</translation>
    </message>
    <message>
        <source>Please make sure that the file is a valid %1 document.</source>
        <translation>Bitte stellen Sie sicher, dass die Datei ein gültiges %1-Dokument ist.</translation>
    </message>
    <message>
        <source>Please verify that your file is a valid Rilvane document.</source>
        <translation>Bitte prüfen Sie, ob Ihre Datei ein gültiges Rilvane-Dokument ist.</translation>
    </message>
    <message>
        <source>Could not save file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Sorry, cannot save file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann leider nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>RVFileError</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is too large to be shown: %1 (at most %2).</source>
        <translation>Die Datei ist zu groß, um angezeigt zu werden: %1 (höchstens %2).</translation>
    </message>
</context>
<context>
    <name>RVPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RVFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>RVFileSaver</name>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Sie ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
</context>
<context>
    <name>RVSpellCheckDialog</name>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Not found in the spelling dictionary.</source>
        <translation>Nicht im Wörterbuch gefunden.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Vorschläge:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Check spelling in:</source>
        <translation>Rechtschreibung prüfen in:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Ausgangstext</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
</context>
<context>
    <name>RVTextEdit</name>
    <message>
        <source>Could not read file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not save file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Sorry, cannot read file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann leider nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Sorry, cannot save file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann leider nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>RVTextPane</name>
    <message>
        <source>Ignore spelling</source>
        <translation>Schreibweise ignorieren</translation>
    </message>
    <message>
        <source>Learn spelling</source>
        <translation>Schreibweise lernen</translation>
    </message>
    <message>
        <source>No Guesses Found</source>
        <translation>Keine Vorschläge gefunden</translation>
    </message>
    <message>
        <source>The text is too long to be shown.</source>
        <translation>Der Text ist zu lang, um angezeigt zu werden.</translation>
    </message>
    <message>
        <source>Laid out in the pane it would be taller than the %L1 pixels that a pane can hold. The text was left as it was.</source>
        <translation>Im Textfeld wäre er höher als die %L1 Pixel, die ein Textfeld fassen kann. Der Text blieb, wie er war.</translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more, not shown here.</source>
        <translation>
            <numerusform>... und %Ln weitere, hier nicht gezeigt.</numerusform>
            <numerusform>... und %Ln weitere, hier nicht gezeigt.</numerusform>
        </translation>
    </message>
</context>
</TS>
