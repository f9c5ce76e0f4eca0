#pragma once
// The classes of the control library component QMOCX.OCX. A program that
// links the controls hands them to com::registerInProcess, so that creating
// "QMOcx.cText" by name uses the linked code (and its one picked-date state)
// instead of loading the library a second time.
#include "platform/com/Component.h"

namespace QMOcx {

com::ComponentTable componentClasses();

// The enumerations of the library by name, as a late-bound host reads
// constants: QMOcx.clsEnum has one read-only member per enumeration member.
class clsEnum final : public com::Dispatch {
public:
    clsEnum();
    QString typeName() const override { return QStringLiteral("clsEnum"); }
};

} // namespace QMOcx
