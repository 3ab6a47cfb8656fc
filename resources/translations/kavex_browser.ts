<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AbstractConfigurationWidget</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved. These fields do not hold a number within their range:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings were not saved, because some of their values are unknown:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtmosphericCorrectionsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IONO corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trashold, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO_GENERIC </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO_REGIONAL </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRN_GRID </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS_GRID </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUAL_FRQ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User IONO Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* 1e-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TROPO corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO_GENERIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO_REGIONAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRN_GRID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS_GRID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUAL_FRQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User IONO Model %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AxesWidget</name>
    <message>
        <source>Axes / Base line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave Antenna  (ECEF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Antenna  (ECEF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length BL, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseInfoWidget</name>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VDOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format, bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLineBackgroundGrItem</name>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLineWidget</name>
    <message>
        <source>Base line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base line, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSettingsWidget</name>
    <message>
        <source>Calendar Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS to UTC shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLO N4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;&amp; Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data did not come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the file does not hold a table row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not  file open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined %1 channel %2 STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined %1 channel %2 value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandBuilderWidget</name>
    <message>
        <source>Command builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC a:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC b:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data file name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manually, hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>byte 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full message:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* fill in blank fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than 65535 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error incorrect value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value &quot;%1&quot; is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionWidget</name>
    <message>
        <source>COM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port: enter a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate: enter a number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstellationControlWidget1</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Frequency </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary Frequency </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavIc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS CONSTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to flash and reset to make settings active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E5b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E5a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 for none, or a PRN from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary Frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstellationControlWidget2</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavIc PRN Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT #14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to flash and reset to make settings active!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 SAT #%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one to four hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoordinatesWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver coordinates (ECEF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POS_STS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std X, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std Y, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std Z, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver coordinates (LLA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std EW, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std NS, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std UD, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates BS (ECEF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECEF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEL_STS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vx, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std Vx, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vy, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std Vy, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vz, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>std Vz, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENU:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ve, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vn, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vu, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   -&gt;   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COG, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clmb, m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total SA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age BS data, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBGByte</name>
    <message>
        <source>DBGByte widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error incorrect value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode %1: &quot;%2&quot; is not a number from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSetWidget</name>
    <message>
        <source>Data Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VTG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPOS_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPOS_LLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RVEL_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RVEL_ENU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSOL_FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSOL_iFULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BPOS_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTIME_RDATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSV_FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSV2_FULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POS_ACR_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POS_ACR_ENU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEL_ACR_ECEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSOL_ATR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVECT_DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YPR_DEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MT18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSV period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugLogWidget</name>
    <message>
        <source>Debug log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayContainerWidget</name>
    <message>
        <source>KVX Browser 6.2.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVX Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>460800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SkyView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw_Data_Grabber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver did not confirm the switch to the binary protocol. The display stays in NMEA mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check connection settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option is available in binary mode only. Do you want to switch to binary mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver did not confirm the switch to the binary protocol. The display stays in binary mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplaySettingsWidget</name>
    <message>
        <source>Display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: enter a number from %2 to %3. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareInstallerWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load mark:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware is being installed. Press Cancel to stop the installation before you leave this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a firmware image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds %2 bytes, too few for a firmware image (at least %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds %2 bytes, more than the receiver&apos;s flash takes (at most %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option is available only for developers. Are you sure that you want to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver&apos;s firmware image has already been erased in part. If you stop now, the image is left incomplete until firmware is written again. Stop the installation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while writing the sector #%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error erasing sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while erasing the sector #%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error validating firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while validating installed firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while installing firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File operation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred when performing a file operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware writing is successfully completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeoCoordinate</name>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceWidget</name>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport delay, ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MASTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAV DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOVATEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always send to MASTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NMEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVXBin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UART changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver did not accept &quot;%1&quot;; these settings were not saved:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings window will be closed (available only in Binary format).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KX2031SettingsWidget</name>
    <message>
        <source>KX2031 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KX2031#0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KX2031#1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRQ_band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRQ_band1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRQ_band2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRQ_band3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRQ_band4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg 12 TBI_REF1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBI_ref_band1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBI_ref_band2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg 13 TBI_REF2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBI_ref_band3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBI_ref_band4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg 14 TBI_REF3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBI_ref_cx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim ADC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF AGC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IFA AGC Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write RF AGC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF AGC On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF AGC Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg 29 AK_CONFIG1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AK_host_mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error incorrect value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a valid value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restart?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoaderWidget</name>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KVX Browser 6.2.2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NMEALogWidget</name>
    <message>
        <source>Message Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex Flow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while writing the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationSystemsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS_mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS_mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS #6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNSS mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPPControlsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPP Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dinamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°, 0..70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C/No Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB/Hz, 10..50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PosAcrEst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m,  0.0..1000.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxObjVel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s, 0.0 - 1000.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m, 0.0..100.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TauNoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/sqrt(s), 0.0..1e-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TropoAmb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m, 0.0..2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TropoAmbNoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/sqrt(s), 0.0..1e-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IonoAmb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IonoAmbNoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/sqrt(s), 0.0 - 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RngAcrEst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m, 0.01 - 10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PhAcrEst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m, 0.001.. 0.050</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Frq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iono Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPSWidget</name>
    <message>
        <source>PPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageNotice</name>
    <message>
        <source>%1: &quot;%2&quot; is not accepted (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver has not reported every value of these settings, so they were not saved. Press Refresh and try again.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-W (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-S (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U-D (m)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NOSOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDDIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTRAPOLATED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIMULATOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawDataPersonalWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM2KVXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSM 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1019</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1004+1012</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1020</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1006</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1042</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1046</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1041</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAL_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDO_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLO_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK_OBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RINEX_OBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRN_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IONUTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOVATEL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOVATEL2KVXB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLOEPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BESTPOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPSEPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BDSEPHEMERIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GALINAV_EPH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLOCLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANGECMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRNEPHEMERIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM3 Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCM3 messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOVATEL Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOVATEL messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVXB Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVXB messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawDataToolWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send raw data to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP clients:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify port number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port number must be from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while writing the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawDataWidget</name>
    <message>
        <source>Raw data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference  station ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrapolate position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance, mks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLO L1 slope, ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLO L2 slope, ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BESTPOS/1006</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. C/N ratio,  dB/Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. elevation angle, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use RAIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverConnectionWidget</name>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to receiver error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SatelliteTablesWidget</name>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0/0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C/No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El, °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az, °</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag for current settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET DEFAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDEFINED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag for current settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1 bytes in UTF-8; letters beyond Latin take two or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings failed to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver did not accept the tag.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsContainerWidget</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPP Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheric Corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw data #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw data #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConstellationControl #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConstellationControl #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyView</name>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyViewWidget</name>
    <message>
        <source>SkyView</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnrWidget</name>
    <message>
        <source>Signal/Noise Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionParametersWidget</name>
    <message>
        <source>Solution Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDOP limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Sat Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Sat SNR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGE, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base line, cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix GNSS mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLONASS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galileo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BeiDou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NavIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static &amp; OCXO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static &amp; TCXO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid. dinamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. dinamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBAS+ ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK STATIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK KINEMATIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK MOVING BASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SINGLE + HEADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTK + HEADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPP + HEADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N, m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E, m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackWidget</name>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;x&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;y&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RСV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;σ&lt;sub&gt;z&lt;/sub&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees_min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees_min_sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
