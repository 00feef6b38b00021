# Shared by the page tests: makes the pages into a new WORK folder, counts failures, and runs headless
# chromium. Sourced with `pages_tool` and `work` set, and `page_fixtures` when only those are wanted.

rm -rf "$work"
mkdir -p "$work"
"$pages_tool" "$work" ${page_fixtures[@]+"${page_fixtures[@]}"}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A fresh profile for every run, nothing fetched in the background; the sandbox needs a non-root user.
browser() {
  local profile
  profile=$(mktemp -d "$work/profile-XXXXXX")
  local flags=(--headless --disable-gpu --no-first-run --disable-background-networking
    --disable-component-update --disable-sync --user-data-dir="$profile")
  if [ "$(id -u)" -eq 0 ]; then flags+=(--no-sandbox); fi
  timeout 120 chromium "${flags[@]}" "$@"
}
