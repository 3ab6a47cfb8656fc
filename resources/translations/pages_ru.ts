<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
<context>
    <name>AtmosphericCorrectionsWidget</name>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="6" />
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="15" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="202" />
        <source>IONO corrections</source>
        <translation>Ионосферные поправки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="26" />
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="41" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="173" />
        <source>Trashold, %</source>
        <translation>Порог, %</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="59" />
        <source>Exclude mask</source>
        <translation>Маска исключений</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="63" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="30" />
        <source>USER</source>
        <translation>USER</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="74" />
        <source>AUTO_GENERIC </source>
        <translation>AUTO_GENERIC </translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="79" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="31" />
        <source>BDO</source>
        <translation>BDO</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="84" />
        <source>AUTO_REGIONAL </source>
        <translation>AUTO_REGIONAL </translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="89" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="31" />
        <source>IRN</source>
        <translation>IRN</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="94" />
        <source>IRN_GRID </source>
        <translation>IRN_GRID </translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="99" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="32" />
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="104" />
        <source>SBAS_GRID </source>
        <translation>SBAS_GRID </translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="109" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="32" />
        <source>GAL</source>
        <translation>GAL</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="114" />
        <source>DUAL_FRQ </source>
        <translation>DUAL_FRQ </translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="131" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="192" />
        <source>User IONO Model</source>
        <translation>Пользовательская модель ионосферы</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="135" />
        <source>a0</source>
        <translation>a0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="144" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="158" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="172" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="191" />
        <source>* 1e-8</source>
        <translation>* 1e-8</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="149" />
        <source>a1</source>
        <translation>a1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="163" />
        <source>a2</source>
        <translation>a2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="182" />
        <source>a3</source>
        <translation>a3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="196" />
        <source>b0</source>
        <translation>b0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="206" />
        <source>b1</source>
        <translation>b1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="216" />
        <source>b2</source>
        <translation>b2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="226" />
        <source>b3</source>
        <translation>b3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="258" />
        <source>TROPO corrections</source>
        <translation>Тропосферные поправки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="25" />
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="30" />
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="26" />
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="27" />
        <source>SAAST</source>
        <translation>SAAST</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="33" />
        <source>AUTO_GENERIC</source>
        <translation>AUTO_GENERIC</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="33" />
        <source>AUTO_REGIONAL</source>
        <translation>AUTO_REGIONAL</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="34" />
        <source>IRN_GRID</source>
        <translation>IRN_GRID</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="34" />
        <source>SBAS_GRID</source>
        <translation>SBAS_GRID</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="35" />
        <source>DUAL_FRQ</source>
        <translation>DUAL_FRQ</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="35" />
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="149" />
        <source>User IONO Model %1</source>
        <translation>Пользовательская модель ионосферы %1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="150" />
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="174" />
        <source>a whole number from 0 to %1</source>
        <translation>целое число от 0 до %1</translation>
    </message>
</context>
<context>
    <name>ConstellationControlWidget1</name>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="6" />
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="14" />
        <source>Signals allocation</source>
        <translation>Распределение сигналов</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="18" />
        <source>Primary Frequency </source>
        <translation>Основная частота </translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="23" />
        <source>Secondary Frequency </source>
        <translation>Вторая частота </translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="28" />
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="181" />
        <source>Swap</source>
        <translation>Обмен</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="53" />
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="71" />
        <source>GLO</source>
        <translation>GLO</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="89" />
        <source>BDO</source>
        <translation>BDO</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="107" />
        <source>GAL</source>
        <translation>GAL</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="125" />
        <source>NavIc</source>
        <translation>NavIc</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="143" />
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="164" />
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="166" />
        <source>SBAS CONSTL</source>
        <translation>Созвездие SBAS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="168" />
        <source>SBAS #1</source>
        <translation>SBAS №1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="177" />
        <source>SBAS #2</source>
        <translation>SBAS №2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="186" />
        <source>SBAS #3</source>
        <translation>SBAS №3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="195" />
        <source>SBAS #4</source>
        <translation>SBAS №4</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="204" />
        <source>SBAS #5</source>
        <translation>SBAS №5</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="213" />
        <source>SBAS #6</source>
        <translation>SBAS №6</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="237" />
        <source>Save to flash and reset to make settings active!</source>
        <translation>Сохраните во флеш-память и перезапустите приёмник, чтобы настройки вступили в силу!</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="42" />
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="43" />
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="44" />
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="48" />
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="45" />
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="46" />
        <source>E1</source>
        <translation>E1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="47" />
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="49" />
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="54" />
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="49" />
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="50" />
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="51" />
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="52" />
        <source>E5b</source>
        <translation>E5b</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="52" />
        <source>E5a</source>
        <translation>E5a</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="53" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="149" />
        <source>SBAS #%1</source>
        <translation>SBAS №%1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="150" />
        <source>0 for none, or a PRN from %1 to %2</source>
        <translation>0 — нет спутника, или PRN от %1 до %2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="161" />
        <source>Primary Frequency</source>
        <translation>Основная частота</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="162" />
        <source>Secondary Frequency</source>
        <translation>Вторая частота</translation>
    </message>
</context>
<context>
    <name>ConstellationControlWidget2</name>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="6" />
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="14" />
        <source>NavIc PRN Codes</source>
        <translation>PRN-коды NavIC</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="18" />
        <location filename="../../settings/pages/constellationcontrolwidget2.cpp" line="25" />
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="22" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="315" />
        <source>SAT #1</source>
        <translation>НКА №1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="30" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="49" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="68" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="87" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="106" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="125" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="144" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="163" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="182" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="201" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="220" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="239" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="258" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="277" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="323" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="342" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="361" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="380" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="399" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="418" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="437" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="456" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="475" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="494" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="513" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="532" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="551" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="570" />
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="41" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="334" />
        <source>SAT #2</source>
        <translation>НКА №2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="60" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="353" />
        <source>SAT #3</source>
        <translation>НКА №3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="79" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="372" />
        <source>SAT #4</source>
        <translation>НКА №4</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="98" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="391" />
        <source>SAT #5</source>
        <translation>НКА №5</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="117" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="410" />
        <source>SAT #6</source>
        <translation>НКА №6</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="136" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="429" />
        <source>SAT #7</source>
        <translation>НКА №7</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="155" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="448" />
        <source>SAT #8</source>
        <translation>НКА №8</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="174" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="467" />
        <source>SAT #9</source>
        <translation>НКА №9</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="193" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="486" />
        <source>SAT #10</source>
        <translation>НКА №10</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="212" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="505" />
        <source>SAT #11</source>
        <translation>НКА №11</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="231" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="524" />
        <source>SAT #12</source>
        <translation>НКА №12</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="250" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="543" />
        <source>SAT #13</source>
        <translation>НКА №13</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="269" />
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="562" />
        <source>SAT #14</source>
        <translation>НКА №14</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="311" />
        <location filename="../../settings/pages/constellationcontrolwidget2.cpp" line="31" />
        <source>S band</source>
        <translation>Диапазон S</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="619" />
        <source>Save to flash and reset to make settings active!</source>
        <translation>Сохраните во флеш-память и перезапустите приёмник, чтобы настройки вступили в силу!</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.cpp" line="81" />
        <source>%1 SAT #%2</source>
        <translation>%1 НКА №%2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.cpp" line="83" />
        <source>one to four hexadecimal digits</source>
        <translation>от одной до четырёх шестнадцатеричных цифр</translation>
    </message>
</context>
<context>
    <name>FirmwareInstallerWidget</name>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="6" />
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="14" />
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="30" />
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="35" />
        <source>User Firmware</source>
        <translation>Пользовательская прошивка</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="41" />
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="254" />
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="46" />
        <source>File name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="51" />
        <source>Native Firmware</source>
        <translation>Заводская прошивка</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="56" />
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="65" />
        <source>Update:</source>
        <translation>Обновить:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="73" />
        <source>Load mark</source>
        <translation>Метка загрузки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="77" />
        <source>Load mark:</source>
        <translation>Метка загрузки:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="95" />
        <source>Build attributes</source>
        <translation>Атрибуты сборки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="111" />
        <source>Device ID 1</source>
        <translation>ID устройства 1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="116" />
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="172" />
        <source>Build version</source>
        <translation>Версия сборки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="121" />
        <source>Device ID 2</source>
        <translation>ID устройства 2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="136" />
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="182" />
        <source>Build date</source>
        <translation>Дата сборки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="146" />
        <source>Device ID 0</source>
        <translation>ID устройства 0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="192" />
        <source>Device ID</source>
        <translation>ID устройства</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="211" />
        <source>Current:</source>
        <translation>Текущая:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="216" />
        <source>New:</source>
        <translation>Новая:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="53" />
        <source>Choose file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="82" />
        <source>Installation in progress</source>
        <translation>Идёт установка</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="83" />
        <source>Firmware is being installed. Press Cancel to stop the installation before you leave this page.</source>
        <translation>Идёт установка прошивки. Нажмите «Отмена», чтобы остановить установку, прежде чем покинуть эту страницу.</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="201" />
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="211" />
        <source>Not a firmware image</source>
        <translation>Файл не является прошивкой</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="202" />
        <source>The file %1 holds %2 bytes, too few for a firmware image (at least %3).</source>
        <translation>Файл %1 содержит %2 байт — слишком мало для прошивки (нужно не меньше %3).</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="212" />
        <source>The file %1 holds %2 bytes, more than the receiver's flash takes (at most %3).</source>
        <translation>Файл %1 содержит %2 байт — больше, чем вмещает флеш-память приёмника (не больше %3).</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="241" />
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="241" />
        <source>File is not selected</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="250" />
        <source>This option is available only for developers. Are you sure that you want to do this?</source>
        <translation>Эта возможность предназначена только для разработчиков. Вы уверены, что хотите это сделать?</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="253" />
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="271" />
        <source>Cancel installation</source>
        <translation>Отмена установки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="272" />
        <source>The receiver's firmware image has already been erased in part. If you stop now, the image is left incomplete until firmware is written again. Stop the installation?</source>
        <translation>Образ прошивки в приёмнике уже частично стёрт. Если остановить сейчас, образ останется неполным, пока прошивка не будет записана снова. Остановить установку?</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="301" />
        <source>Error writing sector</source>
        <translation>Ошибка записи сектора</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="302" />
        <source>An error occurred while writing the sector #%1.</source>
        <translation>Ошибка при записи сектора №%1.</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="307" />
        <source>Error erasing sector</source>
        <translation>Ошибка стирания сектора</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="308" />
        <source>An error occurred while erasing the sector #%1.</source>
        <translation>Ошибка при стирании сектора №%1.</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="313" />
        <source>Error validating firmware</source>
        <translation>Ошибка проверки прошивки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="314" />
        <source>An error occurred while validating installed firmware.</source>
        <translation>Ошибка при проверке установленной прошивки.</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="319" />
        <source>Installation fail</source>
        <translation>Сбой установки</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="319" />
        <source>An error occurred while installing firmware.</source>
        <translation>Ошибка при установке прошивки.</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="324" />
        <source>File operation error</source>
        <translation>Ошибка работы с файлом</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="325" />
        <source>An error occurred when performing a file operation.</source>
        <translation>Ошибка при выполнении операции с файлом.</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="330" />
        <source>Writing completed</source>
        <translation>Запись завершена</translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="330" />
        <source>Firmware writing is successfully completed.</source>
        <translation>Запись прошивки успешно завершена.</translation>
    </message>
</context>
<context>
    <name>NavigationSystemsWidget</name>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="6" />
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="14" />
        <source>GNSS_mask</source>
        <translation>Маска ГНСС</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="18" />
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="23" />
        <source>GLONASS</source>
        <translation>ГЛОНАСС</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="28" />
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="39" />
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="44" />
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="52" />
        <source>SBAS_mask</source>
        <translation>Маска SBAS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="56" />
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="61" />
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="66" />
        <source>SBAS #1</source>
        <translation>SBAS №1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="86" />
        <source>SBAS #2</source>
        <translation>SBAS №2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="107" />
        <source>SBAS #3</source>
        <translation>SBAS №3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="122" />
        <source>SBAS #4</source>
        <translation>SBAS №4</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="137" />
        <source>SBAS #5</source>
        <translation>SBAS №5</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="152" />
        <source>SBAS #6</source>
        <translation>SBAS №6</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.cpp" line="76" />
        <source>GNSS mask</source>
        <translation>Маска ГНСС</translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.cpp" line="90" />
        <source>SBAS mask</source>
        <translation>Маска SBAS</translation>
    </message>
</context>
<context>
    <name>PPPControlsWidget</name>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="6" />
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="14" />
        <source>PPP Controls</source>
        <translation>Управление PPP</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="18" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="47" />
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="27" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="49" />
        <source>Frequency Combination</source>
        <translation>Комбинация частот</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="36" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="52" />
        <source>Dinamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="45" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="54" />
        <source>Elevation Mask</source>
        <translation>Маска по углу места</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="54" />
        <source>°, 0..70</source>
        <translation>°, 0..70</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="59" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="56" />
        <source>C/No Mask</source>
        <translation>Маска C/No</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="68" />
        <source>dB/Hz, 10..50</source>
        <translation>дБ/Гц, 10..50</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="73" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="58" />
        <source>PosAcrEst</source>
        <translation>PosAcrEst</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="82" />
        <source>m,  0.0..1000.0</source>
        <translation>м,  0.0..1000.0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="87" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="60" />
        <source>MaxObjVel</source>
        <translation>MaxObjVel</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="96" />
        <source>m/s, 0.0 - 1000.0</source>
        <translation>м/с, 0.0 - 1000.0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="113" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="62" />
        <source>Tau</source>
        <translation>Tau</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="122" />
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="178" />
        <source>m, 0.0..100.0</source>
        <translation>м, 0.0..100.0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="127" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="64" />
        <source>TauNoise</source>
        <translation>TauNoise</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="136" />
        <source>m/sqrt(s), 0.0..1e-3</source>
        <translation>м/√с, 0.0..1e-3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="141" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="66" />
        <source>TropoAmb</source>
        <translation>TropoAmb</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="150" />
        <source>m, 0.0..2.0</source>
        <translation>м, 0.0..2.0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="155" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="68" />
        <source>TropoAmbNoise</source>
        <translation>TropoAmbNoise</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="164" />
        <source>m/sqrt(s), 0.0..1e-2</source>
        <translation>м/√с, 0.0..1e-2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="169" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="70" />
        <source>IonoAmb</source>
        <translation>IonoAmb</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="183" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="72" />
        <source>IonoAmbNoise</source>
        <translation>IonoAmbNoise</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="192" />
        <source>m/sqrt(s), 0.0 - 1.0</source>
        <translation>м/√с, 0.0 - 1.0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="197" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="74" />
        <source>RngAcrEst</source>
        <translation>RngAcrEst</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="206" />
        <source>m, 0.01 - 10.0</source>
        <translation>м, 0.01 - 10.0</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="211" />
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="76" />
        <source>PhAcrEst</source>
        <translation>PhAcrEst</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="220" />
        <source>m, 0.001.. 0.050</source>
        <translation>м, 0.001.. 0.050</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="231" />
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="28" />
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="29" />
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="31" />
        <source>Dual Frq</source>
        <translation>Две частоты</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="32" />
        <source>Iono Free</source>
        <translation>Безыоносферная</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="34" />
        <source>Static</source>
        <translation>Статика</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="35" />
        <source>Kinetic</source>
        <translation>Кинематика</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="36" />
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="155" />
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="160" />
        <source>a number from %1 to %2</source>
        <translation>число от %1 до %2</translation>
    </message>
</context>
<context>
    <name>PageNotice</name>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="37" />
        <source>%1: "%2" is not accepted (%3).</source>
        <translation>%1: значение «%2» не принято (%3).</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="44" />
        <source>Invalid value</source>
        <translation>Недопустимое значение</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="45" />
        <source>Nothing was saved.
%1</source>
        <translation>Ничего не сохранено.
%1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="52" />
        <source>Not saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="53" />
        <source>The receiver has not reported every value of these settings, so they were not saved. Press Refresh and try again.
%1</source>
        <translation>Приёмник сообщил не все значения этих настроек, поэтому они не сохранены. Нажмите «Обновить» и повторите.
%1</translation>
    </message>
</context>
<context>
    <name>RawDataPersonalWidget</name>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="6" />
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="14" />
        <source>Raw data</source>
        <translation>Сырые данные</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="18" />
        <source>RTCM3</source>
        <translation>RTCM3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="27" />
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="137" />
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="217" />
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="38" />
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="47" />
        <source>RTCM2KVXB</source>
        <translation>RTCM2KVXB</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="48" />
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="142" />
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="244" />
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="52" />
        <source>MSM 7</source>
        <translation>MSM 7</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="57" />
        <source>1019</source>
        <translation>1019</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="62" />
        <source>1004+1012</source>
        <translation>1004+1012</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="67" />
        <source>1020</source>
        <translation>1020</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="72" />
        <source>1006</source>
        <translation>1006</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="77" />
        <source>1042</source>
        <translation>1042</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="82" />
        <source>1046</source>
        <translation>1046</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="87" />
        <source>1041</source>
        <translation>1041</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="110" />
        <source>KVXB</source>
        <translation>KVXB</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="146" />
        <source>EXT1</source>
        <translation>EXT1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="151" />
        <source>GPS_EPH</source>
        <translation>GPS_EPH</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="156" />
        <source>GAL_EPH</source>
        <translation>GAL_EPH</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="161" />
        <source>BDO_EPH</source>
        <translation>BDO_EPH</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="166" />
        <source>GLO_EPH</source>
        <translation>GLO_EPH</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="171" />
        <source>RTK_OBS</source>
        <translation>RTK_OBS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="176" />
        <source>RINEX_OBS</source>
        <translation>RINEX_OBS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="181" />
        <source>IRN_EPH</source>
        <translation>IRN_EPH</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="186" />
        <source>EXT2</source>
        <translation>EXT2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="191" />
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="293" />
        <source>IONUTC</source>
        <translation>IONUTC</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="208" />
        <source>NOVATEL:</source>
        <translation>NOVATEL:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="212" />
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="60" />
        <source>NOVATEL2KVXB</source>
        <translation>NOVATEL2KVXB</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="248" />
        <source>GLOEPH</source>
        <translation>GLOEPH</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="253" />
        <source>BESTPOS</source>
        <translation>BESTPOS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="258" />
        <source>RANGE</source>
        <translation>RANGE</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="263" />
        <source>GPSEPH</source>
        <translation>GPSEPH</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="268" />
        <source>BDSEPHEMERIS</source>
        <translation>BDSEPHEMERIS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="273" />
        <source>GALINAV_EPH</source>
        <translation>GALINAV_EPH</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="278" />
        <source>GLOCLOCK</source>
        <translation>GLOCLOCK</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="283" />
        <source>RANGECMP</source>
        <translation>RANGECMP</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="288" />
        <source>IRNEPHEMERIS</source>
        <translation>IRNEPHEMERIS</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="45" />
        <source>RTCM3 Enable</source>
        <translation>Включение RTCM3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="49" />
        <source>RTCM3 messages</source>
        <translation>Сообщения RTCM3</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="58" />
        <source>NOVATEL Enable</source>
        <translation>Включение NOVATEL</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="62" />
        <source>NOVATEL messages</source>
        <translation>Сообщения NOVATEL</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="72" />
        <source>KVXB Enable</source>
        <translation>Включение KVXB</translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="74" />
        <source>KVXB messages</source>
        <translation>Сообщения KVXB</translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="6" />
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="14" />
        <source>Save settings</source>
        <translation>Сохранение настроек</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="22" />
        <source>Save settings as:</source>
        <translation>Сохранить настройки как:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="28" />
        <source>Active settings:</source>
        <translation>Активные настройки:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="33" />
        <source>Set</source>
        <translation>Установить</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="48" />
        <location filename="../../settings/pages/savesettingswidget.ui" line="68" />
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="59" />
        <source>Tag for current settings:</source>
        <translation>Метка текущих настроек:</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="24" />
        <location filename="../../settings/pages/savesettingswidget.cpp" line="27" />
        <source>SET 1</source>
        <translation>НАБОР 1</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="25" />
        <location filename="../../settings/pages/savesettingswidget.cpp" line="28" />
        <source>SET 2</source>
        <translation>НАБОР 2</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="26" />
        <source>SET DEFAULT</source>
        <translation>НАБОР ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="30" />
        <source>UNDEFINED</source>
        <translation>НЕ ЗАДАНА</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="103" />
        <source>Tag for current settings</source>
        <translation>Метка текущих настроек</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="104" />
        <source>at most %1 bytes in UTF-8; letters beyond Latin take two or more</source>
        <translation>не больше %1 байт в UTF-8; буквы не латиницы занимают два байта и больше</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="169" />
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="170" />
        <source>Settings failed to save.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="176" />
        <source>Tag not saved</source>
        <translation>Метка не сохранена</translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="177" />
        <source>The receiver did not accept the tag.</source>
        <translation>Приёмник не принял метку.</translation>
    </message>
</context>
</TS>