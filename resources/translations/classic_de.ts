<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Translation Document</source>
        <translation>Übersetzungsdokument</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Open Translation Document</source>
        <translation>Übersetzungsdokument öffnen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>Textdatei öffnen</translation>
    </message>
    <message>
        <source>Save Translation Document as</source>
        <translation>Übersetzungsdokument speichern unter</translation>
    </message>
</context>
<context>
    <name>RVActionManager</name>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Open options dialog</source>
        <translation>Optionen öffnen</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Open about dialog</source>
        <translation>Informationen über das Programm anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source> Help...</source>
        <translation> Hilfe...</translation>
    </message>
    <message>
        <source>Open the online help of %1</source>
        <translation>Die Online-Hilfe von %1 öffnen</translation>
    </message>
    <message>
        <source> Website...</source>
        <translation> Website...</translation>
    </message>
    <message>
        <source>Open product website in default browser</source>
        <translation>Die Produkt-Website im Standardbrowser öffnen</translation>
    </message>
    <message>
        <source>ombrel Services &amp;&amp; Support...</source>
        <translation>ombrel Service &amp;&amp; Support...</translation>
    </message>
    <message>
        <source>Open service and support website in default browser</source>
        <translation>Die Service- und Support-Website im Standardbrowser öffnen</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Feedback senden...</translation>
    </message>
    <message>
        <source>Open Email-Client to send feedback</source>
        <translation>Das E-Mail-Programm öffnen, um Feedback zu senden</translation>
    </message>
    <message>
        <source>Additional Products...</source>
        <translation>Weitere Produkte...</translation>
    </message>
    <message>
        <source>Open products RSS feed in default broser</source>
        <translation>Den RSS-Feed der Produkte im Standardbrowser öffnen</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Show the getting started dialog</source>
        <translation>Das Fenster „Erste Schritte“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Subscribe Free Newsletter...</source>
        <translation>Kostenlosen &amp;Newsletter abonnieren...</translation>
    </message>
    <message>
        <source>Open a subscription dialog to get special information about new and updated products.</source>
        <translation>Ein Fenster öffnen, um den Newsletter über neue und aktualisierte Produkte zu abonnieren.</translation>
    </message>
    <message>
        <source>Follow us on Facebook...</source>
        <translation>Folgen Sie uns auf Facebook...</translation>
    </message>
    <message>
        <source>Open Facebook website in default browser.</source>
        <translation>Die Facebook-Seite im Standardbrowser öffnen.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Open a docuemnt</source>
        <translation>Ein Dokument öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the current docuemnet</source>
        <translation>Das aktuelle Dokument schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the current document</source>
        <translation>Das aktuelle Dokument speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the current document as a new file</source>
        <translation>Das aktuelle Dokument als neue Datei speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Show and edit general document information</source>
        <translation>Allgemeine Dokumentinformationen anzeigen und bearbeiten</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Print the current document</source>
        <translation>Das aktuelle Dokument drucken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Die letzte Aktion wiederherstellen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Spelling...</source>
        <translation>Rechtschreibung...</translation>
    </message>
    <message>
        <source>Open spelling dialog window</source>
        <translation>Das Fenster zur Rechtschreibprüfung öffnen</translation>
    </message>
    <message>
        <source>Check Spelling as You Type</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Increase text size</source>
        <translation>Den Text vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Decrease text size</source>
        <translation>Den Text verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Set actual text size</source>
        <translation>Den Text in Originalgröße zeigen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Translate source text</source>
        <translation>Den Ausgangstext übersetzen</translation>
    </message>
    <message>
        <source>Open Source</source>
        <translation>Ausgangstext öffnen</translation>
    </message>
    <message>
        <source>Import source text from a file</source>
        <translation>Den Ausgangstext aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Save Source</source>
        <translation>Ausgangstext speichern</translation>
    </message>
    <message>
        <source>Save the current source text</source>
        <translation>Den aktuellen Ausgangstext speichern</translation>
    </message>
    <message>
        <source>Print Source</source>
        <translation>Ausgangstext drucken</translation>
    </message>
    <message>
        <source>Print the current source text</source>
        <translation>Den aktuellen Ausgangstext drucken</translation>
    </message>
    <message>
        <source>Save Translation</source>
        <translation>Übersetzung speichern</translation>
    </message>
    <message>
        <source>Save the current translation</source>
        <translation>Die aktuelle Übersetzung speichern</translation>
    </message>
    <message>
        <source>Print Translation</source>
        <translation>Übersetzung drucken</translation>
    </message>
    <message>
        <source>Print the current translation</source>
        <translation>Die aktuelle Übersetzung drucken</translation>
    </message>
    <message>
        <source>Switch Languages</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>Switch the selected languages</source>
        <translation>Die gewählten Sprachen tauschen</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Set the font</source>
        <translation>Die Schrift wählen</translation>
    </message>
    <message>
        <source>Language Preferences...</source>
        <translation>Spracheinstellungen...</translation>
    </message>
    <message>
        <source>Set the default languages</source>
        <translation>Die Standardsprachen festlegen</translation>
    </message>
    <message>
        <source>Open Source Text...</source>
        <translation>Ausgangstext öffnen...</translation>
    </message>
    <message>
        <source>Save Source Text as...</source>
        <translation>Ausgangstext speichern unter...</translation>
    </message>
    <message>
        <source>Print Source Text...</source>
        <translation>Ausgangstext drucken...</translation>
    </message>
    <message>
        <source>Save Translation as...</source>
        <translation>Übersetzung speichern unter...</translation>
    </message>
    <message>
        <source>Make Text Bigger</source>
        <translation>Text vergrößern</translation>
    </message>
    <message>
        <source>Make Text Smaller</source>
        <translation>Text verkleinern</translation>
    </message>
    <message>
        <source>Actual Text Size</source>
        <translation>Originale Textgröße</translation>
    </message>
</context>
<context>
    <name>RVMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprachen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Ausgangstexte</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Save Source as</source>
        <translation>Ausgangstext speichern unter</translation>
    </message>
    <message>
        <source>Save Translation as</source>
        <translation>Übersetzung speichern unter</translation>
    </message>
</context>
<context>
    <name>RVRecentFileHandler</name>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>Clear the recent files list</source>
        <translation>Die Liste der zuletzt benutzten Dateien leeren</translation>
    </message>
</context>
<context>
    <name>omx::GoogleTranslator</name>
    <message>
        <source>The translation service answered with too many redirects.</source>
        <translation>Der Übersetzungsdienst hat mit zu vielen Weiterleitungen geantwortet.</translation>
    </message>
    <message>
        <source>The translation service sent a reply far larger than any translation.</source>
        <translation>Der Übersetzungsdienst hat eine Antwort geschickt, die weit größer ist als jede Übersetzung.</translation>
    </message>
    <message>
        <source>The translation service sent an empty reply.</source>
        <translation>Der Übersetzungsdienst hat eine leere Antwort geschickt.</translation>
    </message>
    <message>
        <source>The translation service sent a reply that could not be read.</source>
        <translation>Die Antwort des Übersetzungsdienstes konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The translation service sent no translation.</source>
        <translation>Der Übersetzungsdienst hat keine Übersetzung geschickt.</translation>
    </message>
    <message>
        <source>The translation service did not answer in time.</source>
        <translation>Der Übersetzungsdienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The translation service refuses further requests for now (too many requests). Please try again later.</source>
        <translation>Der Übersetzungsdienst nimmt vorerst keine weiteren Anfragen an (zu viele Anfragen). Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The translation service answered with an error (HTTP %1 %2).</source>
        <translation>Der Übersetzungsdienst hat mit einem Fehler geantwortet (HTTP %1 %2).</translation>
    </message>
    <message>
        <source>The translation service refused the connection.</source>
        <translation>Der Übersetzungsdienst hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The translation service could not be found. Please check your network connection.</source>
        <translation>Der Übersetzungsdienst wurde nicht gefunden. Bitte prüfen Sie Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The translation service closed the connection before it answered.</source>
        <translation>Der Übersetzungsdienst hat die Verbindung vor seiner Antwort geschlossen.</translation>
    </message>
    <message>
        <source>A secure connection to the translation service could not be made.</source>
        <translation>Eine sichere Verbindung zum Übersetzungsdienst konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>There is no network connection.</source>
        <translation>Es besteht keine Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The proxy server of the Network preferences could not be used (%1).</source>
        <translation>Der Proxyserver aus den Netzwerkeinstellungen konnte nicht verwendet werden (%1).</translation>
    </message>
    <message>
        <source>The translation failed: %1</source>
        <translation>Die Übersetzung ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>RVEditorView</name>
    <message>
        <source>Show or hide the transliteration of the last translation</source>
        <translation>Transliteration der letzten Übersetzung ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>Bereitgestellt von</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Sorry, the translation failed.</source>
        <translation>Die Übersetzung ist leider fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>RVSpellCheckTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
</TS>
