#pragma once
// The masked text box's input mask, widget-free. Mask characters:
//   #  a digit            9  a digit or nothing
//   ?  a letter           A  a letter or digit       a  a letter, digit or nothing
//   &  any character      C  any character or nothing
//   >  upper-case what follows    <  lower-case what follows
//   \  the next character as it stands
// Every other character is a literal shown in its place. An empty mask takes
// any text.
#include <QString>

namespace controls3d {

// The same mask in the edit line's own notation, "_" marking an open place.
QString toLineMask(const QString &mask);

// The characters typed into the mask's places of a shown text, without its
// literals and open places.
QString inputCharacters(const QString &shown, const QString &mask);

// A text with the given characters in the mask's places, in order, and the
// literals between them.
QString placeInput(const QString &input, const QString &mask);

} // namespace controls3d
