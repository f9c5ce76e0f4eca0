#pragma once
// Reads a template's text into its model; every fault names the line.
#include "platform/report/Template.h"

#include <stdexcept>

namespace report {

// A template, a parameter or a run that cannot go on; what() is the text to show.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// name is the template's name for messages ("FKVQ0215.RPT").
Template parseTemplate(const QString &text, const QString &name);
// No sound template comes near this; a larger file is refused unread.
inline constexpr qint64 kMaxTemplateBytes = qint64(4) << 20;

// Reads the file as UTF-8 (a byte-order mark is allowed). Only a regular file
// (or a link to one) of at most kMaxTemplateBytes is read.
Template readTemplateFile(const QString &path);

} // namespace report
