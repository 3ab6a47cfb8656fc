#pragma once

#include "command/linesync.h"
#include "core/commandframe.h"
#include "core/interfaces.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class QTimer;
class iReader;
class ParserProxy;

// Output mask enums: bit numbers of the receiver's output messages. Values
// without a name are valid too; the receiver defines more bits than the pages show.
enum RTCM_MASK : int {
    RTCM_1004_1012 = 0,
    RTCM_MSM7 = 1,
    RTCM_1019 = 2,
    RTCM_1020 = 3,
    RTCM_1006 = 5,
    RTCM_1042 = 7,
    RTCM_1046 = 8,
    RTCM_1041 = 9,
};

enum KVXB_MASK : int {
    KVXB_RTK_OBS = 1,
    KVXB_RINEX_OBS = 2,
    KVXB_EXT1 = 3,
    KVXB_EXT2 = 4,
    KVXB_GLO_EPH = 16,
    KVXB_GPS_EPH = 17,
    KVXB_GAL_EPH = 18,
    KVXB_BDO_EPH = 19,
    KVXB_IRN_EPH = 20,
    KVXB_IONUTC = 25,
};

enum NOVATEL_MASK : int {
    NOVATEL_RANGE = 0,
    NOVATEL_RANGECMP = 1,
    NOVATEL_GPSEPH = 2,
    NOVATEL_GLOEPH = 3,
    NOVATEL_GLOCLOCK = 4,
    NOVATEL_BESTPOS = 5,
    NOVATEL_BDSEPHEMERIS = 7,
    NOVATEL_GALINAV_EPH = 8,
    NOVATEL_IRNEPHEMERIS = 9,
    NOVATEL_IONUTC = 10,
};

enum MESSAGE_MASK : int {
    MESSAGE_INFO = 0,
    MESSAGE_WARN = 1,
    MESSAGE_ERROR = 2,
};

// Queues get and set requests to the receiver and keeps one of them in flight.
// Replies carry no command identification: while the line is in step the next
// reply belongs to the head of the queue (see isResyncing()). Every queued
// request ends in exactly one of its data signal, requestCompleted or
// requestError.
class BinaryConfigurator : public QObject
{
    Q_OBJECT
public:
    // Every enum travels as one byte, and replies read as signed bytes may
    // carry -1 or any other byte: the enums are int-based so that all of those
    // are valid values.
    enum CHANNELS : int { UART1 = 1, UART2 = 2, UART3 = 3, UART4 = 4, SPI = 5 };
    enum BaseStationDataType : int { NOVATEL = 1, RTCM3 = 2 };
    enum NMEA_DATA_FORMATS : int { NMEA_2_3 = 0, NMEA_4_11 = 1 };
    enum SolitionRate : int { RATE_1_HZ = 1, RATE_2_HZ = 2, RATE_5_HZ = 5, RATE_10_HZ = 10 };
    enum SBAS_MODE : int { SBAS_OFF = 0, SBAS_ON = 1, SBAS_PLUS_ON = 2 };
    enum DinamicMode : int {
        STATIC_OCXO = 0,
        STATIC_TCXO = 1,
        MID_DINAMIC = 2,
        MAX_DINAMIC = 3,
    };
    enum RtkMode : int { RTK_STATIC = 0, RTK_KINEMATIC = 1, RTK_MOVING_BASE = 3 };
    enum RtkQlt : int { RTK_QLT_DIFF = 2, RTK_QLT_FIX = 4, RTK_QLT_FLOAT = 5 };
    enum SolutionMode : int {
        SOLUTION_SINGLE = 1,
        SOLUTION_RTK = 2,
        SOLUTION_SINGLE_HEADING = 3,
        SOLUTION_RTK_HEADING = 4,
        SOLUTION_PPP = 5,
        SOLUTION_PPP_HEADING = 6,
    };
    enum AdjustmentPPS : int {
        PPS_AUTO = 0,
        PPS_GPS = 1,
        PPS_GLO = 2,
        PPS_BDO = 3,
        PPS_GAL = 4,
        PPS_IRN = 5,
        PPS_UTC = 6,
        PPS_NO = 7,
    };
    enum TROPO_CORR_MODE : int { TROPO_OFF = 0, TROPO_SBAS = 1, TROPO_SAAST = 2 };
    enum IONO_CORR_MODE : int {
        IONO_OFF = 0,
        IONO_USER = 1,
        IONO_BDO = 2,
        IONO_IRN = 3,
        IONO_GPS = 4,
        IONO_GAL = 5,
        IONO_AUTO_GENERIC = 6,
        IONO_AUTO_REGIONAL = 7,
        IONO_IRN_GRID = 8,
        IONO_SBAS_GRID = 9,
        IONO_DUAL_FRQ = 10,
        IONO_AUTO = 11,
    };
    // The setting set the receiver loads at start.
    enum STGM : int { STGM_DEFAULT = 0, STGM_SET_1 = 1, STGM_SET_2 = 2 };
    // 0 off, otherwise outputs per second.
    enum RawDataMode : int {
        RAW_DATA_OFF = 0,
        RAW_DATA_1_HZ = 1,
        RAW_DATA_5_HZ = 5,
        RAW_DATA_10_HZ = 10,
        RAW_DATA_20_HZ = 20,
        RAW_DATA_40_HZ = 40,
    };
    enum SmoothingMode : int { SMOOTHING_ON = 0, SMOOTHING_OFF = 1 };
    enum BestPosSource : int { BEST_POS_SINGLE = 0, BEST_POS_USER = 1 };
    enum Frequency : int { FREQUENCY_OFF = 0, FREQUENCY_1 = 1, FREQUENCY_2 = 2 };
    enum PPP_CONTROLS_ENABLE : int { PPP_OFF = 0, PPP_ON = 1 };
    enum PPP_CONTROLS_FRQ_COMB : int { PPP_DUAL_FRQ = 0, PPP_IONO_FREE = 1 };
    enum PPP_CONTROLS_DINAMIC : int { PPP_STATIC = 0, PPP_KINETIC = 1, PPP_AUTO = 2 };
    enum FrmLoadFile : int { NATIVE = 0, USER = 1 };

    // The receiver's calibration table, carried as its 336-byte image.
    struct CalibrationData
    {
        struct Row
        {
            float value = 0.0f;
            float std = 0.0f;
            quint8 flag = 0; // 1 when the row holds a value
            quint8 reserved[3] = {0, 0, 0};
        };
        static constexpr int kRowCount = 28; // L1 channels -7..6, then L2 channels -7..6
        static constexpr int kSize = 336;
        Row rows[kRowCount];
    };

    // Firmware version record of the (6,0) reply.
    struct FwrVersionsData
    {
        static constexpr int kSize = 8;
        std::array<quint8, kSize> bytes{};
    };

    // Firmware version record of the (6,7) reply.
    struct FwrVersionsNewData
    {
        static constexpr int kSize = 24;
        std::array<quint8, kSize> bytes{};
    };

    BinaryConfigurator(iReader* writer, ParserProxy* replies, QObject* parent = nullptr);
    ~BinaryConfigurator() override;

    // Set by the "Clear windows" action, tested and reset by the sentence handler.
    bool clearSatellitesRequested = false;
    // The firmware installer or reader whose transfer runs now, if any. Both
    // take the page replies and the outcomes of firmware commands, which carry
    // no sender, so only one of them may run at a time. While it is set,
    // dropQueuedCommands keeps the queued firmware commands.
    QObject* firmwareTransferOwner = nullptr;

    // For every value v in first..last: bit v % 8 of byte v / 8 of mask (0 beyond
    // its end) says whether v is in the set. Values in ascending order.
    template<typename T>
    QVector<T> bitMaskToVector(QByteArray mask, int first, int last) const
    {
        QVector<T> values;
        for (int v = first; v <= last; ++v) {
            const int byteIndex = v / 8;
            if (v >= 0 && byteIndex < mask.size()
                && (static_cast<quint8>(mask.at(byteIndex)) >> (v % 8)) & 1)
                values.append(static_cast<T>(v));
        }
        return values;
    }

    // Drops the queued reads. Keeps the command in flight, whose reply is still
    // credited to it, every command that changes the receiver (sets, actions,
    // restarts) and the firmware commands of a transfer that runs.
    void dropQueuedCommands();
    // After a time-out or a reply of a kind the command cannot draw, no
    // command goes until a sync read (a read whose reply length no other
    // read's has) is answered, the one written last; every reply before its
    // answer is dropped. A command queued meanwhile fails at each time-out
    // without being sent while the receiver stays silent.
    bool isResyncing() const { return lineSync.resyncing(); }
    // Frames that may still answer, besides the command in flight.
    int repliesOutstanding() const { return lineSync.outstanding(); }
    // Every read of the command table with the lengths its data reply has.
    struct ReplyLengths
    {
        QPair<MsgType, unsigned char> request;
        int minLength;
        int maxLength;
    };
    static QList<ReplyLengths> readReplyLengths();
    // The read that brings the line back in step whose reply has this length.
    static QPair<MsgType, unsigned char> syncRead(int replyLength);
    // The commands in the queue, the one in flight first.
    QList<QPair<MsgType, unsigned char>> queuedRequests() const;
    // Writes one frame at once, outside the queue and without a time-out. Its
    // reply cannot be told from the command in flight's, so the line is
    // brought back in step after it.
    void sendCommandNow(QByteArray payload, MsgType type, unsigned char subId);
    // A command composed by hand: queued with the default time-out, retired by
    // its reply (or its time-out) without any signal. Its ids tell what it may
    // draw: those of no command, anything. Kept by dropQueuedCommands. False,
    // and nothing queued, when the payload does not fit a frame.
    bool sendRawCommand(quint8 type, quint8 id, QByteArray payload);
    // While the value signal of a data reply is being emitted: the whole
    // payload of that reply; empty otherwise. A page that shows only some bits
    // of a mask reads the others from it, to send them back as they were.
    QByteArray replyBeingDecoded() const { return decodingPayload; }

    // Configuration, type 3.
    void requestOpen();
    void requestLinkCheck();
    void requestUart1BaudRate();
    void setUart1BaudRate(int baudRate);
    void requestUart2BaudRate();
    void setUart2BaudRate(int baudRate);
    void requestUart3BaudRate();
    void setUart3BaudRate(int baudRate);
    void requestUart4BaudRate();
    void setUart4BaudRate(int baudRate);
    void requestMasterChannel();
    void setMasterChannel(BinaryConfigurator::CHANNELS channel);
    void requestKvxbChannel();
    void setKvxbChannel(BinaryConfigurator::CHANNELS channel);
    void requestInterfaceMode();
    void setInterfaceMode(INTERFACE_MODE interfaceMode);
    void requestDataSet();
    void setDataSet(QVector<bool> dataSet);
    // The data-set word as it stands, bits 0, 14 and 15 included.
    void setDataSetWord(quint32 word);
    void requestGsvPeriod();
    void setGsvPeriod(uchar GSVPeriod);
    void requestBaseDateChannel();
    void setBaseDateChannel(BinaryConfigurator::CHANNELS uart);
    void requestBaseStationDataType();
    void setBaseStationDataType(BinaryConfigurator::BaseStationDataType type);
    void requestTransportDelay();
    void setTransportDelay(int delay);
    void requestNavChannel();
    void setNavChannel(BinaryConfigurator::CHANNELS channel);
    void requestRtcmChannel();
    void setRtcmChannel(BinaryConfigurator::CHANNELS channel);
    void requestNovatelChannel();
    void setNovatelChannel(BinaryConfigurator::CHANNELS channel);
    void requestNmeaDataFormat();
    void setNmeaDataFormat(BinaryConfigurator::NMEA_DATA_FORMATS format);
    void requestNavData2MasterChannel();
    void setNavData2MasterChannel(bool isNavData2MasterChannel);
    void requestSsrChannel();
    void setSsrChannel(BinaryConfigurator::CHANNELS channel);
    void requestActiveGnss();
    void setActiveGnss(QVector<bool> activeGnss);
    void requestSbasMask();
    void setSbasMask(QVector<bool> sbasMAsk);
    void requestDinamicMode();
    void setDinamicMode(BinaryConfigurator::DinamicMode mode);
    void requestSolutionRate();
    void setSolutionRate(BinaryConfigurator::SolitionRate solitionRate);
    void requestSolutionMask();
    void setSolutionMask(uchar PDOPLimit, uchar minSatElevation, uchar minSatSNR);
    void requestRtkMode();
    void setRtkMode(BinaryConfigurator::RtkMode mode);
    void requestRtkQlt();
    void setRtkQlt(BinaryConfigurator::RtkQlt qlt);
    void requestFixGnssMask();
    void setFixGnssMask(QVector<bool> fixGnss);
    void requestArf();
    void setArf(int afr);
    void requestAge();
    void setAge(int age);
    void requestRefBaseLineLength();
    void setRefBaseLineLength(int lenght);
    void requestSolutionMode();
    void setSolutionMode(BinaryConfigurator::SolutionMode mode);
    void requestIonoModel();
    void setIonoModel(QVector<float> model);
    void requestTropoCorrMode();
    void setTropoCorrMode(BinaryConfigurator::TROPO_CORR_MODE mode);
    void requestIonoCorr();
    void setIonoCorr(BinaryConfigurator::IONO_CORR_MODE mode, float trashold,
                     QVector<bool> exludeMask);
    // setIonoCorr with the 16-bit exclusion mask as it stands, every bit included.
    void setIonoCorrMask(BinaryConfigurator::IONO_CORR_MODE mode, float trashold,
                         quint16 exludeMask);
    void requestSbasMode();
    void setSbasMode(BinaryConfigurator::SBAS_MODE sbasMode);
    void requestPpsCtrl();
    void setPpsCtrl(int calibration, BinaryConfigurator::AdjustmentPPS adjustment);
    void requestDateConstrnts();
    void setDateConstrnts(uchar gpsCycle, uchar gpsUTCshift, uchar glnN4);
    void saveStg(uchar numberSet);
    void requestStgm();
    void setStgm(BinaryConfigurator::STGM numberSet);
    void requestUserTag();
    void setUserTag(QString userTag);

    // Calibration, type 5.
    void requestLla();
    void setLla(double lat, double lon, double alt);
    void requestOldClbData();
    void requestNewClbData();
    void setNewClbData(BinaryConfigurator::CalibrationData clb);
    void startCalibration();
    void sendCalibrationCommand130();

    // Firmware, type 6.
    void requestFwrVersions();
    void requestFwrVersionsNew();
    void requestFirmwareType();
    void setFirmwareType(BinaryConfigurator::FrmLoadFile data);
    void requestNativeFirmwarePage(quint16 page);
    void writeNativeFirmwarePage(quint16 page, QByteArray bytes);
    void requestUserFirmwarePage(quint16 page);
    void writeUserFirmwarePage(quint16 page, QByteArray bytes);
    void eraseNativeFirmwareSector(uchar sector);
    void eraseUserFirmware();
    void setFirmwareUpdateModeOld(uchar mode, uchar header1, uchar header2, uchar header3);
    void setFirmwareUpdateModeNew(uchar mode, uchar header1, uchar header2, uchar header3);

    // Restarts, type 7: kind 1 hot, 2 warm, 3 cold, 4 default.
    void forceRestart(uchar kind);
    void forceRestartHardware();

    // Raw-data and correction outputs, type 8.
    void requestRawDataMode();
    void setRawDataMode(BinaryConfigurator::RawDataMode mode);
    void requestBestPos();
    void setBestPos(BinaryConfigurator::BestPosSource source, double degreeLatitude,
                    double in_degreeLongitude, double mAltitude);
    void requestMask();
    void setMask(QVector<bool> navigationMask, int minSignalNoise, int minElevAngle, bool isRaim);
    void requestRawClockSrc();
    void setRawClockSrc(bool value);
    void requestRawClockTlr();
    void setRawClockTlr(int value);
    void requestRawGloL1tau();
    void setRawGloL1tau(int value);
    void requestRawGloL2tau();
    void setRawGloL2tau(int value);
    void requestReferenceStationId();
    void setReferenceStationId(int referenceStationId);
    void requestSmoothingMode();
    void setSmoothingMode(BinaryConfigurator::SmoothingMode smoothingMode);
    void requestExtrapolatePoc();
    void setExtrapolatePoc(bool isExtrapolatePoc);
    void requestEnableRtcm();
    void setEnableRtcm(bool isEnable);
    void requestRtsmMaskData();
    void setRtsmMaskData(QVector<RTCM_MASK> maskData);
    void requestRtcm2Kvxb();
    void setRtcm2Kvxb(bool isData2Kvxb);
    void requestEnableKvxb();
    void setEnableKvxb(bool isEnable);
    void requestKvxbMaskData();
    void setKvxbMaskData(QVector<KVXB_MASK> maskData);
    void requestEnableNovatel();
    void setEnableNovatel(bool isEnable);
    void requestNovatelMaskData();
    void setNovatelMaskData(QVector<NOVATEL_MASK> maskData);
    void requestNovatel2Kvxb();
    void setNovatel2Kvxb(bool isData2Kvxb);

    // RF front-end chip registers, type 11.
    void requestKx2031N0Reg(uchar address);
    void setKx2031N0Reg(uchar address, uint value);
    void requestKx2031N1Reg(uchar address);
    void setKx2031N1Reg(uchar address, uint value);

    // Constellation and signals, type 12.
    void requestPrimFrq();
    void setPrimFrq(QVector<BinaryConfigurator::Frequency> primFrq);
    void requestSecondFrq();
    void setSecondFrq(QVector<BinaryConfigurator::Frequency> secondFrq);
    void requestSbasSatellites();
    void setSbasSatellites(QVector<uint8_t> sbasSatellites);
    void requestLCodes();
    void setLCodes(QVector<uint16_t> codes);
    void requestSCodes();
    void setSCodes(QVector<uint16_t> codes);
    void requestSwapFrq();
    void setSwapFrq(QVector<bool> swapFrq);

    // PPP controls, type 13.
    void requestEnableMode();
    void setEnableMode(BinaryConfigurator::PPP_CONTROLS_ENABLE mode);
    void requestFrqCombMode();
    void setFrqCombMode(BinaryConfigurator::PPP_CONTROLS_FRQ_COMB mode);
    void requestPppDinamicMode();
    void setPppDinamicMode(BinaryConfigurator::PPP_CONTROLS_DINAMIC mode);
    void requestElevationMask();
    void setElevationMask(uchar elevationMask);
    void requestCnoMask();
    void setCnoMask(uchar cnoMask);
    void requestPosAcrEst();
    void setPosAcrEst(float posAcrEst);
    void requestMaxObjVel();
    void setMaxObjVel(float maxObjVel);
    void requestTau();
    void setTau(float tau);
    void requestTauNoise();
    void setTauNoise(float tauNoise);
    void requestTropoAmb();
    void setTropoAmb(float tropoAmb);
    void requestTropoAmbNoise();
    void setTropoAmbNoise(float tropoAmbNoise);
    void requestIonoAmb();
    void setIonoAmb(float ionoAmb);
    void requestIonoAmbNoise();
    void setIonoAmbNoise(float ionoAmbNoise);
    void requestRngAcrEst();
    void setRngAcrEst(float rngAcrEst);
    void requestPhAcrEst();
    void setPhAcrEst(float phAcrEst);
    void resetPppControls();

    // Debug settings, type 200.
    void requestDbgByte0();
    void setDbgByte0(int dbgByte);
    void requestDbgByte1();
    void setDbgByte1(int dbgByte);
    void requestDbgByte2();
    void setDbgByte2(int dbgByte);
    void requestDbgByte3();
    void setDbgByte3(int dbgByte);
    void requestDebugChannel();
    void setDebugChannel(BinaryConfigurator::CHANNELS channel);
    void requestMsgMaskData();
    void setMsgMaskData(QVector<MESSAGE_MASK> maskData);

signals:
    void requestError(QPair<MsgType, unsigned char> request);
    void requestCompleted(QPair<MsgType, unsigned char> request);

    void uart1BaudRateChanged(int baudRate);
    void uart2BaudRateChanged(int baudRate);
    void uart3BaudRateChanged(int baudRate);
    void uart4BaudRateChanged(int baudRate);
    void masterChannelChanged(BinaryConfigurator::CHANNELS channel);
    void kvxbChannelChanged(BinaryConfigurator::CHANNELS channel);
    void interfaceModeChanged(INTERFACE_MODE interfaceMode);
    void dataSetChanged(QVector<bool> dataSet);
    void gsvPeriodChanged(uchar GSVPeriod);
    void baseDateChannelChanged(BinaryConfigurator::CHANNELS uart);
    void baseStationDataTypeChanged(BinaryConfigurator::BaseStationDataType type);
    void transportDelayChanged(int delay);
    void navChannelChanged(BinaryConfigurator::CHANNELS channel);
    void rtcmChannelChanged(BinaryConfigurator::CHANNELS channel);
    void novatelChannelChanged(BinaryConfigurator::CHANNELS channel);
    void nmeaDataFormatChanged(BinaryConfigurator::NMEA_DATA_FORMATS format);
    void isNavData2MasterChannelChanged(bool isNavData2MasterChannel);
    void ssrChannelChanged(BinaryConfigurator::CHANNELS channel);
    void activeGnssChanged(QVector<bool> activeGnss);
    void sbasMaskChanged(QVector<bool> sbasMAsk);
    void dinamicModeChanged(BinaryConfigurator::DinamicMode mode);
    void solutionRateChanged(BinaryConfigurator::SolitionRate solitionRate);
    void solutionMaskChanged(uchar PDOPLimit, uchar minSatElevation, uchar minSatSNR);
    void rtkModeChanged(BinaryConfigurator::RtkMode mode);
    void rtkQltChanged(BinaryConfigurator::RtkQlt qlt);
    void fixGnssMaskChanged(QVector<bool> fixGnss);
    void arfChanged(int afr);
    void ageChanged(int age);
    void refBaseLineLengthChanged(int lenght);
    void solutionModeChanged(BinaryConfigurator::SolutionMode mode);
    void ionoModelChanged(QVector<float> model);
    void tropoCorrModeChanged(BinaryConfigurator::TROPO_CORR_MODE mode);
    void ionoCorrChanged(BinaryConfigurator::IONO_CORR_MODE mode, float trashold,
                         QVector<bool> exludeMask);
    void sbasModeChanged(BinaryConfigurator::SBAS_MODE sbasMode);
    void ppsCtrlChanged(int calibration, BinaryConfigurator::AdjustmentPPS adjustment);
    void dateConstrntsChanged(uchar gpsCycle, uchar gpsUTCshift, uchar glnN4);
    void stgmChanged(BinaryConfigurator::STGM numberSet);
    void userTagChanged(QString userTag);

    void llaChange(double lat, double lon, double alt);
    void oldClbDataChange(BinaryConfigurator::CalibrationData clb);
    void newClbDataChange(BinaryConfigurator::CalibrationData clb);

    void fwrVersionsChanged(BinaryConfigurator::FwrVersionsData versions, int size);
    void fwrVersionsNewChanged(BinaryConfigurator::FwrVersionsNewData versions);
    void firmwareTypeReceived(BinaryConfigurator::FrmLoadFile data);
    void firmwarePageReceived(QByteArray data);

    void rawDataModeChanged(BinaryConfigurator::RawDataMode mode);
    void bestPosChanged(BinaryConfigurator::BestPosSource source, double degreeLatitude,
                        double in_degreeLongitude, double mAltitude);
    void maskChanged(QVector<bool> navigationMask, int minSignalNoise, int minElevAngle,
                     bool isRaim);
    void rawClockSrcChanged(bool value);
    void rawClockTlrChanged(int value);
    void rawGloL1tauChanged(int value);
    void rawGloL2tauChanged(int value);
    void referenceStationIdChanged(int referenceStationId);
    void smoothingModeChanged(BinaryConfigurator::SmoothingMode smoothingMode);
    void isExtrapolatePocChanged(bool isExtrapolatePoc);
    void isEnableRtcmChanged(bool isEnable);
    void rtsmMaskDataChanged(QVector<RTCM_MASK> maskData);
    void isRtcm2KvxbChanged(bool isData2Kvxb);
    void isEnableKvxbChanged(bool isEnable);
    void kvxbMaskDataChanged(QVector<KVXB_MASK> maskData);
    void isEnableNovatelChanged(bool isEnable);
    void novatelMaskDataChanged(QVector<NOVATEL_MASK> maskData);
    void isNovatel2KvxbChanged(bool isData2Kvxb);

    void kx2031N0RegChanged(uint value);
    void kx2031N1RegChanged(uint value);
    // A register read of chip 0 or 1 answered with its value, or failed (error,
    // time-out, a reply without its value, or dropped from the queue); the
    // address is the one the read asked.
    void kx2031RegRead(int chip, uchar address, uint value);
    void kx2031RegFailed(int chip, uchar address);

    void primFrqChanged(QVector<BinaryConfigurator::Frequency> primFrq);
    void secondFrqChanged(QVector<BinaryConfigurator::Frequency> secondFrq);
    void sbasSatellitesChanged(QVector<uint8_t> sbasSatellites);
    void lCodesChanged(QVector<uint16_t> codes);
    void sCodesChanged(QVector<uint16_t> codes);
    void swapFrqChanged(QVector<bool> swapFrq);

    void enableModeChanged(BinaryConfigurator::PPP_CONTROLS_ENABLE mode);
    void frqCombModeChanged(BinaryConfigurator::PPP_CONTROLS_FRQ_COMB mode);
    void pppDinamicModeChanged(BinaryConfigurator::PPP_CONTROLS_DINAMIC mode);
    void elevationMaskChanged(uchar elevationMask);
    void cnoMaskChanged(uchar cnoMask);
    void posAcrEstChanged(float posAcrEst);
    void maxObjVelChanged(float maxObjVel);
    void tauChanged(float tau);
    void tauNoiseChanged(float tauNoise);
    void tropoAmbChanged(float tropoAmb);
    void tropoAmbNoiseChanged(float tropoAmbNoise);
    void ionoAmbChanged(float ionoAmb);
    void ionoAmbNoiseChanged(float ionoAmbNoise);
    void rngAcrEstChanged(float rngAcrEst);
    void phAcrEstChanged(float phAcrEst);

    void dbgByte0Changed(int dbgByte);
    void dbgByte1Changed(int dbgByte);
    void dbgByte2Changed(int dbgByte);
    void dbgByte3Changed(int dbgByte);
    void debugChannelChanged(BinaryConfigurator::CHANNELS channel);
    void msgMaskDataChanged(QVector<MESSAGE_MASK> maskData);

protected slots:
    void bmtStatusReceived(BmtStatus in_responseSstatus, QByteArray in_data);
    void timeoutCommandExecution();

private:
    struct Table; // the command table: one row per command (binaryconfigurator.cpp)

    // What is out on the line.
    enum class Flight {
        None,
        Command,  // the head's frame
        SyncRead, // a sync read
        Waiting,  // out of step, and no sync read can go yet
    };

    void enqueueCommand(QByteArray payload, MsgType type, unsigned char subId, bool raw = false);
    bool headIsRegisterRead() const;
    static LineSync::Shape shapeOf(MsgType type, unsigned char subId, bool raw);
    bool repliesPass() const;
    bool linkOpen() const;
    qint64 now() const { return lineClock.elapsed(); }
    void setFlight(Flight next);
    void linkReopened();
    void startIfIdle();
    void sendNextCommand();
    void startSyncRead();
    void writeFrame(const QByteArray& frame, Flight what, int timeoutMs);
    // Reports the head as failed (requestError) and goes on with the next.
    void failHead();
    // Removes the head and sends the next command, unless a handler that ran
    // while the head was being answered has done so already.
    void finishHead(quint64 answeredBefore);
    // False, with no signal emitted, when no decoder takes the reply or the
    // reply is shorter than the decoder's layout.
    bool decodeReply(MsgType type, unsigned char subId, const QByteArray& payload);

    iReader* writer;
    QPointer<ParserProxy> replySource;
    QTimer* commandTimer;
    QQueue<QByteArray> payloadQueue;
    QQueue<MsgType> typeQueue;
    QQueue<unsigned char> subIdQueue;
    QQueue<bool> rawQueue; // hand-made commands, never decoded
    QList<int> dataSetBitIndexes;
    int activeGnssBitCount;
    int fixGnssBitCount;
    int navigationMaskBitCount;
    QList<int> ionoExcludeBitIndexes;
    // Heads answered or timed out so far. A handler may run a nested event
    // loop in which the head is answered again; this tells the outer call.
    quint64 answeredCount = 0;
    // Which frame a reply answers: see isResyncing().
    LineSync lineSync;
    QElapsedTimer lineClock;
    Flight flight = Flight::None;
    // Counts the changes of flight: a handler or a read of the link may have
    // moved on while the caller waited.
    quint64 flightSerial = 0;
    // The head's outcome is being reported; the next command goes after it.
    bool headEnding = false;
    // When the time of the frame in flight is up, and how much more time it
    // was given because the program was too busy to read its reply.
    qint64 inFlightDeadlineMs = 0;
    qint64 graceGivenMs = 0;
    QByteArray decodingPayload;
};

using RequestKey = QPair<MsgType, unsigned char>;

Q_DECLARE_METATYPE(RTCM_MASK)
Q_DECLARE_METATYPE(KVXB_MASK)
Q_DECLARE_METATYPE(NOVATEL_MASK)
Q_DECLARE_METATYPE(MESSAGE_MASK)
Q_DECLARE_METATYPE(BinaryConfigurator::CHANNELS)
Q_DECLARE_METATYPE(BinaryConfigurator::BaseStationDataType)
Q_DECLARE_METATYPE(BinaryConfigurator::NMEA_DATA_FORMATS)
Q_DECLARE_METATYPE(BinaryConfigurator::SolitionRate)
Q_DECLARE_METATYPE(BinaryConfigurator::SBAS_MODE)
Q_DECLARE_METATYPE(BinaryConfigurator::DinamicMode)
Q_DECLARE_METATYPE(BinaryConfigurator::RtkMode)
Q_DECLARE_METATYPE(BinaryConfigurator::RtkQlt)
Q_DECLARE_METATYPE(BinaryConfigurator::SolutionMode)
Q_DECLARE_METATYPE(BinaryConfigurator::AdjustmentPPS)
Q_DECLARE_METATYPE(BinaryConfigurator::TROPO_CORR_MODE)
Q_DECLARE_METATYPE(BinaryConfigurator::IONO_CORR_MODE)
Q_DECLARE_METATYPE(BinaryConfigurator::STGM)
Q_DECLARE_METATYPE(BinaryConfigurator::RawDataMode)
Q_DECLARE_METATYPE(BinaryConfigurator::SmoothingMode)
Q_DECLARE_METATYPE(BinaryConfigurator::BestPosSource)
Q_DECLARE_METATYPE(BinaryConfigurator::Frequency)
Q_DECLARE_METATYPE(BinaryConfigurator::PPP_CONTROLS_ENABLE)
Q_DECLARE_METATYPE(BinaryConfigurator::PPP_CONTROLS_FRQ_COMB)
Q_DECLARE_METATYPE(BinaryConfigurator::PPP_CONTROLS_DINAMIC)
Q_DECLARE_METATYPE(BinaryConfigurator::FrmLoadFile)
Q_DECLARE_METATYPE(BinaryConfigurator::CalibrationData)
Q_DECLARE_METATYPE(BinaryConfigurator::FwrVersionsData)
Q_DECLARE_METATYPE(BinaryConfigurator::FwrVersionsNewData)
