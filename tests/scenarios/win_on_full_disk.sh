#!/usr/bin/env bash
# A level won with three stars while the disk of the data directory is full lives in memory only:
# the quest service hears nothing of it. Once the disk has room again, closing the game, or sending
# it to the background, writes it without any other save, and the next start has the win, its
# stars, the level that it unlocked and the cash of its three stars. The directory is a small file
# system in a mount namespace of this script's own, filled and emptied while the game runs.
set -euo pipefail
DRIVE=$(realpath "$1")
[[ ${2:-} == --inside ]] || exec unshare --map-root-user --mount bash "$0" "$DRIVE" --inside

work=$(mktemp -d)
disk=$work/disk
mkdir "$disk" "$work/server"
trap 'exec 3>&- 2>/dev/null || true; umount --quiet "$disk" || true; rm -rf "$work"' EXIT

fail() {
    printf "FAILED  %s\n" "$1"
    grep -v "No space left" "$work/out" || true
    exit 1
}

# Starts a game on a fresh disk that reads its commands as they come.
start() {
    umount --quiet "$disk" 2>/dev/null || true
    rm -rf "${work:?}/server"/* "$work/out" "$work/commands"
    mount -t tmpfs -o size=1m none "$disk"
    # The game server keeps its records on a disk of its own, which is not full.
    ln -s "$work/server" "$disk/sandbox"
    mkfifo "$work/commands"
    # The game opens its output only once this script opens the commands, and it may be read first.
    : >"$work/out"
    "$DRIVE" --fast --data-dir "$disk" - <"$work/commands" >"$work/out" 2>&1 &
    game=$!
    exec 3>"$work/commands"
    synced=0
}
say() { printf '%s\n' "$@" >&3; }
# Waits until the game has run every command so far.
settle() {
    say stats
    synced=$((synced + 1))
    while (($(grep -c '"frames"' "$work/out") < synced)); do
        kill -0 "$game" 2>/dev/null || fail "$1"
        sleep 0.05
    done
}
finish() {
    exec 3>&-
    wait "$game" || fail "$1"
}

# Three stars for the first swap of level 1, whose goal it also meets.
winOnAFullDisk() {
    say 'tweak /data/levels/001.xml tasks/0/count 3' 'tweak /data/levels/001.xml stars [10, 20, 30]' \
        'until startScreen' 'tap startBtn' 'until tutorialDialog' 'tap okButton' 'saved cash 10'
    settle 'starting level 1'
    cat /dev/zero >"$disk/filler" 2>/dev/null || true
    say 'swap 3 3 bottom' 'until endLevelDialog' 'wait 3' 'saved levels/0/starsNum 0' 'saved cash 10' \
        'received 0 "itemType":30' 'received 0 "itemType":4,' 'received 0 "itemType":2,"itemId":0,"count":3'
    settle 'winning on a full disk'
    grep -q 'The player was not saved' "$work/out" || fail 'the full disk was not logged'
    rm "$disk/filler"
}

start
winOnAFullDisk
say 'restart' 'until startScreen' 'saved levels/0/starsNum 3' 'saved levels/1/ident "2"' 'saved cash 15' \
    'saved hasOpenedLevel false'
finish 'closing once the disk has room'
echo "ok      a win held in memory on a full disk is written as the game closes"

start
winOnAFullDisk
say 'away 1' 'saved levels/0/starsNum 3' 'saved levels/1/ident "2"' 'saved cash 15' 'saved hasOpenedLevel false' \
    'wait 2' 'received 1 "itemType":30' 'received 1 "itemType":4,"itemId":0,"count":5' \
    'received 1 "itemType":2,"itemId":0,"count":3'
finish 'going to the background once the disk has room'
echo "ok      it is written as the game goes to the background, and only then told to the quest service"
