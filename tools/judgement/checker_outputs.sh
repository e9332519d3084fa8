#!/bin/bash
# Every output of one yinjian-check on the poems of checker_corpus.js, for
# comparing two builds byte for byte (a change meant to keep behaviour):
#   bash tools/judgement/checker_outputs.sh CORPUS_DIR CHECKER DATA_DIR OUT_DIR
#   diff -r OUT_BEFORE OUT_AFTER
# All poems at once with --batch and --batch --judge (both rhyme books);
# every fifth poem alone plain, with --json, --judge and --judge --json, every
# twentieth with --rhyme xinyun; every character with --lookup. Each run's
# exit status and standard error are kept beside its output.
set -euo pipefail
corpus="$1" checker="$2" data="$3" out="$4"
mkdir -p "$out"

run() {  # NAME ARGS...: one run into OUT/NAME.{out,err,status}
  local name="$1"; shift
  set +e
  "$checker" --data-dir "$data" "$@" >"$out/$name.out" 2>"$out/$name.err"
  echo $? >"$out/$name.status"
  set -e
}
export -f run
export checker data out

ls "$corpus/poems" | sed 's/\.txt$//' | xargs -P "$(nproc)" -I{} bash -c '
  poem="$0/poems/{}.txt"
  if [ $((10#{} % 5)) -eq 0 ]; then
    run "{}.plain" "$poem"
    run "{}.json" --json "$poem"
    run "{}.judge" --judge "$poem"
    run "{}.judge-json" --judge --json "$poem"
  fi
  if [ $((10#{} % 20)) -eq 0 ]; then
    run "{}.xinyun" --rhyme xinyun "$poem"
  fi' "$corpus"
run batch --batch "$corpus/batch.jsonl"
run batch-judge --batch --judge "$corpus/batch.jsonl"
run batch-judge-xinyun --batch --judge --rhyme xinyun "$corpus/batch.jsonl"
run lookup --lookup "$(cat "$corpus/characters.txt")"
echo "$(ls "$out" | grep -c '\.out$') runs of $(ls "$corpus/poems" | wc -l) poems in $out"
