<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <location filename="../../app/displaycontainerwidget.cpp" line="396"/>
        <location filename="../../app/displaycontainerwidget.cpp" line="404"/>
        <source>UNDEFINED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="499"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="500"/>
        <source>Check connection settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="778"/>
        <source>This option is available in binary mode only. Do you want to switch to binary mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="782"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/displaycontainerwidget.cpp" line="783"/>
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
</TS>
