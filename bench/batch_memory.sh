#!/usr/bin/env bash
# Peak memory and throughput of yinjian-check --batch on many small poems,
# one row per checker given, all on the same input in one run:
#   bench/batch_memory.sh POEMS CHECKER [CHECKER…]
# e.g. bench/batch_memory.sh 1000000 /tmp/yinjian-check-old build/bin/yinjian-check
# The poems are four famous quatrains in turn, pasted in one line each,
# their pattern recognised; the shipped data of the repository is read.
set -euo pipefail
cd "$(dirname "$0")/.."
poems=${1:?number of poems}
shift
[[ $# -gt 0 ]] || { echo "give at least one yinjian-check" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
input=$scratch/poems.jsonl
awk -v n="$poems" 'BEGIN {
  q[0] = "床前明月光，疑是地上霜。举头望明月，低头思故乡。"
  q[1] = "白日依山尽，黄河入海流。欲穷千里目，更上一层楼。"
  q[2] = "春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。"
  q[3] = "千山鸟飞绝，万径人踪灭。孤舟蓑笠翁，独钓寒江雪。"
  for (i = 1; i <= n; ++i) printf "{\"id\": %d, \"text\": \"%s\"}\n", i, q[i % 4]
}' >"$input"
printf '%-40s %10s %10s %12s %14s\n' checker poems seconds poems/s "peak MB"
for checker in "$@"; do
  # Reports are counted, not kept: a million take gigabytes.
  reports=$( (/usr/bin/time -f '%e %M' -o "$scratch/time" "$checker" --data-dir data --batch "$input" || true) | wc -l)
  read -r seconds peak_kb <"$scratch/time"
  [[ $reports -eq $poems ]] || echo "$checker: $reports reports for $poems poems" >&2
  awk -v c="$checker" -v n="$poems" -v s="$seconds" -v k="$peak_kb" \
    'BEGIN { printf "%-40s %10d %10.1f %12.0f %14.1f\n", c, n, s, n / s, k / 1024 }'
done
