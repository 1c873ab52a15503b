#!/usr/bin/env bash
# A pack bought while the disk of the data directory is full: neither the note of the ask nor the
# credit reaches the disk, while the store takes the money. Once the disk has room, the store
# delivers the pack at the start, and a player who is not connected is credited with it once, on
# either store. The directory is a small file system in a mount namespace of this script's own.
set -euo pipefail
DRIVE=$(realpath "$1")
[[ ${2:-} == --inside ]] || exec unshare --map-root-user --mount bash "$0" "$DRIVE" --inside

disk=$(mktemp -d)
stores=$(mktemp -d)
trap 'umount --quiet "$disk" || true; rmdir "$disk"; rm -rf "$stores"' EXIT
mount -t tmpfs -o size=1m none "$disk"

play() { printf '%s\n' "options --platform $platform" "$@" | "$DRIVE" --fast --data-dir "$disk" - 2>&1; }
fail() { printf "FAILED  %s on %s\n%s\n" "$1" "$platform" "$log" | grep -v "No space left" ; exit 1; }
start=('until startScreen' 'tap startBtn' 'until map' 'gone preloader' 'wait 2')

for platform in android ios; do
    [[ $platform == ios ]] && ended='"store finish"' || ended='"store consume"'
    rm -rf "${disk:?}"/* "${stores:?}"/*
    # The store and the game server keep their records on a disk of their own, which is not full.
    ln -s "$stores" "$disk/sandbox"
    log=$(play 'set levels [{"ident": "1", "points": 9000, "starsNum": 3}]' "${start[@]}" 'saved cash 10') ||
        fail 'the first start'

    cat /dev/zero >"$disk/filler" 2>/dev/null || true
    log=$(play "${start[@]}" 'tap open:bank' 'until buy_cash_20' 'gone preloader' 'wait 1' 'tap buy_cash_20' \
        'until sandboxSheet' 'tap sandboxConfirm' 'wait 2' 'saved cash 10' "received 0 $ended") ||
        fail 'buying on a full disk'
    [[ $log == *'The player was not saved'* ]] || fail 'the full disk was not logged'

    rm "$disk/filler"
    log=$(play "${start[@]}" 'wait 2' 'saved cash 30' 'received 1 /money/mobile/realpurchase' "received 1 $ended" \
        'restart' "${start[@]}" 'wait 2' 'saved cash 30' 'received 0 /money/mobile/realpurchase') ||
        fail 'starting once the disk has room'
    echo "ok      a pack bought on a full disk is credited once when the disk has room, on $platform"
done
