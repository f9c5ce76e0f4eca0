#pragma once
// Inquiry screens register themselves by screen code; the main window's menu
// opens a registered screen and leaves the item of any other disabled.
//
// In a screen's source file:
//     QM_REGISTER_SCREEN(FKVQ0203, "FKVQ0203")
// where FKVQ0203 is the screen's InquiryScreen class with a constructor
// taking the parent widget.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace frame {

class InquiryScreen;

using ScreenFactory = std::function<InquiryScreen *(QWidget *parent)>;

// Registers a factory under a screen code (any case); a second registration of
// one code replaces the first. Returns true so it can initialise a static.
bool registerScreen(const QString &code, ScreenFactory factory);
bool isScreenRegistered(const QString &code);
// A new, not yet loaded screen, or nullptr for a code nobody registered.
InquiryScreen *createScreen(const QString &code, QWidget *parent);
QStringList registeredScreens();

} // namespace frame

#define QM_REGISTER_SCREEN(ScreenClass, code)                                                         \
    namespace {                                                                                       \
    const bool qmScreenRegistered_##ScreenClass = ::frame::registerScreen(                            \
        QStringLiteral(code), [](QWidget *parent) -> ::frame::InquiryScreen * { return new ScreenClass(parent); }); \
    }
