#!/usr/bin/env bash
# A data directory that is full is logged and the game plays on; on one that is read-only the start
# ends in one line that says why. Either way the old save stays.
# The directory is a small file system in a mount namespace of this script's own.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ ${1:-} == --inside ]] || exec unshare --map-root-user --mount "bench/$(basename "$0")" --inside

DRIVE=${DRIVE:-build/bin/drive}
disk=$(mktemp -d)
trap 'umount --quiet "$disk" || true; rmdir "$disk"' EXIT

play() { printf '%s\n' "$@" | "$DRIVE" --fast --background-saves --data-dir "$disk" - 2>&1; }
saved_state() { cat "$disk/data/state.json" 2>/dev/null || true; }
fail() { printf 'FAILED  %s\n%s\n' "$1" "$log" && exit 1; }

for fault in read-only full; do
    for player in new returning; do
        mount -t tmpfs -o size=256k none "$disk"
        if [[ $player == returning ]]; then log=$(play 'travel 1') || fail 'the first visit'; fi
        before=$(saved_state)
        case $fault in
        read-only) mount -o remount,ro none "$disk" ;;
        full) cat /dev/zero >"$disk/filler" 2>/dev/null || true ;;
        esac

        if [[ $fault == read-only ]]; then
            log=$(play 'travel 3') && fail "$fault, $player player: the game ran"
            said="Cannot keep the game's data in $disk: it cannot be written"
            [[ $log == *"$said"* && $(wc -l <<<"$log") == 1 ]] || fail "$fault, $player player: no one line said why"
        else
            log=$(play 'travel 3' 'expect buttonCurrent 4' 'monkey 500') || fail "$fault, $player player: the game stopped"
            [[ $log == *'The player was not saved'* ]] || fail "$fault, $player player: nothing was logged"
        fi
        [[ $(saved_state) == "$before" ]] || fail "$fault, $player player: the old save changed"
        echo "ok      $fault, $player player: $(grep -m1 -o -e 'The player was not saved.*' -e 'it cannot be written.*' <<<"$log")"
        umount "$disk"
    done
done
