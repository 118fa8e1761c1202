#!/usr/bin/env bash
# debian_package_builds.sh BUILD_DIR
# Builds the Debian package of BUILD_DIR with CPack and checks its name, its dependencies and
# that it holds the programs and their data where they look for them.
set -euo pipefail
build="$(cd "$1" && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$build"
rm -f oze3d_*.deb
cpack -G DEB >/dev/null
packages=(oze3d_*.deb)
[[ ${#packages[@]} -eq 1 && -f "${packages[0]}" ]] || fail "no package oze3d_*.deb"
deb="${packages[0]}"

[[ "$(dpkg-deb -f "$deb" Package)" == oze3d ]] || fail "the package is not named oze3d"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# From dpkg-shlibdeps: the libraries the programs link; and what Qt loads at run time.
for needed in libqt6widgets6 libqt6multimedia6 libassimp5 libavcodec libc6 qt6-qpa-plugins \
    libgl1-mesa-dri qt6-translations-l10n; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed"
done

contents="$(dpkg-deb -c "$deb")"
for file in usr/bin/turtle3d usr/bin/clipshow usr/libexec/turtle3d/turtle3d-xreader \
    usr/share/turtle3d/bmp.mte usr/share/turtle3d/00.x usr/share/turtle3d/AniMesh.jx \
    usr/share/turtle3d/help/Oze/index.html usr/share/applications/pl.oze3d.turtle3d.desktop \
    usr/share/icons/hicolor/48x48/apps/pl.oze3d.clipshow.png usr/share/man/man1/turtle3d.1.gz \
    usr/share/man/pl/man1/clipshow.1.gz; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package does not hold $file"
done
echo "built $deb"
