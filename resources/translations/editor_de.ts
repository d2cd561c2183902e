<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RVEditorView</name>
    <message>
        <source>Please wait, translating...</source>
        <translation>Bitte warten, es wird übersetzt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sorry, the translation failed.</source>
        <translation>Die Übersetzung ist leider fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>RVTextEdit</name>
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
</context>
</TS>
