# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced first by every real-window check: it ends at the first step that fails, and says which
# step that was before it ends, so that a failure on a loaded machine is never a silent one.
set -Eeuo pipefail
trap 'echo "FAIL: $(basename "$0") line $LINENO: \"$BASH_COMMAND\" ended with status $?"' ERR
