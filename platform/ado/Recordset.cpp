/*
 * Keeps statement results in memory and moves a position over them. open builds a Request or takes
 * a Command's, openRequest runs it through the connection, and adopt makes the first RowStore
 * current and queues the rest for nextRecordset. m_currentDeleted marks that the row at m_pos was
 * removed, so the next row now sits there. A field change saves the whole row first so that
 * cancelUpdate can restore it, and addNew appends a row that cancelUpdate removes again.
 */
#include "platform/ado/Recordset.h"

#include "platform/ado/AdoError.h"
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"

namespace ado {

void Recordset::open(const QString &source, std::shared_ptr<Connection> connection, CursorType, LockType lock)
{
    Request request;
    request.text = source;
    // Without a connection the timeout is 0; openRequest then raises on the missing connection.
    request.timeoutSeconds = connection ? connection->commandTimeout() : 0;
    openRequest(std::move(connection), std::move(request), lock);
}

void Recordset::open(const Command &command, CursorType, LockType lock)
{
    openRequest(command.activeConnection(), command.request(), lock);
}

void Recordset::openRequest(std::shared_ptr<Connection> connection, Request request, LockType lock,
                            int64_t *recordsAffected)
{
    // An open recordset has to be closed before it is opened again.
    requireClosed();
    if (!connection || connection->state() != adStateOpen)
        raise(adErrInvalidConnection);
    Outcome outcome = connection->run(request);
    if (recordsAffected)
        *recordsAffected = outcome.recordsAffected;
    adopt(std::move(connection), std::move(request), std::move(outcome), lock);
}

void Recordset::adopt(std::shared_ptr<Connection> connection, Request request, Outcome outcome, LockType lock)
{
    m_connection = std::move(connection);
    m_request = std::move(request);
    m_lock = lock;
    // Later results wait in m_pending. With no result at all, m_store stays null and the recordset
    // reads as closed.
    m_pending.assign(outcome.results.begin(), outcome.results.end());
    m_store.reset();
    if (!m_pending.empty()) {
        m_store = m_pending.front();
        m_pending.pop_front();
    }
    // Starts on the first row, or at -1 when there is none, so an empty result is at both BOF and
    // EOF.
    m_pos = m_store && m_store->rowCount() > 0 ? 0 : -1;
    m_currentDeleted = false;
    m_edit = Edit::None;
}

void Recordset::close()
{
    requireOpen();
    m_store.reset();
    m_pending.clear();
    m_edit = Edit::None;
}

void Recordset::requireOpen() const
{
    if (!m_store)
        raise(adErrObjectClosed);
}

void Recordset::requireClosed() const
{
    if (m_store)
        raise(adErrObjectOpen);
}

void Recordset::requireCurrent() const
{
    requireOpen();
    if (m_pos < 0 || m_pos >= rows() || m_currentDeleted)
        raise(adErrNoCurrentRecord);
}

void Recordset::requireEditable() const
{
    if (m_lock == adLockReadOnly)
        raise(adErrFeatureNotAvailable);
}

bool Recordset::eof() const
{
    requireOpen();
    return rows() == 0 || m_pos >= rows();
}

bool Recordset::bof() const
{
    requireOpen();
    return rows() == 0 || m_pos < 0;
}

void Recordset::moveFirst()
{
    requireOpen();
    if (rows() == 0)
        raise(adErrNoCurrentRecord);
    m_pos = 0;
    m_currentDeleted = false;
}

void Recordset::moveLast()
{
    requireOpen();
    if (rows() == 0)
        raise(adErrNoCurrentRecord);
    m_pos = rows() - 1;
    m_currentDeleted = false;
}

void Recordset::moveNext()
{
    requireOpen();
    // After a delete the next row has already slid into the current place.
    if (m_currentDeleted) {
        m_currentDeleted = false;
        return;
    }
    if (eof())
        raise(adErrNoCurrentRecord);
    ++m_pos;
}

void Recordset::movePrevious()
{
    if (bof())
        raise(adErrNoCurrentRecord);
    // From EOF, min brings the position back to the last row: with 5 rows, m_pos 5 becomes 4.
    m_pos = std::min(m_pos, rows()) - 1;
    m_currentDeleted = false;
}

void Recordset::move(int64_t n)
{
    requireOpen();
    // Moving by 0 only checks that a current row exists.
    if ((n < 0 && bof()) || (n > 0 && eof()) || (n == 0 && (bof() || eof())))
        raise(adErrNoCurrentRecord);
    // After a delete the following row already sits at m_pos, so a forward move counts from one
    // before it: when row 2 is deleted, Move 1 lands on the row now at 2.
    const int64_t base = m_currentDeleted && n > 0 ? m_pos - 1 : m_pos;
    // Overshooting stops at -1 or rows(): Move 10 from position 1 of 5 rows ends at 5, EOF.
    m_pos = std::clamp<int64_t>(base + n, -1, rows());
    m_currentDeleted = false;
}

int64_t Recordset::recordCount() const
{
    requireOpen();
    return rows();
}

int64_t Recordset::absolutePosition() const
{
    requireOpen();
    if (rows() == 0)
        return adPosUnknown;
    if (m_pos < 0)
        return adPosBOF;
    if (m_pos >= rows())
        return adPosEOF;
    return m_pos + 1;
}

void Recordset::setAbsolutePosition(int64_t position)
{
    requireOpen();
    if (position < 1 || position > rows())
        raise(adErrInvalidArgument);
    m_pos = position - 1;
    m_currentDeleted = false;
}

int Recordset::fieldCount() const
{
    requireOpen();
    return m_store->columnCount();
}

const ColumnInfo &Recordset::fieldInfo(int index) const
{
    requireOpen();
    if (index < 0 || index >= m_store->columnCount())
        raise(adErrItemNotFound);
    return m_store->column(index);
}

com::Variant Recordset::fieldValue(int index) const
{
    // Checking the column first means a bad index raises item-not-found even when there is no
    // current row.
    fieldInfo(index);
    requireCurrent();
    return m_store->value(m_pos, index);
}

QString Recordset::fieldText(int index) const
{
    fieldInfo(index);
    requireCurrent();
    return m_store->displayText(m_pos, index, m_texts);
}

bool Recordset::fieldNumber(int index, double &value) const
{
    fieldInfo(index);
    requireCurrent();
    return m_store->number(m_pos, index, value);
}

void Recordset::setFieldValue(int index, const com::Variant &value)
{
    fieldInfo(index);
    requireCurrent();
    requireEditable();
    // Only the first change of an edit saves the row, so cancelUpdate restores the values from
    // before any change.
    if (m_edit == Edit::None) {
        m_savedRow.clear();
        for (int c = 0; c < m_store->columnCount(); ++c)
            m_savedRow.push_back(m_store->value(m_pos, c));
        m_edit = Edit::Changing;
    }
    m_store->setValue(m_pos, index, value);
}

std::shared_ptr<Fields> Recordset::fields()
{
    requireOpen();
    return std::make_shared<Fields>(std::static_pointer_cast<Recordset>(shared_from_this()));
}

void Recordset::addNew()
{
    requireOpen();
    requireEditable();
    // A pending edit is accepted first.
    update();
    m_posBeforeAdd = m_pos;
    m_store->appendRow();
    m_pos = rows() - 1;
    m_currentDeleted = false;
    m_edit = Edit::Adding;
}

void Recordset::update()
{
    requireOpen();
    m_edit = Edit::None;
    m_savedRow.clear();
}

void Recordset::cancelUpdate()
{
    requireOpen();
    if (m_edit == Edit::Adding) {
        m_store->removeRow(rows() - 1);
        // Returns to the row that was current before AddNew, clamped to rows() so that a previous
        // EOF stays EOF.
        m_pos = std::min(m_posBeforeAdd, rows());
    } else if (m_edit == Edit::Changing) {
        for (int c = 0; c < int(m_savedRow.size()); ++c)
            m_store->setValue(m_pos, c, m_savedRow[size_t(c)]);
    }
    m_edit = Edit::None;
    m_savedRow.clear();
}

void Recordset::deleteCurrent()
{
    requireCurrent();
    requireEditable();
    m_edit = Edit::None;
    // m_pos stays where it was and now names the following row; m_currentDeleted keeps it
    // non-current until the next move.
    m_store->removeRow(m_pos);
    m_currentDeleted = true;
}

void Recordset::requery()
{
    requireOpen();
    if (!m_connection || m_connection->state() != adStateOpen)
        raise(adErrInvalidConnection);
    // Re-runs the saved request and replaces every result; the position goes back to the first
    // row.
    Outcome outcome = m_connection->run(m_request);
    adopt(m_connection, m_request, std::move(outcome), m_lock);
}

std::shared_ptr<Recordset> Recordset::nextRecordset()
{
    requireOpen();
    if (m_pending.empty())
        return nullptr;
    // The new recordset takes the next result and the rest of the queue, so this one has no
    // further results.
    auto next = std::make_shared<Recordset>();
    next->m_connection = m_connection;
    next->m_request = m_request;
    next->m_lock = m_lock;
    next->m_store = m_pending.front();
    m_pending.pop_front();
    next->m_pending = std::move(m_pending);
    m_pending.clear();
    next->m_pos = next->m_store->rowCount() > 0 ? 0 : -1;
    return next;
}

} // namespace ado
