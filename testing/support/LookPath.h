#pragma once
// Pictures of the look, for a person to review. scripts/looks runs the tests
// with QM_LOOKS set, and every picture a test keeps lands in
// $QM_BUILD_DIR/look/; an ordinary run writes none. What a picture is for, a
// test asserts on the widget or the image itself; a case that only makes a
// picture starts with QM_LOOK_ONLY() and runs under scripts/looks alone.
#include <QString>

class QImage;
class QWidget;

namespace qmtest {

// $QM_BUILD_DIR/look/<fileName>, the folder made when missing.
QString lookPath(const QString &fileName);

// Whether this run writes the pictures (QM_LOOKS is set).
bool looksWanted();

// Writes the picture as fileName in the look folder when this run writes the
// pictures; a picture that cannot be written then fails the test.
void keepLook(const QImage &picture, const QString &fileName);
// The widget as it is on screen now.
void keepLook(QWidget &widget, const QString &fileName);

} // namespace qmtest

// Skips a case that only makes pictures unless this run writes them: such a
// case checks nothing that could fail.
#define QM_LOOK_ONLY()                                                                                          \
    do {                                                                                                        \
        if (!::qmtest::looksWanted())                                                                           \
            GTEST_SKIP() << "a picture for review only; scripts/looks writes it";                               \
    } while (false)
