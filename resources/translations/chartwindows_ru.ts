<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CoordinatesWidget</name>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="14"/>
        <source>Form</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="37"/>
        <source>Receiver coordinates (ECEF)</source>
        <translation>Координаты приёмника (ECEF)</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="43"/>
        <location filename="../../app/coordinateswidget.ui" line="57"/>
        <location filename="../../app/coordinateswidget.ui" line="180"/>
        <location filename="../../app/coordinateswidget.ui" line="194"/>
        <location filename="../../app/coordinateswidget.ui" line="317"/>
        <source>POS_STS</source>
        <translation>POS_STS</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="71"/>
        <location filename="../../app/coordinateswidget.ui" line="331"/>
        <source>X, m</source>
        <translation>X, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="85"/>
        <source>std X, m</source>
        <translation>СКО X, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="99"/>
        <location filename="../../app/coordinateswidget.ui" line="345"/>
        <source>Y, m</source>
        <translation>Y, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="113"/>
        <source>std Y, m</source>
        <translation>СКО Y, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="127"/>
        <location filename="../../app/coordinateswidget.ui" line="359"/>
        <source>Z, m</source>
        <translation>Z, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="141"/>
        <source>std Z, m</source>
        <translation>СКО Z, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="174"/>
        <source>Receiver coordinates (LLA)</source>
        <translation>Координаты приёмника (ШДВ)</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="208"/>
        <source>Lat</source>
        <translation>Шир</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="222"/>
        <source>std EW, m</source>
        <translation>СКО ВЗ, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="236"/>
        <source>Lon</source>
        <translation>Долг</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="250"/>
        <source>std NS, m</source>
        <translation>СКО СЮ, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="264"/>
        <source>Alt</source>
        <translation>Выс</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="278"/>
        <source>std UD, m</source>
        <translation>СКО ВН, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="311"/>
        <source>Coordinates BS (ECEF)</source>
        <translation>Координаты БС (ECEF)</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="408"/>
        <source>Receiver Speed</source>
        <translation>Скорость приёмника</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="414"/>
        <source>ECEF:</source>
        <translation>ECEF:</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="424"/>
        <location filename="../../app/coordinateswidget.ui" line="438"/>
        <location filename="../../app/coordinateswidget.ui" line="571"/>
        <location filename="../../app/coordinateswidget.ui" line="643"/>
        <source>VEL_STS</source>
        <translation>VEL_STS</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="452"/>
        <source>Vx, m/s</source>
        <translation>Vx, м/с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="466"/>
        <source>std Vx, m</source>
        <translation>СКО Vx, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="480"/>
        <source>Vy, m/s</source>
        <translation>Vy, м/с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="494"/>
        <source>std Vy, m</source>
        <translation>СКО Vy, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="508"/>
        <source>Vz, m/s</source>
        <translation>Vz, м/с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="522"/>
        <source>std Vz, m</source>
        <translation>СКО Vz, м</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="546"/>
        <source>ENU:</source>
        <translation>ENU:</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="585"/>
        <source>Ve, m/s</source>
        <translation>Ve, м/с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="599"/>
        <source>Vn, m/s</source>
        <translation>Vn, м/с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="613"/>
        <source>Vu, m/s</source>
        <translation>Vu, м/с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="630"/>
        <source>   -&gt;   </source>
        <translation>   -&gt;   </translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="657"/>
        <source>V, m/s</source>
        <translation>V, м/с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="671"/>
        <source>COG, °</source>
        <translation>Курс, °</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="685"/>
        <source>Clmb, m/s</source>
        <translation>Скор. подъёма, м/с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="727"/>
        <source>Total SA</source>
        <translation>Всего НКА</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="741"/>
        <source>ARF</source>
        <translation>ARF</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.ui" line="755"/>
        <source>Age BS data, s</source>
        <translation>Возраст данных БС, с</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.cpp" line="94"/>
        <source>NV</source>
        <translation>НД</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.cpp" line="97"/>
        <source>V</source>
        <translation>Д</translation>
    </message>
    <message>
        <location filename="../../app/coordinateswidget.cpp" line="108"/>
        <location filename="../../app/coordinateswidget.cpp" line="211"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DisplaySettingsWidget</name>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="14"/>
        <source>Display mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="25"/>
        <source>Reference coordinates</source>
        <translation>Опорные координаты</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="33"/>
        <source>Fixed</source>
        <translation>Заданные</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="43"/>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="74"/>
        <source>Latitude, °</source>
        <translation>Широта, °</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="109"/>
        <source>N</source>
        <translation>С</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="122"/>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="135"/>
        <source>Longitude, °</source>
        <translation>Долгота, °</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="167"/>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="180"/>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="193"/>
        <source>Altitude, m</source>
        <translation>Высота, м</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="233"/>
        <source>Points</source>
        <translation>Точек</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.ui" line="283"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../../app/displaysettingswidget.cpp" line="147"/>
        <source>&quot;%1&quot;: enter a number from %2 to %3. Nothing was saved.</source>
        <translation>«%1»: введите число от %2 до %3. Ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <location filename="../../app/plotwidget.ui" line="20"/>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <location filename="../../app/plotwidget.cpp" line="25"/>
        <source>E-W (m)</source>
        <translation>В-З (м)</translation>
    </message>
    <message>
        <location filename="../../app/plotwidget.cpp" line="26"/>
        <source>N-S (m)</source>
        <translation>С-Ю (м)</translation>
    </message>
    <message>
        <location filename="../../app/plotwidget.cpp" line="27"/>
        <source>U-D (m)</source>
        <translation>В-Н (м)</translation>
    </message>
</context>
<context>
    <name>SkyViewWidget</name>
    <message>
        <location filename="../../app/skyviewwidget.ui" line="20"/>
        <source>SkyView</source>
        <translation>Небосвод</translation>
    </message>
</context>
<context>
    <name>SnrWidget</name>
    <message>
        <location filename="../../app/snrwidget.ui" line="20"/>
        <source>Signal/Noise Ratio</source>
        <translation>Сигнал/шум</translation>
    </message>
    <message>
        <location filename="../../app/snrwidget.cpp" line="22"/>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <location filename="../../app/snrwidget.cpp" line="23"/>
        <source>GLONASS</source>
        <translation>ГЛОНАСС</translation>
    </message>
    <message>
        <location filename="../../app/snrwidget.cpp" line="24"/>
        <source>Galileo</source>
        <translation>Galileo</translation>
    </message>
    <message>
        <location filename="../../app/snrwidget.cpp" line="25"/>
        <source>BeiDou</source>
        <translation>BeiDou</translation>
    </message>
    <message>
        <location filename="../../app/snrwidget.cpp" line="26"/>
        <source>NavIC</source>
        <translation>NavIC</translation>
    </message>
    <message>
        <location filename="../../app/snrwidget.cpp" line="27"/>
        <source>SBAS</source>
        <translation>SBAS</translation>
    </message>
</context>
<context>
    <name>TrackWidget</name>
    <message>
        <location filename="../../app/trackwidget.ui" line="20"/>
        <source>Track</source>
        <translation>Трек</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="91"/>
        <source>Latitude:</source>
        <translation>Широта:</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="101"/>
        <source>Longitude:</source>
        <translation>Долгота:</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="111"/>
        <source>Altitude:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="120"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;x&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;x&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="145"/>
        <source>REF</source>
        <translation>ОПР</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="175"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;y&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;y&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="200"/>
        <source>RСV</source>
        <translation>ПРМ</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="230"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;z&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;z&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="274"/>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.ui" line="281"/>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.cpp" line="13"/>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.cpp" line="14"/>
        <source>Degrees_min</source>
        <translation>Градусы, минуты</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.cpp" line="15"/>
        <source>Degrees_min_sec</source>
        <translation>Градусы, минуты, секунды</translation>
    </message>
    <message>
        <location filename="../../app/trackwidget.cpp" line="114"/>
        <source>%1 m.</source>
        <translation>%1 м.</translation>
    </message>
</context>
</TS>
