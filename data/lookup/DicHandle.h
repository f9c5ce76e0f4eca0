#pragma once
// What both lookup handles do alike: their window, loaded with the handle
// and again after each unload; its modal show over the caller; and the
// settings that go to the window or to the lookup state unchanged.
#include "data/BoundText.h"
#include "data/ClassBas.h"
#include "data/lookup/LateBound.h"
#include "platform/com/Dispatch.h"
#include "platform/vb/Error.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace data::lookup {

template <class Form>
class DicHandle : public com::Dispatch {
public:
    ~DicHandle() override
    {
        m_form.reset();
        lookupState().gridMode = false;
    }

    // The window, loaded anew in its design state after it was unloaded.
    Form &m_Form()
    {
        if (!m_form)
            m_form = std::make_unique<Form>();
        return *m_form;
    }
    bool DicCancel() const { return lookupState().DicCancel; }
    QString ShowSql() const { return lookupState().ShowSql; }
    void Caption(const QString &caption) { m_Form().setWindowTitle(caption); }
    QString Caption() { return m_Form().windowTitle(); }
    void Dictable(const QString &table) { lookupState().Dictable = table; }
    QString Dictable() const { return lookupState().Dictable; }
    void DicWhere(const BoundText &condition) { lookupState().DicWhere = condition; }
    BoundText DicWhere() const { return lookupState().DicWhere; }
    void DicHanType(const QString &mode)
    {
        lookupState().DicHanType = mode;
        m_Form().setModeTag(mode);
    }
    void OptSort(const QString &sort) { m_Form().setSortOption(sort); }

protected:
    DicHandle() { m_Form(); }

    // Shows the window modally over the caller's; every way out unloads it.
    void showOverCaller()
    {
        LookupSession session;
        m_shownOver = m_Form().showOverCaller();
        m_form.reset();
    }

    // The members both tables hold, each where its table has it.
    void formMember(Members &m)
    {
        m.property("m_Form", [this](com::Args &) { return com::Variant(m_Form().formObject()); },
                   [this](com::Args &, const com::Variant &v) {
                       // Only Nothing may be written: it unloads the window.
                       if (!v.isEmpty())
                           vb::raise(vb::errTypeMismatch, vb::standardDescription(vb::errTypeMismatch));
                       m_form.reset();
                   });
    }
    void cancelMember(Members &m)
    {
        m.property("DicCancel", [this](com::Args &) { return com::Variant(DicCancel()); });
    }
    void sqlMember(Members &m)
    {
        m.property("ShowSql", [this](com::Args &) { return com::Variant(ShowSql()); });
    }
    void captionMember(Members &m)
    {
        m.property("Caption", [this](com::Args &) { return com::Variant(Caption()); },
                   [this](com::Args &, const com::Variant &v) { Caption(v.toString()); });
    }
    void tableMember(Members &m)
    {
        m.property("Dictable", [this](com::Args &) { return com::Variant(Dictable()); },
                   [this](com::Args &, const com::Variant &v) { Dictable(v.toString()); });
    }
    // A late-bound caller hands the condition's values after its text.
    void whereMember(Members &m)
    {
        m.property("DicWhere", [this](com::Args &) { return com::Variant(DicWhere().text); },
                   [this](com::Args &values, const com::Variant &v) { DicWhere(BoundText(v.toString(), values)); });
    }
    void modeAndSortMembers(Members &m)
    {
        m.property("DicHanType", nullptr, [this](com::Args &, const com::Variant &v) { DicHanType(v.toString()); });
        m.property("OptSort", nullptr, [this](com::Args &, const com::Variant &v) { OptSort(v.toString()); });
    }

    std::unique_ptr<Form> m_form;
    QPointer<QWidget> m_shownOver;
};

} // namespace data::lookup
