// A component built only for the tests: one working class and one whose
// factory fails.
#include "platform/com/Component.h"

namespace {

// Its default member is the Greeting property, so reading or assigning the object itself reaches
// m_greeting.
class Greeter : public com::Dispatch {
public:
    Greeter()
    {
        addProperty("Greeting", com::DISPID_VALUE, [this](com::Args &) { return com::Variant(m_greeting); },
                    [this](com::Args &, const com::Variant &v) { m_greeting = v.toString(); });
        // Greet takes one argument and writes the greeting, a space and that argument back into
        // it, so a caller passing it by reference sees the joined text; the return value is that
        // text's length.
        addMethod("Greet", 1, [this](com::Args &args) {
            args.at(0) = com::Variant(m_greeting + u' ' + args.at(0).toString());
            return com::Variant(int32_t(args.at(0).toString().size()));
        });
    }
    QString typeName() const override { return QStringLiteral("Greeter"); }

private:
    QString m_greeting = QStringLiteral("안녕");
};

com::ObjectRef makeNothing()
{
    return nullptr;
}

// The second class's factory returns no object, so a test can ask for a class whose creation
// fails.
const com::ComponentInfo kClasses[] = {
    {"QmTest.Greeter", "{6B1D2C1E-0A4F-4C2B-9D7E-3F5A8B9C0D11}", &com::construct<Greeter>},
    {"QmTest.Broken", "{6B1D2C1E-0A4F-4C2B-9D7E-3F5A8B9C0D12}", &makeNothing},
};

} // namespace

QM_COM_COMPONENT(kClasses)
