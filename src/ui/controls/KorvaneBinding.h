// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <functional>
#include <utility>

namespace korvane::ui {

/// A two-way link to a model value that a control reads and writes without owning it. Controls
/// read it afresh whenever they are updated and write user changes straight into it.
template <typename T> struct KorvaneBinding
{
    std::function<T()> get;
    std::function<void(const T &)> set;

    T operator()() const { return get(); }
};

/// A binding to @p storage, which must outlive it.
template <typename T> KorvaneBinding<T> bindingTo(T &storage)
{
    return {[&storage] { return storage; }, [&storage](const T &value) { storage = value; }};
}

} // namespace korvane::ui
