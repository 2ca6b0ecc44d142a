# Sourced by the measuring scripts beside it and by scripts/run.sh: the virtual display and the
# app's session with its one `fail` (scripts/virtual-display.sh), and what they read of the app's
# processes: CPU time, resident memory, a median, and the embedded documents served over HTTP.
source "$(dirname "${BASH_SOURCE[0]}")/../virtual-display.sh"

# utime + stime, in ms, of the processes given; one that has ended counts 0.
cpu_ms() {
  local total=0 pid stat after
  for pid in "$@"; do
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    # Fields after the parenthesised name: utime and stime are the 12th and 13th of them.
    read -r -a after <<<"${stat##*) }"
    total=$((total + after[11] + after[12]))
  done
  echo $((total * 1000 / $(getconf CLK_TCK)))
}

# Resident memory of the processes given, in KiB, as "ALL PRIVATE GL": all of it, their private
# pages alone, and the part that is the software GL stack (Mesa's driver, its EGL and LLVM), which
# WebKit loads into the window's process and the web process whether or not it composites: without
# an EGL display either aborts.
resident_kib() {
  local pid
  for pid in "$@"; do cat "/proc/$pid/smaps" 2>/dev/null || true; done |
    awk '/^[0-9a-f]+-[0-9a-f]+ / { gl = ($6 ~ /\/(libLLVM[^\/]*|libEGL_mesa[^\/]*|libglapi[^\/]*|dri\/[^\/]*)$/) }
         /^Rss:/ { all += $2; if (gl) stack += $2 } /^Private_(Clean|Dirty):/ { own += $2 }
         END { print all + 0, own + 0, stack + 0 }'
}

# "a b c" -> their median.
median() {
  tr -s ' ' '\n' <<<"$1" | sed '/^$/d' | sort -g |
    awk '{v[NR] = $1} END {printf "%.10g\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# serve_documents SERVE: starts zelvastack-serve SERVE on a free port for the rest of the session and
# sets $documents_url once it accepts connections.
serve_documents() {
  local serve_log
  serve_log=$(mktemp /tmp/zelvastack-serve.XXXXXX)
  zv_scratch+=("$serve_log")
  "$1" --port 0 >"$serve_log" 2>&1 &
  zv_processes+=("$!")
  documents_url=""
  for _ in $(seq 100); do
    documents_url=$(head -n1 "$serve_log")
    [ -n "$documents_url" ] && return 0
    sleep 0.1
  done
  cat "$serve_log" >&2
  fail "zelvastack-serve gave no address"
}
