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
</TS>
