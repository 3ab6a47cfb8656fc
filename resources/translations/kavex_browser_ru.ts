<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AbstractConfigurationWidget</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Nothing was saved. These fields do not hold a number within their range:
%1</source>
        <translation>Ничего не сохранено. В этих полях нет числа из допустимого диапазона:
%1</translation>
    </message>
    <message>
        <source>These settings were not saved, because some of their values are unknown:
%1</source>
        <translation>Эти настройки не сохранены, так как часть их значений неизвестна:
%1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>AtmosphericCorrectionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IONO corrections</source>
        <translation>Ионосферные поправки</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Trashold, %</source>
        <translation>Порог, %</translation>
    </message>
    <message>
        <source>Exclude mask</source>
        <translation>Маска исключений</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>USER</translation>
    </message>
    <message>
        <source>AUTO_GENERIC </source>
        <translation>AUTO_GENERIC </translation>
    </message>
    <message>
        <source>BDO</source>
        <translation>BDO</translation>
    </message>
    <message>
        <source>AUTO_REGIONAL </source>
        <translation>AUTO_REGIONAL </translation>
    </message>
    <message>
        <source>IRN</source>
        <translation>IRN</translation>
    </message>
    <message>
        <source>IRN_GRID </source>
        <translation>IRN_GRID </translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SBAS_GRID </source>
        <translation>SBAS_GRID </translation>
    </message>
    <message>
        <source>GAL</source>
        <translation>GAL</translation>
    </message>
    <message>
        <source>DUAL_FRQ </source>
        <translation>DUAL_FRQ </translation>
    </message>
    <message>
        <source>User IONO Model</source>
        <translation>Пользовательская модель ионосферы</translation>
    </message>
    <message>
        <source>a0</source>
        <translation>a0</translation>
    </message>
    <message>
        <source>* 1e-8</source>
        <translation>* 1e-8</translation>
    </message>
    <message>
        <source>a1</source>
        <translation>a1</translation>
    </message>
    <message>
        <source>a2</source>
        <translation>a2</translation>
    </message>
    <message>
        <source>a3</source>
        <translation>a3</translation>
    </message>
    <message>
        <source>b0</source>
        <translation>b0</translation>
    </message>
    <message>
        <source>b1</source>
        <translation>b1</translation>
    </message>
    <message>
        <source>b2</source>
        <translation>b2</translation>
    </message>
    <message>
        <source>b3</source>
        <translation>b3</translation>
    </message>
    <message>
        <source>TROPO corrections</source>
        <translation>Тропосферные поправки</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
    <message>
        <source>SAAST</source>
        <translation>SAAST</translation>
    </message>
    <message>
        <source>AUTO_GENERIC</source>
        <translation>AUTO_GENERIC</translation>
    </message>
    <message>
        <source>AUTO_REGIONAL</source>
        <translation>AUTO_REGIONAL</translation>
    </message>
    <message>
        <source>IRN_GRID</source>
        <translation>IRN_GRID</translation>
    </message>
    <message>
        <source>SBAS_GRID</source>
        <translation>SBAS_GRID</translation>
    </message>
    <message>
        <source>DUAL_FRQ</source>
        <translation>DUAL_FRQ</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>User IONO Model %1</source>
        <translation>Пользовательская модель ионосферы %1</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a whole number from 0 to %1</source>
        <translation>целое число от 0 до %1</translation>
    </message>
</context>
<context>
    <name>AxesWidget</name>
    <message>
        <source>Axes / Base line</source>
        <translation>Оси / Базовая линия</translation>
    </message>
    <message>
        <source>Slave Antenna  (ECEF)</source>
        <translation>Ведомая антенна  (ECEF)</translation>
    </message>
    <message>
        <source>x, m</source>
        <translation>x, м</translation>
    </message>
    <message>
        <source>y, m</source>
        <translation>y, м</translation>
    </message>
    <message>
        <source>z, m</source>
        <translation>z, м</translation>
    </message>
    <message>
        <source>Master Antenna  (ECEF)</source>
        <translation>Ведущая антенна  (ECEF)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Length BL, m</source>
        <translation>Длина БЛ, м</translation>
    </message>
    <message>
        <source>Course:</source>
        <translation>Курс:</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Крен:</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Тангаж:</translation>
    </message>
</context>
<context>
    <name>BaseInfoWidget</name>
    <message>
        <source>General Information</source>
        <translation>Общая информация</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>PDOP</source>
        <translation>PDOP</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>HDOP</source>
        <translation>HDOP</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>VDOP</source>
        <translation>VDOP</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Fix Mode</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>Format, bitrate</source>
        <translation>Формат, скорость</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 км/ч</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>нет решения</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
</context>
<context>
    <name>BaseLineBackgroundGrItem</name>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
</context>
<context>
    <name>BaseLineWidget</name>
    <message>
        <source>Base line</source>
        <translation>Базовая линия</translation>
    </message>
    <message>
        <source>Base line, m</source>
        <translation>Базовая линия, м</translation>
    </message>
    <message>
        <source>Azimuth:</source>
        <translation>Азимут:</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsWidget</name>
    <message>
        <source>Calendar Settings</source>
        <translation>Настройки календаря</translation>
    </message>
    <message>
        <source>GPS cycle</source>
        <translation>Цикл GPS</translation>
    </message>
    <message>
        <source>GPS to UTC shift</source>
        <translation>Сдвиг GPS относительно UTC</translation>
    </message>
    <message>
        <source>GLO N4</source>
        <translation>GLO N4</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>LLA</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Широта:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Долгота:</translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Calibration data</source>
        <translation>Калибровочные данные</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущие</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>STD:</source>
        <translation>СКО:</translation>
    </message>
    <message>
        <source>-7:</source>
        <translation>-7:</translation>
    </message>
    <message>
        <source>-6:</source>
        <translation>-6:</translation>
    </message>
    <message>
        <source>-5:</source>
        <translation>-5:</translation>
    </message>
    <message>
        <source>-4:</source>
        <translation>-4:</translation>
    </message>
    <message>
        <source>-3:</source>
        <translation>-3:</translation>
    </message>
    <message>
        <source>-2:</source>
        <translation>-2:</translation>
    </message>
    <message>
        <source>-1:</source>
        <translation>-1:</translation>
    </message>
    <message>
        <source>0:</source>
        <translation>0:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>2:</source>
        <translation>2:</translation>
    </message>
    <message>
        <source>3:</source>
        <translation>3:</translation>
    </message>
    <message>
        <source>4:</source>
        <translation>4:</translation>
    </message>
    <message>
        <source>5:</source>
        <translation>5:</translation>
    </message>
    <message>
        <source>6:</source>
        <translation>6:</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>SLD:</source>
        <translation>СКО:</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Итоговые</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Restart</source>
        <translation>Сохранить и перезапустить</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>The data did not come</source>
        <translation>Данные не пришли</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: «%2» не является числом.</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Line %1 of the file does not hold a table row.</source>
        <translation>Строка %1 файла не содержит строку таблицы.</translation>
    </message>
    <message>
        <source>Could not  file open.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Could not write file.</source>
        <translation>Не удалось записать файл.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Combined %1 channel %2 STD</source>
        <translation>Итоговые %1, канал %2, СКО</translation>
    </message>
    <message>
        <source>Combined %1 channel %2 value</source>
        <translation>Итоговые %1, канал %2, значение</translation>
    </message>
</context>
<context>
    <name>CommandBuilderWidget</name>
    <message>
        <source>Command builder</source>
        <translation>Конструктор команд</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>N:</source>
        <translation>N:</translation>
    </message>
    <message>
        <source>CRC a:</source>
        <translation>CRC a:</translation>
    </message>
    <message>
        <source>CRC b:</source>
        <translation>CRC b:</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>from file</source>
        <translation>из файла</translation>
    </message>
    <message>
        <source>Data file name:</source>
        <translation>Имя файла данных:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>manually, hex</source>
        <translation>вручную, hex</translation>
    </message>
    <message>
        <source>byte 0:</source>
        <translation>байт 0:</translation>
    </message>
    <message>
        <source>byte 3:</source>
        <translation>байт 3:</translation>
    </message>
    <message>
        <source>byte 1:</source>
        <translation>байт 1:</translation>
    </message>
    <message>
        <source>byte 2:</source>
        <translation>байт 2:</translation>
    </message>
    <message>
        <source>Full message:   </source>
        <translation>Сообщение целиком:   </translation>
    </message>
    <message>
        <source>* fill in blank fields</source>
        <translation>* заполните пустые поля</translation>
    </message>
    <message>
        <source>Clear fields</source>
        <translation>Очистить поля</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <source>The file is larger than 65535 bytes.</source>
        <translation>Файл больше 65535 байт.</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <source>Error incorrect value</source>
        <translation>Ошибка: неверное значение</translation>
    </message>
    <message>
        <source>Value &quot;%1&quot; is incorrect.</source>
        <translation>Значение «%1» неверно.</translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>COM port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Port: enter a number from 1 to 65535.</source>
        <translation>Порт: введите число от 1 до 65535.</translation>
    </message>
    <message>
        <source>Baud rate: enter a number from 1 to %1.</source>
        <translation>Скорость: введите число от 1 до %1.</translation>
    </message>
</context>
<context>
    <name>ConstellationControlWidget1</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Signals allocation</source>
        <translation>Распределение сигналов</translation>
    </message>
    <message>
        <source>Primary Frequency </source>
        <translation>Основная частота </translation>
    </message>
    <message>
        <source>Secondary Frequency </source>
        <translation>Вторая частота </translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обмен</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLO</source>
        <translation>GLO</translation>
    </message>
    <message>
        <source>BDO</source>
        <translation>BDO</translation>
    </message>
    <message>
        <source>GAL</source>
        <translation>GAL</translation>
    </message>
    <message>
        <source>NavIc</source>
        <translation>NavIc</translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
    <message>
        <source>SBAS CONSTL</source>
        <translation>Созвездие SBAS</translation>
    </message>
    <message>
        <source>SBAS #1</source>
        <translation>SBAS №1</translation>
    </message>
    <message>
        <source>SBAS #2</source>
        <translation>SBAS №2</translation>
    </message>
    <message>
        <source>SBAS #3</source>
        <translation>SBAS №3</translation>
    </message>
    <message>
        <source>SBAS #4</source>
        <translation>SBAS №4</translation>
    </message>
    <message>
        <source>SBAS #5</source>
        <translation>SBAS №5</translation>
    </message>
    <message>
        <source>SBAS #6</source>
        <translation>SBAS №6</translation>
    </message>
    <message>
        <source>Save to flash and reset to make settings active!</source>
        <translation>Сохраните во флеш-память и перезапустите приёмник, чтобы настройки вступили в силу!</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>E1</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>E5b</source>
        <translation>E5b</translation>
    </message>
    <message>
        <source>E5a</source>
        <translation>E5a</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SBAS #%1</source>
        <translation>SBAS №%1</translation>
    </message>
    <message>
        <source>0 for none, or a PRN from %1 to %2</source>
        <translation>0 — нет спутника, или PRN от %1 до %2</translation>
    </message>
    <message>
        <source>Primary Frequency</source>
        <translation>Основная частота</translation>
    </message>
    <message>
        <source>Secondary Frequency</source>
        <translation>Вторая частота</translation>
    </message>
</context>
<context>
    <name>ConstellationControlWidget2</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>NavIc PRN Codes</source>
        <translation>PRN-коды NavIC</translation>
    </message>
    <message>
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <source>SAT #1</source>
        <translation>НКА №1</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>SAT #2</source>
        <translation>НКА №2</translation>
    </message>
    <message>
        <source>SAT #3</source>
        <translation>НКА №3</translation>
    </message>
    <message>
        <source>SAT #4</source>
        <translation>НКА №4</translation>
    </message>
    <message>
        <source>SAT #5</source>
        <translation>НКА №5</translation>
    </message>
    <message>
        <source>SAT #6</source>
        <translation>НКА №6</translation>
    </message>
    <message>
        <source>SAT #7</source>
        <translation>НКА №7</translation>
    </message>
    <message>
        <source>SAT #8</source>
        <translation>НКА №8</translation>
    </message>
    <message>
        <source>SAT #9</source>
        <translation>НКА №9</translation>
    </message>
    <message>
        <source>SAT #10</source>
        <translation>НКА №10</translation>
    </message>
    <message>
        <source>SAT #11</source>
        <translation>НКА №11</translation>
    </message>
    <message>
        <source>SAT #12</source>
        <translation>НКА №12</translation>
    </message>
    <message>
        <source>SAT #13</source>
        <translation>НКА №13</translation>
    </message>
    <message>
        <source>SAT #14</source>
        <translation>НКА №14</translation>
    </message>
    <message>
        <source>S band</source>
        <translation>Диапазон S</translation>
    </message>
    <message>
        <source>Save to flash and reset to make settings active!</source>
        <translation>Сохраните во флеш-память и перезапустите приёмник, чтобы настройки вступили в силу!</translation>
    </message>
    <message>
        <source>%1 SAT #%2</source>
        <translation>%1 НКА №%2</translation>
    </message>
    <message>
        <source>one to four hexadecimal digits</source>
        <translation>от одной до четырёх шестнадцатеричных цифр</translation>
    </message>
</context>
<context>
    <name>CoordinatesWidget</name>
    <message>
        <source>Form</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Receiver coordinates (ECEF)</source>
        <translation>Координаты приёмника (ECEF)</translation>
    </message>
    <message>
        <source>POS_STS</source>
        <translation>POS_STS</translation>
    </message>
    <message>
        <source>X, m</source>
        <translation>X, м</translation>
    </message>
    <message>
        <source>std X, m</source>
        <translation>СКО X, м</translation>
    </message>
    <message>
        <source>Y, m</source>
        <translation>Y, м</translation>
    </message>
    <message>
        <source>std Y, m</source>
        <translation>СКО Y, м</translation>
    </message>
    <message>
        <source>Z, m</source>
        <translation>Z, м</translation>
    </message>
    <message>
        <source>std Z, m</source>
        <translation>СКО Z, м</translation>
    </message>
    <message>
        <source>Receiver coordinates (LLA)</source>
        <translation>Координаты приёмника (ШДВ)</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Шир</translation>
    </message>
    <message>
        <source>std EW, m</source>
        <translation>СКО ВЗ, м</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>Долг</translation>
    </message>
    <message>
        <source>std NS, m</source>
        <translation>СКО СЮ, м</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Выс</translation>
    </message>
    <message>
        <source>std UD, m</source>
        <translation>СКО ВН, м</translation>
    </message>
    <message>
        <source>Coordinates BS (ECEF)</source>
        <translation>Координаты БС (ECEF)</translation>
    </message>
    <message>
        <source>Receiver Speed</source>
        <translation>Скорость приёмника</translation>
    </message>
    <message>
        <source>ECEF:</source>
        <translation>ECEF:</translation>
    </message>
    <message>
        <source>VEL_STS</source>
        <translation>VEL_STS</translation>
    </message>
    <message>
        <source>Vx, m/s</source>
        <translation>Vx, м/с</translation>
    </message>
    <message>
        <source>std Vx, m</source>
        <translation>СКО Vx, м</translation>
    </message>
    <message>
        <source>Vy, m/s</source>
        <translation>Vy, м/с</translation>
    </message>
    <message>
        <source>std Vy, m</source>
        <translation>СКО Vy, м</translation>
    </message>
    <message>
        <source>Vz, m/s</source>
        <translation>Vz, м/с</translation>
    </message>
    <message>
        <source>std Vz, m</source>
        <translation>СКО Vz, м</translation>
    </message>
    <message>
        <source>ENU:</source>
        <translation>ENU:</translation>
    </message>
    <message>
        <source>Ve, m/s</source>
        <translation>Ve, м/с</translation>
    </message>
    <message>
        <source>Vn, m/s</source>
        <translation>Vn, м/с</translation>
    </message>
    <message>
        <source>Vu, m/s</source>
        <translation>Vu, м/с</translation>
    </message>
    <message>
        <source>   -&gt;   </source>
        <translation>   -&gt;   </translation>
    </message>
    <message>
        <source>V, m/s</source>
        <translation>V, м/с</translation>
    </message>
    <message>
        <source>COG, °</source>
        <translation>Курс, °</translation>
    </message>
    <message>
        <source>Clmb, m/s</source>
        <translation>Скор. подъёма, м/с</translation>
    </message>
    <message>
        <source>Total SA</source>
        <translation>Всего НКА</translation>
    </message>
    <message>
        <source>ARF</source>
        <translation>ARF</translation>
    </message>
    <message>
        <source>Age BS data, s</source>
        <translation>Возраст данных БС, с</translation>
    </message>
    <message>
        <source>NV</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DBGByte</name>
    <message>
        <source>DBGByte widget</source>
        <translation>Отладочные байты</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Режимы</translation>
    </message>
    <message>
        <source>Mode 0</source>
        <translation>Режим 0</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Режим 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Режим 3</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>ОТЛАДКА</translation>
    </message>
    <message>
        <source>-&gt;-</source>
        <translation>-&gt;-</translation>
    </message>
    <message>
        <source>Message Mask</source>
        <translation>Маска сообщений</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>UART1</source>
        <translation>UART1</translation>
    </message>
    <message>
        <source>UART2</source>
        <translation>UART2</translation>
    </message>
    <message>
        <source>UART3</source>
        <translation>UART3</translation>
    </message>
    <message>
        <source>UART4</source>
        <translation>UART4</translation>
    </message>
    <message>
        <source>Error incorrect value</source>
        <translation>Ошибка: неверное значение</translation>
    </message>
    <message>
        <source>Mode %1: &quot;%2&quot; is not a number from 0 to 255.</source>
        <translation>Режим %1: «%2» не является числом от 0 до 255.</translation>
    </message>
</context>
<context>
    <name>DataSetWidget</name>
    <message>
        <source>Data Set</source>
        <translation>Набор данных</translation>
    </message>
    <message>
        <source>TXT</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>GGA</source>
        <translation>GGA</translation>
    </message>
    <message>
        <source>GSA</source>
        <translation>GSA</translation>
    </message>
    <message>
        <source>GSV</source>
        <translation>GSV</translation>
    </message>
    <message>
        <source>ZDA</source>
        <translation>ZDA</translation>
    </message>
    <message>
        <source>VTG</source>
        <translation>VTG</translation>
    </message>
    <message>
        <source>RMC</source>
        <translation>RMC</translation>
    </message>
    <message>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <source>HDG</source>
        <translation>HDG</translation>
    </message>
    <message>
        <source>GNS</source>
        <translation>GNS</translation>
    </message>
    <message>
        <source>RPOS_ECEF</source>
        <translation>RPOS_ECEF</translation>
    </message>
    <message>
        <source>RPOS_LLA</source>
        <translation>RPOS_LLA</translation>
    </message>
    <message>
        <source>RVEL_ECEF</source>
        <translation>RVEL_ECEF</translation>
    </message>
    <message>
        <source>RVEL_ENU</source>
        <translation>RVEL_ENU</translation>
    </message>
    <message>
        <source>RSOL_FULL</source>
        <translation>RSOL_FULL</translation>
    </message>
    <message>
        <source>RSOL_iFULL</source>
        <translation>RSOL_iFULL</translation>
    </message>
    <message>
        <source>BPOS_ECEF</source>
        <translation>BPOS_ECEF</translation>
    </message>
    <message>
        <source>RTIME_RDATE</source>
        <translation>RTIME_RDATE</translation>
    </message>
    <message>
        <source>GSV_FULL</source>
        <translation>GSV_FULL</translation>
    </message>
    <message>
        <source>GSV2_FULL</source>
        <translation>GSV2_FULL</translation>
    </message>
    <message>
        <source>POS_ACR_ECEF</source>
        <translation>POS_ACR_ECEF</translation>
    </message>
    <message>
        <source>POS_ACR_ENU</source>
        <translation>POS_ACR_ENU</translation>
    </message>
    <message>
        <source>VEL_ACR_ECEF</source>
        <translation>VEL_ACR_ECEF</translation>
    </message>
    <message>
        <source>RSOL_ATR</source>
        <translation>RSOL_ATR</translation>
    </message>
    <message>
        <source>HVECT_DATA</source>
        <translation>HVECT_DATA</translation>
    </message>
    <message>
        <source>YPR_DEG</source>
        <translation>YPR_DEG</translation>
    </message>
    <message>
        <source>GMS</source>
        <translation>GMS</translation>
    </message>
    <message>
        <source>MT18</source>
        <translation>MT18</translation>
    </message>
    <message>
        <source>NMS</source>
        <translation>NMS</translation>
    </message>
    <message>
        <source>GSV period</source>
        <translation>Период GSV</translation>
    </message>
</context>
<context>
    <name>DebugLogWidget</name>
    <message>
        <source>Debug log</source>
        <translation>Отладочный журнал</translation>
    </message>
    <message>
        <source>Debug:</source>
        <translation>Отладка:</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Таблица:</translation>
    </message>
</context>
<context>
    <name>DisplayContainerWidget</name>
    <message>
        <source>KVX Browser 6.2.2</source>
        <translation>KVX Browser 6.2.2</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Set baud rate</source>
        <translation>Скорость обмена</translation>
    </message>
    <message>
        <source>Switch protocol</source>
        <translation>Сменить протокол</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>NMEA messages</source>
        <translation>Сообщения NMEA</translation>
    </message>
    <message>
        <source>Force restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Флеш-память</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Показать настройки</translation>
    </message>
    <message>
        <source>NMEA</source>
        <translation>NMEA</translation>
    </message>
    <message>
        <source>KVX Binary</source>
        <translation>KVX Binary</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>256000</source>
        <translation>256000</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Горячий</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Тёплый</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Холодный</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратный</translation>
    </message>
    <message>
        <source>Clear windows</source>
        <translation>Очистить окна</translation>
    </message>
    <message>
        <source>460800</source>
        <translation>460800</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>1 Hz</source>
        <translation>1 Гц</translation>
    </message>
    <message>
        <source>5 Hz</source>
        <translation>5 Гц</translation>
    </message>
    <message>
        <source>10 Hz</source>
        <translation>10 Гц</translation>
    </message>
    <message>
        <source>20 Hz</source>
        <translation>20 Гц</translation>
    </message>
    <message>
        <source>40 Hz</source>
        <translation>40 Гц</translation>
    </message>
    <message>
        <source>By default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>With default</source>
        <translation>С настройками по умолчанию</translation>
    </message>
    <message>
        <source>Auto connection</source>
        <translation>Автоподключение</translation>
    </message>
    <message>
        <source>SET 1</source>
        <translation>SET 1</translation>
    </message>
    <message>
        <source>SET 2</source>
        <translation>SET 2</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DEFAULT</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Общая информация</translation>
    </message>
    <message>
        <source>SkyView</source>
        <translation>Небосвод</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Трек</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>C/No</source>
        <translation>C/No</translation>
    </message>
    <message>
        <source>Base line</source>
        <translation>Базовая линия</translation>
    </message>
    <message>
        <source>Message Log</source>
        <translation>Журнал сообщений</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Журнал отладки</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Raw_Data_Grabber</source>
        <translation>Сбор сырых данных</translation>
    </message>
    <message>
        <source>The receiver did not confirm the switch to the binary protocol. The display stays in NMEA mode.</source>
        <translation>Приёмник не подтвердил переход на бинарный протокол. Отображение остаётся в режиме NMEA.</translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>НЕ ЗАДАНА</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Check connection settings.</source>
        <translation>Проверьте настройки подключения.</translation>
    </message>
    <message>
        <source>This option is available in binary mode only. Do you want to switch to binary mode?</source>
        <translation>Эта функция доступна только в бинарном режиме. Перейти в бинарный режим?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wrong mode</source>
        <translation>Неверный режим</translation>
    </message>
    <message>
        <source>The receiver did not confirm the switch to the binary protocol. The display stays in binary mode.</source>
        <translation>Приёмник не подтвердил переход на бинарный протокол. Отображение остаётся в бинарном режиме.</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsWidget</name>
    <message>
        <source>Display mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Reference coordinates</source>
        <translation>Опорные координаты</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Заданные</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Latitude, °</source>
        <translation>Широта, °</translation>
    </message>
    <message>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>Longitude, °</source>
        <translation>Долгота, °</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>Altitude, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точек</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: enter a number from %2 to %3. Nothing was saved.</source>
        <translation>«%1»: введите число от %2 до %3. Ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>FirmwareInstallerWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>User Firmware</source>
        <translation>Пользовательская прошивка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Native Firmware</source>
        <translation>Заводская прошивка</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>Обновить:</translation>
    </message>
    <message>
        <source>Load mark</source>
        <translation>Метка загрузки</translation>
    </message>
    <message>
        <source>Load mark:</source>
        <translation>Метка загрузки:</translation>
    </message>
    <message>
        <source>Build attributes</source>
        <translation>Атрибуты сборки</translation>
    </message>
    <message>
        <source>Device ID 1</source>
        <translation>ID устройства 1</translation>
    </message>
    <message>
        <source>Build version</source>
        <translation>Версия сборки</translation>
    </message>
    <message>
        <source>Device ID 2</source>
        <translation>ID устройства 2</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Дата сборки</translation>
    </message>
    <message>
        <source>Device ID 0</source>
        <translation>ID устройства 0</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Текущая:</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>Новая:</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Installation in progress</source>
        <translation>Идёт установка</translation>
    </message>
    <message>
        <source>Firmware is being installed. Press Cancel to stop the installation before you leave this page.</source>
        <translation>Идёт установка прошивки. Нажмите «Отмена», чтобы остановить установку, прежде чем покинуть эту страницу.</translation>
    </message>
    <message>
        <source>Not a firmware image</source>
        <translation>Файл не является прошивкой</translation>
    </message>
    <message>
        <source>The file %1 holds %2 bytes, too few for a firmware image (at least %3).</source>
        <translation>Файл %1 содержит %2 байт — слишком мало для прошивки (нужно не меньше %3).</translation>
    </message>
    <message>
        <source>The file %1 holds %2 bytes, more than the receiver&apos;s flash takes (at most %3).</source>
        <translation>Файл %1 содержит %2 байт — больше, чем вмещает флеш-память приёмника (не больше %3).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>File is not selected</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>This option is available only for developers. Are you sure that you want to do this?</source>
        <translation>Эта возможность предназначена только для разработчиков. Вы уверены, что хотите это сделать?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel installation</source>
        <translation>Отмена установки</translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware image has already been erased in part. If you stop now, the image is left incomplete until firmware is written again. Stop the installation?</source>
        <translation>Образ прошивки в приёмнике уже частично стёрт. Если остановить сейчас, образ останется неполным, пока прошивка не будет записана снова. Остановить установку?</translation>
    </message>
    <message>
        <source>Error writing sector</source>
        <translation>Ошибка записи сектора</translation>
    </message>
    <message>
        <source>An error occurred while writing the sector #%1.</source>
        <translation>Ошибка при записи сектора №%1.</translation>
    </message>
    <message>
        <source>Error erasing sector</source>
        <translation>Ошибка стирания сектора</translation>
    </message>
    <message>
        <source>An error occurred while erasing the sector #%1.</source>
        <translation>Ошибка при стирании сектора №%1.</translation>
    </message>
    <message>
        <source>Error validating firmware</source>
        <translation>Ошибка проверки прошивки</translation>
    </message>
    <message>
        <source>An error occurred while validating installed firmware.</source>
        <translation>Ошибка при проверке установленной прошивки.</translation>
    </message>
    <message>
        <source>Installation fail</source>
        <translation>Сбой установки</translation>
    </message>
    <message>
        <source>An error occurred while installing firmware.</source>
        <translation>Ошибка при установке прошивки.</translation>
    </message>
    <message>
        <source>File operation error</source>
        <translation>Ошибка работы с файлом</translation>
    </message>
    <message>
        <source>An error occurred when performing a file operation.</source>
        <translation>Ошибка при выполнении операции с файлом.</translation>
    </message>
    <message>
        <source>Writing completed</source>
        <translation>Запись завершена</translation>
    </message>
    <message>
        <source>Firmware writing is successfully completed.</source>
        <translation>Запись прошивки успешно завершена.</translation>
    </message>
</context>
<context>
    <name>GeoCoordinate</name>
    <message>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>%1 m.</source>
        <translation>%1 м.</translation>
    </message>
</context>
<context>
    <name>InterfaceWidget</name>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Скорость обмена</translation>
    </message>
    <message>
        <source>UART1</source>
        <translation>UART1</translation>
    </message>
    <message>
        <source>UART2 </source>
        <translation>UART2 </translation>
    </message>
    <message>
        <source>UART3 </source>
        <translation>UART3 </translation>
    </message>
    <message>
        <source>UART4</source>
        <translation>UART4</translation>
    </message>
    <message>
        <source>Base station</source>
        <translation>Базовая станция</translation>
    </message>
    <message>
        <source>Data format</source>
        <translation>Формат данных</translation>
    </message>
    <message>
        <source>Transport delay, ms</source>
        <translation>Транспортная задержка, мс</translation>
    </message>
    <message>
        <source>Data flow control</source>
        <translation>Управление потоками данных</translation>
    </message>
    <message>
        <source>MASTER</source>
        <translation>MASTER</translation>
    </message>
    <message>
        <source>&lt;--&gt;</source>
        <translation>&lt;--&gt;</translation>
    </message>
    <message>
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>NAV DATA</source>
        <translation>НАВ. ДАННЫЕ</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>SSR</source>
        <translation>SSR</translation>
    </message>
    <message>
        <source>RTCM</source>
        <translation>RTCM</translation>
    </message>
    <message>
        <source>NOVATEL</source>
        <translation>NOVATEL</translation>
    </message>
    <message>
        <source>KVXB</source>
        <translation>KVXB</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>NMEA version</source>
        <translation>Версия NMEA</translation>
    </message>
    <message>
        <source>Always send to MASTER</source>
        <translation>Всегда отправлять в MASTER</translation>
    </message>
    <message>
        <source>UART2</source>
        <translation>UART2</translation>
    </message>
    <message>
        <source>UART3</source>
        <translation>UART3</translation>
    </message>
    <message>
        <source>SPI</source>
        <translation>SPI</translation>
    </message>
    <message>
        <source>RTCM3</source>
        <translation>RTCM3</translation>
    </message>
    <message>
        <source>NMEA</source>
        <translation>NMEA</translation>
    </message>
    <message>
        <source>KVXBin</source>
        <translation>KVXBin</translation>
    </message>
    <message>
        <source>2.3</source>
        <translation>2.3</translation>
    </message>
    <message>
        <source>4.11</source>
        <translation>4.11</translation>
    </message>
    <message>
        <source>UART changed</source>
        <translation>UART изменён</translation>
    </message>
    <message>
        <source>The receiver did not accept &quot;%1&quot;; these settings were not saved:
%2</source>
        <translation>Приёмник не принял «%1»; эти настройки не сохранены:
%2</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Settings window will be closed (available only in Binary format).</source>
        <translation>Окно настроек будет закрыто (доступно только в бинарном формате).</translation>
    </message>
</context>
<context>
    <name>KX2031SettingsWidget</name>
    <message>
        <source>KX2031 Settings</source>
        <translation>Настройки KX2031</translation>
    </message>
    <message>
        <source>Device selection</source>
        <translation>Выбор микросхемы</translation>
    </message>
    <message>
        <source>KX2031#0</source>
        <translation>KX2031#0</translation>
    </message>
    <message>
        <source>KX2031#1</source>
        <translation>KX2031#1</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Register settings</source>
        <translation>Регистры</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>FRQ_band</source>
        <translation>FRQ_band</translation>
    </message>
    <message>
        <source>FRQ_band1</source>
        <translation>FRQ_band1</translation>
    </message>
    <message>
        <source>FRQ_band2</source>
        <translation>FRQ_band2</translation>
    </message>
    <message>
        <source>FRQ_band3</source>
        <translation>FRQ_band3</translation>
    </message>
    <message>
        <source>FRQ_band4</source>
        <translation>FRQ_band4</translation>
    </message>
    <message>
        <source>Reg 12 TBI_REF1</source>
        <translation>Reg 12 TBI_REF1</translation>
    </message>
    <message>
        <source>TBI_ref_band1</source>
        <translation>TBI_ref_band1</translation>
    </message>
    <message>
        <source>TBI_ref_band2</source>
        <translation>TBI_ref_band2</translation>
    </message>
    <message>
        <source>Reg 13 TBI_REF2</source>
        <translation>Reg 13 TBI_REF2</translation>
    </message>
    <message>
        <source>TBI_ref_band3</source>
        <translation>TBI_ref_band3</translation>
    </message>
    <message>
        <source>TBI_ref_band4</source>
        <translation>TBI_ref_band4</translation>
    </message>
    <message>
        <source>Reg 14 TBI_REF3</source>
        <translation>Reg 14 TBI_REF3</translation>
    </message>
    <message>
        <source>TBI_ref_cx</source>
        <translation>TBI_ref_cx</translation>
    </message>
    <message>
        <source>Trim ADC</source>
        <translation>Подстройка АЦП</translation>
    </message>
    <message>
        <source>RF AGC</source>
        <translation>АРУ ВЧ</translation>
    </message>
    <message>
        <source>Ch1</source>
        <translation>Кан1</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Ch2</source>
        <translation>Кан2</translation>
    </message>
    <message>
        <source>Ch3</source>
        <translation>Кан3</translation>
    </message>
    <message>
        <source>Ch4</source>
        <translation>Кан4</translation>
    </message>
    <message>
        <source>IFA AGC Gain</source>
        <translation>Усиление АРУ ПЧ</translation>
    </message>
    <message>
        <source>Write RF AGC</source>
        <translation>Записать АРУ ВЧ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>RF AGC On</source>
        <translation>Включить АРУ ВЧ</translation>
    </message>
    <message>
        <source>RF AGC Off</source>
        <translation>Выключить АРУ ВЧ</translation>
    </message>
    <message>
        <source>Reg 29 AK_CONFIG1</source>
        <translation>Reg 29 AK_CONFIG1</translation>
    </message>
    <message>
        <source>AK_host_mode %1</source>
        <translation>AK_host_mode %1</translation>
    </message>
    <message>
        <source>Error incorrect value</source>
        <translation>Ошибка: неверное значение</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a valid value.</source>
        <translation>%1: «%2» — недопустимое значение.</translation>
    </message>
    <message>
        <source>Are you sure you want to restart?</source>
        <translation>Вы уверены, что хотите перезапустить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LoaderWidget</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KVX Browser 6.2.2</source>
        <translation>KVX Browser 6.2.2</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
</context>
<context>
    <name>NMEALogWidget</name>
    <message>
        <source>Message Log</source>
        <translation>Журнал сообщений</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Сообщения:</translation>
    </message>
    <message>
        <source>Hex Flow:</source>
        <translation>Поток (hex):</translation>
    </message>
    <message>
        <source>Byte counter:</source>
        <translation>Счётчик байт:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Start writing</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop writing</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>… %1 bytes</source>
        <translation>… %1 байт</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation>Ошибка записи файла</translation>
    </message>
    <message>
        <source>An error occurred while writing the file.</source>
        <translation>При записи файла произошла ошибка.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>NavigationSystemsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>GNSS_mask</source>
        <translation>Маска ГНСС</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <source>SBAS_mask</source>
        <translation>Маска SBAS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>SBAS #1</source>
        <translation>SBAS №1</translation>
    </message>
    <message>
        <source>SBAS #2</source>
        <translation>SBAS №2</translation>
    </message>
    <message>
        <source>SBAS #3</source>
        <translation>SBAS №3</translation>
    </message>
    <message>
        <source>SBAS #4</source>
        <translation>SBAS №4</translation>
    </message>
    <message>
        <source>SBAS #5</source>
        <translation>SBAS №5</translation>
    </message>
    <message>
        <source>SBAS #6</source>
        <translation>SBAS №6</translation>
    </message>
    <message>
        <source>GNSS mask</source>
        <translation>Маска ГНСС</translation>
    </message>
    <message>
        <source>SBAS mask</source>
        <translation>Маска SBAS</translation>
    </message>
</context>
<context>
    <name>PPPControlsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>PPP Controls</source>
        <translation>Управление PPP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Frequency Combination</source>
        <translation>Комбинация частот</translation>
    </message>
    <message>
        <source>Dinamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Elevation Mask</source>
        <translation>Маска по углу места</translation>
    </message>
    <message>
        <source>°, 0..70</source>
        <translation>°, 0..70</translation>
    </message>
    <message>
        <source>C/No Mask</source>
        <translation>Маска C/No</translation>
    </message>
    <message>
        <source>dB/Hz, 10..50</source>
        <translation>дБ/Гц, 10..50</translation>
    </message>
    <message>
        <source>PosAcrEst</source>
        <translation>PosAcrEst</translation>
    </message>
    <message>
        <source>m,  0.0..1000.0</source>
        <translation>м,  0.0..1000.0</translation>
    </message>
    <message>
        <source>MaxObjVel</source>
        <translation>MaxObjVel</translation>
    </message>
    <message>
        <source>m/s, 0.0 - 1000.0</source>
        <translation>м/с, 0.0 - 1000.0</translation>
    </message>
    <message>
        <source>Tau</source>
        <translation>Tau</translation>
    </message>
    <message>
        <source>m, 0.0..100.0</source>
        <translation>м, 0.0..100.0</translation>
    </message>
    <message>
        <source>TauNoise</source>
        <translation>TauNoise</translation>
    </message>
    <message>
        <source>m/sqrt(s), 0.0..1e-3</source>
        <translation>м/√с, 0.0..1e-3</translation>
    </message>
    <message>
        <source>TropoAmb</source>
        <translation>TropoAmb</translation>
    </message>
    <message>
        <source>m, 0.0..2.0</source>
        <translation>м, 0.0..2.0</translation>
    </message>
    <message>
        <source>TropoAmbNoise</source>
        <translation>TropoAmbNoise</translation>
    </message>
    <message>
        <source>m/sqrt(s), 0.0..1e-2</source>
        <translation>м/√с, 0.0..1e-2</translation>
    </message>
    <message>
        <source>IonoAmb</source>
        <translation>IonoAmb</translation>
    </message>
    <message>
        <source>IonoAmbNoise</source>
        <translation>IonoAmbNoise</translation>
    </message>
    <message>
        <source>m/sqrt(s), 0.0 - 1.0</source>
        <translation>м/√с, 0.0 - 1.0</translation>
    </message>
    <message>
        <source>RngAcrEst</source>
        <translation>RngAcrEst</translation>
    </message>
    <message>
        <source>m, 0.01 - 10.0</source>
        <translation>м, 0.01 - 10.0</translation>
    </message>
    <message>
        <source>PhAcrEst</source>
        <translation>PhAcrEst</translation>
    </message>
    <message>
        <source>m, 0.001.. 0.050</source>
        <translation>м, 0.001.. 0.050</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Dual Frq</source>
        <translation>Две частоты</translation>
    </message>
    <message>
        <source>Iono Free</source>
        <translation>Безыоносферная</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статика</translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation>Кинематика</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>число от %1 до %2</translation>
    </message>
</context>
<context>
    <name>PPSWidget</name>
    <message>
        <source>PPS</source>
        <translation>PPS</translation>
    </message>
    <message>
        <source>Calibration value</source>
        <translation>Калибровочное значение</translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation>Привязка к</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLO</source>
        <translation>GLO</translation>
    </message>
    <message>
        <source>BDO</source>
        <translation>BDO</translation>
    </message>
    <message>
        <source>GAL</source>
        <translation>GAL</translation>
    </message>
    <message>
        <source>IRN</source>
        <translation>IRN</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
</context>
<context>
    <name>PageNotice</name>
    <message>
        <source>%1: &quot;%2&quot; is not accepted (%3).</source>
        <translation>%1: значение «%2» не принято (%3).</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Недопустимое значение</translation>
    </message>
    <message>
        <source>Nothing was saved.
%1</source>
        <translation>Ничего не сохранено.
%1</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>The receiver has not reported every value of these settings, so they were not saved. Press Refresh and try again.
%1</source>
        <translation>Приёмник сообщил не все значения этих настроек, поэтому они не сохранены. Нажмите «Обновить» и повторите.
%1</translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>E-W (m)</source>
        <translation>В-З (м)</translation>
    </message>
    <message>
        <source>N-S (m)</source>
        <translation>С-Ю (м)</translation>
    </message>
    <message>
        <source>U-D (m)</source>
        <translation>В-Н (м)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NOSOL</source>
        <translation>NOSOL</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>SINGLE</translation>
    </message>
    <message>
        <source>CDDIFF</source>
        <translation>CDDIFF</translation>
    </message>
    <message>
        <source>PPP</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>FIX</source>
        <translation>FIX</translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation>FLOAT</translation>
    </message>
    <message>
        <source>EXTRAPOLATED</source>
        <translation>EXTRAPOLATED</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUAL</translation>
    </message>
    <message>
        <source>SIMULATOR</source>
        <translation>SIMULATOR</translation>
    </message>
    <message>
        <source>NV</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
</context>
<context>
    <name>RawDataPersonalWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation>Сырые данные</translation>
    </message>
    <message>
        <source>RTCM3</source>
        <translation>RTCM3</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>RTCM2KVXB</source>
        <translation>RTCM2KVXB</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>MSM 7</source>
        <translation>MSM 7</translation>
    </message>
    <message>
        <source>1019</source>
        <translation>1019</translation>
    </message>
    <message>
        <source>1004+1012</source>
        <translation>1004+1012</translation>
    </message>
    <message>
        <source>1020</source>
        <translation>1020</translation>
    </message>
    <message>
        <source>1006</source>
        <translation>1006</translation>
    </message>
    <message>
        <source>1042</source>
        <translation>1042</translation>
    </message>
    <message>
        <source>1046</source>
        <translation>1046</translation>
    </message>
    <message>
        <source>1041</source>
        <translation>1041</translation>
    </message>
    <message>
        <source>KVXB</source>
        <translation>KVXB</translation>
    </message>
    <message>
        <source>EXT1</source>
        <translation>EXT1</translation>
    </message>
    <message>
        <source>GPS_EPH</source>
        <translation>GPS_EPH</translation>
    </message>
    <message>
        <source>GAL_EPH</source>
        <translation>GAL_EPH</translation>
    </message>
    <message>
        <source>BDO_EPH</source>
        <translation>BDO_EPH</translation>
    </message>
    <message>
        <source>GLO_EPH</source>
        <translation>GLO_EPH</translation>
    </message>
    <message>
        <source>RTK_OBS</source>
        <translation>RTK_OBS</translation>
    </message>
    <message>
        <source>RINEX_OBS</source>
        <translation>RINEX_OBS</translation>
    </message>
    <message>
        <source>IRN_EPH</source>
        <translation>IRN_EPH</translation>
    </message>
    <message>
        <source>EXT2</source>
        <translation>EXT2</translation>
    </message>
    <message>
        <source>IONUTC</source>
        <translation>IONUTC</translation>
    </message>
    <message>
        <source>NOVATEL:</source>
        <translation>NOVATEL:</translation>
    </message>
    <message>
        <source>NOVATEL2KVXB</source>
        <translation>NOVATEL2KVXB</translation>
    </message>
    <message>
        <source>GLOEPH</source>
        <translation>GLOEPH</translation>
    </message>
    <message>
        <source>BESTPOS</source>
        <translation>BESTPOS</translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation>RANGE</translation>
    </message>
    <message>
        <source>GPSEPH</source>
        <translation>GPSEPH</translation>
    </message>
    <message>
        <source>BDSEPHEMERIS</source>
        <translation>BDSEPHEMERIS</translation>
    </message>
    <message>
        <source>GALINAV_EPH</source>
        <translation>GALINAV_EPH</translation>
    </message>
    <message>
        <source>GLOCLOCK</source>
        <translation>GLOCLOCK</translation>
    </message>
    <message>
        <source>RANGECMP</source>
        <translation>RANGECMP</translation>
    </message>
    <message>
        <source>IRNEPHEMERIS</source>
        <translation>IRNEPHEMERIS</translation>
    </message>
    <message>
        <source>RTCM3 Enable</source>
        <translation>Включение RTCM3</translation>
    </message>
    <message>
        <source>RTCM3 messages</source>
        <translation>Сообщения RTCM3</translation>
    </message>
    <message>
        <source>NOVATEL Enable</source>
        <translation>Включение NOVATEL</translation>
    </message>
    <message>
        <source>NOVATEL messages</source>
        <translation>Сообщения NOVATEL</translation>
    </message>
    <message>
        <source>KVXB Enable</source>
        <translation>Включение KVXB</translation>
    </message>
    <message>
        <source>KVXB messages</source>
        <translation>Сообщения KVXB</translation>
    </message>
</context>
<context>
    <name>RawDataToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Send raw data to:</source>
        <translation>Отправлять сырые данные в:</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>TCP/IP port</source>
        <translation>порт TCP/IP</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Номер порта</translation>
    </message>
    <message>
        <source>TCP/IP clients:</source>
        <translation>Клиенты TCP/IP:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Stop writing</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start writing</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Specify file name</source>
        <translation>Укажите имя файла</translation>
    </message>
    <message>
        <source>Specify port number</source>
        <translation>Укажите номер порта</translation>
    </message>
    <message>
        <source>The port number must be from 1 to 65535.</source>
        <translation>Номер порта должен быть от 1 до 65535.</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation>Ошибка записи файла</translation>
    </message>
    <message>
        <source>An error occurred while writing the file.</source>
        <translation>При записи файла произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>RawDataWidget</name>
    <message>
        <source>Raw data</source>
        <translation>Сырые данные</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Smoothing mode</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Reference  station ID</source>
        <translation>Номер опорной станции</translation>
    </message>
    <message>
        <source>Extrapolate position</source>
        <translation>Экстраполяция позиции</translation>
    </message>
    <message>
        <source>Reference time</source>
        <translation>Опорное время</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Tolerance, mks</source>
        <translation>Допуск, мкс</translation>
    </message>
    <message>
        <source>GLO L1 slope, ns</source>
        <translation>Наклон GLO L1, нс</translation>
    </message>
    <message>
        <source>GLO L2 slope, ns</source>
        <translation>Наклон GLO L2, нс</translation>
    </message>
    <message>
        <source>BESTPOS/1006</source>
        <translation>BESTPOS/1006</translation>
    </message>
    <message>
        <source>Single Sol</source>
        <translation>Автономное решение</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Данные пользователя</translation>
    </message>
    <message>
        <source>Latitude, °</source>
        <translation>Широта, °</translation>
    </message>
    <message>
        <source>Longitude, °</source>
        <translation>Долгота, °</translation>
    </message>
    <message>
        <source>Altitude, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <source>Navigation systems</source>
        <translation>Навигационные системы</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <source>Min. C/N ratio,  dB/Hz</source>
        <translation>Мин. отношение C/N, дБ/Гц</translation>
    </message>
    <message>
        <source>Min. elevation angle, °</source>
        <translation>Мин. угол места, °</translation>
    </message>
    <message>
        <source>Use RAIM</source>
        <translation>Использовать RAIM</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>1 Hz</source>
        <translation>1 Гц</translation>
    </message>
    <message>
        <source>5 Hz</source>
        <translation>5 Гц</translation>
    </message>
    <message>
        <source>10 Hz</source>
        <translation>10 Гц</translation>
    </message>
    <message>
        <source>20 Hz</source>
        <translation>20 Гц</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
</context>
<context>
    <name>ReceiverConnectionWidget</name>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>En</source>
        <translation>En</translation>
    </message>
    <message>
        <source>Ru</source>
        <translation>Ru</translation>
    </message>
    <message>
        <source>Connection error.</source>
        <translation>Ошибка подключения.</translation>
    </message>
    <message>
        <source>Connection to receiver error has occurred.</source>
        <translation>Произошла ошибка подключения к приёмнику.</translation>
    </message>
</context>
<context>
    <name>SatelliteTablesWidget</name>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>0/0</source>
        <translation>0/0</translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>Galileo </source>
        <translation>Galileo </translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>PRN</source>
        <translation>PRN</translation>
    </message>
    <message>
        <source>C/No</source>
        <translation>C/No</translation>
    </message>
    <message>
        <source>El, °</source>
        <translation>УМ, °</translation>
    </message>
    <message>
        <source>Az, °</source>
        <translation>Аз, °</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <source>Save settings as:</source>
        <translation>Сохранить настройки как:</translation>
    </message>
    <message>
        <source>Active settings:</source>
        <translation>Активные настройки:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Tag for current settings:</source>
        <translation>Метка текущих настроек:</translation>
    </message>
    <message>
        <source>SET 1</source>
        <translation>SET 1</translation>
    </message>
    <message>
        <source>SET 2</source>
        <translation>SET 2</translation>
    </message>
    <message>
        <source>SET DEFAULT</source>
        <translation>SET DEFAULT</translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation>НЕ ЗАДАНА</translation>
    </message>
    <message>
        <source>Tag for current settings</source>
        <translation>Метка текущих настроек</translation>
    </message>
    <message>
        <source>at most %1 bytes in UTF-8; letters beyond Latin take two or more</source>
        <translation>не больше %1 байт в UTF-8; буквы не латиницы занимают два байта и больше</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Settings failed to save.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>Tag not saved</source>
        <translation>Метка не сохранена</translation>
    </message>
    <message>
        <source>The receiver did not accept the tag.</source>
        <translation>Приёмник не принял метку.</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>DataSet</source>
        <translation>Набор данных</translation>
    </message>
    <message>
        <source>Navigation systems</source>
        <translation>Навигационные системы</translation>
    </message>
    <message>
        <source>Solution parameters</source>
        <translation>Параметры решения</translation>
    </message>
    <message>
        <source>PPP Controls</source>
        <translation>Управление PPP</translation>
    </message>
    <message>
        <source>Atmospheric Corrections</source>
        <translation>Атмосферные поправки</translation>
    </message>
    <message>
        <source>PPS</source>
        <translation>PPS</translation>
    </message>
    <message>
        <source>Calendar settings</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Raw data #1</source>
        <translation>Сырые данные №1</translation>
    </message>
    <message>
        <source>Raw data #2</source>
        <translation>Сырые данные №2</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Command builder</source>
        <translation>Конструктор команд</translation>
    </message>
    <message>
        <source>ConstellationControl #1</source>
        <translation>Управление созвездиями №1</translation>
    </message>
    <message>
        <source>ConstellationControl #2</source>
        <translation>Управление созвездиями №2</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранение настроек</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>SkyView</name>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
</context>
<context>
    <name>SkyViewWidget</name>
    <message>
        <source>SkyView</source>
        <translation>Небосвод</translation>
    </message>
</context>
<context>
    <name>SnrWidget</name>
    <message>
        <source>Signal/Noise Ratio</source>
        <translation>Сигнал/шум</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
</context>
<context>
    <name>SolutionParametersWidget</name>
    <message>
        <source>Solution Parameters</source>
        <translation>Параметры решения</translation>
    </message>
    <message>
        <source>Solution type</source>
        <translation>Тип решения</translation>
    </message>
    <message>
        <source>PDOP limit</source>
        <translation>Предел PDOP</translation>
    </message>
    <message>
        <source>Min Sat Elevation</source>
        <translation>Мин. угол места спутника</translation>
    </message>
    <message>
        <source>Min Sat SNR</source>
        <translation>Мин. ОСШ спутника</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>SBAS mode</source>
        <translation>Режим SBAS</translation>
    </message>
    <message>
        <source>RTK settings</source>
        <translation>Настройки RTK</translation>
    </message>
    <message>
        <source>RTK mode</source>
        <translation>Режим RTK</translation>
    </message>
    <message>
        <source>RTK quality</source>
        <translation>Качество RTK</translation>
    </message>
    <message>
        <source>ARF</source>
        <translation>ARF</translation>
    </message>
    <message>
        <source>AGE, s</source>
        <translation>Возраст, с</translation>
    </message>
    <message>
        <source>Base line, cm</source>
        <translation>База, см</translation>
    </message>
    <message>
        <source>Fix GNSS mask</source>
        <translation>Маска ГНСС для FIX</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Static &amp; OCXO</source>
        <translation>Статика и OCXO</translation>
    </message>
    <message>
        <source>Static &amp; TCXO</source>
        <translation>Статика и TCXO</translation>
    </message>
    <message>
        <source>Mid. dinamic</source>
        <translation>Сред. динамика</translation>
    </message>
    <message>
        <source>Max. dinamic</source>
        <translation>Макс. динамика</translation>
    </message>
    <message>
        <source>1 Hz</source>
        <translation>1 Гц</translation>
    </message>
    <message>
        <source>2 Hz</source>
        <translation>2 Гц</translation>
    </message>
    <message>
        <source>5 Hz</source>
        <translation>5 Гц</translation>
    </message>
    <message>
        <source>10 Hz</source>
        <translation>10 Гц</translation>
    </message>
    <message>
        <source>SBAS OFF</source>
        <translation>SBAS ВЫКЛ</translation>
    </message>
    <message>
        <source>SBAS ON</source>
        <translation>SBAS ВКЛ</translation>
    </message>
    <message>
        <source>SBAS+ ON</source>
        <translation>SBAS+ ВКЛ</translation>
    </message>
    <message>
        <source>RTK STATIC</source>
        <translation>RTK СТАТИКА</translation>
    </message>
    <message>
        <source>RTK KINEMATIC</source>
        <translation>RTK КИНЕМАТИКА</translation>
    </message>
    <message>
        <source>RTK MOVING BASE</source>
        <translation>RTK ПОДВИЖНАЯ БАЗА</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF</translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation>FLOAT</translation>
    </message>
    <message>
        <source>FIX</source>
        <translation>FIX</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>АВТОНОМНОЕ</translation>
    </message>
    <message>
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message>
        <source>SINGLE + HEADING</source>
        <translation>АВТОНОМНОЕ + КУРС</translation>
    </message>
    <message>
        <source>RTK + HEADING</source>
        <translation>RTK + КУРС</translation>
    </message>
    <message>
        <source>PPP</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>PPP + HEADING</source>
        <translation>PPP + КУРС</translation>
    </message>
    <message>
        <source>Solution mask</source>
        <translation>Маска решения</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>N, m.</source>
        <translation>С, м.</translation>
    </message>
    <message>
        <source>E, m.</source>
        <translation>В, м.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
</context>
<context>
    <name>TrackWidget</name>
    <message>
        <source>Track</source>
        <translation>Трек</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Широта:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Долгота:</translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;x&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;x&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>REF</source>
        <translation>ОПР</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;y&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;y&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RСV</source>
        <translation>ПРМ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;z&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;z&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Degrees_min</source>
        <translation>Градусы, минуты</translation>
    </message>
    <message>
        <source>Degrees_min_sec</source>
        <translation>Градусы, минуты, секунды</translation>
    </message>
    <message>
        <source>%1 m.</source>
        <translation>%1 м.</translation>
    </message>
</context>
</TS>
