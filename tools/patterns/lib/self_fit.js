'use strict';
// Every model text must fit its own pattern under the program's literal
// check with 平水韵. Where a book's example does not, the position is
// where the book's tone and the program's reading of the example's character
// differ (a character of two readings, an entering tone the book lets stand
// for a level one): the example attests the other tone there, so the
// position takes either.

const { checkRows, mapInParallel, REMOVED_BY_MARKING } = require('./engine');

const EITHER = '⊙';
const FIXED = new Set(['○', '●']);

function misfits(report) {
  const found = [];
  report.lines.forEach((line, row) => {
    [...line.marks].forEach((mark, k) => {
      if (mark === '¤') found.push({ row, k });
    });
  });
  return found;
}

function shiftedRow(report, rhythmRows) {
  return report.lines.findIndex((line, row) => [...line.tones].length !== [...rhythmRows[row]].length);
}

// Checks every pattern through yinjian-check and frees the positions its
// model text contradicts; a rhyme position among them stays a rhyme in the
// model text ("(韵)") and in yunwei.dat but takes either tone, since the
// program reads the example's rhyme character in the other tone (看, 听,
// 思 …: characters of two readings). A pattern whose rows the marking shifts is `unfit`.
// Returns the counts for the report.
async function fitModelTexts(patterns, dataDir) {
  const counts = { patterns: patterns.length, freedPositions: 0, freedPatterns: 0, freedRhymes: [], judged: 0 };
  await mapInParallel(patterns, async (pattern) => {
    let report = await checkRows(pattern.rhythmRows, pattern.modelRows, dataDir);
    if (report.fits === report.judged) {
      pattern.selfFit = report;
      return;
    }
    if (pattern.kind === 'regulated') throw new Error(`${pattern.name}: its model text fits ${report.fits} of ${report.judged}`);
    const shifted = shiftedRow(report, pattern.rhythmRows);
    if (shifted >= 0) {
      const removed = [...pattern.modelRows[shifted].replace(/\([^)]*\)/g, '')].filter((c) => REMOVED_BY_MARKING.has(c));
      pattern.unfit = `its example holds ${removed.join('') || 'a character'}, which the marking removes`;
      return;
    }
    const rows = pattern.rhythmRows.map((row) => [...row]);
    const found = misfits(report);
    pattern.freedForFit = found.filter(({ row, k }) => FIXED.has(rows[row][k])).length;
    pattern.freedRhymes = found.filter(({ row, k }) => !FIXED.has(rows[row][k])).map(({ row, k }) => ({
      row, k, character: [...report.lines[row].text.replace(/\([^)]*\)/g, '')][k], tone: [...report.lines[row].tones][k], symbol: rows[row][k],
    }));
    for (const { row, k } of found) rows[row][k] = EITHER;
    pattern.rhythmRows = rows.map((row) => row.join(''));
    report = await checkRows(pattern.rhythmRows, pattern.modelRows, dataDir);
    if (report.fits !== report.judged) throw new Error(`${pattern.name}: still ${report.fits} of ${report.judged}`);
    pattern.selfFit = report;
  });
  for (const pattern of patterns) {
    if (pattern.unfit) continue;
    counts.judged += pattern.selfFit.judged;
    counts.freedRhymes.push(...(pattern.freedRhymes || []));
    if (pattern.freedForFit || pattern.freedRhymes?.length) {
      counts.freedPositions += pattern.freedForFit || 0;
      ++counts.freedPatterns;
    }
  }
  return counts;
}

module.exports = { fitModelTexts };
