#!/usr/bin/env bash
# Runs the README's test command on a pristine Debian 12: a clean clone of
# this checkout's HEAD inside a minimal Debian root, with nothing of the host
# but its network settings. Catches packages that the install list forgets.
#
# The minimal root is made once with debootstrap into a cache folder outside
# the checkout and reused; each run works on a throwaway overlay over it, in a
# mount and process namespace of its own, so that every mount and every
# process started inside vanish when the run ends, however it ends.
#
# Usage: scripts/fresh-check.sh          (as root; needs debootstrap)
# Settings: YKT_FRESH_CACHE   cache folder (default /var/cache/ykt-fresh)
#           YKT_FRESH_COMMAND command run in the clone (default: the README's)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cache=${YKT_FRESH_CACHE:-/var/cache/ykt-fresh}
command=${YKT_FRESH_COMMAND:-bash scripts/test.sh}
base=$cache/bookworm

say() { echo "fresh-check: $*" >&2; }

if [ "$(id -u)" -ne 0 ]; then
  say "needs root (debootstrap, mounts, chroot)"
  exit 2
fi
command -v debootstrap >/dev/null || {
  say "installing debootstrap"
  apt-get install -y --no-install-recommends debootstrap >/dev/null 2>&1 ||
    { apt-get update >/dev/null && apt-get install -y --no-install-recommends debootstrap >/dev/null; }
}

# The Debian mirror this machine itself uses, from its own apt configuration.
mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '/^URIs:/ {u=$2} /^Suites:/ {for (i=2;i<=NF;i++) if ($i=="bookworm") s=1}
         /^$/ {if (s && u) {print u; exit} u=""; s=0}
         END {if (s && u) print u}' "$f" | head -n 1
  done | head -n 1
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1=="deb" && $0 ~ / bookworm / {for (i=2;i<=NF;i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' "$f"
  done | head -n 1
}

if [ ! -f "$base/.complete" ]; then
  url=$(mirror | head -n 1)
  [ -n "$url" ] || { say "no Debian bookworm source in /etc/apt"; exit 2; }
  say "making the pristine Debian 12 root from $url (once)"
  rm -rf "$base.partial"
  mkdir -p "$cache"
  debootstrap --variant=minbase bookworm "$base.partial" "$url" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; say "debootstrap failed"; exit 2; }
  touch "$base.partial/.complete"
  rm -rf "$base"
  mv "$base.partial" "$base"
fi

run=$(mktemp -d "$cache/run.XXXXXX")
cleanup() {
  # The namespace took its mounts with it; only the overlay's files are left.
  rm -rf "$run"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# A clean clone of what is committed here.
git clone -q --no-hardlinks "$top" "$run/clone"

mkdir -p "$run/upper" "$run/work" "$run/root" "$cache/apt-archives/partial" "$cache/npm"
started=$SECONDS
status=0
# Everything from here on runs in a namespace of its own: its mounts are
# private, and its processes end with it.
unshare --mount --pid --fork --propagation private --kill-child bash -s -- "$base" "$run" "$cache" "$command" <<'INSIDE' || status=$?
set -euo pipefail
base=$1 run=$2 cache=$3 command=$4
root=$run/root
mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount -t sysfs sysfs "$root/sys"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
# Downloads are kept between runs; what is installed is not.
mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
mkdir -p "$root/root/.npm"
mount --bind "$cache/npm" "$root/root/.npm"

# The machine's network settings, and nothing else of the host.
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -f "$root/etc/apt/sources.list"
rm -rf "$root/etc/apt/sources.list.d"
mkdir -p "$root/etc/apt/sources.list.d"
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/"
for f in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && cp "$f" "$root/etc/apt/sources.list.d/"
done
for f in /etc/apt/apt.conf.d/*; do
  [ -f "$f" ] && grep -q '^Acquire::' "$f" && cp "$f" "$root/etc/apt/apt.conf.d/"
done
mkdir -p "$root/usr/local/share/ca-certificates" "$root/etc/ssl/certs"
cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/certs/ca-certificates.crt"
[ -f /root/.npmrc ] && cp /root/.npmrc "$root/root/.npmrc"

mv "$run/clone" "$root/root/ykt"
# This shell is the namespace's first process, which takes only the signals
# it handles: it passes Ctrl-C on, and when it ends every process inside ends.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  TERM=dumb NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
  /bin/bash -c "cd /root/ykt && $command" &
inside=$!
trap 'kill -TERM $inside 2>/dev/null; exit 130' INT TERM HUP
wait $inside
INSIDE

minutes=$(((SECONDS - started) / 60)) seconds=$(((SECONDS - started) % 60))
if ((status == 0)); then
  say "PASSED on a pristine Debian 12: '$command' (${minutes} min ${seconds} s)"
else
  say "FAILED on a pristine Debian 12: '$command' ended with status $status (${minutes} min ${seconds} s)"
fi
exit "$status"
