#pragma once

#include "command/binaryconfigurator.h"
#include "settings/settingswidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

class QCheckBox;
class QRadioButton;
class QValidator;

// A page that reads and writes groups of receiver settings. Each group (the
// values one get reads and one set writes) is described once in a table;
// clearing, showing, reading the view, saving and the reaction to failed
// requests walk that table. A group is unknown until the receiver reports it;
// unknown values are never sent, and typed numbers are checked against the
// range they have on the wire before anything goes out.
class AbstractConfigurationWidget : public SettingsWidget
{
    Q_OBJECT
public:
    explicit AbstractConfigurationWidget(QWidget* parent = nullptr);
    ~AbstractConfigurationWidget() override;

    void setModel(Model* model) override;
    virtual int showRequestError(const QString& command);

    bool isUnknown(int index) const { return index == unknownIndex; }
    bool isUnknown(const QString& text) const { return text == unknownText; }
    void setUnknown(QComboBox* field);
    void setUnknown(QLineEdit* field);
    void setUnknown(QCheckBox* field);
    void setUnknown(QRadioButton* field);

    // Readers of single fields. An empty field leaves the value alone and shows
    // a known value again; text that is no number within [min, max] is refused
    // (false) and changes nothing.
    template<typename T>
    bool readLineEdit(T& value, QLineEdit* field, T unknownValue,
                      T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max());
    template<typename T>
    void readComboData(T& value, QComboBox* field, T unknownValue)
    {
        value = isUnknown(field->currentIndex()) ? unknownValue
                                                 : static_cast<T>(field->currentData().toInt());
    }
    bool readComboText(int& value, QComboBox* field, int unknownValue, int min = 1,
                       int max = std::numeric_limits<int>::max());

protected:
    using Values = QVector<QVariant>;

    // One widget of a group and how its value is shown and read.
    struct Field
    {
        enum Kind {
            Integer,   // line edit, whole number in [min, max]
            Real,      // line edit, real number in [min, max], shown with `decimals`
            ComboData, // combo box, the item data of the selected item
            ComboText, // editable combo box whose text is a whole number in [min, max]
            Check,     // check box
            ComboBool, // combo box: true for the item whose text is `trueText`
            Choice,    // two exclusive radio buttons: 0 for the first, 1 for the second
            Unshown,   // no widget: the bits of a reply word that no box shows
        };
        Field(Kind in_kind, QWidget* in_widget, const QString& in_name, double in_min = 0,
              double in_max = 0, int in_decimals = 0)
            : kind(in_kind), widget(in_widget), name(in_name), min(in_min), max(in_max),
              decimals(in_decimals)
        {
        }
        Kind kind;
        QWidget* widget;
        QString name; // names the field in messages
        double min = 0;
        double max = 0;
        int decimals = 0;
        QWidget* second = nullptr; // Choice: the button meaning 1
        QString trueText;          // ComboBool
        // Unshown: the little-endian word of wordSize bytes at wordOffset of
        // the get's reply, and the bits of it that boxes show.
        int wordOffset = 0;
        int wordSize = 0;
        quint32 shownBits = 0;
    };
    static Field integerField(QLineEdit* edit, const QString& name, qint64 min, qint64 max);
    static Field realField(QLineEdit* edit, const QString& name, double min, double max,
                           int decimals);
    static Field comboField(QComboBox* combo, const QString& name);
    static Field comboTextField(QComboBox* combo, const QString& name, qint64 min, qint64 max);
    static Field checkField(QCheckBox* box, const QString& name);
    static Field comboBoolField(QComboBox* combo, const QString& name, const QString& trueText);
    static Field choiceField(QRadioButton* first, QRadioButton* second, const QString& name);
    // The bits of a mask without a box: kept as the receiver reported them
    // and sent back unchanged. Until they are known, the group is not sent.
    static Field unshownBitsField(int wordOffset, int wordSize, quint32 shownBits);
    // The bits of a mask to send, one element per bit: elements 0 to boxCount - 1
    // are the states of the boxes, which show bits 0 on, and the value after
    // them holds the unshown bits.
    static QVector<bool> maskBits(const Values& values, int boxCount);

    struct Group
    {
        Group(const QString& in_name, MsgType in_type, int in_getId, int in_setId,
              QVector<Field> in_fields, std::function<void(BinaryConfigurator&)> in_request,
              std::function<void(BinaryConfigurator&, const QVector<QVariant>&)> in_send)
            : name(in_name), type(in_type), getId(in_getId), setId(in_setId),
              fields(std::move(in_fields)), request(std::move(in_request)), send(std::move(in_send))
        {
        }
        QString name; // names the group in notices
        MsgType type;
        int getId;
        int setId;
        QVector<Field> fields;
        std::function<void(BinaryConfigurator&)> request;
        std::function<void(BinaryConfigurator&, const Values&)> send;
        Values received; // empty: unknown
        Values edited;   // filled by readView(); an invalid element is unknown
        bool touched = false; // the user changed a field since the last report or clear
    };
    enum class GroupState { Unchanged, Changed, Incomplete };

    int addGroup(Group group);
    Group& group(int index) { return groups[index]; }
    const Group& group(int index) const { return groups.at(index); }
    int groupCount() const { return groups.size(); }
    int groupOfGet(int subId) const;
    int groupOfSet(int subId) const;

    // Step 4: every field unknown and both copies unknown.
    void clearGroup(int index);
    void clearView();
    // Step 5: a reported value goes into both copies and is shown. `values`
    // holds one value per field but the Unshown ones, which are read from the
    // reply being decoded.
    void storeValues(int index, const Values& values);
    // The bits of the word at wordOffset (wordSize bytes, little-endian) of the
    // reply being decoded that are not in shownBits; nothing when no reply is
    // being decoded or it is too short to hold the word.
    std::optional<quint32> unshownBits(int wordOffset, int wordSize, quint32 shownBits) const;
    void showValues(int index, const Values& values);
    // Reads every group into its edited copy; the names of refused fields are
    // added to `refused`.
    void readView(QStringList& refused);
    GroupState groupState(int index) const;
    // Queues the group's set with the edited copy, which becomes the received one.
    void sendGroup(int index);

    // The usual save: reads the view; a refused field stops it with a notice;
    // otherwise every changed group is sent in the given order and groups left
    // partly unknown are named in one notice. True when nothing was held back,
    // so the view may be read again without losing the user's entries.
    bool saveGroups(const QVector<int>& order);
    // Queues the gets of the given groups, in that order.
    void requestGroups(const QVector<int>& order);
    // Step 10 for the groups of the table: a failed get clears its group, a
    // failed set asks for the group again. False when the request is not the page's.
    bool handleRequestError(RequestKey request);

    // Drops the old engine's connections, stores the Controller and, when it
    // is set, drops the engine's queued reads. Returns the new engine or null.
    BinaryConfigurator* bindController(Controller* controller);
    BinaryConfigurator* engine() const;

    // Posted notices (never inside an engine signal).
    void noticeRefused(const QStringList& refused);
    void noticeNotSaved(const QStringList& groupNames);
    void postNotice(const QString& text);
    QValidator* digitsValidator();

    const int unknownIndex = -1;
    const QString unknownText;

private:
    QVariant readField(const Field& field, const QVariant& received, bool known, bool touched,
                       QStringList& refused) const;
    void showField(const Field& field, const QVariant& value);
    static QString textOf(const Field& field, const QVariant& value);
    static bool sameValue(const Field& field, const QVariant& a, const QVariant& b);
    void watchUserEdits(int index);

    QVector<Group> groups;
    QValidator* digits = nullptr;
};

template<typename T>
bool AbstractConfigurationWidget::readLineEdit(T& value, QLineEdit* field, T unknownValue, T min,
                                               T max)
{
    const QString text = field->text();
    if (isUnknown(text)) {
        if (value != unknownValue) {
            if constexpr (std::is_floating_point_v<T>)
                field->setText(QString::number(value, 'g', 17));
            else
                field->setText(QString::number(value));
        }
        return true;
    }
    bool ok = false;
    if constexpr (std::is_floating_point_v<T>) {
        const double parsed = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(parsed) || parsed < min || parsed > max)
            return false;
        value = static_cast<T>(parsed);
    } else {
        const qlonglong parsed = text.trimmed().toLongLong(&ok, 10);
        if (!ok || parsed < static_cast<qlonglong>(min) || parsed > static_cast<qlonglong>(max))
            return false;
        value = static_cast<T>(parsed);
    }
    return true;
}
