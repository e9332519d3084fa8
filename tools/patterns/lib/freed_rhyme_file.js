'use strict';
// yunwei.dat: the rhyme positions the self-fit turned into ⊙ (the program
// reads the example's rhyme character in the other tone), for the judgement
// of a poem to check them as rhymes still: "row:position" 1-based, then the
// book's symbol there, △ or ▲ (8:3△). A freed rhyme whose own example's
// character rhymes with its run by no reading the program has (玲珑玉's 凹,
// read 入声 only) is left out: the book's own example must pass its form.

const { tableFileBytes } = require('./rows_file');

function freedRhymeFields(pattern) {
  if (pattern.kind !== 'ci') return [];
  return (pattern.freedRhymes || []).filter((freed) => !freed.unattested)
    .map(({ row, k, symbol }) => `${row + 1}:${k + 1}${symbol}`);
}

function freedRhymeFile(patterns) {
  return tableFileBytes(patterns, freedRhymeFields);
}

// Marks the freed rhymes the self-judgement faults (faultsOf(pattern): the
// {line, pos} of its model text's 押韵 faults) and returns them, with the
// form's name.
function markUnattestedFreedRhymes(patterns, faultsOf) {
  const marked = [];
  for (const pattern of patterns) {
    const faults = faultsOf(pattern);
    for (const freed of pattern.freedRhymes || []) {
      if (!faults.some(({ line, pos }) => line === freed.row + 1 && pos === freed.k + 1)) continue;
      freed.unattested = true;
      marked.push({ name: pattern.name, character: freed.character });
    }
  }
  return marked;
}

module.exports = { freedRhymeFile, markUnattestedFreedRhymes };
