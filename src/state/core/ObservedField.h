// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// One observable field of the application state. Reading is `field()`, assigning is
// `field.set(value)`, changing in place is `field.edit([](T &value) { ... })`. The state
// decides what an assignment tells its observers:
//
// - a type with value equality tells only when the new value differs (`FieldNotify::onChange`);
// - a type without it tells on every assignment (`FieldNotify::always`);
// - an in-place change always tells, also when it leaves the value as it was.
//
// Either way the field's change handler runs on every assignment, which is how the revision
// counters count writes rather than changes.

#include "state/core/AppStateField.h"

#include <concepts>
#include <utility>

namespace korvane::state {

enum class FieldNotify { onChange, always };

/// The object that owns observable fields: it runs a field's change handler after each store
/// and tells the field's observers when @p told is true.
class ObservedFieldOwner
{
public:
    virtual void fieldStored(AppStateField field, bool told) = 0;

protected:
    ~ObservedFieldOwner() = default;
};

template <typename T, FieldNotify Notify = FieldNotify::onChange> class ObservedField
{
public:
    using value_type = T;

    ObservedField(ObservedFieldOwner *owner, AppStateField field, T initial = T {})
        : m_owner(owner)
        , m_field(field)
        , m_value(std::move(initial))
    { }
    ObservedField(const ObservedField &) = delete;
    ObservedField &operator=(const ObservedField &) = delete;

    const T &operator()() const { return m_value; }
    AppStateField field() const { return m_field; }

    /// Stores @p value; observers are told unless the type compares and the value is equal.
    void set(T value)
    {
        bool told = true;
        if constexpr (Notify == FieldNotify::onChange)
            told = !(m_value == value);
        m_value = std::move(value);
        m_owner->fieldStored(m_field, told);
    }

    /// Changes the value in place; observers are always told.
    template <typename Edit> void edit(Edit &&change)
    {
        std::forward<Edit>(change)(m_value);
        m_owner->fieldStored(m_field, true);
    }

    /// Adds one, as an in-place change (the counters and versions of the state).
    void bump() requires std::integral<T>
    {
        edit([](T &value) { ++value; });
    }

private:
    ObservedFieldOwner *m_owner;
    AppStateField m_field;
    T m_value;
};

} // namespace korvane::state
