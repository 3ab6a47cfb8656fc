<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MapWidget</name>
    <message>
        <location filename="../../app/mapwidget.ui" line="14"/>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
</context>
<context>
    <name>RawDataToolWidget</name>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="36"/>
        <source>Send raw data to:</source>
        <translation>Отправлять сырые данные в:</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="45"/>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="61"/>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="71"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="94"/>
        <source>TCP/IP port</source>
        <translation>порт TCP/IP</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="107"/>
        <source>Port number</source>
        <translation>Номер порта</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="123"/>
        <source>TCP/IP clients:</source>
        <translation>Клиенты TCP/IP:</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="130"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="170"/>
        <source>Stop writing</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.ui" line="177"/>
        <source>Start writing</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.cpp" line="96"/>
        <location filename="../../app/rawdatatoolwidget.cpp" line="158"/>
        <location filename="../../app/rawdatatoolwidget.cpp" line="163"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.cpp" line="96"/>
        <source>Specify file name</source>
        <translation>Укажите имя файла</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.cpp" line="158"/>
        <source>Specify port number</source>
        <translation>Укажите номер порта</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.cpp" line="164"/>
        <source>The port number must be from 1 to 65535.</source>
        <translation>Номер порта должен быть от 1 до 65535.</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.cpp" line="204"/>
        <source>Error opening file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.cpp" line="204"/>
        <source>Cannot open file.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.cpp" line="213"/>
        <source>Error writing file</source>
        <translation>Ошибка записи файла</translation>
    </message>
    <message>
        <location filename="../../app/rawdatatoolwidget.cpp" line="214"/>
        <source>An error occurred while writing the file.</source>
        <translation>При записи файла произошла ошибка.</translation>
    </message>
</context>
</TS>
