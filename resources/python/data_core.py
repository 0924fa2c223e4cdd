# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
"""The application's data module.

The engine imports it at start-up beside math_logic; no analysis calls into it yet. Helpers
that several analyses share belong here.
"""
