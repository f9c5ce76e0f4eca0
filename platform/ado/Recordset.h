#pragma once
// A result read whole into memory (client-side cursor): the record count and
// positions are exact, every move is free, and nothing stays open on the
// connection. Edits (AddNew, field values, Delete) change this copy only.
#include "platform/ado/Backend.h"
#include "platform/ado/Fields.h"
#include "platform/ado/RowStore.h"
#include "platform/ado/Types.h"
#include "platform/com/Dispatch.h"

#include <deque>
#include <memory>

namespace ado {

class Command;
class Connection;

class Recordset : public com::Dispatch {
public:
    QString typeName() const override { return QStringLiteral("Recordset"); }

    void open(const QString &source, std::shared_ptr<Connection> connection,
              CursorType cursor = adOpenForwardOnly, LockType lock = adLockReadOnly);
    void open(const Command &command, CursorType cursor = adOpenForwardOnly, LockType lock = adLockReadOnly);
    // Runs a prepared request; the others end here.
    void openRequest(std::shared_ptr<Connection> connection, Request request, LockType lock,
                     int64_t *recordsAffected = nullptr);
    void close();
    ObjectState state() const noexcept { return m_store ? adStateOpen : adStateClosed; }

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int64_t rows);
    int64_t recordCount() const;
    // 1-based; adPosUnknown when empty, adPosBOF / adPosEOF outside the rows.
    int64_t absolutePosition() const;
    void setAbsolutePosition(int64_t position);

    int fieldCount() const;
    const ColumnInfo &fieldInfo(int index) const;
    com::Variant fieldValue(int index) const;
    // Field value of the current row as text (Null as ""), without an
    // intermediate Automation value: the hot path of every screen fill.
    QString fieldText(int index) const;
    // The field of the current row as the number the result holds (an
    // integer or a floating value, not a flag, date or text), so that a
    // figure need not go to text and back; false for any other value.
    bool fieldNumber(int index, double &value) const;
    void setFieldValue(int index, const com::Variant &value);
    std::shared_ptr<Fields> fields();

    void addNew();
    void update();
    void cancelUpdate();
    void deleteCurrent();
    // Statements run to their end before the recordset opens: nothing to cancel.
    void cancel() {}
    void requery();
    // The next result of the statement; nullptr when there is none.
    std::shared_ptr<Recordset> nextRecordset();

private:
    void adopt(std::shared_ptr<Connection> connection, Request request, Outcome outcome, LockType lock);
    void requireOpen() const;
    void requireClosed() const;
    void requireCurrent() const;
    void requireEditable() const;
    int64_t rows() const { return m_store->rowCount(); }

    enum class Edit { None, Changing, Adding };

    std::shared_ptr<RowStore> m_store;
    std::deque<std::shared_ptr<RowStore>> m_pending;
    std::shared_ptr<Connection> m_connection;
    Request m_request;
    LockType m_lock = adLockReadOnly;
    int64_t m_pos = -1; // -1 before the first row, rowCount() after the last
    bool m_currentDeleted = false;
    Edit m_edit = Edit::None;
    int64_t m_posBeforeAdd = -1;
    std::vector<com::Variant> m_savedRow;
    mutable RowStore::TextMemo m_texts;
};

} // namespace ado
