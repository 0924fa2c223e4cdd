// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Light forward declarations for record headers: a record header declares its encode and
// decode overloads with these and includes the full JSON library only in its .cpp.
#include <nlohmann/json_fwd.hpp>

namespace korvane::model {

/// A JSON value of the project document; objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

class CodingError;

} // namespace korvane::model
