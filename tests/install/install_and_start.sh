#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the result: every file in its
# standard place, and the installed program starting headless with a private HOME, finding
# its own data folder and installing the shipped database into Documents. Then, with the
# installed data folder gone, it must not reach for the build tree's copy instead.
#   install_and_start.sh <cmake> <build folder> <app id> <bindir> <datadir> <docdir> <libdir>
set -uo pipefail
cmake=$1 build=$2 id=$3 bindir=$4 datadir=$5 docdir=$6 libdir=$7

tmp=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$tmp/log" ] && { echo "--- program output"; cat "$tmp/log"; }
    exit 1
}

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 \
    || { cat "$tmp/install.log"; fail "cmake --install"; }

data=$prefix/$datadir/tarnwick
for f in "$bindir/tarnwick" "$datadir/tarnwick/MOX5D.rsd" "$datadir/tarnwick/splash1.aif" "$datadir/tarnwick/UserGuide.pdf" "$datadir/tarnwick/index.html" "$datadir/tarnwick/vidMOX5D" \
    "$datadir/tarnwick/base dictionary/MagicSpeller SCOWL-6 base dict" \
    "$datadir/applications/$id.desktop" "$datadir/metainfo/$id.metainfo.xml" \
    "$datadir/icons/hicolor/256x256/apps/$id.png" "$docdir/LICENSE" \
    "$libdir/tarnwick/libtarnwick-media.so"; do
    [ -s "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/$bindir/tarnwick" ] || fail "the program is not executable"
# The media framework comes with the first sound, through the module: the program's own
# start does not load it.
ldd "$prefix/$bindir/tarnwick" | grep -qE "Multimedia|TextToSpeech" \
    && fail "the program links the media framework itself"
for d in Resources Pictures; do
    [ -n "$(ls -A "$data/$d" 2>/dev/null)" ] || fail "empty or missing: $datadir/tarnwick/$d"
done
# The icon's PNG header holds its width and height, big-endian, at bytes 16 to 23.
size=$(od -An -tx1 -j16 -N8 "$prefix/$datadir/icons/hicolor/256x256/apps/$id.png" | tr -d ' \n')
[ "$size" = "0000010000000100" ] || fail "the icon is not 256x256 (header $size)"

# Starts the installed program with a fresh HOME and nothing pointing at the build tree.
start() {
    home=$tmp/$1
    mkdir -p "$home"
    env -u TARNWICK_APP_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME \
        -u XDG_STATE_HOME -u XDG_DOCUMENTS_DIR -u XDG_DATA_DIRS -u XDG_RUNTIME_DIR \
        HOME="$home" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
        "$prefix/$bindir/tarnwick" >"$tmp/log" 2>&1 &
    pid=$!
    documents="$home/Documents/Marrowdale Data"
}
# Waits up to 15 s for `path` to exist; fails if the program ends first other than with 0.
await() {
    local path=$1
    for _ in $(seq 150); do
        [ -e "$path" ] && return 0
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            local code=$?
            pid=""
            [ -e "$path" ] && [ "$code" -eq 0 ] && return 0
            fail "the program ended with code $code before $path appeared"
        fi
        sleep 0.1
    done
    fail "$path did not appear within 15 s"
}
stop() {
    if [ -n "$pid" ]; then
        kill -0 "$pid" 2>/dev/null || {
            wait "$pid"
            local code=$?
            pid=""
            [ "$code" -eq 0 ] || fail "the program ended with code $code"
            return
        }
        kill -TERM "$pid"
        wait "$pid" 2>/dev/null
        pid=""
    fi
}

start installed
await "$documents/MOX5D.rsd"
cmp -s "$documents/MOX5D.rsd" "$data/MOX5D.rsd" || fail "the installed database is not the shipped one"
# A start-up fault that comes right after the database is installed shows within a second.
sleep 1
# Without a sound output the start-up sound is skipped with one line of its own, and no
# device errors; it starts after the window is drawn, so it may take a few seconds more. A
# sound that fails does so within a second of that line.
for _ in $(seq 50); do
    grep -q "^No sound output" "$tmp/log" && { sleep 1.5; break; }
    sleep 0.1
done
if grep -q "^No sound output" "$tmp/log"; then
    [ "$(grep -c "^No sound output" "$tmp/log")" -eq 1 ] || fail "the missing sound output was reported more than once"
    grep -qiE "alsa|pulseaudio|AL lib|qt\.multimedia" "$tmp/log" && fail "device errors without a sound output"
    grep -q "Cannot play" "$tmp/log" && fail "the start-up sound failed without a sound output"
fi
# The start-up sound loads the installed sound and speech module.
grep -q "module cannot be loaded" "$tmp/log" && fail "the installed program did not find its sound module"
stop

# Without its module the program runs silent, and says so once.
module="$prefix/$libdir/tarnwick/libtarnwick-media.so"
mv "$module" "$tmp/module-aside"
start nomodule
await "$documents/MOX5D.rsd"
for _ in $(seq 50); do
    grep -q "module cannot be loaded" "$tmp/log" && { sleep 0.5; break; }
    sleep 0.1
done
[ "$(grep -c "module cannot be loaded" "$tmp/log")" -eq 1 ] \
    || fail "a missing sound module was not reported once"
stop
mv "$tmp/module-aside" "$module"

mv "$data" "$tmp/data-aside"
start lost
await "$documents"
sleep 1
[ -e "$documents/MOX5D.rsd" ] && fail "with its data folder gone, the program found a database elsewhere"
stop
echo "installed into $prefix, started, and found its data folder"
