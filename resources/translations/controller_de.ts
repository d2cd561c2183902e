<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RVMenuBar</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Zuletzt gespeicherte Version</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Import Source Text...</source>
        <translation>Ausgangstext importieren...</translation>
    </message>
    <message>
        <source>Source Text...</source>
        <translation>Ausgangstext...</translation>
    </message>
    <message>
        <source>Translation...</source>
        <translation>Übersetzung...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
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
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Undo - Source Text</source>
        <translation>Widerrufen – Ausgangstext</translation>
    </message>
    <message>
        <source>Redo - Source Text</source>
        <translation>Wiederholen – Ausgangstext</translation>
    </message>
    <message>
        <source>Undo - Translation</source>
        <translation>Widerrufen – Übersetzung</translation>
    </message>
    <message>
        <source>Redo - Translation</source>
        <translation>Wiederholen – Übersetzung</translation>
    </message>
    <message>
        <source>Spelling...</source>
        <translation>Rechtschreibung...</translation>
    </message>
    <message>
        <source>Check Spelling as You Type</source>
        <translation>Rechtschreibung während der Eingabe prüfen</translation>
    </message>
    <message>
        <source>Reverse Languages</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>Language Preferences...</source>
        <translation>Spracheinstellungen...</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Change Layout Orientation</source>
        <translation>Anordnung wechseln</translation>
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
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schrift...</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Zuletzt benutzte Dokumente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>RVToolBarProvider</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Import Source Text...</source>
        <translation>Ausgangstext importieren...</translation>
    </message>
    <message>
        <source>Export Source Text...</source>
        <translation>Ausgangstext exportieren...</translation>
    </message>
    <message>
        <source>Print Source Text...</source>
        <translation>Ausgangstext drucken...</translation>
    </message>
    <message>
        <source>Export Translation...</source>
        <translation>Übersetzung exportieren...</translation>
    </message>
    <message>
        <source>Print Translation...</source>
        <translation>Übersetzung drucken...</translation>
    </message>
    <message>
        <source>Undo - Source Text</source>
        <translation>Widerrufen – Ausgangstext</translation>
    </message>
    <message>
        <source>Redo - Source Text</source>
        <translation>Wiederholen – Ausgangstext</translation>
    </message>
    <message>
        <source>Undo - Translation</source>
        <translation>Widerrufen – Übersetzung</translation>
    </message>
    <message>
        <source>Redo - Translation</source>
        <translation>Wiederholen – Übersetzung</translation>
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
        <source>Spelling...</source>
        <translation>Rechtschreibung...</translation>
    </message>
    <message>
        <source>Reverse Languages</source>
        <translation>Sprachen tauschen</translation>
    </message>
    <message>
        <source>Change Layout Orientation</source>
        <translation>Anordnung wechseln</translation>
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
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>RVController</name>
    <message>
        <source>Open Documents</source>
        <translation>Dokumente öffnen</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Dokument öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>File '%1' is read-only.</source>
        <translation>Die Datei „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Cannot write file to intended destination. Please make sure that the destination folder is writable.</source>
        <translation>Die Datei kann nicht am gewünschten Ort gesichert werden. Bitte stellen Sie sicher, dass der Zielordner beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>KXToolBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Switch the selected languages</source>
        <translation>Die gewählten Sprachen tauschen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Letzte Aktion widerrufen</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Letzte Aktion wiederholen</translation>
    </message>
    <message>
        <source>Open spelling dialog window</source>
        <translation>Rechtschreibdialog öffnen</translation>
    </message>
    <message>
        <source>Drag to adjust the font size</source>
        <translation>Ziehen, um die Schriftgröße anzupassen</translation>
    </message>
    <message>
        <source>Translate source text</source>
        <translation>Ausgangstext übersetzen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Rilvane Document</source>
        <translation>Rilvane-Dokument</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
</TS>
