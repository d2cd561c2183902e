<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>An error has occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>An unexpected and unrecoverable problem has occurred.</source>
        <translation>Ein unerwartetes Problem ist aufgetreten, das nicht behoben werden kann.</translation>
    </message>
    <message>
        <source> You may need to re-install the application</source>
        <translation> Möglicherweise müssen Sie die Anwendung neu installieren</translation>
    </message>
</context>
<context>
    <name>RVGeneralPreferencePage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Preferred Languages</source>
        <translation>Bevorzugte Sprachen</translation>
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
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Check Spelling as You Type</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ask to keep changes when closing documents</source>
        <translation>Beim Schließen von Dokumenten fragen, ob Änderungen behalten werden sollen</translation>
    </message>
    <message>
        <source>Default Languages</source>
        <translation>Standardsprachen</translation>
    </message>
    <message>
        <source>Confirm unsaved changes when closing</source>
        <translation>Beim Schließen ungesicherte Änderungen bestätigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General application settings.</source>
        <translation>Allgemeine Programmeinstellungen.</translation>
    </message>
    <message>
        <source>General settings.</source>
        <translation>Allgemeine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>RVIntroductionDialog</name>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Show at startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>Beim &amp;Start anzeigen</translation>
    </message>
</context>
<context>
    <name>RVMainWindow</name>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Vollbild</translation>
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
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
</context>
</TS>
