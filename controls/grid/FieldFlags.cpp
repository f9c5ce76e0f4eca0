/*
 * Keeps the column flag words in a vector that grows on demand. Appends and indexed writes pad any
 * gap with zeros, indexed reads raise error 9 outside the list, and column reads return 0 instead.
 * A set marks the list ready, so a later prepare does not pad it.
 */
#include "controls/grid/FieldFlags.h"

#include "platform/vb/Error.h"

namespace QMOcx {

namespace {
// Visual Basic's "subscript out of range" error number.
constexpr int errSubscript = 9;
}

void FieldFlags::append(int16_t word)
{
    // An append index past the end pads the list with zero words up to the index.
    if (m_appendIndex >= int(m_words.size()))
        m_words.resize(size_t(m_appendIndex) + 1, 0);
    m_words[size_t(m_appendIndex)] = word;
    ++m_appendIndex;
}

void FieldFlags::set(int index, int16_t word)
{
    if (index < 0)
        vb::raise(errSubscript);
    // Resizing to index + 1 also drops every word after index, so the written word becomes the
    // last one.
    m_words.resize(size_t(index) + 1, 0);
    m_words[size_t(index)] = word;
    m_ready = true;
}

int16_t FieldFlags::at(int index) const
{
    if (index < 0 || index >= int(m_words.size()))
        vb::raise(errSubscript);
    return m_words[size_t(index)];
}

int16_t FieldFlags::ofColumn(int col) const
{
    const int index = col - 1;
    // Column numbers are 1-based: column 1 reads word 0, and column 0 or a column past the list
    // reads 0.
    return index >= 0 && index < int(m_words.size()) ? m_words[size_t(index)] : int16_t(0);
}

void FieldFlags::prepare(int columns)
{
    // The preparation runs at most once, so a grid that grows later is not padded again.
    if (m_ready)
        return;
    if (columns > int(m_words.size()))
        m_words.resize(size_t(columns), 0);
    m_ready = true;
}

} // namespace QMOcx
