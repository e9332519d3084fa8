'use strict';
// huanyun.dat: the rows where a ci form changes its rhyme, as the model text
// marks them "(换平韵)" or "(换仄韵)", for the judgement of a poem, whose
// lines carry no such mark: a change within one tone (河传's 仄 to 仄, or two
// of the book's rhyme classes side by side) is not in the rhythm table.

const { rowsFileBytes } = require('./rows_file');

function rhymeChangeRows(pattern) {
  if (pattern.kind !== 'ci') return [];
  return pattern.modelRows.flatMap((row, index) => (row.includes('(换') ? [index] : []));
}

function rhymeChangeFile(patterns) {
  return rowsFileBytes(patterns, rhymeChangeRows);
}

module.exports = { rhymeChangeFile };
