# Reporting of the office server tests, sourced by them: every check prints "ok" or "FAIL" with
# what it saw, and the script's exit status is 1 when any failed.
zel_failed=0
ok() { echo "ok   $1"; }
bad() { echo "FAIL $1"; zel_failed=1; }
check() { # check DESCRIPTION EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then ok "$1"; else bad "$1: expected [$2], got [$3]"; fi
}
contains() { # contains DESCRIPTION NEEDLE HAYSTACK
    case "$3" in
    *"$2"*) ok "$1" ;;
    *) bad "$1: [$3] does not contain [$2]" ;;
    esac
}
lacks() { # lacks DESCRIPTION NEEDLE HAYSTACK
    case "$3" in
    *"$2"*) bad "$1: [$3] contains [$2]" ;;
    *) ok "$1" ;;
    esac
}
same_folder() { # same_folder DESCRIPTION DIR1 DIR2: every file and folder, byte for byte
    local d
    if d=$(diff -r "$2" "$3" 2>&1); then ok "$1"; else bad "$1: $d"; fi
}
finish() {
    if [ $zel_failed = 0 ]; then echo "all checks passed"; fi
    exit $zel_failed
}
