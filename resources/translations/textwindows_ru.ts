<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BaseInfoWidget</name>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="20"/>
        <source>General Information</source>
        <translation>Общая информация</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="55"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="69"/>
        <source>PDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="83"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="97"/>
        <source>HDOP</source>
        <translation>HDOP</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="111"/>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="125"/>
        <source>VDOP</source>
        <translation>VDOP</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="139"/>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="153"/>
        <source>Fix Mode</source>
        <translation>Решение</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="167"/>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="181"/>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="195"/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="209"/>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="223"/>
        <source>Course</source>
        <translation>Курс</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.ui" line="237"/>
        <source>Format, bitrate</source>
        <translation>Формат, скорость</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.cpp" line="182"/>
        <source>%1 km/h</source>
        <translation>%1 км/ч</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.cpp" line="196"/>
        <source>not available</source>
        <translation>нет решения</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.cpp" line="199"/>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <location filename="../../app/baseinfowidget.cpp" line="202"/>
        <source>3D</source>
        <translation>3D</translation>
    </message>
</context>
<context>
    <name>DebugLogWidget</name>
    <message>
        <location filename="../../app/debuglogwidget.ui" line="20"/>
        <source>Debug log</source>
        <translation>Отладочный журнал</translation>
    </message>
    <message>
        <location filename="../../app/debuglogwidget.ui" line="46"/>
        <source>Debug:</source>
        <translation>Отладка:</translation>
    </message>
    <message>
        <location filename="../../app/debuglogwidget.ui" line="89"/>
        <source>Table:</source>
        <translation>Таблица:</translation>
    </message>
</context>
<context>
    <name>NMEALogWidget</name>
    <message>
        <location filename="../../app/nmealogwidget.ui" line="20"/>
        <source>Message Log</source>
        <translation>Журнал сообщений</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.ui" line="43"/>
        <source>Messages:</source>
        <translation>Сообщения:</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.ui" line="67"/>
        <source>Hex Flow:</source>
        <translation>Поток (hex):</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.ui" line="122"/>
        <source>Byte counter:</source>
        <translation>Счётчик байт:</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.ui" line="156"/>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.ui" line="171"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.ui" line="178"/>
        <source>Start writing</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.ui" line="185"/>
        <source>Stop writing</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.cpp" line="73"/>
        <source>… %1 bytes</source>
        <translation>… %1 байт</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.cpp" line="105"/>
        <location filename="../../app/nmealogwidget.cpp" line="136"/>
        <source>Error opening file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.cpp" line="105"/>
        <location filename="../../app/nmealogwidget.cpp" line="136"/>
        <source>Cannot open file.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.cpp" line="107"/>
        <source>Error writing file</source>
        <translation>Ошибка записи файла</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.cpp" line="108"/>
        <source>An error occurred while writing the file.</source>
        <translation>При записи файла произошла ошибка.</translation>
    </message>
    <message>
        <location filename="../../app/nmealogwidget.cpp" line="126"/>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>SatelliteTablesWidget</name>
    <message>
        <location filename="../../app/satellitetableswidget.ui" line="142"/>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.ui" line="152"/>
        <location filename="../../app/satellitetableswidget.ui" line="230"/>
        <location filename="../../app/satellitetableswidget.ui" line="308"/>
        <location filename="../../app/satellitetableswidget.ui" line="480"/>
        <location filename="../../app/satellitetableswidget.ui" line="558"/>
        <location filename="../../app/satellitetableswidget.ui" line="636"/>
        <source>0/0</source>
        <translation>0/0</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.ui" line="220"/>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.ui" line="298"/>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.ui" line="470"/>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.ui" line="548"/>
        <source>Galileo </source>
        <translation>Galileo </translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.ui" line="626"/>
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.cpp" line="86"/>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.cpp" line="86"/>
        <source>PRN</source>
        <translation>PRN</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.cpp" line="86"/>
        <source>C/No</source>
        <translation>C/No</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.cpp" line="86"/>
        <source>El, °</source>
        <translation>УМ, °</translation>
    </message>
    <message>
        <location filename="../../app/satellitetableswidget.cpp" line="86"/>
        <source>Az, °</source>
        <translation>Аз, °</translation>
    </message>
</context>
</TS>
