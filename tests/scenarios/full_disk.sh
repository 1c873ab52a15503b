#!/usr/bin/env bash
# A letter claimed while the disk of the data directory is full stays with the server, and is
# credited once when the disk takes the write again, even if an upload to the server came between.
# A limit on the size of files is a failed write like any other: the game plays on. The directory is a small file system in a mount
# namespace of this script's own.
set -euo pipefail
DRIVE=$(realpath "$1")
[[ ${2:-} == --inside ]] || exec unshare --map-root-user --mount bash "$0" "$DRIVE" --inside

disk=$(mktemp -d)
server=$(mktemp -d)
trap 'umount --quiet "$disk" || true; rmdir "$disk"; rm -rf "$server"' EXIT
mount -t tmpfs -o size=1m none "$disk"
# The game server keeps its records on a disk of its own, which is not full.
ln -s "$server" "$disk/sandbox"

play() { printf '%s\n' "$@" | "$DRIVE" --fast --data-dir "$disk" - 2>&1; }
fail() { printf "FAILED  %s\n%s\n" "$1" "$log" | grep -v "No space left" ; exit 1; }

log=$(play 'set levels/0/points 5000' 'until startScreen' 'tap fbSyncBtn' 'until sandboxSheet' 'tap sandboxConfirm' 'until rewardDialog' \
    'tap claim' 'until infoIconDialog' 'tap okButton' 'wait 1' 'saved cash 15' \
    'fail all /mail/list/' 'mail {"messid": "100", "from": "0", "cash": 20}' 'wait 1') || fail 'connecting'

cat /dev/zero >"$disk/filler" 2>/dev/null || true
# A win uploads the player to the server while the letter's credit is in memory only: the server
# must not learn of it as credited, or the next run would take the letter without its cash.
# Nor does the quest service hear of its cash, which the next run credits, and tells of, again.
got20='"itemType":4,"itemId":0,"count":20'
log=$(play 'until map' 'until rewardDialog' 'expect tfSubtitle You got 20 cash!' 'tap claim' 'wait 2' \
    'received 0 /mail/get/' "received 0 $got20" 'saved cash 15' 'saved creditedMails ["1"]' \
    'level 2' 'tap level:play' 'until tutorialDialog' 'tap okButton' 'autoplay greedy' 'until endLevelDialog' 'wait 2' \
    'received 2 /player/sync/' 'received 0 /mail/get/' "received 0 $got20") || fail 'claiming on a full disk'
[[ $log == *'The player was not saved'* ]] || fail 'the full disk was not logged'
echo "ok      a letter claimed on a full disk stays with the server"

rm "$disk/filler"
log=$(play 'until map' 'until rewardDialog' 'tap claim' 'wait 2' 'received 1 /mail/get/' "received 1 $got20" \
    'saved cash 35' 'restart' 'until map' 'wait 2' 'absent rewardDialog' 'received 0 /mail/get/' "received 0 $got20" \
    'saved cash 35') ||
    fail 'claiming once the disk has room'
echo "ok      it is credited, and told to the quest service, once when the disk has room again"

log=$(ulimit -f 1 && play 'until map' 'level 1' 'until startLevelDialog' 'saved cash 35') ||
    fail "a limit on the size of files (status $?)"
[[ $log == *'The player was not saved'* ]] || fail 'the size limit was not logged'
echo "ok      a limit on the size of files is a failed write"
