<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AbstractConfigurationWidget</name>
    <message>
        <location filename="../../settings/abstractconfigurationwidget.cpp" line="38"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/abstractconfigurationwidget.cpp" line="474"/>
        <source>Nothing was saved. These fields do not hold a number within their range:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/abstractconfigurationwidget.cpp" line="480"/>
        <source>These settings were not saved, because some of their values are unknown:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/abstractconfigurationwidget.cpp" line="487"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtmosphericCorrectionsWidget</name>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="15"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="198"/>
        <source>IONO corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="26"/>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="41"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="169"/>
        <source>Trashold, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="59"/>
        <source>Exclude mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="63"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="30"/>
        <source>USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="74"/>
        <source>AUTO_GENERIC </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="79"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="31"/>
        <source>BDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="84"/>
        <source>AUTO_REGIONAL </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="89"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="31"/>
        <source>IRN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="94"/>
        <source>IRN_GRID </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="99"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="32"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="104"/>
        <source>SBAS_GRID </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="109"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="32"/>
        <source>GAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="114"/>
        <source>DUAL_FRQ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="131"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="188"/>
        <source>User IONO Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="135"/>
        <source>a0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="144"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="158"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="172"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="191"/>
        <source>* 1e-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="149"/>
        <source>a1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="163"/>
        <source>a2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="182"/>
        <source>a3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="196"/>
        <source>b0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="206"/>
        <source>b1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="216"/>
        <source>b2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="226"/>
        <source>b3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.ui" line="258"/>
        <source>TROPO corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="25"/>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="30"/>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="26"/>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="27"/>
        <source>SAAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="33"/>
        <source>AUTO_GENERIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="33"/>
        <source>AUTO_REGIONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="34"/>
        <source>IRN_GRID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="34"/>
        <source>SBAS_GRID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="35"/>
        <source>DUAL_FRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="35"/>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="145"/>
        <source>User IONO Model %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="146"/>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/atmosphericcorrectionswidget.cpp" line="170"/>
        <source>a whole number from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AxesWidget</name>
    <message>
        <location filename="../../charts/axeswidget.ui" line="23"/>
        <source>Axes / Base line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.ui" line="200"/>
        <source>Slave Antenna  (ECEF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.ui" line="206"/>
        <location filename="../../charts/axeswidget.ui" line="257"/>
        <source>x, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.ui" line="220"/>
        <location filename="../../charts/axeswidget.ui" line="271"/>
        <source>y, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.ui" line="234"/>
        <location filename="../../charts/axeswidget.ui" line="285"/>
        <source>z, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.ui" line="251"/>
        <source>Master Antenna  (ECEF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.ui" line="304"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.ui" line="334"/>
        <source>Length BL, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.cpp" line="25"/>
        <source>Course:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.cpp" line="26"/>
        <source>Roll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/axeswidget.cpp" line="27"/>
        <source>Pitch:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseInfoWidget</name>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="20"/>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="55"/>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="69"/>
        <source>PDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="83"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="97"/>
        <source>HDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="111"/>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="125"/>
        <source>VDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="139"/>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="153"/>
        <source>Fix Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="167"/>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="181"/>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="195"/>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="209"/>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="223"/>
        <source>Course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.ui" line="237"/>
        <source>Format, bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.cpp" line="180"/>
        <source>%1 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.cpp" line="194"/>
        <source>not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.cpp" line="197"/>
        <source>2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/baseinfowidget.cpp" line="200"/>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLineBackgroundGrItem</name>
    <message>
        <location filename="../../charts/attitudeitems.cpp" line="254"/>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/attitudeitems.cpp" line="254"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/attitudeitems.cpp" line="254"/>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/attitudeitems.cpp" line="254"/>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLineWidget</name>
    <message>
        <location filename="../../charts/baselinewidget.ui" line="23"/>
        <source>Base line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/baselinewidget.ui" line="89"/>
        <source>Base line, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/baselinewidget.cpp" line="30"/>
        <source>Azimuth:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSettingsWidget</name>
    <message>
        <location filename="../../settings/calendarsettingswidget.ui" line="9"/>
        <location filename="../../settings/calendarsettingswidget.cpp" line="13"/>
        <source>Calendar Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/calendarsettingswidget.ui" line="12"/>
        <location filename="../../settings/calendarsettingswidget.cpp" line="14"/>
        <source>GPS cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/calendarsettingswidget.ui" line="19"/>
        <location filename="../../settings/calendarsettingswidget.cpp" line="15"/>
        <source>GPS to UTC shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/calendarsettingswidget.ui" line="26"/>
        <location filename="../../settings/calendarsettingswidget.cpp" line="16"/>
        <source>GLO N4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <location filename="../../tools/calibration.ui" line="14"/>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="36"/>
        <source>LLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="42"/>
        <source>Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="53"/>
        <source>Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="64"/>
        <source>Altitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="88"/>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="98"/>
        <source>Calibration data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="104"/>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="110"/>
        <location filename="../../tools/calibration.ui" line="780"/>
        <location filename="../../tools/calibration.ui" line="1730"/>
        <source>L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="120"/>
        <location filename="../../tools/calibration.ui" line="457"/>
        <location filename="../../tools/calibration.ui" line="790"/>
        <location filename="../../tools/calibration.ui" line="1267"/>
        <location filename="../../tools/calibration.ui" line="1740"/>
        <location filename="../../tools/calibration.ui" line="2091"/>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="130"/>
        <location filename="../../tools/calibration.ui" line="467"/>
        <location filename="../../tools/calibration.ui" line="800"/>
        <location filename="../../tools/calibration.ui" line="1750"/>
        <location filename="../../tools/calibration.ui" line="2101"/>
        <source>STD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="140"/>
        <location filename="../../tools/calibration.ui" line="477"/>
        <location filename="../../tools/calibration.ui" line="810"/>
        <location filename="../../tools/calibration.ui" line="1287"/>
        <location filename="../../tools/calibration.ui" line="1760"/>
        <location filename="../../tools/calibration.ui" line="2111"/>
        <source>-7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="161"/>
        <location filename="../../tools/calibration.ui" line="498"/>
        <location filename="../../tools/calibration.ui" line="841"/>
        <location filename="../../tools/calibration.ui" line="1318"/>
        <location filename="../../tools/calibration.ui" line="1782"/>
        <location filename="../../tools/calibration.ui" line="2133"/>
        <source>-6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="182"/>
        <location filename="../../tools/calibration.ui" line="519"/>
        <location filename="../../tools/calibration.ui" line="872"/>
        <location filename="../../tools/calibration.ui" line="1349"/>
        <location filename="../../tools/calibration.ui" line="1804"/>
        <location filename="../../tools/calibration.ui" line="2155"/>
        <source>-5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="203"/>
        <location filename="../../tools/calibration.ui" line="540"/>
        <location filename="../../tools/calibration.ui" line="903"/>
        <location filename="../../tools/calibration.ui" line="1380"/>
        <location filename="../../tools/calibration.ui" line="1826"/>
        <location filename="../../tools/calibration.ui" line="2177"/>
        <source>-4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="224"/>
        <location filename="../../tools/calibration.ui" line="561"/>
        <location filename="../../tools/calibration.ui" line="934"/>
        <location filename="../../tools/calibration.ui" line="1411"/>
        <location filename="../../tools/calibration.ui" line="1848"/>
        <location filename="../../tools/calibration.ui" line="2199"/>
        <source>-3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="245"/>
        <location filename="../../tools/calibration.ui" line="582"/>
        <location filename="../../tools/calibration.ui" line="965"/>
        <location filename="../../tools/calibration.ui" line="1442"/>
        <location filename="../../tools/calibration.ui" line="1870"/>
        <location filename="../../tools/calibration.ui" line="2221"/>
        <source>-2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="266"/>
        <location filename="../../tools/calibration.ui" line="603"/>
        <location filename="../../tools/calibration.ui" line="996"/>
        <location filename="../../tools/calibration.ui" line="1473"/>
        <location filename="../../tools/calibration.ui" line="1892"/>
        <location filename="../../tools/calibration.ui" line="2243"/>
        <source>-1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="287"/>
        <location filename="../../tools/calibration.ui" line="624"/>
        <location filename="../../tools/calibration.ui" line="1027"/>
        <location filename="../../tools/calibration.ui" line="1504"/>
        <location filename="../../tools/calibration.ui" line="1914"/>
        <location filename="../../tools/calibration.ui" line="2265"/>
        <source>0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="308"/>
        <location filename="../../tools/calibration.ui" line="645"/>
        <location filename="../../tools/calibration.ui" line="1058"/>
        <location filename="../../tools/calibration.ui" line="1535"/>
        <location filename="../../tools/calibration.ui" line="1936"/>
        <location filename="../../tools/calibration.ui" line="2287"/>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="329"/>
        <location filename="../../tools/calibration.ui" line="666"/>
        <location filename="../../tools/calibration.ui" line="1089"/>
        <location filename="../../tools/calibration.ui" line="1566"/>
        <location filename="../../tools/calibration.ui" line="1958"/>
        <location filename="../../tools/calibration.ui" line="2309"/>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="350"/>
        <location filename="../../tools/calibration.ui" line="687"/>
        <location filename="../../tools/calibration.ui" line="1120"/>
        <location filename="../../tools/calibration.ui" line="1597"/>
        <location filename="../../tools/calibration.ui" line="1980"/>
        <location filename="../../tools/calibration.ui" line="2331"/>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="371"/>
        <location filename="../../tools/calibration.ui" line="708"/>
        <location filename="../../tools/calibration.ui" line="1151"/>
        <location filename="../../tools/calibration.ui" line="1628"/>
        <location filename="../../tools/calibration.ui" line="2002"/>
        <location filename="../../tools/calibration.ui" line="2353"/>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="392"/>
        <location filename="../../tools/calibration.ui" line="729"/>
        <location filename="../../tools/calibration.ui" line="1182"/>
        <location filename="../../tools/calibration.ui" line="1659"/>
        <location filename="../../tools/calibration.ui" line="2024"/>
        <location filename="../../tools/calibration.ui" line="2375"/>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="413"/>
        <location filename="../../tools/calibration.ui" line="750"/>
        <location filename="../../tools/calibration.ui" line="1213"/>
        <location filename="../../tools/calibration.ui" line="1690"/>
        <location filename="../../tools/calibration.ui" line="2046"/>
        <location filename="../../tools/calibration.ui" line="2397"/>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="447"/>
        <location filename="../../tools/calibration.ui" line="1257"/>
        <location filename="../../tools/calibration.ui" line="2081"/>
        <source>L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="774"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="1277"/>
        <source>SLD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="1724"/>
        <source>Combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2425"/>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2444"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2464"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2484"/>
        <source>Save &amp;&amp; Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2494"/>
        <location filename="../../tools/calibration.cpp" line="318"/>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2500"/>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2524"/>
        <location filename="../../tools/calibration.ui" line="2586"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2547"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.ui" line="2566"/>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="175"/>
        <source>The data did not come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="226"/>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="227"/>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="228"/>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="238"/>
        <location filename="../../tools/calibration.cpp" line="318"/>
        <location filename="../../tools/calibration.cpp" line="394"/>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="278"/>
        <location filename="../../tools/calibration.cpp" line="299"/>
        <source>Choose file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="286"/>
        <source>Line %1 of the file does not hold a table row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="289"/>
        <location filename="../../tools/calibration.cpp" line="306"/>
        <location filename="../../tools/calibration.cpp" line="333"/>
        <source>Could not  file open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="301"/>
        <location filename="../../tools/calibration.cpp" line="328"/>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="308"/>
        <location filename="../../tools/calibration.cpp" line="335"/>
        <source>Could not write file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="326"/>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="377"/>
        <source>Combined %1 channel %2 STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/calibration.cpp" line="378"/>
        <source>Combined %1 channel %2 value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandBuilderWidget</name>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="14"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="32"/>
        <source>Command builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="38"/>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="48"/>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="58"/>
        <source>N:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="68"/>
        <source>CRC a:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="75"/>
        <source>CRC b:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="84"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="102"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="120"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="144"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="165"/>
        <location filename="../../tools/commandbuilderwidget.ui" line="322"/>
        <source>0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="197"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="203"/>
        <source>from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="213"/>
        <source>Data file name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="229"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="241"/>
        <source>manually, hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="258"/>
        <source>byte 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="265"/>
        <source>byte 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="279"/>
        <source>byte 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="286"/>
        <source>byte 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="315"/>
        <source>Full message:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="338"/>
        <source>* fill in blank fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="374"/>
        <source>Clear fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.ui" line="423"/>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="115"/>
        <location filename="../../tools/commandbuilderwidget.cpp" line="322"/>
        <source>Error opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="116"/>
        <source>The file is larger than 65535 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="254"/>
        <source>Choose file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="322"/>
        <source>Cannot open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="327"/>
        <source>Error incorrect value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/commandbuilderwidget.cpp" line="328"/>
        <source>Value &quot;%1&quot; is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <location filename="../../app/connectionwidget.ui" line="17"/>
        <source>COM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/connectionwidget.ui" line="30"/>
        <location filename="../../app/connectionwidget.ui" line="105"/>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/connectionwidget.ui" line="48"/>
        <source>Baud rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/connectionwidget.ui" line="62"/>
        <location filename="../../app/connectionwidget.ui" line="115"/>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/connectionwidget.ui" line="72"/>
        <source>Auto detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/connectionwidget.ui" line="82"/>
        <source>TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/connectionwidget.ui" line="95"/>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/connectionwidget.cpp" line="102"/>
        <source>Port: enter a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/connectionwidget.cpp" line="106"/>
        <source>Baud rate: enter a positive number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstellationControlWidget1</name>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="14"/>
        <source>Signals allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="18"/>
        <source>Primary Frequency </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="23"/>
        <source>Secondary Frequency </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="28"/>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="177"/>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="53"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="71"/>
        <source>GLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="89"/>
        <source>BDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="107"/>
        <source>GAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="125"/>
        <source>NavIc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="143"/>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="164"/>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="162"/>
        <source>SBAS CONSTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="168"/>
        <source>SBAS #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="177"/>
        <source>SBAS #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="186"/>
        <source>SBAS #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="195"/>
        <source>SBAS #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="204"/>
        <source>SBAS #5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="213"/>
        <source>SBAS #6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.ui" line="237"/>
        <source>Save to flash and reset to make settings active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="42"/>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="43"/>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="44"/>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="48"/>
        <source>L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="45"/>
        <source>B1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="46"/>
        <source>E1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="47"/>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="49"/>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="54"/>
        <source>L5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="49"/>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="50"/>
        <source>L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="51"/>
        <source>B2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="52"/>
        <source>E5b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="52"/>
        <source>E5a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="53"/>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="145"/>
        <source>SBAS #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="146"/>
        <source>0 for none, or a PRN from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="157"/>
        <source>Primary Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget1.cpp" line="158"/>
        <source>Secondary Frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstellationControlWidget2</name>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="14"/>
        <source>NavIc PRN Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="18"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.cpp" line="25"/>
        <source>L5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="22"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="315"/>
        <source>SAT #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="30"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="49"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="68"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="87"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="106"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="125"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="144"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="163"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="182"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="201"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="220"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="239"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="258"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="277"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="323"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="342"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="361"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="380"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="399"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="418"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="437"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="456"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="475"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="494"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="513"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="532"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="551"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="570"/>
        <source>0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="41"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="334"/>
        <source>SAT #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="60"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="353"/>
        <source>SAT #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="79"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="372"/>
        <source>SAT #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="98"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="391"/>
        <source>SAT #5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="117"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="410"/>
        <source>SAT #6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="136"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="429"/>
        <source>SAT #7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="155"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="448"/>
        <source>SAT #8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="174"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="467"/>
        <source>SAT #9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="193"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="486"/>
        <source>SAT #10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="212"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="505"/>
        <source>SAT #11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="231"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="524"/>
        <source>SAT #12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="250"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="543"/>
        <source>SAT #13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="269"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="562"/>
        <source>SAT #14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="311"/>
        <location filename="../../settings/pages/constellationcontrolwidget2.cpp" line="31"/>
        <source>S band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.ui" line="619"/>
        <source>Save to flash and reset to make settings active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.cpp" line="77"/>
        <source>%1 SAT #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/constellationcontrolwidget2.cpp" line="79"/>
        <source>one to four hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoordinatesWidget</name>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="14"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="37"/>
        <source>Receiver coordinates (ECEF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="43"/>
        <location filename="../../displays/coordinateswidget.ui" line="57"/>
        <location filename="../../displays/coordinateswidget.ui" line="180"/>
        <location filename="../../displays/coordinateswidget.ui" line="194"/>
        <location filename="../../displays/coordinateswidget.ui" line="317"/>
        <source>POS_STS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="71"/>
        <location filename="../../displays/coordinateswidget.ui" line="331"/>
        <source>X, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="85"/>
        <source>std X, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="99"/>
        <location filename="../../displays/coordinateswidget.ui" line="345"/>
        <source>Y, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="113"/>
        <source>std Y, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="127"/>
        <location filename="../../displays/coordinateswidget.ui" line="359"/>
        <source>Z, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="141"/>
        <source>std Z, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="174"/>
        <source>Receiver coordinates (LLA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="208"/>
        <source>Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="222"/>
        <source>std EW, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="236"/>
        <source>Lon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="250"/>
        <source>std NS, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="264"/>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="278"/>
        <source>std UD, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="311"/>
        <source>Coordinates BS (ECEF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="408"/>
        <source>Receiver Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="414"/>
        <source>ECEF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="424"/>
        <location filename="../../displays/coordinateswidget.ui" line="438"/>
        <location filename="../../displays/coordinateswidget.ui" line="571"/>
        <location filename="../../displays/coordinateswidget.ui" line="643"/>
        <source>VEL_STS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="452"/>
        <source>Vx, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="466"/>
        <source>std Vx, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="480"/>
        <source>Vy, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="494"/>
        <source>std Vy, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="508"/>
        <source>Vz, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="522"/>
        <source>std Vz, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="546"/>
        <source>ENU:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="585"/>
        <source>Ve, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="599"/>
        <source>Vn, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="613"/>
        <source>Vu, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="630"/>
        <source>   -&gt;   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="657"/>
        <source>V, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="671"/>
        <source>COG, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="685"/>
        <source>Clmb, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="727"/>
        <source>Total SA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="741"/>
        <source>ARF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.ui" line="755"/>
        <source>Age BS data, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.cpp" line="94"/>
        <source>NV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.cpp" line="97"/>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/coordinateswidget.cpp" line="108"/>
        <location filename="../../displays/coordinateswidget.cpp" line="211"/>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBGByte</name>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="14"/>
        <source>DBGByte widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="36"/>
        <source>Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="42"/>
        <source>Mode 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="59"/>
        <source>Mode 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="99"/>
        <source>Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="113"/>
        <source>Mode 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="130"/>
        <source>GroupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="136"/>
        <source>DEBUG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="143"/>
        <source>-&gt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="193"/>
        <source>Message Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="199"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="206"/>
        <source>Warn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="213"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="252"/>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.ui" line="259"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="51"/>
        <source>UART1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="51"/>
        <source>UART2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="51"/>
        <source>UART3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="52"/>
        <source>UART4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="170"/>
        <source>Error incorrect value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/dbgbyte.cpp" line="171"/>
        <source>Mode %1: &quot;%2&quot; is not a number from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSetWidget</name>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="13"/>
        <location filename="../../settings/datasetwidget.cpp" line="19"/>
        <source>Data Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="16"/>
        <source>TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="19"/>
        <source>GGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="22"/>
        <source>GSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="25"/>
        <source>GSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="28"/>
        <source>ZDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="31"/>
        <source>VTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="34"/>
        <source>RMC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="37"/>
        <source>GST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="40"/>
        <source>HDG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="43"/>
        <source>GNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="46"/>
        <source>RPOS_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="49"/>
        <source>RPOS_LLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="52"/>
        <source>RVEL_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="55"/>
        <source>RVEL_ENU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="58"/>
        <source>RSOL_FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="61"/>
        <source>RSOL_iFULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="64"/>
        <source>BPOS_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="67"/>
        <source>RTIME_RDATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="70"/>
        <source>GSV_FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="73"/>
        <source>GSV2_FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="76"/>
        <source>POS_ACR_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="79"/>
        <source>POS_ACR_ENU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="82"/>
        <source>VEL_ACR_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="85"/>
        <source>RSOL_ATR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="88"/>
        <source>HVECT_DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="91"/>
        <source>YPR_DEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="94"/>
        <source>GMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="97"/>
        <source>MT18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="100"/>
        <source>NMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/datasetwidget.ui" line="122"/>
        <location filename="../../settings/datasetwidget.cpp" line="31"/>
        <location filename="../../settings/datasetwidget.cpp" line="32"/>
        <source>GSV period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugLogWidget</name>
    <message>
        <location filename="../../displays/debuglogwidget.ui" line="20"/>
        <source>Debug log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/debuglogwidget.ui" line="46"/>
        <source>Debug:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/debuglogwidget.ui" line="89"/>
        <source>Table:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayContainerWidget</name>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="14"/>
        <source>KVX Browser 6.2.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="46"/>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="56"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="66"/>
        <source>Set baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="78"/>
        <location filename="../../app/displaycontainerwidget.cpp" line="350"/>
        <source>Switch protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="85"/>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="97"/>
        <source>NMEA messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="103"/>
        <source>Force restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="114"/>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="118"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="125"/>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="147"/>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="152"/>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="162"/>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="170"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="175"/>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="183"/>
        <source>Show settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="188"/>
        <source>NMEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="193"/>
        <source>KVX Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="198"/>
        <source>9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="203"/>
        <source>4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="208"/>
        <source>19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="213"/>
        <source>57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="218"/>
        <source>115200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="223"/>
        <source>256000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="228"/>
        <source>Hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="233"/>
        <source>Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="238"/>
        <source>Cold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="243"/>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="248"/>
        <source>Clear windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="253"/>
        <source>460800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="258"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="263"/>
        <source>1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="268"/>
        <source>5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="273"/>
        <source>10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="278"/>
        <source>20 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="283"/>
        <source>40 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="288"/>
        <source>By default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="293"/>
        <source>With default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="298"/>
        <source>Auto connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="303"/>
        <location filename="../../app/displaycontainerwidget.ui" line="318"/>
        <source>SET 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="308"/>
        <location filename="../../app/displaycontainerwidget.ui" line="323"/>
        <source>SET 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.ui" line="313"/>
        <source>DEFAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="51"/>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="52"/>
        <source>SkyView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="53"/>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="54"/>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="55"/>
        <source>C/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="56"/>
        <source>Base line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="57"/>
        <source>Message Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="58"/>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="59"/>
        <source>Course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="60"/>
        <source>Debug log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="61"/>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="62"/>
        <source>Raw_Data_Grabber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="351"/>
        <source>The receiver did not confirm the switch to the binary protocol. The display stays in NMEA mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="408"/>
        <location filename="../../app/displaycontainerwidget.cpp" line="417"/>
        <source>UNDEFINED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="513"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="514"/>
        <source>Check connection settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="791"/>
        <source>Wrong mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="792"/>
        <source>This option is available in binary mode only. Do you want to switch to binary mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="796"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="797"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplaySettingsWidget</name>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="14"/>
        <source>Display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="25"/>
        <source>Reference coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="33"/>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="43"/>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="74"/>
        <source>Latitude, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="109"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="122"/>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="135"/>
        <source>Longitude, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="167"/>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="180"/>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="193"/>
        <source>Altitude, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="233"/>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.ui" line="283"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/displaysettingswidget.cpp" line="148"/>
        <source>&quot;%1&quot;: enter a number from %2 to %3. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareInstallerWidget</name>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="14"/>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="30"/>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="35"/>
        <source>User Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="41"/>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="250"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="46"/>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="51"/>
        <source>Native Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="56"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="65"/>
        <source>Update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="73"/>
        <source>Load mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="77"/>
        <source>Load mark:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="95"/>
        <source>Build attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="111"/>
        <source>Device ID 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="116"/>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="172"/>
        <source>Build version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="121"/>
        <source>Device ID 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="136"/>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="182"/>
        <source>Build date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="146"/>
        <source>Device ID 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="192"/>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="211"/>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.ui" line="216"/>
        <source>New:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="53"/>
        <source>Choose file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="82"/>
        <source>Installation in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="83"/>
        <source>Firmware is being installed. Press Cancel to stop the installation before you leave this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="197"/>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="207"/>
        <source>Not a firmware image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="198"/>
        <source>The file %1 holds %2 bytes, too few for a firmware image (at least %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="208"/>
        <source>The file %1 holds %2 bytes, more than the receiver&apos;s flash takes (at most %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="237"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="237"/>
        <source>File is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="246"/>
        <source>This option is available only for developers. Are you sure that you want to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="249"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="267"/>
        <source>Cancel installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="268"/>
        <source>The receiver&apos;s firmware image has already been erased in part. If you stop now, the image is left incomplete until firmware is written again. Stop the installation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="297"/>
        <source>Error writing sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="298"/>
        <source>An error occurred while writing the sector #%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="303"/>
        <source>Error erasing sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="304"/>
        <source>An error occurred while erasing the sector #%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="309"/>
        <source>Error validating firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="310"/>
        <source>An error occurred while validating installed firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="315"/>
        <source>Installation fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="315"/>
        <source>An error occurred while installing firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="320"/>
        <source>File operation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="321"/>
        <source>An error occurred when performing a file operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="326"/>
        <source>Writing completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/firmwareinstallerwidget.cpp" line="326"/>
        <source>Firmware writing is successfully completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceWidget</name>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="7"/>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="8"/>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="9"/>
        <location filename="../../settings/interfacewidget.cpp" line="60"/>
        <location filename="../../settings/interfacewidget.cpp" line="62"/>
        <location filename="../../settings/interfacewidget.cpp" line="76"/>
        <location filename="../../settings/interfacewidget.cpp" line="77"/>
        <source>UART1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="11"/>
        <source>UART2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="13"/>
        <source>UART3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="15"/>
        <location filename="../../settings/interfacewidget.cpp" line="61"/>
        <location filename="../../settings/interfacewidget.cpp" line="63"/>
        <location filename="../../settings/interfacewidget.cpp" line="88"/>
        <location filename="../../settings/interfacewidget.cpp" line="89"/>
        <source>UART4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="18"/>
        <source>Base station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="19"/>
        <location filename="../../settings/interfacewidget.cpp" line="100"/>
        <location filename="../../settings/interfacewidget.cpp" line="101"/>
        <source>Data format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="22"/>
        <location filename="../../settings/interfacewidget.cpp" line="104"/>
        <location filename="../../settings/interfacewidget.cpp" line="105"/>
        <source>Transport delay, ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="29"/>
        <source>Data flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="30"/>
        <location filename="../../settings/interfacewidget.cpp" line="92"/>
        <source>MASTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="31"/>
        <source>&lt;--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="33"/>
        <location filename="../../settings/interfacewidget.cpp" line="98"/>
        <source>RTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="34"/>
        <location filename="../../settings/interfacewidget.ui" line="40"/>
        <source>&lt;--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="36"/>
        <location filename="../../settings/interfacewidget.ui" line="58"/>
        <location filename="../../settings/interfacewidget.cpp" line="108"/>
        <source>NAV DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="37"/>
        <location filename="../../settings/interfacewidget.ui" line="43"/>
        <location filename="../../settings/interfacewidget.ui" line="47"/>
        <location filename="../../settings/interfacewidget.ui" line="50"/>
        <source>--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="39"/>
        <location filename="../../settings/interfacewidget.cpp" line="123"/>
        <source>SSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="42"/>
        <location filename="../../settings/interfacewidget.cpp" line="110"/>
        <source>RTCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="46"/>
        <location filename="../../settings/interfacewidget.cpp" line="70"/>
        <location filename="../../settings/interfacewidget.cpp" line="112"/>
        <location filename="../../settings/interfacewidget.cpp" line="113"/>
        <source>NOVATEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="49"/>
        <location filename="../../settings/interfacewidget.cpp" line="94"/>
        <source>KVXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="59"/>
        <location filename="../../settings/interfacewidget.cpp" line="96"/>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="61"/>
        <location filename="../../settings/interfacewidget.cpp" line="115"/>
        <location filename="../../settings/interfacewidget.cpp" line="116"/>
        <source>NMEA version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.ui" line="64"/>
        <location filename="../../settings/interfacewidget.cpp" line="119"/>
        <location filename="../../settings/interfacewidget.cpp" line="120"/>
        <source>Always send to MASTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="60"/>
        <location filename="../../settings/interfacewidget.cpp" line="62"/>
        <location filename="../../settings/interfacewidget.cpp" line="80"/>
        <location filename="../../settings/interfacewidget.cpp" line="81"/>
        <source>UART2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="60"/>
        <location filename="../../settings/interfacewidget.cpp" line="63"/>
        <location filename="../../settings/interfacewidget.cpp" line="84"/>
        <location filename="../../settings/interfacewidget.cpp" line="85"/>
        <source>UART3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="63"/>
        <source>SPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="70"/>
        <source>RTCM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="71"/>
        <source>NMEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="71"/>
        <source>KVXBin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="72"/>
        <source>2.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="72"/>
        <source>4.11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="329"/>
        <source>UART changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="372"/>
        <source>The receiver did not accept &quot;%1&quot;; these settings were not saved:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="387"/>
        <location filename="../../settings/interfacewidget.cpp" line="447"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/interfacewidget.cpp" line="388"/>
        <source>Settings window will be closed (available only in Binary format).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX2031SettingsWidget</name>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="14"/>
        <source>KX2031 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="36"/>
        <source>Device selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="42"/>
        <source>KX2031#0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="52"/>
        <source>KX2031#1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="90"/>
        <source>RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="101"/>
        <source>Register settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="107"/>
        <location filename="../../tools/kx2031settingswidget.cpp" line="271"/>
        <location filename="../../tools/kx2031settingswidget.cpp" line="308"/>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="118"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="696"/>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="125"/>
        <location filename="../../tools/kx2031settingswidget.cpp" line="311"/>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="136"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="669"/>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="146"/>
        <source>FRQ_band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="152"/>
        <source>FRQ_band1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="166"/>
        <source>FRQ_band2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="180"/>
        <source>FRQ_band3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="194"/>
        <source>FRQ_band4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="211"/>
        <source>Reg 12 TBI_REF1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="217"/>
        <source>TBI_ref_band1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="231"/>
        <source>TBI_ref_band2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="248"/>
        <source>Reg 13 TBI_REF2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="254"/>
        <source>TBI_ref_band3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="268"/>
        <source>TBI_ref_band4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="285"/>
        <source>Reg 14 TBI_REF3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="291"/>
        <source>TBI_ref_cx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="312"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="318"/>
        <source>Trim ADC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="335"/>
        <source>RF AGC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="341"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="453"/>
        <source>Ch1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="369"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="481"/>
        <source>Ch2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="397"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="509"/>
        <source>Ch3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="425"/>
        <location filename="../../tools/kx2031settingswidget.ui" line="537"/>
        <source>Ch4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="567"/>
        <location filename="../../tools/kx2031settingswidget.cpp" line="319"/>
        <source>IFA AGC Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="578"/>
        <source>Write RF AGC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="589"/>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="603"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="634"/>
        <source>RF AGC On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="641"/>
        <source>RF AGC Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.ui" line="653"/>
        <source>Reg 29 AK_CONFIG1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="255"/>
        <source>AK_host_mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="263"/>
        <source>Error incorrect value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="264"/>
        <source>%1: &quot;%2&quot; is not a valid value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="332"/>
        <source>Are you sure you want to restart?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="334"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../tools/kx2031settingswidget.cpp" line="335"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoaderWidget</name>
    <message>
        <location filename="../../app/loaderwidget.ui" line="14"/>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/loaderwidget.ui" line="24"/>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/loaderwidget.ui" line="56"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.ui" line="14"/>
        <source>KVX Browser 6.2.2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <location filename="../../displays/mapwidget.ui" line="14"/>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NMEALogWidget</name>
    <message>
        <location filename="../../displays/nmealogwidget.ui" line="20"/>
        <source>Message Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.ui" line="43"/>
        <source>Messages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.ui" line="67"/>
        <source>Hex Flow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.ui" line="122"/>
        <source>Byte counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.ui" line="156"/>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.ui" line="171"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.ui" line="178"/>
        <source>Start writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.ui" line="185"/>
        <source>Stop writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.cpp" line="81"/>
        <source>… %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.cpp" line="115"/>
        <location filename="../../displays/nmealogwidget.cpp" line="146"/>
        <source>Error opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.cpp" line="115"/>
        <location filename="../../displays/nmealogwidget.cpp" line="146"/>
        <source>Cannot open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.cpp" line="117"/>
        <source>Error writing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.cpp" line="118"/>
        <source>An error occurred while writing the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/nmealogwidget.cpp" line="136"/>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationSystemsWidget</name>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="14"/>
        <source>GNSS_mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="18"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="23"/>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="28"/>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="39"/>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="44"/>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="52"/>
        <source>SBAS_mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="56"/>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="61"/>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="66"/>
        <source>SBAS #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="86"/>
        <source>SBAS #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="107"/>
        <source>SBAS #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="122"/>
        <source>SBAS #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="137"/>
        <source>SBAS #5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.ui" line="152"/>
        <source>SBAS #6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.cpp" line="72"/>
        <source>GNSS mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/navigationsystemswidget.cpp" line="86"/>
        <source>SBAS mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPPControlsWidget</name>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="14"/>
        <source>PPP Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="18"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="47"/>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="27"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="49"/>
        <source>Frequency Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="36"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="52"/>
        <source>Dinamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="45"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="54"/>
        <source>Elevation Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="54"/>
        <source>°, 0..70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="59"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="56"/>
        <source>C/No Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="68"/>
        <source>dB/Hz, 10..50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="73"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="58"/>
        <source>PosAcrEst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="82"/>
        <source>m,  0.0..1000.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="87"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="60"/>
        <source>MaxObjVel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="96"/>
        <source>m/s, 0.0 - 1000.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="113"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="62"/>
        <source>Tau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="122"/>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="178"/>
        <source>m, 0.0..100.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="127"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="64"/>
        <source>TauNoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="136"/>
        <source>m/sqrt(s), 0.0..1e-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="141"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="66"/>
        <source>TropoAmb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="150"/>
        <source>m, 0.0..2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="155"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="68"/>
        <source>TropoAmbNoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="164"/>
        <source>m/sqrt(s), 0.0..1e-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="169"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="70"/>
        <source>IonoAmb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="183"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="72"/>
        <source>IonoAmbNoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="192"/>
        <source>m/sqrt(s), 0.0 - 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="197"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="74"/>
        <source>RngAcrEst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="206"/>
        <source>m, 0.01 - 10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="211"/>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="76"/>
        <source>PhAcrEst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="220"/>
        <source>m, 0.001.. 0.050</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.ui" line="231"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="28"/>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="29"/>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="31"/>
        <source>Dual Frq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="32"/>
        <source>Iono Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="34"/>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="35"/>
        <source>Kinetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="36"/>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="151"/>
        <source>a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pppcontrolswidget.cpp" line="156"/>
        <source>a number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPSWidget</name>
    <message>
        <location filename="../../settings/ppswidget.ui" line="13"/>
        <location filename="../../settings/ppswidget.cpp" line="25"/>
        <source>PPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.ui" line="16"/>
        <location filename="../../settings/ppswidget.cpp" line="26"/>
        <source>Calibration value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.ui" line="20"/>
        <location filename="../../settings/ppswidget.cpp" line="29"/>
        <source>Adjust to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="16"/>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="16"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="17"/>
        <source>GLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="17"/>
        <source>BDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="18"/>
        <source>GAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="18"/>
        <source>IRN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="19"/>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/ppswidget.cpp" line="19"/>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageNotice</name>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="37"/>
        <source>%1: &quot;%2&quot; is not accepted (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="44"/>
        <source>Invalid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="45"/>
        <source>Nothing was saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="52"/>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/pagefields.cpp" line="53"/>
        <source>The receiver has not reported every value of these settings, so they were not saved. Press Refresh and try again.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <location filename="../../displays/plotwidget.ui" line="20"/>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/plotwidget.cpp" line="25"/>
        <source>E-W (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/plotwidget.cpp" line="26"/>
        <source>N-S (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/plotwidget.cpp" line="27"/>
        <source>U-D (m)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawDataPersonalWidget</name>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="14"/>
        <source>Raw data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="18"/>
        <source>RTCM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="27"/>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="137"/>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="217"/>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="38"/>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="47"/>
        <source>RTCM2KVXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="48"/>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="142"/>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="244"/>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="52"/>
        <source>MSM 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="57"/>
        <source>1019</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="62"/>
        <source>1004+1012</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="67"/>
        <source>1020</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="72"/>
        <source>1006</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="77"/>
        <source>1042</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="82"/>
        <source>1046</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="87"/>
        <source>1041</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="110"/>
        <source>KVXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="146"/>
        <source>EXT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="151"/>
        <source>GPS_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="156"/>
        <source>GAL_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="161"/>
        <source>BDO_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="166"/>
        <source>GLO_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="171"/>
        <source>RTK_OBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="176"/>
        <source>RINEX_OBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="181"/>
        <source>IRN_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="186"/>
        <source>EXT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="191"/>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="293"/>
        <source>IONUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="208"/>
        <source>NOVATEL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="212"/>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="60"/>
        <source>NOVATEL2KVXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="248"/>
        <source>GLOEPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="253"/>
        <source>BESTPOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="258"/>
        <source>RANGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="263"/>
        <source>GPSEPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="268"/>
        <source>BDSEPHEMERIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="273"/>
        <source>GALINAV_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="278"/>
        <source>GLOCLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="283"/>
        <source>RANGECMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.ui" line="288"/>
        <source>IRNEPHEMERIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="45"/>
        <source>RTCM3 Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="49"/>
        <source>RTCM3 messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="58"/>
        <source>NOVATEL Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="62"/>
        <source>NOVATEL messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="72"/>
        <source>KVXB Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/rawdatapersonalwidget.cpp" line="74"/>
        <source>KVXB messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawDataToolWidget</name>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="14"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="36"/>
        <source>Send raw data to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="45"/>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="61"/>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="71"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="94"/>
        <source>TCP/IP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="107"/>
        <source>Port number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="123"/>
        <source>TCP/IP clients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="130"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="170"/>
        <source>Stop writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.ui" line="177"/>
        <source>Start writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="96"/>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="158"/>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="163"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="96"/>
        <source>Specify file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="158"/>
        <source>Specify port number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="164"/>
        <source>The port number must be from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="204"/>
        <source>Error opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="204"/>
        <source>Cannot open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="213"/>
        <source>Error writing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/rawdatatoolwidget.cpp" line="214"/>
        <source>An error occurred while writing the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawDataWidget</name>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="7"/>
        <source>Raw data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="9"/>
        <location filename="../../settings/rawdatawidget.cpp" line="56"/>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="12"/>
        <location filename="../../settings/rawdatawidget.cpp" line="83"/>
        <location filename="../../settings/rawdatawidget.cpp" line="84"/>
        <source>Smoothing mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="14"/>
        <location filename="../../settings/rawdatawidget.cpp" line="109"/>
        <location filename="../../settings/rawdatawidget.cpp" line="110"/>
        <source>Reference  station ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="16"/>
        <location filename="../../settings/rawdatawidget.cpp" line="105"/>
        <location filename="../../settings/rawdatawidget.cpp" line="106"/>
        <source>Extrapolate position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="20"/>
        <source>Reference time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="21"/>
        <location filename="../../settings/rawdatawidget.cpp" line="89"/>
        <location filename="../../settings/rawdatawidget.cpp" line="90"/>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="23"/>
        <location filename="../../settings/rawdatawidget.cpp" line="93"/>
        <location filename="../../settings/rawdatawidget.cpp" line="94"/>
        <source>Tolerance, mks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="25"/>
        <location filename="../../settings/rawdatawidget.cpp" line="97"/>
        <location filename="../../settings/rawdatawidget.cpp" line="98"/>
        <source>GLO L1 slope, ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="27"/>
        <location filename="../../settings/rawdatawidget.cpp" line="101"/>
        <location filename="../../settings/rawdatawidget.cpp" line="102"/>
        <source>GLO L2 slope, ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="30"/>
        <location filename="../../settings/rawdatawidget.cpp" line="59"/>
        <location filename="../../settings/rawdatawidget.cpp" line="60"/>
        <source>BESTPOS/1006</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="31"/>
        <source>Single Sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="32"/>
        <source>User data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="34"/>
        <location filename="../../settings/rawdatawidget.cpp" line="61"/>
        <source>Latitude, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="36"/>
        <location filename="../../settings/rawdatawidget.cpp" line="62"/>
        <source>Longitude, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="38"/>
        <location filename="../../settings/rawdatawidget.cpp" line="63"/>
        <source>Altitude, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="43"/>
        <location filename="../../settings/rawdatawidget.cpp" line="69"/>
        <source>Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="44"/>
        <source>Navigation systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="45"/>
        <location filename="../../settings/rawdatawidget.cpp" line="70"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="46"/>
        <location filename="../../settings/rawdatawidget.cpp" line="70"/>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="47"/>
        <location filename="../../settings/rawdatawidget.cpp" line="71"/>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="48"/>
        <location filename="../../settings/rawdatawidget.cpp" line="71"/>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="49"/>
        <location filename="../../settings/rawdatawidget.cpp" line="72"/>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="51"/>
        <location filename="../../settings/rawdatawidget.cpp" line="73"/>
        <source>Min. C/N ratio,  dB/Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="53"/>
        <location filename="../../settings/rawdatawidget.cpp" line="74"/>
        <source>Min. elevation angle, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.ui" line="55"/>
        <location filename="../../settings/rawdatawidget.cpp" line="75"/>
        <source>Use RAIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="36"/>
        <location filename="../../settings/rawdatawidget.cpp" line="41"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="36"/>
        <source>1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="37"/>
        <source>5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="37"/>
        <source>10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="37"/>
        <source>20 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/rawdatawidget.cpp" line="40"/>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverConnectionWidget</name>
    <message>
        <location filename="../../app/receiverconnectionwidget.ui" line="14"/>
        <location filename="../../app/receiverconnectionwidget.ui" line="20"/>
        <location filename="../../app/receiverconnectionwidget.cpp" line="44"/>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/receiverconnectionwidget.ui" line="44"/>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/receiverconnectionwidget.ui" line="86"/>
        <source>En</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/receiverconnectionwidget.ui" line="93"/>
        <source>Ru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/receiverconnectionwidget.cpp" line="89"/>
        <source>Connection error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/receiverconnectionwidget.cpp" line="90"/>
        <source>Connection to receiver error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SatelliteTablesWidget</name>
    <message>
        <location filename="../../displays/satellitetableswidget.ui" line="142"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.ui" line="152"/>
        <location filename="../../displays/satellitetableswidget.ui" line="230"/>
        <location filename="../../displays/satellitetableswidget.ui" line="308"/>
        <location filename="../../displays/satellitetableswidget.ui" line="480"/>
        <location filename="../../displays/satellitetableswidget.ui" line="558"/>
        <location filename="../../displays/satellitetableswidget.ui" line="636"/>
        <source>0/0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.ui" line="220"/>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.ui" line="298"/>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.ui" line="470"/>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.ui" line="548"/>
        <source>Galileo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.ui" line="626"/>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.cpp" line="84"/>
        <source>FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.cpp" line="84"/>
        <source>PRN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.cpp" line="84"/>
        <source>C/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.cpp" line="84"/>
        <source>El, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/satellitetableswidget.cpp" line="84"/>
        <source>Az, °</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="6"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="14"/>
        <source>Save settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="22"/>
        <source>Save settings as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="28"/>
        <source>Active settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="33"/>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="48"/>
        <location filename="../../settings/pages/savesettingswidget.ui" line="68"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.ui" line="59"/>
        <source>Tag for current settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="24"/>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="27"/>
        <source>SET 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="25"/>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="28"/>
        <source>SET 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="26"/>
        <source>SET DEFAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="30"/>
        <source>UNDEFINED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="99"/>
        <source>Tag for current settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="100"/>
        <source>at most %1 bytes in UTF-8; letters beyond Latin take two or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="165"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="166"/>
        <source>Settings failed to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="172"/>
        <source>Tag not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/pages/savesettingswidget.cpp" line="173"/>
        <source>The receiver did not accept the tag.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="10"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="23"/>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="28"/>
        <source>DataSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="33"/>
        <source>Navigation systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="38"/>
        <source>Solution parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="43"/>
        <source>PPP Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="48"/>
        <source>Atmospheric Corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="53"/>
        <source>PPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="58"/>
        <source>Calendar settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="63"/>
        <source>Raw data #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="68"/>
        <source>Raw data #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="73"/>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="78"/>
        <source>Command builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="83"/>
        <source>ConstellationControl #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="88"/>
        <source>ConstellationControl #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingscontainerwidget.ui" line="93"/>
        <source>Save settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <location filename="../../settings/settingswidget.ui" line="27"/>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/settingswidget.ui" line="32"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyView</name>
    <message>
        <location filename="../../charts/skyview.cpp" line="29"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/skyview.cpp" line="29"/>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/skyview.cpp" line="30"/>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/skyview.cpp" line="30"/>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/skyview.cpp" line="31"/>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/skyview.cpp" line="31"/>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyViewWidget</name>
    <message>
        <location filename="../../displays/skyviewwidget.ui" line="20"/>
        <source>SkyView</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnrWidget</name>
    <message>
        <location filename="../../displays/snrwidget.ui" line="20"/>
        <source>Signal/Noise Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/snrwidget.cpp" line="22"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/snrwidget.cpp" line="23"/>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/snrwidget.cpp" line="24"/>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/snrwidget.cpp" line="25"/>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/snrwidget.cpp" line="26"/>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/snrwidget.cpp" line="27"/>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionParametersWidget</name>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="7"/>
        <source>Solution Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="8"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="72"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="73"/>
        <source>Solution type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="10"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="49"/>
        <source>PDOP limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="12"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="50"/>
        <source>Min Sat Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="14"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="51"/>
        <source>Min Sat SNR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="16"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="56"/>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="18"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="59"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="60"/>
        <source>SBAS mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="21"/>
        <source>RTK settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="22"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="66"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="67"/>
        <source>RTK mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="24"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="69"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="70"/>
        <source>RTK quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="26"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="87"/>
        <source>ARF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="28"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="89"/>
        <source>AGE, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="30"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="91"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="92"/>
        <source>Base line, cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="34"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="76"/>
        <source>Fix GNSS mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="35"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="77"/>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="36"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="77"/>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="37"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="78"/>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="38"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="78"/>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="39"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="79"/>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="44"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="62"/>
        <location filename="../../settings/solutionparameterswidget.cpp" line="63"/>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.ui" line="45"/>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="33"/>
        <source>Static &amp; OCXO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="33"/>
        <source>Static &amp; TCXO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="34"/>
        <source>Mid. dinamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="34"/>
        <source>Max. dinamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="36"/>
        <source>1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="36"/>
        <source>2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="36"/>
        <source>5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="36"/>
        <source>10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="38"/>
        <source>SBAS OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="38"/>
        <source>SBAS ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="38"/>
        <source>SBAS+ ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="39"/>
        <source>RTK STATIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="39"/>
        <source>RTK KINEMATIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="40"/>
        <source>RTK MOVING BASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="41"/>
        <source>DIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="41"/>
        <source>FLOAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="41"/>
        <source>FIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="43"/>
        <source>SINGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="43"/>
        <source>RTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="43"/>
        <source>SINGLE + HEADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="44"/>
        <source>RTK + HEADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="44"/>
        <source>PPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="44"/>
        <source>PPP + HEADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../settings/solutionparameterswidget.cpp" line="48"/>
        <source>Solution mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <location filename="../../charts/trackview.cpp" line="302"/>
        <location filename="../../charts/trackview.cpp" line="307"/>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/trackview.cpp" line="303"/>
        <location filename="../../charts/trackview.cpp" line="308"/>
        <source>N, m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/trackview.cpp" line="304"/>
        <location filename="../../charts/trackview.cpp" line="309"/>
        <source>E, m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../charts/trackview.cpp" line="305"/>
        <location filename="../../charts/trackview.cpp" line="310"/>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackWidget</name>
    <message>
        <location filename="../../displays/trackwidget.ui" line="20"/>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="91"/>
        <source>Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="101"/>
        <source>Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="111"/>
        <source>Altitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="120"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;x&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="145"/>
        <source>REF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="175"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;y&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="200"/>
        <source>RСV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="230"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;z&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="274"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.ui" line="281"/>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.cpp" line="13"/>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.cpp" line="14"/>
        <source>Degrees_min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.cpp" line="15"/>
        <source>Degrees_min_sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../displays/trackwidget.cpp" line="114"/>
        <source>%1 m.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
