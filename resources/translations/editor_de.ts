<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
