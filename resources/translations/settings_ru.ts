<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AbstractConfigurationWidget</name>
    <message>
        <location filename="../../settings/abstractconfigurationwidget.cpp" line="38"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../../settings/abstractconfigurationwidget.cpp" line="474"/>
        <source>Nothing was saved. These fields do not hold a number within their range:
%1</source>
        <translation>Ничего не сохранено. В этих полях нет числа из допустимого диапазона:
%1</translation>
    </message>
    <message>
        <location filename="../../settings/abstractconfigurationwidget.cpp" line="480"/>
        <source>These settings were not saved, because some of their values are unknown:
%1</source>
        <translation>Эти настройки не сохранены, так как часть их значений неизвестна:
%1</translation>
    </message>
    <message>
        <location filename="../../settings/abstractconfigurationwidget.cpp" line="487"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsWidget</name>
    <message>
        <location filename="../../settings/calendarsettingswidget.ui" line="9"/>
        <location filename="../../settings/calendarsettingswidget.cpp" line="13"/>
        <source>Calendar Settings</source>
        <translation>Настройки календаря</translation>
    </message>
    <message>
        <location filename="../../settings/calendarsettingswidget.ui" line="12"/>
        <location filename="../../settings/calendarsettingswidget.cpp" line="14"/>
        <source>GPS cycle</source>
        <translation>Цикл GPS</translation>
    </message>
    <message>
        <location filename="../../settings/calendarsettingswidget.ui" line="19"/>
        <location filename="../../settings/calendarsettingswidget.cpp" line="15"/>
        <source>GPS to UTC shift</source>
        <translation>Сдвиг GPS относительно UTC</translation>
    </message>
    <message>
        <location filename="../../settings/calendarsettingswidget.ui" line="26"/>
        <location filename="../../settings/calendarsettingswidget.cpp" line="16"/>
        <source>GLO N4</source>
        <translation>ГЛО N4</translation>
    </message>
</context>
<context>
    <name>DataSetWidget</name>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="13"/>
        <location filename="../../settings/datasetwidget.cpp" line="19"/>
        <source>Data Set</source>
        <translation>Набор данных</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="16"/>
        <source>TXT</source>
        <translation>Текст</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="19"/>
        <source>GGA</source>
        <translation>GGA</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="22"/>
        <source>GSA</source>
        <translation>GSA</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="25"/>
        <source>GSV</source>
        <translation>GSV</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="28"/>
        <source>ZDA</source>
        <translation>ZDA</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="31"/>
        <source>VTG</source>
        <translation>VTG</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="34"/>
        <source>RMC</source>
        <translation>RMC</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="37"/>
        <source>GST</source>
        <translation>GST</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="40"/>
        <source>HDG</source>
        <translation>HDG</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="43"/>
        <source>GNS</source>
        <translation>GNS</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="46"/>
        <source>RPOS_ECEF</source>
        <translation>RPOS_ECEF</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="49"/>
        <source>RPOS_LLA</source>
        <translation>RPOS_LLA</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="52"/>
        <source>RVEL_ECEF</source>
        <translation>RVEL_ECEF</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="55"/>
        <source>RVEL_ENU</source>
        <translation>RVEL_ENU</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="58"/>
        <source>RSOL_FULL</source>
        <translation>RSOL_FULL</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="61"/>
        <source>RSOL_iFULL</source>
        <translation>RSOL_iFULL</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="64"/>
        <source>BPOS_ECEF</source>
        <translation>BPOS_ECEF</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="67"/>
        <source>RTIME_RDATE</source>
        <translation>RTIME_RDATE</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="70"/>
        <source>GSV_FULL</source>
        <translation>GSV_FULL</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="73"/>
        <source>GSV2_FULL</source>
        <translation>GSV2_FULL</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="76"/>
        <source>POS_ACR_ECEF</source>
        <translation>POS_ACR_ECEF</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="79"/>
        <source>POS_ACR_ENU</source>
        <translation>POS_ACR_ENU</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="82"/>
        <source>VEL_ACR_ECEF</source>
        <translation>VEL_ACR_ECEF</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="85"/>
        <source>RSOL_ATR</source>
        <translation>RSOL_ATR</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="88"/>
        <source>HVECT_DATA</source>
        <translation>HVECT_DATA</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="91"/>
        <source>YPR_DEG</source>
        <translation>YPR_DEG</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="94"/>
        <source>GMS</source>
        <translation>GMS</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="97"/>
        <source>MT18</source>
        <translation>MT18</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="100"/>
        <source>NMS</source>
        <translation>NMS</translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="122"/>
        <location filename="../../settings/datasetwidget.cpp" line="31"/>
        <location filename="../../settings/datasetwidget.cpp" line="32"/>
        <source>GSV period</source>
        <translation>Период GSV</translation>
    </message>
</context>
<context>
    <name>InterfaceWidget</name>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="7"/>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="8"/>
        <source>Baud rate</source>
        <translation>Скорость обмена</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="9"/>
        <location filename="../../settings/interfacewidget.cpp" line="60"/>
        <location filename="../../settings/interfacewidget.cpp" line="62"/>
        <location filename="../../settings/interfacewidget.cpp" line="76"/>
        <location filename="../../settings/interfacewidget.cpp" line="77"/>
        <source>UART1</source>
        <translation>UART1</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="11"/>
        <source>UART2 </source>
        <translation>UART2 </translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="13"/>
        <source>UART3 </source>
        <translation>UART3 </translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="15"/>
        <location filename="../../settings/interfacewidget.cpp" line="61"/>
        <location filename="../../settings/interfacewidget.cpp" line="63"/>
        <location filename="../../settings/interfacewidget.cpp" line="88"/>
        <location filename="../../settings/interfacewidget.cpp" line="89"/>
        <source>UART4</source>
        <translation>UART4</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="18"/>
        <source>Base station</source>
        <translation>Базовая станция</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="19"/>
        <location filename="../../settings/interfacewidget.cpp" line="100"/>
        <location filename="../../settings/interfacewidget.cpp" line="101"/>
        <source>Data format</source>
        <translation>Формат данных</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="22"/>
        <location filename="../../settings/interfacewidget.cpp" line="104"/>
        <location filename="../../settings/interfacewidget.cpp" line="105"/>
        <source>Transport delay, ms</source>
        <translation>Транспортная задержка, мс</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="29"/>
        <source>Data flow control</source>
        <translation>Управление потоками данных</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="30"/>
        <location filename="../../settings/interfacewidget.cpp" line="92"/>
        <source>MASTER</source>
        <translation>MASTER</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="31"/>
        <source>&lt;--&gt;</source>
        <translation>&lt;--&gt;</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="33"/>
        <location filename="../../settings/interfacewidget.cpp" line="98"/>
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="34"/>
        <location filename="../../settings/interfacewidget.ui" line="40"/>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="36"/>
        <location filename="../../settings/interfacewidget.ui" line="58"/>
        <location filename="../../settings/interfacewidget.cpp" line="108"/>
        <source>NAV DATA</source>
        <translation>НАВ. ДАННЫЕ</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="37"/>
        <location filename="../../settings/interfacewidget.ui" line="43"/>
        <location filename="../../settings/interfacewidget.ui" line="47"/>
        <location filename="../../settings/interfacewidget.ui" line="50"/>
        <source>--&gt;</source>
        <translation>--&gt;</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="39"/>
        <location filename="../../settings/interfacewidget.cpp" line="123"/>
        <source>SSR</source>
        <translation>SSR</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="42"/>
        <location filename="../../settings/interfacewidget.cpp" line="110"/>
        <source>RTCM</source>
        <translation>RTCM</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="46"/>
        <location filename="../../settings/interfacewidget.cpp" line="70"/>
        <location filename="../../settings/interfacewidget.cpp" line="112"/>
        <location filename="../../settings/interfacewidget.cpp" line="113"/>
        <source>NOVATEL</source>
        <translation>NOVATEL</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="49"/>
        <location filename="../../settings/interfacewidget.cpp" line="94"/>
        <source>KVXB</source>
        <translation>KVXB</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="59"/>
        <location filename="../../settings/interfacewidget.cpp" line="96"/>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="61"/>
        <location filename="../../settings/interfacewidget.cpp" line="115"/>
        <location filename="../../settings/interfacewidget.cpp" line="116"/>
        <source>NMEA version</source>
        <translation>Версия NMEA</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="64"/>
        <location filename="../../settings/interfacewidget.cpp" line="119"/>
        <location filename="../../settings/interfacewidget.cpp" line="120"/>
        <source>Always send to MASTER</source>
        <translation>Всегда отправлять в MASTER</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="60"/>
        <location filename="../../settings/interfacewidget.cpp" line="62"/>
        <location filename="../../settings/interfacewidget.cpp" line="80"/>
        <location filename="../../settings/interfacewidget.cpp" line="81"/>
        <source>UART2</source>
        <translation>UART2</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="60"/>
        <location filename="../../settings/interfacewidget.cpp" line="63"/>
        <location filename="../../settings/interfacewidget.cpp" line="84"/>
        <location filename="../../settings/interfacewidget.cpp" line="85"/>
        <source>UART3</source>
        <translation>UART3</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="63"/>
        <source>SPI</source>
        <translation>SPI</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="70"/>
        <source>RTCM3</source>
        <translation>RTCM3</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="71"/>
        <source>NMEA</source>
        <translation>NMEA</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="71"/>
        <source>KVXBin</source>
        <translation>KVXBin</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="72"/>
        <source>2.3</source>
        <translation>2.3</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="72"/>
        <source>4.11</source>
        <translation>4.11</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="329"/>
        <source>UART changed</source>
        <translation>UART изменён</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="372"/>
        <source>The receiver did not accept &quot;%1&quot;; these settings were not saved:
%2</source>
        <translation>Приёмник не принял «%1»; эти настройки не сохранены:
%2</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="387"/>
        <location filename="../../settings/interfacewidget.cpp" line="447"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="388"/>
        <source>Settings window will be closed (available only in Binary format).</source>
        <translation>Окно настроек будет закрыто (доступно только в двоичном формате).</translation>
    </message>
</context>
<context>
    <name>PPSWidget</name>
    <message>
        <location filename="../../settings/ppswidget.ui" line="13"/>
        <location filename="../../settings/ppswidget.cpp" line="25"/>
        <source>PPS</source>
        <translation>PPS</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.ui" line="16"/>
        <location filename="../../settings/ppswidget.cpp" line="26"/>
        <source>Calibration value</source>
        <translation>Калибровочное значение</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.ui" line="20"/>
        <location filename="../../settings/ppswidget.cpp" line="29"/>
        <source>Adjust to</source>
        <translation>Привязка к</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="16"/>
        <source>AUTO</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="16"/>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="17"/>
        <source>GLO</source>
        <translation>GLO</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="17"/>
        <source>BDO</source>
        <translation>BDO</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="18"/>
        <source>GAL</source>
        <translation>GAL</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="18"/>
        <source>IRN</source>
        <translation>IRN</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="19"/>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="19"/>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
</context>
<context>
    <name>RawDataWidget</name>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="7"/>
        <source>Raw data</source>
        <translation>Сырые данные</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="9"/>
        <location filename="../../settings/rawdatawidget.cpp" line="56"/>
        <source>Rate</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="12"/>
        <location filename="../../settings/rawdatawidget.cpp" line="83"/>
        <location filename="../../settings/rawdatawidget.cpp" line="84"/>
        <source>Smoothing mode</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="14"/>
        <location filename="../../settings/rawdatawidget.cpp" line="109"/>
        <location filename="../../settings/rawdatawidget.cpp" line="110"/>
        <source>Reference  station ID</source>
        <translation>Номер опорной станции</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="16"/>
        <location filename="../../settings/rawdatawidget.cpp" line="105"/>
        <location filename="../../settings/rawdatawidget.cpp" line="106"/>
        <source>Extrapolate position</source>
        <translation>Экстраполяция позиции</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="20"/>
        <source>Reference time</source>
        <translation>Опорное время</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="21"/>
        <location filename="../../settings/rawdatawidget.cpp" line="89"/>
        <location filename="../../settings/rawdatawidget.cpp" line="90"/>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="23"/>
        <location filename="../../settings/rawdatawidget.cpp" line="93"/>
        <location filename="../../settings/rawdatawidget.cpp" line="94"/>
        <source>Tolerance, mks</source>
        <translation>Допуск, мкс</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="25"/>
        <location filename="../../settings/rawdatawidget.cpp" line="97"/>
        <location filename="../../settings/rawdatawidget.cpp" line="98"/>
        <source>GLO L1 slope, ns</source>
        <translation>Наклон ГЛО L1, нс</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="27"/>
        <location filename="../../settings/rawdatawidget.cpp" line="101"/>
        <location filename="../../settings/rawdatawidget.cpp" line="102"/>
        <source>GLO L2 slope, ns</source>
        <translation>Наклон ГЛО L2, нс</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="30"/>
        <location filename="../../settings/rawdatawidget.cpp" line="59"/>
        <location filename="../../settings/rawdatawidget.cpp" line="60"/>
        <source>BESTPOS/1006</source>
        <translation>BESTPOS/1006</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="31"/>
        <source>Single Sol</source>
        <translation>Автономное решение</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="32"/>
        <source>User data</source>
        <translation>Данные пользователя</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="34"/>
        <location filename="../../settings/rawdatawidget.cpp" line="61"/>
        <source>Latitude, °</source>
        <translation>Широта, °</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="36"/>
        <location filename="../../settings/rawdatawidget.cpp" line="62"/>
        <source>Longitude, °</source>
        <translation>Долгота, °</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="38"/>
        <location filename="../../settings/rawdatawidget.cpp" line="63"/>
        <source>Altitude, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="43"/>
        <location filename="../../settings/rawdatawidget.cpp" line="69"/>
        <source>Masks</source>
        <translation>Маски</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="44"/>
        <source>Navigation systems</source>
        <translation>Навигационные системы</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="45"/>
        <location filename="../../settings/rawdatawidget.cpp" line="70"/>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="46"/>
        <location filename="../../settings/rawdatawidget.cpp" line="70"/>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="47"/>
        <location filename="../../settings/rawdatawidget.cpp" line="71"/>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="48"/>
        <location filename="../../settings/rawdatawidget.cpp" line="71"/>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="49"/>
        <location filename="../../settings/rawdatawidget.cpp" line="72"/>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="51"/>
        <location filename="../../settings/rawdatawidget.cpp" line="73"/>
        <source>Min. C/N ratio,  dB/Hz</source>
        <translation>Мин. отношение C/N, дБ/Гц</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="53"/>
        <location filename="../../settings/rawdatawidget.cpp" line="74"/>
        <source>Min. elevation angle, °</source>
        <translation>Мин. угол места, °</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="55"/>
        <location filename="../../settings/rawdatawidget.cpp" line="75"/>
        <source>Use RAIM</source>
        <translation>Использовать RAIM</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="36"/>
        <location filename="../../settings/rawdatawidget.cpp" line="41"/>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="36"/>
        <source>1 Hz</source>
        <translation>1 Гц</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="37"/>
        <source>5 Hz</source>
        <translation>5 Гц</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="37"/>
        <source>10 Hz</source>
        <translation>10 Гц</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="37"/>
        <source>20 Hz</source>
        <translation>20 Гц</translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="40"/>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="10"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="23"/>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="28"/>
        <source>DataSet</source>
        <translation>Набор данных</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="33"/>
        <source>Navigation systems</source>
        <translation>Навигационные системы</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="38"/>
        <source>Solution parameters</source>
        <translation>Параметры решения</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="43"/>
        <source>PPP Controls</source>
        <translation>Управление PPP</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="48"/>
        <source>Atmospheric Corrections</source>
        <translation>Атмосферные поправки</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="53"/>
        <source>PPS</source>
        <translation>PPS</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="58"/>
        <source>Calendar settings</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="63"/>
        <source>Raw data #1</source>
        <translation>Сырые данные №1</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="68"/>
        <source>Raw data #2</source>
        <translation>Сырые данные №2</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="73"/>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="78"/>
        <source>Command builder</source>
        <translation>Конструктор команд</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="83"/>
        <source>ConstellationControl #1</source>
        <translation>Управление созвездиями №1</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="88"/>
        <source>ConstellationControl #2</source>
        <translation>Управление созвездиями №2</translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="93"/>
        <source>Save settings</source>
        <translation>Сохранение настроек</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <location filename="../../settings/settingswidget.ui" line="27"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location filename="../../settings/settingswidget.ui" line="32"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>SolutionParametersWidget</name>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="7"/>
        <source>Solution Parameters</source>
        <translation>Параметры решения</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="8"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="72"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="73"/>
        <source>Solution type</source>
        <translation>Тип решения</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="10"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="49"/>
        <source>PDOP limit</source>
        <translation>Предел PDOP</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="12"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="50"/>
        <source>Min Sat Elevation</source>
        <translation>Мин. угол места спутника</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="14"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="51"/>
        <source>Min Sat SNR</source>
        <translation>Мин. ОСШ спутника</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="16"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="56"/>
        <source>Rate</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="18"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="59"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="60"/>
        <source>SBAS mode</source>
        <translation>Режим SBAS</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="21"/>
        <source>RTK settings</source>
        <translation>Настройки RTK</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="22"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="66"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="67"/>
        <source>RTK mode</source>
        <translation>Режим RTK</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="24"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="69"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="70"/>
        <source>RTK quality</source>
        <translation>Качество RTK</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="26"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="87"/>
        <source>ARF</source>
        <translation>ARF</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="28"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="89"/>
        <source>AGE, s</source>
        <translation>Возраст, с</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="30"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="91"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="92"/>
        <source>Base line, cm</source>
        <translation>База, см</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="34"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="76"/>
        <source>Fix GNSS mask</source>
        <translation>Маска ГНСС для FIX</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="35"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="77"/>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="36"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="77"/>
        <source>GLONASS</source>
        <translation>GLONASS</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="37"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="78"/>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="38"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="78"/>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="39"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="79"/>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="44"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="62"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="63"/>
        <source>Tracking</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="45"/>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="33"/>
        <source>Static &amp; OCXO</source>
        <translation>Статика и OCXO</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="33"/>
        <source>Static &amp; TCXO</source>
        <translation>Статика и TCXO</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="34"/>
        <source>Mid. dinamic</source>
        <translation>Сред. динамика</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="34"/>
        <source>Max. dinamic</source>
        <translation>Макс. динамика</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="36"/>
        <source>1 Hz</source>
        <translation>1 Гц</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="36"/>
        <source>2 Hz</source>
        <translation>2 Гц</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="36"/>
        <source>5 Hz</source>
        <translation>5 Гц</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="36"/>
        <source>10 Hz</source>
        <translation>10 Гц</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="38"/>
        <source>SBAS OFF</source>
        <translation>SBAS ВЫКЛ</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="38"/>
        <source>SBAS ON</source>
        <translation>SBAS ВКЛ</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="38"/>
        <source>SBAS+ ON</source>
        <translation>SBAS+ ВКЛ</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="39"/>
        <source>RTK STATIC</source>
        <translation>RTK СТАТИКА</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="39"/>
        <source>RTK KINEMATIC</source>
        <translation>RTK КИНЕМАТИКА</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="40"/>
        <source>RTK MOVING BASE</source>
        <translation>RTK ПОДВИЖНАЯ БАЗА</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="41"/>
        <source>DIFF</source>
        <translation>DIFF</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="41"/>
        <source>FLOAT</source>
        <translation>FLOAT</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="41"/>
        <source>FIX</source>
        <translation>FIX</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="43"/>
        <source>SINGLE</source>
        <translation>АВТОНОМНОЕ</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="43"/>
        <source>RTK</source>
        <translation>RTK</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="43"/>
        <source>SINGLE + HEADING</source>
        <translation>АВТОНОМНОЕ + КУРС</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="44"/>
        <source>RTK + HEADING</source>
        <translation>RTK + КУРС</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="44"/>
        <source>PPP</source>
        <translation>PPP</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="44"/>
        <source>PPP + HEADING</source>
        <translation>PPP + КУРС</translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="48"/>
        <source>Solution mask</source>
        <translation>Маска решения</translation>
    </message>
</context>
</TS>
