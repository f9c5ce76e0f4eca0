#include "app/frame/InquiryScreen.h"

#include "app/frame/Commands.h"
#include "app/frame/FrameStatus.h"
#include "app/frame/FrameView.h"
#include "app/frame/Globals.h"
#include "app/frame/Permissions.h"
#include "app/frame/SharedConnection.h"
#include "app/frame/Step.h"
#include "controls/entry/cText.h"
#include "data/clsDataModule.h"
#include "platform/ui/Application.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/Services.h"
#include "platform/ui/WaitPointer.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/win/KeyCodes.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include <optional>

namespace frame {

namespace {

constexpr int16_t kEnter = 13;
constexpr int kObjectAlreadyLoaded = 360;

// The customer's short name; "" for no code or an unknown one, nothing when
// the statement failed (the query object has said why).
std::optional<QString> customerShortName(const QString &code)
{
    if (code.isEmpty())
        return QString();
    const std::shared_ptr<data::clsDataModule> query = newBoundQuery();
    QString statement = QStringLiteral("SELECT DISTINCT CODE, SNAME FROM TSL15 WHERE CODE = ?");
    if (!query->OpenResult(statement, ado::adOpenKeyset, ado::adLockOptimistic, {com::Variant(vb::Trim(code))}))
        return std::nullopt;
    return query->Eof() ? QString() : query->GData(1);
}

// The window that closes with the screen: its frame in the workspace, or itself.
QWidget *windowOf(InquiryScreen &screen)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(screen.parentWidget()))
        return sub;
    return &screen;
}

} // namespace

InquiryScreen::InquiryScreen(const QString &formName, const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_formName(formName)
{
    setObjectName(formName);
    setWindowTitle(caption);
    watchKeys(this);
    // The exit key, given while work runs, closes the screen once it has ended.
    ui::Application::markClosesWindow(*this, QKeyCombination(Qt::AltModifier, Qt::Key_X),
                                      [this] { return windowOf(*this); });
}

InquiryScreen::~InquiryScreen() = default;

void InquiryScreen::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const auto loadStep = [](const std::function<void()> &fn) {
        try {
            fn();
        } catch (const vb::Error &e) {
            if (e.number() != kObjectAlreadyLoaded)
                ui::showError(e, gMsgTitle);
        } catch (const std::exception &e) {
            ui::showError(e, gMsgTitle);
        }
    };
    loadStep([&] { m_query = newBoundQuery(); });
    loadStep([] { sbFormOpen(); });
    loadStep([&] { Form_Load(); });
    loadStep([&] { sbForm_Default(); });
}

void InquiryScreen::activate()
{
    Form_Activate();
}

bool InquiryScreen::applyPermissions()
{
    if (!fnFormAuth(m_formName, 0)) {
        // The rights refuse the screen: it unloads itself, once what runs now is done.
        ui::LongWork::whenIdle(this, [this] { Data_Exit(); });
        return false;
    }
    switchOffUnserved();
    return true;
}

void InquiryScreen::reapplyPermissions()
{
    if (fnFormAuth(m_formName, 0)) {
        switchOffUnserved();
        return;
    }
    // The refusal turned every command on before it spoke; the user keeps only the exit.
    step([] { sbButtonEnable(0, kCommandCount - 2, false); });
}

void InquiryScreen::switchOffUnserved()
{
    for (const auto &[from, to] : m_unserved)
        step([&] { sbButtonEnable(from, to, false); });
}

void InquiryScreen::Form_Activate()
{
    if (!applyPermissions())
        return;
    step([&] { showTitle(); });
    restorePointer();
    copyCustomerCode();
}

void InquiryScreen::showTitle()
{
    sbFormTitle(caption(), m_formName, m_titleFontSize, false);
}

void InquiryScreen::restorePointer()
{
    // The screen's own shape; what other work holds stays with it.
    ui::WaitPointer::setProgramShape(std::nullopt);
}

void InquiryScreen::copyCustomerCode()
{
    setCustCode(gComCode);
}

void InquiryScreen::setCustomerBoxes(QMOcx::cText *codeBox, QMOcx::cText *nameBox, CustomerName name)
{
    m_custCodeBox = codeBox;
    m_custNameBox = nameBox;
    m_custName = name;
}

void InquiryScreen::setCustCode(const QString &code)
{
    if (code == m_custCode)
        return;
    m_custCode = code;
    if (m_custCodeBox)
        step([&] { m_custCodeBox->putText(code); });
    if (m_custNameBox && m_custName == CustomerName::LookedUp)
        step([&] {
            if (const std::optional<QString> name = customerShortName(code))
                m_custNameBox->putText(*name);
        });
    step([&] { TxtCust_CODE_Change(); });
}

void InquiryScreen::restoreCustomerCode()
{
    m_custCode.clear();
    for (QMOcx::cText *box : {m_custCodeBox.data(), m_custNameBox.data()})
        if (box)
            step([&] { box->putText(QString()); });
    setCustCode(gComCode);
}

void InquiryScreen::Data_Query()
{
    fnDataQuery(QStringLiteral("V"));
}

void InquiryScreen::Data_Top()
{
    fnDataQuery(QStringLiteral("F"));
}

void InquiryScreen::Data_Previous()
{
    fnDataQuery(QStringLiteral("P"));
}

void InquiryScreen::Data_Next()
{
    fnDataQuery(QStringLiteral("N"));
}

void InquiryScreen::Data_Bottom()
{
    fnDataQuery(QStringLiteral("L"));
}

QVariant InquiryScreen::fnDataQuery(const QString &)
{
    const HeldFigureMessages held;
    step([&] { fnDataSSQuery(); });
    return {};
}

void InquiryScreen::Data_Insert()
{
    step([&] { clearResult(); });
    step([&] { sbForm_Default(); });
    // The rights and the toolbar as on activation, but a refusal does not
    // close the screen: the user who asked for a reset sees it stay.
    step([&] { reapplyPermissions(); });
}

void InquiryScreen::Data_Exit()
{
    // Under running work the screen and its query object would go from under
    // it: the unload, which runs this again, waits for its end.
    if (!m_unloading && ui::LongWork::closeMustWait()) {
        closeWhenIdle();
        return;
    }
    releaseQuery();
    step([] { frameView().setPanelText(1, QString()); });
    // Run again by the unload that the close below starts: nothing more to close.
    if (m_unloading)
        return;
    windowOf(*this)->close();
}

void InquiryScreen::closeWhenIdle()
{
    m_closeWaiting = true;
    ui::LongWork::closeWhenIdle(windowOf(*this));
}

void InquiryScreen::releaseQuery()
{
    m_query.reset();
}

void InquiryScreen::closeEvent(QCloseEvent *event)
{
    if (m_unloading) {
        event->accept();
        return;
    }
    if (ui::LongWork::closeMustWait()) {
        event->ignore();
        closeWhenIdle();
        return;
    }
    m_unloading = true;
    step([&] { sbFormClose(m_formName); });
    Data_Exit();
    event->accept();
}

void InquiryScreen::Form_KeyDown(int16_t &keyCode, int16_t shift)
{
    if (keyCode == kEnter)
        return;
    sbFormKeyDown(keyCode, shift);
}

void InquiryScreen::Form_KeyPress(int16_t &keyAscii)
{
    if (m_keyPressFilter)
        m_keyPressFilter(keyAscii);
}

void InquiryScreen::watchKeys(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            watchKeys(child);
    }
}

bool InquiryScreen::event(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watchKeys(child);
    }
    return QWidget::event(event);
}

bool InquiryScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded && watched != this) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watchKeys(child);
    } else if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        if (handlePreviewKey(static_cast<QWidget *>(watched), event))
            return true;
    } else if ((event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride)
               && m_previewDepth == 0) {
        // The key that was previewed has finished its climb: the next press,
        // wherever it is sent first, is a key of its own.
        m_previewed = {};
    }
    return QWidget::eventFilter(watched, event);
}

bool InquiryScreen::handlePreviewKey(QWidget *receiver, QEvent *event)
{
    // A key event climbs from the focused widget to its parents; preview it
    // once, at the widget it was sent to, and only inside this screen's own
    // window (not in a dialog the screen opened).
    // A screen on its way out takes no more keys: the key that closed it
    // climbs on through widgets the focus may have moved to meanwhile.
    if (m_unloading || m_closeWaiting)
        return true;
    // The same event climbing on from the widget it was previewed at: the
    // command may have moved the focus onto this parent, or left no focus
    // while a closed dialog hands the activation back, and either would
    // otherwise run the command a second time.
    if (event == m_previewed.event && m_previewed.receiver && receiver != m_previewed.receiver
        && receiver->isAncestorOf(m_previewed.receiver))
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (receiver != focus && !(focus == nullptr && receiver == this))
        return false;
    if (receiver != this && receiver->window() != window())
        return false;

    const auto *key = static_cast<QKeyEvent *>(event);
    m_previewed = {event, receiver};
    const QPointer<InquiryScreen> alive(this);
    ++m_previewDepth;
    const auto leave = qScopeGuard([&] {
        if (alive)
            --m_previewDepth;
    });
    int16_t keyCode = win::keyCodeOf(*key);
    if (keyCode != 0) {
        step([&] { Form_KeyDown(keyCode, win::shiftOf(key->modifiers())); });
        if (!alive || m_unloading || m_closeWaiting)
            return true;
        if (keyCode == 0)
            return true;
    }
    int16_t keyAscii = win::keyAsciiOf(*key);
    if (keyAscii != 0) {
        step([&] { Form_KeyPress(keyAscii); });
        if (!alive || keyAscii == 0)
            return true;
    }
    return false;
}

} // namespace frame
