# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The processes a desktop test starts in the background: it adds each one's pid to pids,
# and they end, by their pids, when the test does. Source it after lib.sh.
pids=()

end_processes() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# Ends the processes, then runs COMMAND, when the test ends; whatever the test had set to
# run at its end (lib.sh ends its X server so) still runs after.
end_processes_on_exit() {
    local command=$1
    eval "set -- $(trap -p EXIT)"
    trap "end_processes; $command; ${3:-}" EXIT
}
