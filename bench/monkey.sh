#!/usr/bin/env bash
# Lets the monkey loose on every kind of player, with the sandbox, offline and with a server that
# fails at random: 200,000 events under the sanitizers. A run that fails prints its script.
#
#   EVENTS  in all        SEED  the first run's        JOBS  runs at a time
#   DRIVE   another build of drive; build/bin/drive is many times faster
set -euo pipefail
cd "$(dirname "$0")/.."

EVENTS=${EVENTS:-200000}
SEED=${SEED:-1}
JOBS=${JOBS:-${VAVAR_JOBS:-$(nproc)}}
if [[ -z ${DRIVE:-} ]]; then
    ./dev check drive >/dev/null
    DRIVE=build/sanitize/bin/drive
fi

# Every visit ends with a restart, on whatever the monkey has left behind.
VISITS=4
RUNS=(
    {new,rich,at_gate,no_lives}:{sandbox,offline,flaky}
    {connected,connected_at_gate}:{sandbox,flaky}
)

player() {
    case $1 in
    rich)
        echo "reach $((10 + $2 * 37 % 230))"
        echo 'set cash 2000'
        for booster in 9 10 11; do echo "set boosters/$booster/num 9"; done
        ;;
    *at_gate) printf '%s\n' 'reach 41' 'set cash 15' ;;
    no_lives) printf '%s\n' 'reach 7' 'set lives 0' 'set cash 3' ;;
    connected) printf '%s\n' 'reach 12' 'set cash 100' ;;
    esac
    if [[ $1 == connected* ]]; then
        printf '%s\n' 'until startScreen' 'tap fbSyncBtn' 'until sandboxSheet' 'tap sandboxConfirm' 'wait 3'
    fi
}

# script PLAYER NETWORK SEED
script() {
    if [[ $2 == offline ]]; then echo 'options --offline'; fi
    if (($3 % 3 == 0)); then echo 'options --platform=ios'; fi
    player "$1" "$3"
    for ((visit = 1; visit <= VISITS; visit++)); do
        if [[ $2 == flaky ]]; then echo 'flaky 30'; fi
        echo "monkey $((EVENTS / ${#RUNS[@]} / VISITS))"
        echo "restart $((10 ** visit * 9))"
        echo "options --seed=$(($3 + 1000 * visit))"
    done
}

# run PLAYER NETWORK SEED
run() {
    local file=$work/$1-$2
    script "$@" >"$file.drive"
    if "$DRIVE" --fast --seed "$3" "$file.drive" >"$file.out" 2>"$file.log"; then
        echo "ok      $1, $2"
    else
        printf 'FAILED  %s, %s, --seed %s\n%s\n%s\n' "$@" "$(tail -n 60 "$file.log")" "$(cat "$file.drive")"
        touch "$work/failed"
    fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for each in "${RUNS[@]}"; do
    while (($(jobs -rp | wc -l) >= JOBS)); do wait -n; done
    run "${each%:*}" "${each#*:}" $((SEED++)) &
done
wait

echo 'Events, by where they fell:'
awk '$1 == "monkey" { events[$3] += $2; events["in all"] += $2 }
     END { for (place in events) printf "%8d %s\n", events[place], place }' "$work"/*.out | sort -rn
[[ ! -e $work/failed ]]
