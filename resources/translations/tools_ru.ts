<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Calibration</name>
    <message>
        <location filename="../../tools/calibration.ui" line="14"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="36"/>
        <source>LLA</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="42"/>
        <source>Latitude:</source>
        <translation>Широта:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="53"/>
        <source>Longitude:</source>
        <translation>Долгота:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="64"/>
        <source>Altitude:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="88"/>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="98"/>
        <source>Calibration data</source>
        <translation>Калибровочные данные</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="104"/>
        <source>Current</source>
        <translation>Текущие</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="110"/>
        <location filename="../../tools/calibration.ui" line="780"/>
        <location filename="../../tools/calibration.ui" line="1730"/>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="120"/>
        <location filename="../../tools/calibration.ui" line="457"/>
        <location filename="../../tools/calibration.ui" line="790"/>
        <location filename="../../tools/calibration.ui" line="1267"/>
        <location filename="../../tools/calibration.ui" line="1740"/>
        <location filename="../../tools/calibration.ui" line="2091"/>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="130"/>
        <location filename="../../tools/calibration.ui" line="467"/>
        <location filename="../../tools/calibration.ui" line="800"/>
        <location filename="../../tools/calibration.ui" line="1750"/>
        <location filename="../../tools/calibration.ui" line="2101"/>
        <source>STD:</source>
        <translation>СКО:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="140"/>
        <location filename="../../tools/calibration.ui" line="477"/>
        <location filename="../../tools/calibration.ui" line="810"/>
        <location filename="../../tools/calibration.ui" line="1287"/>
        <location filename="../../tools/calibration.ui" line="1760"/>
        <location filename="../../tools/calibration.ui" line="2111"/>
        <source>-7:</source>
        <translation>-7:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="161"/>
        <location filename="../../tools/calibration.ui" line="498"/>
        <location filename="../../tools/calibration.ui" line="841"/>
        <location filename="../../tools/calibration.ui" line="1318"/>
        <location filename="../../tools/calibration.ui" line="1782"/>
        <location filename="../../tools/calibration.ui" line="2133"/>
        <source>-6:</source>
        <translation>-6:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="182"/>
        <location filename="../../tools/calibration.ui" line="519"/>
        <location filename="../../tools/calibration.ui" line="872"/>
        <location filename="../../tools/calibration.ui" line="1349"/>
        <location filename="../../tools/calibration.ui" line="1804"/>
        <location filename="../../tools/calibration.ui" line="2155"/>
        <source>-5:</source>
        <translation>-5:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="203"/>
        <location filename="../../tools/calibration.ui" line="540"/>
        <location filename="../../tools/calibration.ui" line="903"/>
        <location filename="../../tools/calibration.ui" line="1380"/>
        <location filename="../../tools/calibration.ui" line="1826"/>
        <location filename="../../tools/calibration.ui" line="2177"/>
        <source>-4:</source>
        <translation>-4:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="224"/>
        <location filename="../../tools/calibration.ui" line="561"/>
        <location filename="../../tools/calibration.ui" line="934"/>
        <location filename="../../tools/calibration.ui" line="1411"/>
        <location filename="../../tools/calibration.ui" line="1848"/>
        <location filename="../../tools/calibration.ui" line="2199"/>
        <source>-3:</source>
        <translation>-3:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="245"/>
        <location filename="../../tools/calibration.ui" line="582"/>
        <location filename="../../tools/calibration.ui" line="965"/>
        <location filename="../../tools/calibration.ui" line="1442"/>
        <location filename="../../tools/calibration.ui" line="1870"/>
        <location filename="../../tools/calibration.ui" line="2221"/>
        <source>-2:</source>
        <translation>-2:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="266"/>
        <location filename="../../tools/calibration.ui" line="603"/>
        <location filename="../../tools/calibration.ui" line="996"/>
        <location filename="../../tools/calibration.ui" line="1473"/>
        <location filename="../../tools/calibration.ui" line="1892"/>
        <location filename="../../tools/calibration.ui" line="2243"/>
        <source>-1:</source>
        <translation>-1:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="287"/>
        <location filename="../../tools/calibration.ui" line="624"/>
        <location filename="../../tools/calibration.ui" line="1027"/>
        <location filename="../../tools/calibration.ui" line="1504"/>
        <location filename="../../tools/calibration.ui" line="1914"/>
        <location filename="../../tools/calibration.ui" line="2265"/>
        <source>0:</source>
        <translation>0:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="308"/>
        <location filename="../../tools/calibration.ui" line="645"/>
        <location filename="../../tools/calibration.ui" line="1058"/>
        <location filename="../../tools/calibration.ui" line="1535"/>
        <location filename="../../tools/calibration.ui" line="1936"/>
        <location filename="../../tools/calibration.ui" line="2287"/>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="329"/>
        <location filename="../../tools/calibration.ui" line="666"/>
        <location filename="../../tools/calibration.ui" line="1089"/>
        <location filename="../../tools/calibration.ui" line="1566"/>
        <location filename="../../tools/calibration.ui" line="1958"/>
        <location filename="../../tools/calibration.ui" line="2309"/>
        <source>2:</source>
        <translation>2:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="350"/>
        <location filename="../../tools/calibration.ui" line="687"/>
        <location filename="../../tools/calibration.ui" line="1120"/>
        <location filename="../../tools/calibration.ui" line="1597"/>
        <location filename="../../tools/calibration.ui" line="1980"/>
        <location filename="../../tools/calibration.ui" line="2331"/>
        <source>3:</source>
        <translation>3:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="371"/>
        <location filename="../../tools/calibration.ui" line="708"/>
        <location filename="../../tools/calibration.ui" line="1151"/>
        <location filename="../../tools/calibration.ui" line="1628"/>
        <location filename="../../tools/calibration.ui" line="2002"/>
        <location filename="../../tools/calibration.ui" line="2353"/>
        <source>4:</source>
        <translation>4:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="392"/>
        <location filename="../../tools/calibration.ui" line="729"/>
        <location filename="../../tools/calibration.ui" line="1182"/>
        <location filename="../../tools/calibration.ui" line="1659"/>
        <location filename="../../tools/calibration.ui" line="2024"/>
        <location filename="../../tools/calibration.ui" line="2375"/>
        <source>5:</source>
        <translation>5:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="413"/>
        <location filename="../../tools/calibration.ui" line="750"/>
        <location filename="../../tools/calibration.ui" line="1213"/>
        <location filename="../../tools/calibration.ui" line="1690"/>
        <location filename="../../tools/calibration.ui" line="2046"/>
        <location filename="../../tools/calibration.ui" line="2397"/>
        <source>6:</source>
        <translation>6:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="447"/>
        <location filename="../../tools/calibration.ui" line="1257"/>
        <location filename="../../tools/calibration.ui" line="2081"/>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="774"/>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="1277"/>
        <source>SLD:</source>
        <translation>СКО:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="1724"/>
        <source>Combined</source>
        <translation>Итоговые</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2425"/>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2444"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2464"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2484"/>
        <source>Save &amp;&amp; Restart</source>
        <translation>Сохранить и перезапустить</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2494"/>
        <location filename="../../tools/calibration.cpp" line="318"/>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2500"/>
        <source>Temperature:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2524"/>
        <location filename="../../tools/calibration.ui" line="2586"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2547"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2566"/>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="175"/>
        <source>The data did not come</source>
        <translation>Данные не пришли</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="226"/>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="227"/>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="228"/>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="238"/>
        <location filename="../../tools/calibration.cpp" line="318"/>
        <location filename="../../tools/calibration.cpp" line="394"/>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: «%2» не является числом.</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="278"/>
        <location filename="../../tools/calibration.cpp" line="299"/>
        <source>Choose file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="286"/>
        <source>Line %1 of the file does not hold a table row.</source>
        <translation>Строка %1 файла не содержит строку таблицы.</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="289"/>
        <location filename="../../tools/calibration.cpp" line="306"/>
        <location filename="../../tools/calibration.cpp" line="333"/>
        <source>Could not  file open.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="301"/>
        <location filename="../../tools/calibration.cpp" line="328"/>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="308"/>
        <location filename="../../tools/calibration.cpp" line="335"/>
        <source>Could not write file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="326"/>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="377"/>
        <source>Combined %1 channel %2 STD</source>
        <translation>Итоговые %1, канал %2, СКО</translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="378"/>
        <source>Combined %1 channel %2 value</source>
        <translation>Итоговые %1, канал %2, значение</translation>
    </message>
</context>
<context>
    <name>CommandBuilderWidget</name>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="14"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="32"/>
        <source>Command builder</source>
        <translation>Конструктор команд</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="38"/>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="48"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="58"/>
        <source>N:</source>
        <translation>N:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="68"/>
        <source>CRC a:</source>
        <translation>CRC a:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="75"/>
        <source>CRC b:</source>
        <translation>CRC b:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="84"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="102"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="120"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="144"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="165"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="322"/>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="197"/>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="203"/>
        <source>from file</source>
        <translation>из файла</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="213"/>
        <source>Data file name:</source>
        <translation>Имя файла данных:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="229"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="241"/>
        <source>manually, hex</source>
        <translation>вручную, hex</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="258"/>
        <source>byte 0:</source>
        <translation>байт 0:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="265"/>
        <source>byte 3:</source>
        <translation>байт 3:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="279"/>
        <source>byte 1:</source>
        <translation>байт 1:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="286"/>
        <source>byte 2:</source>
        <translation>байт 2:</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="315"/>
        <source>Full message:   </source>
        <translation>Сообщение целиком:   </translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="338"/>
        <source>* fill in blank fields</source>
        <translation>* заполните пустые поля</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="374"/>
        <source>Clear fields</source>
        <translation>Очистить поля</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="423"/>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="115"/>
        <location filename="../../tools/commandbuilderwidget.cpp" line="322"/>
        <source>Error opening file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="116"/>
        <source>The file is larger than 65535 bytes.</source>
        <translation>Файл больше 65535 байт.</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="254"/>
        <source>Choose file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="322"/>
        <source>Cannot open file.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="327"/>
        <source>Error incorrect value</source>
        <translation>Ошибка: неверное значение</translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="328"/>
        <source>Value &quot;%1&quot; is incorrect.</source>
        <translation>Значение «%1» неверно.</translation>
    </message>
</context>
<context>
    <name>DBGByte</name>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="14"/>
        <source>DBGByte widget</source>
        <translation>Отладочные байты</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="36"/>
        <source>Modes</source>
        <translation>Режимы</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="42"/>
        <source>Mode 0</source>
        <translation>Режим 0</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="59"/>
        <source>Mode 1</source>
        <translation>Режим 1</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="99"/>
        <source>Mode 2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="113"/>
        <source>Mode 3</source>
        <translation>Режим 3</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="130"/>
        <source>GroupBox</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="136"/>
        <source>DEBUG</source>
        <translation>ОТЛАДКА</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="143"/>
        <source>-&gt;-</source>
        <translation>-&gt;-</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="193"/>
        <source>Message Mask</source>
        <translation>Маска сообщений</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="199"/>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="206"/>
        <source>Warn</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="213"/>
        <source>Error</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="252"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="259"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="51"/>
        <source>UART1</source>
        <translation>UART1</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="51"/>
        <source>UART2</source>
        <translation>UART2</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="51"/>
        <source>UART3</source>
        <translation>UART3</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="52"/>
        <source>UART4</source>
        <translation>UART4</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="170"/>
        <source>Error incorrect value</source>
        <translation>Ошибка: неверное значение</translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="171"/>
        <source>Mode %1: &quot;%2&quot; is not a number from 0 to 255.</source>
        <translation>Режим %1: «%2» не является числом от 0 до 255.</translation>
    </message>
</context>
<context>
    <name>KX2031SettingsWidget</name>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="14"/>
        <source>KX2031 Settings</source>
        <translation>Настройки KX2031</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="36"/>
        <source>Device selection</source>
        <translation>Выбор микросхемы</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="42"/>
        <source>KX2031#0</source>
        <translation>KX2031#0</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="52"/>
        <source>KX2031#1</source>
        <translation>KX2031#1</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="90"/>
        <source>RST</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="101"/>
        <source>Register settings</source>
        <translation>Регистры</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="107"/>
        <location filename="../../tools/kx2031settingswidget.cpp" line="271"/>
        <location filename="../../tools/kx2031settingswidget.cpp" line="308"/>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="118"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="696"/>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="125"/>
        <location filename="../../tools/kx2031settingswidget.cpp" line="311"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="136"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="669"/>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="146"/>
        <source>FRQ_band</source>
        <translation>FRQ_band</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="152"/>
        <source>FRQ_band1</source>
        <translation>FRQ_band1</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="166"/>
        <source>FRQ_band2</source>
        <translation>FRQ_band2</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="180"/>
        <source>FRQ_band3</source>
        <translation>FRQ_band3</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="194"/>
        <source>FRQ_band4</source>
        <translation>FRQ_band4</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="211"/>
        <source>Reg 12 TBI_REF1</source>
        <translation>Reg 12 TBI_REF1</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="217"/>
        <source>TBI_ref_band1</source>
        <translation>TBI_ref_band1</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="231"/>
        <source>TBI_ref_band2</source>
        <translation>TBI_ref_band2</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="248"/>
        <source>Reg 13 TBI_REF2</source>
        <translation>Reg 13 TBI_REF2</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="254"/>
        <source>TBI_ref_band3</source>
        <translation>TBI_ref_band3</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="268"/>
        <source>TBI_ref_band4</source>
        <translation>TBI_ref_band4</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="285"/>
        <source>Reg 14 TBI_REF3</source>
        <translation>Reg 14 TBI_REF3</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="291"/>
        <source>TBI_ref_cx</source>
        <translation>TBI_ref_cx</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="312"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="318"/>
        <source>Trim ADC</source>
        <translation>Подстройка АЦП</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="335"/>
        <source>RF AGC</source>
        <translation>АРУ ВЧ</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="341"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="453"/>
        <source>Ch1</source>
        <translation>Кан1</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="355"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="383"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="411"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="439"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="467"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="495"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="523"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="551"/>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="369"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="481"/>
        <source>Ch2</source>
        <translation>Кан2</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="397"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="509"/>
        <source>Ch3</source>
        <translation>Кан3</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="425"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="537"/>
        <source>Ch4</source>
        <translation>Кан4</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="567"/>
        <location filename="../../tools/kx2031settingswidget.cpp" line="319"/>
        <source>IFA AGC Gain</source>
        <translation>Усиление АРУ ПЧ</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="578"/>
        <source>Write RF AGC</source>
        <translation>Записать АРУ ВЧ</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="589"/>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="603"/>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="634"/>
        <source>RF AGC On</source>
        <translation>Включить АРУ ВЧ</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="641"/>
        <source>RF AGC Off</source>
        <translation>Выключить АРУ ВЧ</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="653"/>
        <source>Reg 29 AK_CONFIG1</source>
        <translation>Reg 29 AK_CONFIG1</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="255"/>
        <source>AK_host_mode %1</source>
        <translation>AK_host_mode %1</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="263"/>
        <source>Error incorrect value</source>
        <translation>Ошибка: неверное значение</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="264"/>
        <source>%1: &quot;%2&quot; is not a valid value.</source>
        <translation>%1: «%2» — недопустимое значение.</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="332"/>
        <source>Are you sure you want to restart?</source>
        <translation>Вы уверены, что хотите перезапустить?</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="334"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="335"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
