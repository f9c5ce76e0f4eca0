#pragma once
// The base of every inquiry screen: a child window of the main window that
// offers the protocol's methods, called by name by the toolbar and the
// function keys, and carries out its duties towards the frame:
//   load       its query object on the shared connection, counted in, the
//              screen's own set-up (Form_Load), conditions to their defaults;
//   activation rights (or the screen closes), commands it does not serve
//              off, title and status bar, pointer back, gComCode copied into
//              the hidden customer pair;
//   keys       key preview: every key but Enter goes to the command filter;
//   unload     counted out, then Data_Exit.
// A screen derives from it, passes its window name (the screen code) and
// caption, overrides the methods it serves and registers itself with
// QM_REGISTER_SCREEN (ScreenRegistry.h).
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace data {
class clsDataModule;
}
namespace QMOcx {
class cText;
}

namespace frame {

class InquiryScreen : public QWidget {
    Q_OBJECT

public:
    InquiryScreen(const QString &formName, const QString &caption, QWidget *parent = nullptr);
    ~InquiryScreen() override;

    // The window name: the screen code, e.g. "FKVQ0203".
    const QString &formName() const { return m_formName; }
    QString caption() const { return windowTitle(); }

    // Title size on activation; 16 unless the screen sets another.
    void setTitleFontSize(int points) { m_titleFontSize = points; }
    int titleFontSize() const { return m_titleFontSize; }

    // Command indexes the screen does not serve, switched off after the
    // rights on every activation and reset: 1 to 5 and 7 to 9 unless set.
    using CommandRange = std::pair<int, int>;
    void setUnservedCommands(std::vector<CommandRange> ranges) { m_unserved = std::move(ranges); }

    // The hidden customer pair TxtCust_CODE / txtCust_NAME: the signed-in
    // customer's code that every statement of the screen carries, and its name.
    const QString &custCode() const { return m_custCode; }
    // A code other than the one held is shown in the code box, its name
    // looked up where the screen asks for that, and TxtCust_CODE_Change runs.
    void setCustCode(const QString &code);
    enum class CustomerName {
        LookedUp, // the customer's short name from TSL15, looked up once for each code
        Emptied,  // never looked up: the reset empties it, only the screen writes it
    };
    // The screen's own boxes of the pair, either of which may be absent.
    void setCustomerBoxes(QMOcx::cText *codeBox, QMOcx::cText *nameBox, CustomerName name);

    // The screen's own query object, from load until Data_Exit.
    data::clsDataModule *query() const { return m_query.get(); }

    // Run by the frame: once after construction, and each time the screen
    // becomes the active child.
    void load();
    void activate();

    // The permission routine of activation: rights, then the unserved
    // commands off. False when the rights refuse the screen, which then closes.
    bool applyPermissions();

    // What the base's Form_KeyPress does with a character key; the common
    // services' Enter-as-Tab installs itself here (services sit above the
    // frame, so the base cannot call them).
    using KeyPressFilter = std::function<void(int16_t &keyAscii)>;
    void setKeyPressFilter(KeyPressFilter filter) { m_keyPressFilter = std::move(filter); }

public slots:
    // Condition fields to their defaults.
    virtual void sbForm_Default() {}
    virtual void Data_Query();     // fnDataQuery("V")
    virtual void Data_Find() {}
    virtual void Data_Top();       // fnDataQuery("F")
    virtual void Data_Previous();  // fnDataQuery("P")
    virtual void Data_Next();      // fnDataQuery("N")
    virtual void Data_Bottom();    // fnDataQuery("L")
    // Reset: result emptied (clearResult), defaults, permissions again; the
    // screen stays open whatever the rights say.
    virtual void Data_Insert();
    virtual void Data_Save() {}
    virtual void Data_del() {}
    virtual void Data_Print() {}
    // Query object released, status panel 1 emptied, the screen closed.
    virtual void Data_Exit();
    // Runs the query (fnDataSSQuery); an error is shown, the result is empty.
    virtual QVariant fnDataQuery(const QString &moveType);
    virtual void fnDataSSQuery() {}

protected:
    // The screen's own set-up at load (combos, grids), after the query object
    // and the count, before sbForm_Default.
    virtual void Form_Load() {}
    // Activation duties; a screen that needs another order or more steps
    // overrides this and calls the steps below.
    virtual void Form_Activate();
    // Empties the result grids on reset. Not the grid's sbScreenClear, which
    // empties rows of one grid and keeps its row count.
    virtual void clearResult() {}
    // Key preview. Enter is left alone; every other key goes to the command
    // filter. A handler may write 0 into keyCode to drop the key.
    virtual void Form_KeyDown(int16_t &keyCode, int16_t shift);
    // Character keys, before the focused control sees them; 0 drops the key.
    // The base runs the key-press filter; an override calls the base for it.
    virtual void Form_KeyPress(int16_t &keyAscii);

    void showTitle();
    void restorePointer();
    void copyCustomerCode();
    // The last step of a reset: the pair emptied, then gComCode written anew,
    // which counts as a change even for the same customer.
    void restoreCustomerCode();
    // The customer code changed (activation, reset); its name is already in
    // the name box.
    virtual void TxtCust_CODE_Change() {}

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The same on a reset, whose answer is not acted on: the screen stays.
    void reapplyPermissions();
    void switchOffUnserved();
    // Closes the screen's window once the work under way has ended.
    void closeWhenIdle();
    void watchKeys(QObject *object);
    bool handlePreviewKey(QWidget *receiver, QEvent *event);
    void releaseQuery();

    QString m_formName;
    int m_titleFontSize = 16;
    std::vector<CommandRange> m_unserved{{1, 5}, {7, 9}};
    QString m_custCode;
    QPointer<QMOcx::cText> m_custCodeBox;
    QPointer<QMOcx::cText> m_custNameBox;
    CustomerName m_custName = CustomerName::Emptied;
    std::shared_ptr<data::clsDataModule> m_query;
    bool m_loaded = false;
    bool m_unloading = false;
    // Closed during a command: the unload waits for its end.
    bool m_closeWaiting = false;
    KeyPressFilter m_keyPressFilter;
    // The key event last previewed and the widget it was previewed at, until
    // its release: the climb of that event to the parents is not a new key.
    struct PreviewedKey {
        const QEvent *event = nullptr;
        QPointer<QWidget> receiver;
    };
    PreviewedKey m_previewed;
    int m_previewDepth = 0;
};

} // namespace frame
