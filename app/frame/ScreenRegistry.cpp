#include "app/frame/ScreenRegistry.h"

#include <map>

namespace frame {

namespace {

// Filled by static initialisers of the screen libraries, so it must exist
// before the first of them runs.
std::map<QString, ScreenFactory> &factories()
{
    static std::map<QString, ScreenFactory> table;
    return table;
}

} // namespace

bool registerScreen(const QString &code, ScreenFactory factory)
{
    factories()[code.toUpper()] = std::move(factory);
    return true;
}

bool isScreenRegistered(const QString &code)
{
    return factories().count(code.toUpper()) != 0;
}

InquiryScreen *createScreen(const QString &code, QWidget *parent)
{
    const auto it = factories().find(code.toUpper());
    return it == factories().end() ? nullptr : it->second(parent);
}

QStringList registeredScreens()
{
    QStringList codes;
    for (const auto &entry : factories())
        codes << entry.first;
    return codes;
}

} // namespace frame
