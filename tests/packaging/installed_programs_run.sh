#!/usr/bin/env bash
# installed_programs_run.sh BUILD_DIR
# Installs BUILD_DIR below a temporary staging directory (DESTDIR) and starts the installed
# turtle3d and clipshow on $DISPLAY from a directory that has nothing to do with the build:
# turtle3d must get through its start-up (floor, characters, textures) and open its help;
# clipshow, started without a film, must ask for one in a Polish file dialog, and started as its
# menu entry starts it for a film a file manager hands over, must open that film.
set -euo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$scratch/stage/usr"

for file in bin/turtle3d bin/clipshow libexec/turtle3d/turtle3d-xreader \
    share/turtle3d/bmp.mte share/turtle3d/00.x share/turtle3d/AniMesh.jx \
    share/turtle3d/help/Oze/index.html share/turtle3d/help/OzeLess/index.html \
    share/applications/pl.oze3d.turtle3d.desktop share/applications/pl.oze3d.clipshow.desktop \
    share/metainfo/pl.oze3d.turtle3d.metainfo.xml share/metainfo/pl.oze3d.clipshow.metainfo.xml \
    share/man/man1/turtle3d.1.gz share/man/man1/clipshow.1.gz share/man/pl/man1/turtle3d.1.gz \
    share/man/pl/man1/clipshow.1.gz share/doc/oze3d/README.md; do
    [[ -e "$usr/$file" ]] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
    for id in pl.oze3d.turtle3d pl.oze3d.clipshow; do
        icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        [[ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" == "${size}x${size}" ]] \
            || fail "no ${size} pixel icon $id"
    done
done

# The metainfo, its menu entries and icons as installed together.
appstreamcli validate-tree --no-net "$scratch/stage" >/dev/null || fail "appstreamcli validate-tree"

# An empty directory of its own, and a home without any settings.
mkdir -p "$scratch/elsewhere" "$scratch/home"
cd "$scratch/elsewhere"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
# xdotool matches the UTF-8 window names and types keys only in a locale that exists; Qt's texts
# are Polish whatever the locale.
export LC_ALL=C.UTF-8

# A window of `pid` named exactly `name`, visible; nothing when there is none.
window_of() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1 || true; }

# Waits up to `seconds` for a window of `pid` named `name`, running `poke` between looks.
wait_for_window() {
    local pid="$1" name="$2" seconds="$3" poke="${4:-true}" window
    for ((i = 0; i < seconds * 2; i++)); do
        kill -0 "$pid" 2>/dev/null || fail "$name: the program ended"
        [[ -z "$(window_of "$pid" Error)" ]] || fail "$name: the program reported an error"
        window="$(window_of "$pid" "$name")"
        [[ -n "$window" ]] && { echo "$window"; return 0; }
        $poke
        sleep 0.5
    done
    fail "no window \"$name\" after $seconds seconds"
}

"$usr/bin/turtle3d" &
pids+=($!)
turtle=$!
main="$(wait_for_window "$turtle" "Oze 3D" 30)"
# The window takes keys only once its start-up has finished; a failed start-up shows "Error".
open_help() { xdotool windowfocus "$main" key alt+c 2>/dev/null && sleep 0.2 && xdotool key w 2>/dev/null || true; }
wait_for_window "$turtle" "Pomoc – Oze 3D" 120 open_help >/dev/null
echo "turtle3d started from $PWD and opened its help"

"$usr/bin/clipshow" &
pids+=($!)
wait_for_window "$!" "Otwórz" 30 >/dev/null
echo "clipshow asked for a film in Polish"

# A film opened from a file manager: the menu entry's command with the film's path for its %f,
# in a folder whose name has a blank and a dot.
entry="$usr/share/applications/pl.oze3d.clipshow.desktop"
grep -qx 'MimeType=.*video/x-msvideo;.*' "$entry" || fail "clipshow's menu entry takes no AVI films"
command="$(sed -n 's/^Exec=//p' "$entry")"
[[ "$command" == "clipshow %f" ]] || fail "clipshow's menu entry runs \"$command\""
mkdir -p "$scratch/Moje filmy.2"
film="$scratch/Moje filmy.2/lekcja.avi"
ffmpeg -hide_banner -loglevel error -f lavfi -i color=c=blue:s=160x120:r=15 -t 2 -c:v mpeg4 -f avi "$film"
"$usr/bin/clipshow" "$film" &
pids+=($!)
player=$!
wait_for_window "$player" "Sarn 2.0 Varimo - Pelto" 30 >/dev/null
sleep 2
[[ -z "$(window_of "$player" UWAGA)$(window_of "$player" Otwórz)" ]] || fail "clipshow did not open $film"
echo "clipshow opened a film given by its path"
