<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GoogleTranslatorViewQt</name>
    <message>
        <source>The translation page was reloaded before it answered.</source>
        <translation>Die Übersetzungsseite wurde neu geladen, bevor sie geantwortet hat.</translation>
    </message>
    <message>
        <source>The translation page could not be loaded.</source>
        <translation>Die Übersetzungsseite konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The translation page did not answer in time.</source>
        <translation>Die Übersetzungsseite hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
</TS>
