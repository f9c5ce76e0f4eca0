#pragma once
// Run-time errors as the system's routines raise, trap and show them: a number
// and a description, like the classic runtime's Err object.
#include <QString>
#include <stdexcept>

namespace vb {

enum ErrorNumber : int {
    errInvalidCall = 5,        // "Invalid procedure call or argument"
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscript = 9,          // "Subscript out of range"
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errFileNotFound = 53,
    errPermissionDenied = 70,
    errPathFileAccess = 75,    // "Path/File access error"
    errPathNotFound = 76,
    errObjectNotSet = 91,      // "Object variable or With block variable not set"
    errInvalidUseOfNull = 94,
    errObjectRequired = 424,
    errCannotCreateObject = 429,
    errNoSuchMember = 438,     // "Object doesn't support this property or method"
    errInvalidPropertyValue = 380,
};

class Error : public std::runtime_error {
public:
    explicit Error(int number, QString description = {}, QString source = {});

    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    const QString &source() const noexcept { return m_source; }

private:
    int m_number;
    QString m_description;
    QString m_source;
};

// The runtime's own text for a number, as a Korean system gives it
// ("오버플로입니다.", "형식이 일치하지 않습니다.", …).
QString standardDescription(int number);

[[noreturn]] void raise(int number, const QString &description = {}, const QString &source = {});

// The description a trap shows for any exception: a vb::Error's own text, a
// failed allocation's error 7, otherwise what() of the standard exception.
QString describe(const std::exception &e);

} // namespace vb
